#pragma once
// The texts of the video player's views, in one translation context ("VideoPlayer") so that
// every catalogue carries them together (spelled out in each call, where lupdate finds it). Used by
// the video view, the player page and the mini player.

#include <QCoreApplication>
#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace video_texts {

// A control's tooltip naming the keys that do the same: "Mute (M)". Key names are the
// platform's own, in the language in force.
inline QString withKeys(const QString &text, std::initializer_list<int> keys) {
    QStringList names;
    for (const int key : keys)
        names.append(QKeySequence(key).toString(QKeySequence::NativeText));
    return QStringLiteral("%1 (%2)").arg(text, names.join(QStringLiteral(", ")));
}

inline QString back() {
    return QCoreApplication::translate("VideoPlayer", "Back");
}
inline QString close() {
    return QCoreApplication::translate("VideoPlayer", "Close");
}
inline QString enlarge() {
    return QCoreApplication::translate("VideoPlayer", "Enlarge");
}
inline QString play() {
    return QCoreApplication::translate("VideoPlayer", "Play");
}
inline QString pause() {
    return QCoreApplication::translate("VideoPlayer", "Pause");
}
inline QString mute() {
    return QCoreApplication::translate("VideoPlayer", "Mute");
}
inline QString unmute() {
    return QCoreApplication::translate("VideoPlayer", "Unmute");
}
inline QString volume() {
    return QCoreApplication::translate("VideoPlayer", "Volume");
}
inline QString seek() {
    return QCoreApplication::translate("VideoPlayer", "Position");
}
inline QString fullScreen() {
    return QCoreApplication::translate("VideoPlayer", "Full screen");
}
inline QString leaveFullScreen() {
    return QCoreApplication::translate("VideoPlayer", "Leave full screen");
}
inline QString showList() {
    return QCoreApplication::translate("VideoPlayer", "Show the list");
}
inline QString hideList() {
    return QCoreApplication::translate("VideoPlayer", "Hide the list");
}
inline QString videoPlayer() {
    return QCoreApplication::translate("VideoPlayer", "Video player");
}
inline QString miniPlayer() {
    return QCoreApplication::translate("VideoPlayer", "Mini player");
}
inline QString video() {
    return QCoreApplication::translate("VideoPlayer", "Video");
}
// "Video List in folder " followed by the folder's stored name.
inline QString videoListInFolder(const QString &name) {
    return QCoreApplication::translate("VideoPlayer", "Video List in folder %1").arg(name);
}
inline QString cannotPlay(const QString &reason) {
    return QCoreApplication::translate("VideoPlayer", "Cannot play this file: %1").arg(reason);
}
inline QString noPicture() {
    return QCoreApplication::translate(
        "VideoPlayer", "The picture cannot be shown on this display. The sound plays on.");
}
inline QString noApplication(const QString &path) {
    return QCoreApplication::translate("VideoPlayer",
                                       "No application on this computer opens this file: %1")
        .arg(path);
}

} // namespace video_texts
