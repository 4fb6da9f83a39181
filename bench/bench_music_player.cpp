// Music player start times: from a tap on a track (MusicPlayerProvider::play, what a track-list
// row or a library row calls) to audible playback, and from `next` to the next track playing,
// each against bare libmpv loading the same file on its own handle in the same run. Audible
// playback is the first position above zero after the file was opened (the first audio frame
// decoded and handed to the output). Both sides use the null audio output and a handle that is
// already running; the first, cold tap (handle creation included) is printed apart. Also prints
// the resident memory before any playback and while music plays. Never fails on a time.
#include "core/library/library_store.h"
#include "player/music_player_provider.h"
#include "support/media_clips.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <mpv/client.h>

#include <algorithm>
#include <clocale>
#include <cstdio>

using reelvault::player::MpvPlayer;
using reelvault::player::MusicPlayerProvider;

namespace {

constexpr int kSamples = 11;
constexpr const char *kOptions = "vo=null,ao=null";

struct Spread {
    double median, min, max;
};

Spread spread(QList<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.first(), v.last()};
}

void print(const char *name, const QList<double> &values) {
    const Spread s = spread(values);
    std::printf("%-26s median %7.2f ms  min %7.2f  max %7.2f  (n=%lld)\n", name, s.median, s.min,
                s.max, static_cast<long long>(values.size()));
}

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Bare libmpv: one audio-only handle, driven by mpv_wait_event, no Qt in the way.
class BareMpv {
public:
    BareMpv() {
        m_handle = mpv_create();
        for (auto [name, value] : {std::pair{"vid", "no"},
                                   {"audio-display", "no"},
                                   {"vo", "null"},
                                   {"ao", "null"},
                                   {"idle", "yes"},
                                   {"config", "no"},
                                   {"terminal", "no"},
                                   {"ytdl", "no"}})
            mpv_set_option_string(m_handle, name, value);
        mpv_initialize(m_handle);
        mpv_observe_property(m_handle, 1, "time-pos", MPV_FORMAT_DOUBLE);
    }
    ~BareMpv() { mpv_terminate_destroy(m_handle); }

    // Milliseconds from loadfile to the first position above zero of that file.
    double load(const QByteArray &path) {
        QElapsedTimer clock;
        clock.start();
        const char *args[] = {"loadfile", path.constData(), "replace", nullptr};
        mpv_command_async(m_handle, 0, args);
        bool loaded = false;
        while (true) {
            mpv_event *event = mpv_wait_event(m_handle, 5.0);
            if (event->event_id == MPV_EVENT_NONE)
                return -1;
            if (event->event_id == MPV_EVENT_FILE_LOADED)
                loaded = true;
            if (loaded && event->event_id == MPV_EVENT_PROPERTY_CHANGE) {
                auto *property = static_cast<mpv_event_property *>(event->data);
                if (property->format == MPV_FORMAT_DOUBLE &&
                    *static_cast<double *>(property->data) > 0)
                    return clock.nsecsElapsed() / 1e6;
            }
        }
    }

private:
    mpv_handle *m_handle = nullptr;
};

// Milliseconds from `start` to the first position above zero of `path` in `music`'s player.
double measure(MusicPlayerProvider &music, const QString &path,
               const std::function<void()> &start) {
    MpvPlayer *mpv = music.player()->mpv();
    QEventLoop loop;
    QElapsedTimer clock;
    double result = -1;
    bool loaded = false;
    const auto onLoaded = QObject::connect(mpv, &MpvPlayer::fileLoaded, &loop,
                                           [&](const QString &p) { loaded = loaded || p == path; });
    const auto onPosition =
        QObject::connect(mpv, &MpvPlayer::timePosChanged, &loop, [&](double seconds) {
            if (loaded && seconds > 0 && result < 0) {
                result = clock.nsecsElapsed() / 1e6;
                loop.quit();
            }
        });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    clock.start();
    start();
    loop.exec();
    QObject::disconnect(onLoaded);
    QObject::disconnect(onPosition);
    return result;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTemporaryDir media;
    const QString first = media.filePath(QStringLiteral("first.mp3"));
    const QString second = media.filePath(QStringLiteral("second.mp3"));
    if (!testmedia::makeTone(first, 10.0) || !QFile::copy(first, second)) {
        std::printf("ffmpeg could not make the tracks\n");
        return 1;
    }
    QTemporaryDir dbDir;
    std::shared_ptr<LibraryStore> store = LibraryStore::create(dbDir.path());
    YdlFolder folder({}, QStringLiteral("Songs"), YdlFolderType::collections);
    const qint64 folderId = store->addFolder(folder);
    auto add = [&](const QString &path) {
        YdlFile file;
        file.path = path;
        file.format = QStringLiteral("mp3");
        file.status = static_cast<qint64>(DownloadStatus::successful);
        return store->addFile(file, {*store->getFolderById(folderId)});
    };
    // The list is second, first: `next` from second plays first.
    const qint64 firstId = add(first);
    const qint64 secondId = add(second);

    MusicPlayerProvider music(store, QString::fromLatin1(kOptions));
    const long idleKiB = residentKiB();
    const double cold = measure(music, second, [&] { music.play(secondId, folderId); });
    // Memory while music plays (after a second and a half of playback), before the anchor's
    // handle exists.
    QEventLoop wait;
    QTimer::singleShot(1500, &wait, &QEventLoop::quit);
    wait.exec();
    const long playingKiB = residentKiB();
    BareMpv bare;
    bare.load(second.toUtf8()); // warm-up of the anchor

    QList<double> anchor, tap, next, tapRatio, nextRatio;
    for (int i = 0; i < kSamples; ++i) {
        const double a = bare.load((i % 2 ? first : second).toUtf8());
        const double t = measure(music, second, [&] { music.play(secondId, folderId); });
        const double n = measure(music, first, [&] { music.next(); });
        if (a <= 0 || t <= 0 || n <= 0) {
            std::printf("sample %d timed out\n", i);
            continue;
        }
        anchor.append(a);
        tap.append(t);
        next.append(n);
        tapRatio.append(t / a);
        nextRatio.append(n / a);
    }
    if (anchor.isEmpty())
        return 1;

    Q_UNUSED(firstId);

    std::printf("cold first tap (handle made): %.2f ms\n", cold);
    print("bare libmpv loadfile", anchor);
    print("tap to audible", tap);
    print("next to audible", next);
    const Spread tr = spread(tapRatio), nr = spread(nextRatio);
    std::printf("ratio tap/bare   median %.2f  min %.2f  max %.2f\n", tr.median, tr.min, tr.max);
    std::printf("ratio next/bare  median %.2f  min %.2f  max %.2f\n", nr.median, nr.min, nr.max);
    std::printf("resident memory: %ld KiB before playback, %ld KiB while music plays (+%ld)\n",
                idleKiB, playingKiB, playingKiB - idleKiB);
    return 0;
}
