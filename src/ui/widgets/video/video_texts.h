#pragma once
// The texts of the video player's views, in one translation context ("VideoPlayer") so that
// every catalogue carries them together. Used by the video view, the player page and the mini
// player.

#include <QCoreApplication>
#include <QKeySequence>
#include <QString>
#include <QStringList>

#include <initializer_list>

namespace video_texts {

inline QString tr(const char *text) {
    return QCoreApplication::translate("VideoPlayer", text);
}

// A control's tooltip naming the keys that do the same: "Mute (M)". Key names are the
// platform's own, in the language in force.
inline QString withKeys(const QString &text, std::initializer_list<int> keys) {
    QStringList names;
    for (const int key : keys)
        names.append(QKeySequence(key).toString(QKeySequence::NativeText));
    return QStringLiteral("%1 (%2)").arg(text, names.join(QStringLiteral(", ")));
}

inline QString back() {
    return tr("Back");
}
inline QString close() {
    return tr("Close");
}
inline QString enlarge() {
    return tr("Enlarge");
}
inline QString play() {
    return tr("Play");
}
inline QString pause() {
    return tr("Pause");
}
inline QString mute() {
    return tr("Mute");
}
inline QString unmute() {
    return tr("Unmute");
}
inline QString volume() {
    return tr("Volume");
}
inline QString seek() {
    return tr("Position");
}
inline QString fullScreen() {
    return tr("Full screen");
}
inline QString leaveFullScreen() {
    return tr("Leave full screen");
}
inline QString showList() {
    return tr("Show the list");
}
inline QString hideList() {
    return tr("Hide the list");
}
inline QString videoPlayer() {
    return tr("Video player");
}
inline QString miniPlayer() {
    return tr("Mini player");
}
inline QString video() {
    return tr("Video");
}
// "Video List in folder " followed by the folder's stored name.
inline QString videoListInFolder(const QString &name) {
    return tr("Video List in folder %1").arg(name);
}
inline QString cannotPlay(const QString &reason) {
    return tr("Cannot play this file: %1").arg(reason);
}
inline QString noPicture() {
    return tr("The picture cannot be shown on this display. The sound plays on.");
}
inline QString noApplication(const QString &path) {
    return tr("No application on this computer opens this file: %1").arg(path);
}

} // namespace video_texts
