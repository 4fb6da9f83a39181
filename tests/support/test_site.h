#pragma once
// A local "video site" for end-to-end tests with the real yt-dlp: HTML pages carrying a
// schema.org VideoObject JSON-LD block (what yt-dlp's generic extractor reads), the clips they
// point at (generated with ffmpeg at test time into a temporary folder), plain media links, dead
// links and RSS feeds that yt-dlp lists as playlists. Everything is served on 127.0.0.1.

#include "support/http_server.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>

class TestSite final {
public:
    TestSite();
    ~TestSite();

    // Starts the server; false when it cannot listen.
    bool start();
    HttpServer &server() { return m_server; }
    QString mediaDirectory() const { return m_dir.path(); }

    struct ClipOptions {
        int seconds = 4;
        QSize size{320, 180};
        bool video = true; // false: audio only (m4a)
        // Approximate total bit rate in kbit/s; 0 keeps the encoder's small default. Large
        // values make big files quickly (noise that does not compress).
        int kbps = 0;
    };
    // Generates a clip with ffmpeg (test pattern with a key frame every second and a sine tone)
    // and serves it at /media/<name>. Returns the served path, or an empty string on failure
    // (the ffmpeg error is printed). Generating the same name twice reuses the file.
    QString addClip(const QString &name, const ClipOptions &options);
    QString addClip(const QString &name) { return addClip(name, ClipOptions{}); }
    QString clipFile(const QString &servedPath) const;

    struct Video {
        QString title;
        QString mediaPath;          // a path returned by addClip
        std::optional<int> seconds; // written as ISO 8601 "PT<n>S"; none leaves it out
        bool thumbnail = true;
        // Written as the VideoObject's "contentSize"; yt-dlp reports it as the "filesize".
        std::optional<qint64> contentSize;
    };
    // A page at /watch/<slug> with a VideoObject block for `video`; returns its URL.
    QUrl addVideoPage(const QString &slug, const Video &video);
    // A page address that answers 404.
    QUrl addDeadLink(const QString &slug);
    // An RSS 2.0 feed at /feed/<slug>?list=<slug> whose items link to the given pages; yt-dlp
    // lists it as a playlist titled `title`. Measured with yt-dlp 2023.03.04: "--flat-playlist
    // -J <feed>" prints the title and the entries (url, title); "--flat-playlist
    // --write-info-json" writes playlist.info.json with the title but an empty "entries".
    QUrl addPlaylistFeed(const QString &slug, const QString &title,
                         const QList<QPair<QString, QUrl>> &items);

    // Runs ffmpeg to make a clip at `filePath`; false (with the error printed) on failure.
    static bool generateClip(const QString &filePath, const ClipOptions &options);
    // The length of a media file in seconds as ffprobe measures it; negative when it cannot.
    static double probeDuration(const QString &filePath);

private:
    QTemporaryDir m_dir;
    HttpServer m_server;
};

// Whether the real tools are there; e2e tests QSKIP without them.
bool realToolsAvailable();

// Runs `task` to its end in a nested event loop and returns what it threw (null when it
// completed). QCoro::waitFor never returns when the task throws, so tests of failures use this.
std::exception_ptr waitForTask(QCoro::Task<> &&task);
// The message of an exception from waitForTask ("" for null).
QString exceptionMessage(const std::exception_ptr &error);
