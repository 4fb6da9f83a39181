/*
 * Builds a small web site for tests out of generated clips, video pages, playlist feeds and dead
 * links, served by m_server. Clips are files in m_dir published under /media/. The path returned
 * by addClip() goes into a Video, addVideoPage() puts its full address into the page, and the page
 * addresses can in turn be listed by addPlaylistFeed(). The free functions at the end run a
 * coroutine to completion, turn its exception into text and check that the external tools are
 * installed.
 */
#include "support/test_site.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

namespace {
// JSON text that is safe inside a <script> element and survives yt-dlp's HTML unescaping.
QByteArray scriptSafeJson(const QJsonObject &object) {
    QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    json.replace("<", "\\u003c").replace(">", "\\u003e").replace("&", "\\u0026");
    return json;
}

QString xmlEscaped(const QString &text) {
    // The entities this produces for <, >, & and the double quote are predefined in XML as well,
    // so the HTML function serves here.
    return text.toHtmlEscaped();
}
} // namespace

TestSite::TestSite() = default;
TestSite::~TestSite() = default;

bool TestSite::start() {
    // The server is not started when the directory could not be made.
    return m_dir.isValid() && m_server.start();
}

// Encodes a test picture, if wanted, and a 440 Hz tone. A positive kbps asks for a file of roughly
// predictable size; otherwise the picture is encoded with the quickest x264 preset.
bool TestSite::generateClip(const QString &filePath, const ClipOptions &options) {
    const QString size =
        QStringLiteral("%1x%2").arg(options.size.width()).arg(options.size.height());
    QStringList args{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-nostdin"),
                     QStringLiteral("-y")};
    if (options.video) {
        QString source = QStringLiteral("testsrc=size=%1:rate=25").arg(size);
        // Strong noise that changes with each frame compresses badly, so the encoder really needs
        // the requested bit rate.
        if (options.kbps > 0)
            source = QStringLiteral("testsrc2=size=%1:rate=25,noise=alls=80:allf=t").arg(size);
        args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i") << source;
    }
    // Neither source has an end of its own. -t follows the last input and so limits the output,
    // picture and tone alike.
    args << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
         << QStringLiteral("sine=frequency=440:sample_rate=44100") << QStringLiteral("-t")
         << QString::number(options.seconds);
    if (options.video) {
        // A key frame every second keeps stream-copy cuts close to the requested times.
        args << QStringLiteral("-g") << QStringLiteral("25");
        // A maximum equal to the target and a small buffer hold the rate nearly constant: 800 kbps
        // gets a buffer of 200k, a quarter of a second.
        if (options.kbps > 0)
            args << QStringLiteral("-c:v") << QStringLiteral("mpeg4") << QStringLiteral("-b:v")
                 << QStringLiteral("%1k").arg(options.kbps) << QStringLiteral("-maxrate")
                 << QStringLiteral("%1k").arg(options.kbps) << QStringLiteral("-bufsize")
                 << QStringLiteral("%1k").arg(options.kbps / 4);
        else
            args << QStringLiteral("-c:v") << QStringLiteral("libx264") << QStringLiteral("-preset")
                 << QStringLiteral("ultrafast") << QStringLiteral("-pix_fmt")
                 << QStringLiteral("yuv420p");
    }
    args << QStringLiteral("-c:a") << QStringLiteral("aac") << QStringLiteral("-b:a")
         << QStringLiteral("96k") << QStringLiteral("-shortest") << filePath;

    QProcess ffmpeg;
    ffmpeg.setStandardInputFile(QProcess::nullDevice());
    ffmpeg.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")), args);
    // If ffmpeg is not found, the program name is empty and the process does not start.
    // waitForFinished() then returns false, and errorString() gives the reason that stderr cannot.
    // The limit is ten minutes.
    if (!ffmpeg.waitForFinished(600000) || ffmpeg.exitCode() != 0) {
        qWarning().noquote() << "ffmpeg could not make" << filePath << ffmpeg.readAllStandardError()
                             << ffmpeg.errorString();
        return false;
    }
    return true;
}

// Returns -1 when ffprobe is missing, fails or prints something that is not a number, such as
// "N/A".
double TestSite::probeDuration(const QString &filePath) {
    QProcess ffprobe;
    ffprobe.setStandardInputFile(QProcess::nullDevice());
    // nw=1 and nk=1 drop the section wrapper and the key, leaving just the number to parse.
    const QStringList args{QStringLiteral("-v"),
                           QStringLiteral("error"),
                           QStringLiteral("-show_entries"),
                           QStringLiteral("format=duration"),
                           QStringLiteral("-of"),
                           QStringLiteral("default=nw=1:nk=1"),
                           filePath};
    ffprobe.start(QStandardPaths::findExecutable(QStringLiteral("ffprobe")), args);
    if (!ffprobe.waitForFinished(60000) || ffprobe.exitCode() != 0)
        return -1;
    bool ok = false;
    const double seconds = ffprobe.readAllStandardOutput().trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}

QString TestSite::addClip(const QString &name, const ClipOptions &options) {
    const QString file = m_dir.filePath(name);
    // A file already made under this name is served again without looking at options, so clips
    // with different options need different names. An empty result means that the clip could not
    // be made.
    if (!QFileInfo::exists(file) && !generateClip(file, options))
        return {};
    const QString served = QStringLiteral("/media/") + name;
    m_server.addFile(served, file);
    return served;
}

QString TestSite::clipFile(const QString &servedPath) const {
    // Takes the part after the last slash, so "/media/a.mp4" leads back to a.mp4 in m_dir. This
    // holds for names that contain no slash themselves.
    return m_dir.filePath(servedPath.section(QLatin1Char('/'), -1));
}

// The page describes the clip through JSON-LD metadata. mediaPath is a served path as returned by
// addClip(), not a file name.
QUrl TestSite::addVideoPage(const QString &slug, const Video &video) {
    QJsonObject object{{QStringLiteral("@context"), QStringLiteral("https://schema.org")},
                       {QStringLiteral("@type"), QStringLiteral("VideoObject")},
                       {QStringLiteral("name"), video.title},
                       {QStringLiteral("description"), QStringLiteral("A test clip")},
                       {QStringLiteral("uploadDate"), QStringLiteral("2024-01-01")},
                       {QStringLiteral("contentUrl"), m_server.url(video.mediaPath).toString()}};
    // An ISO 8601 duration: 12 becomes "PT12S". Length and size are taken from video and not
    // measured, so a page may state values that differ from the clip, or leave them out.
    if (video.seconds)
        object.insert(QStringLiteral("duration"), QStringLiteral("PT%1S").arg(*video.seconds));
    if (video.contentSize)
        object.insert(QStringLiteral("contentSize"), QString::number(*video.contentSize));
    if (video.thumbnail) {
        const QString thumb = QStringLiteral("/thumb/%1.png").arg(slug);
        // A 1x1 PNG is enough: nothing decodes it in these tests.
        m_server.addContent(
            thumb,
            QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8B"
                                   "QDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="),
            "image/png");
        object.insert(QStringLiteral("thumbnailUrl"), m_server.url(thumb).toString());
    }
    // No <video> element: yt-dlp must take the JSON-LD path, as it does on real sites.
    const QByteArray html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" +
                            video.title.toHtmlEscaped().toUtf8() +
                            "</title>\n<script type=\"application/ld+json\">" +
                            scriptSafeJson(object) + "</script>\n</head><body><h1>" +
                            video.title.toHtmlEscaped().toUtf8() + "</h1></body></html>\n";
    const QString path = QStringLiteral("/watch/") + slug;
    m_server.addContent(path, html, "text/html; charset=utf-8");
    return m_server.url(path);
}

QUrl TestSite::addDeadLink(const QString &slug) {
    const QString path = QStringLiteral("/gone/") + slug;
    // Registers the 404 explicitly, so the address belongs to the site but leads to no page.
    m_server.addStatus(path, 404);
    return m_server.url(path);
}

QUrl TestSite::addPlaylistFeed(const QString &slug, const QString &title,
                               const QList<QPair<QString, QUrl>> &items) {
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel><title>" +
        xmlEscaped(title).toUtf8() + "</title><link>" +
        m_server.url(QStringLiteral("/")).toString().toUtf8() +
        "</link><description>test feed</description>\n";
    // Links need escaping as well, because an & between query parameters would break the XML.
    for (const auto &[itemTitle, link] : items)
        xml += "<item><title>" + xmlEscaped(itemTitle).toUtf8() + "</title><link>" +
               xmlEscaped(link.toString()).toUtf8() + "</link></item>\n";
    xml += "</channel></rss>\n";
    // arg() replaces both placeholders, so slug "x" gives "/feed/x?list=x".
    const QString path = QStringLiteral("/feed/%1?list=%1").arg(slug);
    m_server.addContent(path, xml, "application/rss+xml");
    return m_server.url(path);
}

namespace {
// The task is taken by value so that it lives in this coroutine's frame while it is awaited. error
// is a reference and must outlive the coroutine.
QCoro::Task<> catching(QCoro::Task<> task, std::exception_ptr &error) {
    try {
        co_await std::move(task);
    } catch (...) {
        error = std::current_exception();
    }
}
} // namespace

std::exception_ptr waitForTask(QCoro::Task<> &&task) {
    std::exception_ptr error;
    // Runs a nested event loop until the task ends, so timers and signals are handled meanwhile.
    // The local error therefore stays valid for catching(), and the result is null if nothing was
    // thrown.
    QCoro::waitFor(catching(std::move(task), error));
    return error;
}

// A null pointer gives an empty string. Rethrowing is the way to reach the exception behind an
// exception_ptr; types not derived from std::exception get a fixed text.
QString exceptionMessage(const std::exception_ptr &error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

// Looks the three programs up in the search path without running them.
bool realToolsAvailable() {
    return !QStandardPaths::findExecutable(QStringLiteral("yt-dlp")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("ffprobe")).isEmpty();
}
