// Renders the main screens to PNG files for review: the home page on each root folder, the
// splash screen at 40 %, the About page and the settings page in both layouts, in the light and
// the dark theme, in English, Japanese and Arabic. Run through scripts/screenshots (offscreen,
// temporary library).
#include "core/download/failure_reason.h"
#include "core/download/job_activity.h"
#include "core/files/platform.h"
#include "core/library/library_store.h"
#include "core/registry/service_registry.h"
#include "core/settings/storage_services.h"
#include "core/state/home_provider.h"
#include "core/state/library_listing_model.h"
#include "core/tools/download_provider.h"
#include "player/music_player_provider.h"
#include "player/video_player_provider.h"
#include "ui/app_window.h"
#include "ui/reelvault_app.h"
#include "ui/router.h"
#include "ui/screens/explorer_page/duplicate_link_dialog.h"
#include "ui/screens/explorer_page/explorer_page.h"
#include "ui/screens/explorer_page/file_actions.h"
#include "ui/screens/explorer_page/list_video_in_playlist.h"
#include "ui/screens/home_page/my_home_page.h"
#include "ui/screens/setting_page/settings_page.h"
#include "ui/screens/splash/ydl_splash_screen.h"
#include "ui/screens/video_play/mini_size_video.h"
#include "ui/screens/video_play/video_player_screen.h"
#include "ui/startup.h"
#include "ui/widgets/content_area.h"
#include "ui/widgets/dialogs/failure_details_dialog.h"
#include "ui/widgets/download_form/button_convert_video.h"
#include "ui/widgets/download_form/content_dialog_error_path.h"
#include "ui/widgets/download_form/custom_drop_down_button.h"
#include "ui/widgets/download_form/cut_chip.h"
#include "ui/widgets/download_form/download_form.h"
#include "ui/widgets/download_form/link_input_field.h"
#include "ui/widgets/file_item/library_list_view.h"
#include "ui/widgets/menus/menu_dialog.h"
#include "ui/widgets/video/video_surface.h"
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QToolButton>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// Waits without blocking: a nested event loop runs until the single-shot timer quits it, so
// paints, animations, timers and posted events go on meanwhile. A plain sleep would leave the
// widgets as they were. It needs the QApplication to exist, and code run by those events may
// change or delete widgets before it returns.
void settle(int millis) {
    QEventLoop loop;
    QTimer::singleShot(millis, &loop, &QEventLoop::quit);
    loop.exec();
}

// The window with every other visible top-level window (flyouts, menus, dialogs) painted over it
// where it stands on the screen, as a user would see them together.
bool save(QWidget *widget, const QString &path) {
    // grab() renders the widget itself rather than copying the screen, so the windows above it are
    // absent from the pixmap and have to be painted in below.
    QPixmap picture = widget->grab();
    {
        // The painter lives in its own block so that it has finished with the pixmap before the
        // pixmap is saved.
        QPainter painter(&picture);
        const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            // The isAncestorOf test matters when a child widget is passed in: its own window would
            // otherwise be painted over it.
            if (window == widget || !window->isVisible() || window->isAncestorOf(widget))
                continue;
            // Only what floats over a window (pop-ups, dialogs) is laid over it; another main
            // window (the full-screen view's owner) is not.
            if (window->windowType() == Qt::Desktop || window->windowType() == Qt::Window)
                continue;
            // Both positions are global, so their difference is the place inside the picture. With
            // the widget at (100, 50) and a menu at (300, 250), the menu is drawn at (200, 200).
            // Parts that reach past the widget's edge are cut off.
            painter.drawPixmap(window->mapToGlobal(QPoint(0, 0)) - origin, window->grab());
        }
    }
    // The result covers the writing of the file alone. A missing output directory gives false
    // here, which is why main creates it before the first picture.
    const bool ok = picture.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Brings the screen back to the bare window between pictures. Pop-ups go first, one by one,
// because closing a submenu makes its parent the active pop-up; the loop therefore counts on each
// of them accepting the close. Dialogs opened without blocking are no pop-ups and are found among
// the top-level windows instead.
void closePopups() {
    while (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows)
        if (qobject_cast<QDialog *>(window) && window->isVisible())
            window->close();
    // Gives the closed windows a turn of the event loop, so that deletions and repaints they
    // posted are done before the next step.
    settle(50);
}

// A library with rows in every state, a collection and a playlist folder, so the listings show
// what a user sees after a few downloads. `mediaDir` holds the files of the finished rows.
void fillLibrary(LibraryStore &store, const QString &mediaDir) {
    // Returns a copy of the folder. The lookup result is dereferenced unchecked, so the id has to
    // exist: the built-in folders must be in the store before fillLibrary is called.
    auto folder = [&](qint64 id) { return *store.getFolderById(id); };
    // Travel has to be the first folder added. main opens it as folder 7, the id that follows the
    // six root folders, and does not get the id from here; another folder added before it would
    // shift that number.
    YdlFolder travel(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Travel"),
                     YdlFolderType::defaultFolder);
    travel.parentFolderId = 5;
    const qint64 travelId = store.addFolder(travel);
    YdlFolder mix(QStringLiteral("assets/svg/ic_folder.svg"), QStringLiteral("Road trip mix"),
                  YdlFolderType::defaultFolder);
    // The parent decides under which root folder the new one is listed: 4 for this playlist
    // folder, 5 for the collection above.
    mix.parentFolderId = 4;
    const qint64 mixId = store.addFolder(mix);

    // One row of the listing. percent runs from 0 to 100 and duration is in seconds, 0 where it is
    // not known yet. fileExists says whether a file is put on the disk, which is separate from the
    // status: the third row is finished but has no file.
    struct Row {
        const char *title;
        const char *format;
        DownloadStatus status;
        double percent;
        qint64 duration;
        const char *error;
        bool fileExists;
    };
    // The titles go unescaped into a JSON string and into a file name, so they must hold no double
    // quote, backslash or slash. The title starting with "Evening" is looked up again by main for
    // the music player. The durations cover a length above an hour: 3725 seconds is 1:02:05.
    const Row rows[] = {
        {"Sunrise over the harbour, time-lapse in 4K", "mp4", DownloadStatus::successful, 100, 245,
         "", true},
        {"Evening jazz session (live)", "mp3", DownloadStatus::successful, 100, 3725, "", true},
        {"Deleted outside Reelvault", "mkv", DownloadStatus::successful, 100, 96, "", false},
        {"Mountain railway, full journey", "webm", DownloadStatus::failed, 12, 0,
         "ERROR: Unable to download webpage: HTTP Error 404: Not Found", false},
        {"Cooking pasta the slow way", "mp4", DownloadStatus::paused, 37.4, 0, "", false},
        {"City walk at night", "mp4", DownloadStatus::processing, 100, 0, "", false},
        {"Birdsong in the forest", "m4a", DownloadStatus::downloading, 41.6, 0, "", false},
        {"", "mp4", DownloadStatus::fetching, 0, 0, "", false},
        {"Morning piano", "mp3", DownloadStatus::successful, 100, 30, "", true},
        {"Rain on the window", "mp3", DownloadStatus::successful, 100, 30, "", true},
    };
    int n = 0;
    for (const Row &row : rows) {
        YdlFile file;
        file.format = QString::fromLatin1(row.format);
        file.status = int(row.status);
        file.percentDownloaded = row.percent;
        file.duration = row.duration;
        file.error = QString::fromLatin1(row.error);
        // The day counts down from 15, so a later row is an older one: row 0 gets day 15 and row 9
        // gets day 6. The table can grow to 15 rows before the day would reach 0.
        file.updatedAt = QStringLiteral("%1-12-2026").arg(15 - n);
        file.url = QStringLiteral("https://videos.example/watch?v=%1").arg(n);
        const QString title = QString::fromUtf8(row.title);
        // The row that is still fetching has no title and keeps its metadata empty, which shows
        // how a listing draws a job about which nothing but the link is known.
        if (!title.isEmpty()) {
            file.metaData =
                QStringLiteral("{\"title\": \"%1\", \"artists\": [\"Harbour Quartet\"]}")
                    .arg(title);
            // Unfinished rows carry their title in the metadata alone; the title field is filled
            // for finished ones.
            if (row.status == DownloadStatus::successful)
                file.title = title;
        }
        // The three values are put in by one arg() call, so a percent sign in a title is not taken
        // for a placeholder.
        file.path = QStringLiteral("%1/%2.%3").arg(mediaDir, title, file.format);
        const bool audio =
            file.format == QLatin1String("mp3") || file.format == QLatin1String("m4a");
        // Creates an empty file, which is enough for a finished video row in a listing. For songs
        // ffmpeg then writes over it, hence the -y option. execute() waits for ffmpeg to end, so
        // the tone is complete before the row is stored. Tones stop at 600 seconds: the
        // 3725-second song keeps its long duration in the row but gets a file of ten minutes.
        if (row.fileExists) {
            QFile media(file.path);
            media.open(QIODevice::WriteOnly);
            media.close();
            // Finished songs are real tones, so the music player has something to play.
            if (audio)
                QProcess::execute(QStringLiteral("ffmpeg"),
                                  {QStringLiteral("-nostdin"), QStringLiteral("-v"),
                                   QStringLiteral("error"), QStringLiteral("-y"),
                                   QStringLiteral("-f"), QStringLiteral("lavfi"),
                                   QStringLiteral("-i"),
                                   QStringLiteral("sine=frequency=440:duration=%1")
                                       .arg(row.duration > 600 ? 600 : row.duration),
                                   QStringLiteral("-q:a"), QStringLiteral("9"), file.path});
        }
        // A row is put into folders 1 and 6 and into either 2 for audio or 3 for video. The first
        // row also goes into Travel, where main later needs a file to delete, and the second into
        // the playlist folder.
        QList<YdlFolder> folders{folder(1), folder(6), folder(audio ? 2 : 3)};
        if (n == 0)
            folders.append(folder(travelId));
        if (n == 1)
            folders.append(folder(mixId));
        store.addFile(file, folders);
        ++n;
    }
}

// One widget alone, without the windows around it.
bool grabOnly(QWidget *widget, const QString &path) {
    // Unlike save(), this leaves out open menus and dialogs, so whatever else is on the screen has
    // no influence on the picture.
    const bool ok = widget->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Rows of a user folder in every stage a job goes through and every reason a job can fail for,
// drawn by the library list alone (tall enough to show them all), and the details dialog.
bool saveRowScreens(LibraryStore &store, JobActivity &activity, const QString &out,
                    const QString &suffix) {
    // New folders go under folder 5 of the library the running window uses. main therefore calls
    // this function after the home page pictures, which would otherwise show Stages and Errors as
    // well.
    const auto addFolder = [&](const char *name) {
        YdlFolder f(QStringLiteral("assets/svg/ic_folder.svg"), QString::fromLatin1(name),
                    YdlFolderType::defaultFolder);
        f.parentFolderId = 5;
        return store.addFolder(f);
    };
    // Stores one row and gives back its id. The id is read from the head of listAllFiles(), so
    // this depends on that list starting with the row just added. The title is pasted into JSON
    // and must hold no double quote or backslash.
    const auto addRow = [&](qint64 folderId, const QString &title, DownloadStatus status,
                            double percent, const QString &error = {}, const QString &detail = {}) {
        YdlFile file;
        file.format = QStringLiteral("mp4");
        file.status = int(status);
        file.percentDownloaded = percent;
        file.error = error;
        file.errorDetail = detail;
        file.updatedAt = QStringLiteral("15-12-2026");
        file.url = QStringLiteral("https://videos.example/watch?v=rows");
        file.metaData = QStringLiteral("{\"title\": \"%1\"}").arg(title);
        store.addFile(file, {*store.getFolderById(folderId)});
        return store.listAllFiles().first().id;
    };
    // Draws one folder with a model and a view of its own, apart from the window's page. The model
    // is declared before the view and so outlives it. The activity is attached before the folder
    // is chosen, so the live state is at hand when the rows are read.
    const auto render = [&](qint64 folderId, const QString &name) {
        LibraryListingModel model(store);
        model.setJobActivity(&activity);
        model.setFolderId(folderId);
        LibraryListView view;
        view.setModel(&model);
        // The first row's height is used for all of them, so the folder must hold at least one
        // row. With nine rows of 60 pixels the view would be 548 high: 540 for the rows and 8 to
        // spare, which avoids a scroll bar.
        const int rowHeight = view.sizeHintForRow(0);
        view.resize(1100, rowHeight * model.rowCount() + 8);
        view.show();
        settle(150);
        const bool saved = grabOnly(&view, QStringLiteral("%1/%2_%3.png").arg(out, name, suffix));
        view.hide();
        return saved;
    };
    // Results are gathered with &=, which, unlike &&, still evaluates its right side after a
    // failure. One picture that cannot be written does not stop the following ones, but the final
    // result stays false.
    bool ok = true;

    const qint64 stages = addFolder("Stages");
    // Puts a job into a stage and then feeds it downloader output as if it came from a running
    // process. The lines are read in order, so a later one builds on the state the earlier ones
    // left. No download is started.
    const auto live = [&](qint64 id, JobStage stage, const QStringList &lines) {
        activity.setStage(id, stage);
        for (const QString &line : lines)
            activity.readDownloaderLine(id, line);
    };
    const qint64 info =
        addRow(stages, QStringLiteral("Reading the page"), DownloadStatus::fetching, 0);
    live(info, JobStage::information, {});
    // The row stores 40 while the line reports 42.5, so the picture tells whether the stored or
    // the live number is drawn.
    const qint64 one =
        addRow(stages, QStringLiteral("One file, size known"), DownloadStatus::downloading, 40);
    live(one, JobStage::information,
         {QStringLiteral("[download] Destination: 1/input.mp4"),
          QStringLiteral("[download]  42.5% of   48.00MiB at    2.30MiB/s ETA 00:12")});
    const qint64 video =
        addRow(stages, QStringLiteral("Video stream"), DownloadStatus::downloading, 60);
    live(video, JobStage::information,
         {QStringLiteral("[download] Destination: 1/input.f137.mp4"),
          QStringLiteral(
              "[download]  63.0% of ~ 210.40MiB at    5.10MiB/s ETA 01:05 (frag 40/63)")});
    // Two destinations in a row imitate a download in two parts: the video stream has been fetched
    // and the audio stream is at 20 %. Without the first line this would look like a download of
    // one file.
    const qint64 audio =
        addRow(stages, QStringLiteral("Audio stream"), DownloadStatus::processing, 100);
    live(audio, JobStage::information,
         {QStringLiteral("[download] Destination: 1/input.f137.mp4"),
          QStringLiteral("[download] Destination: 1/input.f140.m4a"),
          QStringLiteral("[download]  20.0% of    3.50MiB at  700.00KiB/s ETA 00:04")});
    // This line has neither a percentage nor a total size, just the amount, the speed and the time
    // elapsed, which is the case where no progress can be worked out.
    const qint64 unknown =
        addRow(stages, QStringLiteral("Live stream, size unknown"), DownloadStatus::downloading, 0);
    live(unknown, JobStage::information,
         {QStringLiteral("[download] Destination: 1/input.mp4"),
          QStringLiteral("[download]   12.00MiB at    1.20MiB/s (00:00:10)")});
    const qint64 merge = addRow(stages, QStringLiteral("Merging"), DownloadStatus::processing, 100);
    live(merge, JobStage::information,
         {QStringLiteral("[Merger] Merging formats into \"1/input.mp4\"")});
    const qint64 convert =
        addRow(stages, QStringLiteral("Converting"), DownloadStatus::processing, 100);
    live(convert, JobStage::information,
         {QStringLiteral("[ExtractAudio] Destination: 1/input.mp3")});
    const qint64 cut =
        addRow(stages, QStringLiteral("Cutting a long recording"), DownloadStatus::processing, 100);
    activity.setStage(cut, JobStage::cutting);
    // The time in the line, 37 minutes 48 seconds, is 2268 seconds, or 63 % of the 3600 passed
    // with it.
    activity.readTranscoderLine(cut, QStringLiteral("size= 1kB time=00:37:48.00 bitrate=1"), 3600);
    // Moving gets a stage and no output line, so the row is drawn from the stage alone.
    const qint64 move = addRow(stages, QStringLiteral("Moving"), DownloadStatus::processing, 100);
    activity.setStage(move, JobStage::moving);
    ok &= render(stages, QStringLiteral("rows_stages"));

    const qint64 errors = addFolder("Errors");
    // Walks the full list of reasons, so a reason added to failure_reason::all() gets its row
    // without a change here. The general error text is the same in each row; what sets them apart
    // is the encoded reason and detail. The reason's key is in the title to make the rows easy to
    // match.
    for (const FailureReason reason : failure_reason::all()) {
        const QString key = failure_reason::key(reason);
        addRow(errors, QStringLiteral("Failed: %1").arg(key), DownloadStatus::failed, 0,
               QStringLiteral("Error! An error occurred. Please try again later"),
               failure_reason::encode({reason, QStringLiteral("ERROR: ") + key}));
    }
    ok &= render(errors, QStringLiteral("rows_errors"));

    FailureDetailsDialog dialog(
        QStringLiteral("Mountain railway, full journey"),
        QStringLiteral("Error! An error occurred. Please try again later"),
        {FailureReason::accessDenied,
         QStringLiteral("[info] a: Downloading 1 format(s): mp4\n"
                        "ERROR: unable to download video data: HTTP Error 403: Forbidden")});
    // The update offer is added before the dialog is shown, so that it takes part in the layout
    // being drawn.
    dialog.offerUpdate();
    dialog.resize(560, 460);
    // show() returns at once, which lets this code take the picture while the dialog is open. The
    // dialog is a local object and goes away when the function returns.
    dialog.show();
    settle(150);
    ok &= grabOnly(&dialog, QStringLiteral("%1/failure_details_%2.png").arg(out, suffix));
    return ok;
}

// The video player's screens: the page, the mini player collapsed and expanded, full screen.
// Needs an X display with OpenGL (scripts/screenshots runs it under xvfb-run): the picture is
// drawn by libmpv.
bool videoScreens(const QString &out) {
    bool ok = true;
    // Holds the clip that all the library rows point to. It is declared outside the loops because
    // the same file serves each theme and language, and it is removed when the function returns.
    QTemporaryDir media;
    const QString clip = media.filePath(QStringLiteral("clip.mp4"));
    // A subtitle track shows the subtitles' look on the page.
    const QString subtitles = media.filePath(QStringLiteral("clip.srt"));
    {
        // The block closes the subtitle file, and so writes it out, before ffmpeg opens it.
        QFile srt(subtitles);
        if (srt.open(QIODevice::WriteOnly))
            srt.write("1\n00:00:00,000 --> 00:00:30,000\nSubtitles of the file look like this\n");
    }
    QProcess ffmpeg;
    // Without the null device ffmpeg could read from the terminal the program was started in and
    // wait there or swallow its input.
    ffmpeg.setStandardInputFile(QProcess::nullDevice());
    // Makes a test pattern of 30 seconds, the same length as the duration given to the rows below,
    // and the subtitle entry spans all of it. mov_text is the subtitle format that fits an MP4
    // file.
    ffmpeg.start(QStandardPaths::findExecutable(QStringLiteral("ffmpeg")),
                 {QStringLiteral("-y"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                  QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("testsrc2=size=1280x720:rate=25:duration=30"),
                  QStringLiteral("-i"), subtitles, QStringLiteral("-c:v"),
                  QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                  QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-c:s"),
                  QStringLiteral("mov_text"), clip});
    // A missing ffmpeg, a run longer than two minutes and an exit code other than 0 all end here.
    // Nothing below can work without the clip, so the function gives up rather than going on to
    // the next picture.
    if (!ffmpeg.waitForFinished(120000) || ffmpeg.exitCode() != 0) {
        std::printf("FAILED: ffmpeg could not make the clip\n");
        return false;
    }
    // Set before the first start-up, so that a player created later can find it in the
    // environment. ao=null is mpv's output that plays no sound, which spares the run a sound
    // device.
    qputenv("REELVAULT_MPV_OPTIONS", "ao=null");
    for (const QString theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        for (const QString locale :
             {QStringLiteral("en"), QStringLiteral("ja"), QStringLiteral("ar")}) {
            // Each pass has its own directories, so no library row or setting carries over from
            // one theme or language to the next. The object is declared before the start-up object
            // and is therefore destroyed, and its files removed, after it.
            QTemporaryDir dir;
            // The directories have to be redirected before anything reads them: the settings
            // object just below takes its path from here, and so does the application at start-up.
            platform::setResourceDirectory(dir.path() + QStringLiteral("/resource"));
            platform::setDocumentsDirectory(dir.path() + QStringLiteral("/documents"));
            QDir().mkpath(platform::resourceDirectory());
            {
                // The block ends this settings object before the application starts. 2 stands for
                // the dark theme and 1 for the light one.
                StorageService settings(platform::resourceDirectory());
                settings.load();
                settings.setThemeMode(theme == QLatin1String("dark") ? 2 : 1);
                settings.setLocale(StoredLocale::parse(locale));
            }
            // Services from an earlier pass would still refer to that pass's directories, so the
            // registry is emptied before start-up fills it again.
            ServiceRegistry::instance().clear();
            ApplicationStartup startup(ApplicationStartup::Options{false, false});
            startup.run();
            AppWindow *window = startup.window();
            window->resize(AppWindow::kWidth, AppWindow::kHeight);
            window->show();
            settle(100);
            auto store = ServiceRegistry::instance().get<LibraryStore>();
            const char *titles[] = {"Sunrise over the harbour, time-lapse in 4K",
                                    "City walk at night",
                                    "Mountain railway, full journey",
                                    "Harbour cranes at work",
                                    "Old town market, early morning",
                                    "Ferry crossing in a storm"};
            qint64 second = 0;
            int n = 0;
            for (const char *title : titles) {
                YdlFile file;
                file.format = QStringLiteral("mp4");
                file.status = int(DownloadStatus::successful);
                file.path = clip;
                file.duration = 30;
                file.updatedAt = QStringLiteral("15-12-2026");
                file.metaData = QStringLiteral("{\"title\": \"%1\"}").arg(QLatin1String(title));
                const qint64 id =
                    store->addFile(file, {*store->getFolderById(1), *store->getFolderById(3)});
                // 12 of 30 seconds is 40 %, so one row in the list shows a partly played video.
                if (n == 0)
                    store->setPlaybackPosition(id, 12, 30); // watched in part
                // n is raised here for each title, whatever the comparison gives. The id kept is
                // that of the second title, so the video opened below is not the one that starts
                // from a stored position.
                if (n++ == 1)
                    second = id;
            }
            const QString suffix = theme + QLatin1Char('_') + locale;
            Router *router = startup.app()->router();
            // The folder's listing is opened first and the player is pushed on top of it, so the
            // back button pressed later has a page to return to.
            router->go(sidebarLocation(3));
            router->push(videoLocation(3, second));
            // Longer than the waits elsewhere because the clip has to be opened and its first
            // frames drawn before the picture is taken.
            settle(2500);
            ok &= save(window, QStringLiteral("%1/video_page_%2.png").arg(out, suffix));
            auto *page =
                qobject_cast<VideoPlayerScreen *>(startup.app()->homePage()->contentArea()->page());
            // The mini player is looked up in the window, not in the page. It is used after the
            // page has been left, whereas page must not be touched once the back button has been
            // clicked.
            auto *mini = window->findChild<MiniSizeVideo *>();
            if (!page || !mini) {
                std::printf("FAILED: the player page did not open\n");
                return false;
            }
            // Scrolled down past the header, then a little up: the header floats back in.
            QScrollBar *bar = page->scrollArea()->verticalScrollBar();
            bar->setValue(bar->maximum());
            bar->setValue(bar->maximum() - 120);
            // Waits for the header to finish floating in.
            settle(600);
            ok &= save(window, QStringLiteral("%1/video_page_scrolled_%2.png").arg(out, suffix));
            bar->setValue(0);
            page->backButton()->click();
            settle(1500);
            ok &= save(window, QStringLiteral("%1/video_mini_collapsed_%2.png").arg(out, suffix));
            mini->listButton()->click();
            settle(1200);
            ok &= save(window, QStringLiteral("%1/video_mini_expanded_%2.png").arg(out, suffix));
            mini->surface()->setFullScreen(true);
            settle(1500);
            // window() is asked for after the switch to full screen because it returns the window
            // that holds the surface at that moment.
            ok &= save(mini->surface()->window(),
                       QStringLiteral("%1/video_fullscreen_%2.png").arg(out, suffix));
            // Full screen is left and playback stopped before the window is deleted, so the
            // surface is back in its place and idle when it is destroyed.
            mini->surface()->setFullScreen(false);
            ServiceRegistry::instance()
                .get<reelvault::player::VideoPlayerProvider>()
                ->stopPlayingVideo();
            settle(100);
            // The window goes before the registry is emptied, since its widgets work with the
            // services held there.
            delete window;
            ServiceRegistry::instance().clear();
        }
    }
    return ok;
}

} // namespace

// The first argument is the output directory, build/screenshots by default. "--video" is
// recognised as the second argument, so the directory must be given with it, and it makes the
// player's pictures alone. The exit code is 0 if all pictures attempted were written and 1
// otherwise, which lets a script notice a failure.
int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Reelvault"));
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("build/screenshots");
    QDir().mkpath(out);
    if (argc > 2 && QByteArray(argv[2]) == "--video")
        return videoScreens(out) ? 0 : 1;
    bool ok = true;

    // Two themes and three languages make six passes. Each starts the whole application afresh,
    // because the theme and language are taken from stored settings. The pass is told apart in the
    // file names by a suffix such as dark_ja.
    for (const QString theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        for (const QString locale :
             {QStringLiteral("en"), QStringLiteral("ja"), QStringLiteral("ar")}) {
            QTemporaryDir dir;
            platform::setResourceDirectory(dir.path() + QStringLiteral("/resource"));
            platform::setDocumentsDirectory(dir.path() + QStringLiteral("/documents"));
            QDir().mkpath(platform::resourceDirectory());
            {
                // The settings a user would have chosen, written before start-up reads them.
                StorageService settings(platform::resourceDirectory());
                settings.load();
                settings.setThemeMode(theme == QLatin1String("dark") ? 2 : 1);
                settings.setLocale(StoredLocale::parse(locale));
                settings.setVendorWebsiteHost(QStringLiteral("reelvault.example"));
            }
            ServiceRegistry::instance().clear();
            ApplicationStartup startup(ApplicationStartup::Options{false, false});
            startup.run();
            AppWindow *window = startup.window();
            window->resize(AppWindow::kWidth, AppWindow::kHeight);
            window->show();
            settle(100);
            const QString suffix = theme + QLatin1Char('_') + locale;
            Router *router = startup.app()->router();
            // Without a router no page can be opened, so the program prints what failed at
            // start-up and ends, skipping the passes that are left.
            if (!router) {
                std::printf("start-up failed: %s\n", qPrintable(startup.failures().join(u'\n')));
                return 1;
            }
            // Comes after start-up, which sets up the store this fills. The media files lie in the
            // pass's temporary directory and disappear with it.
            fillLibrary(*ServiceRegistry::instance().get<LibraryStore>(), dir.path());
            for (qint64 folder = 1; folder <= 6; ++folder) {
                router->go(sidebarLocation(folder));
                settle(400); // past the cross-fade
                ok &= save(
                    window,
                    QStringLiteral("%1/home_folder%2_%3.png").arg(out).arg(folder).arg(suffix));
            }
            // 7 is the id Travel gets as the first folder added by fillLibrary.
            router->go(sidebarLocation(5));
            router->push(listLocation(7)); // Collections / Travel
            settle(400);
            ok &= save(window, QStringLiteral("%1/home_travel_%2.png").arg(out, suffix));
            router->go(sidebarLocation(6));
            settle(400);

            // The download page's flyouts, the item menu and the playlist picker.
            auto *page = window->findChild<ExplorerPage *>();
            if (page && page->downloadForm()) {
                page->downloadForm()->openFormatFlyout();
                settle(300);
                ok &= save(window, QStringLiteral("%1/flyout_format_%2.png").arg(out, suffix));
                // Each picture is followed by closePopups() because save() paints in whatever is
                // still open; a flyout left behind would show up in the next picture.
                closePopups();
                page->downloadForm()->openMoreSettingFlyout();
                settle(300);
                ok &= save(window, QStringLiteral("%1/flyout_more_%2.png").arg(out, suffix));
                closePopups();
            }
            if (page && page->fileActions()) {
                auto store = ServiceRegistry::instance().get<LibraryStore>();
                // visualRect() is relative to the view's viewport, not to the view, so the
                // viewport has to do the mapping to the screen position where the menu opens.
                const QRect row = page->listView()->visualRect(page->listingModel()->index(1));
                const QPoint at = page->listView()->viewport()->mapToGlobal(row.center());
                page->fileActions()->handleShowMore(
                    *store->getFile(page->listingModel()
                                        ->index(1)
                                        .data(LibraryListingModel::IdRole)
                                        .toLongLong()),
                    6, at);
                settle(300);
                if (auto *menu = page->fileActions()->currentMenu()) {
                    // Opens the playlist submenu as the keyboard would: the entry is made active
                    // and a right arrow key is sent straight to the menu, which needs neither
                    // focus nor a pointer. sendEvent() does not take ownership, so the event can
                    // be a local object.
                    menu->setActiveAction(menu->addToFolderAction());
                    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
                    QApplication::sendEvent(menu, &right);
                    settle(300);
                }
                ok &= save(window, QStringLiteral("%1/item_menu_%2.png").arg(out, suffix));
                closePopups();
                // A failed row's menu starts with Retry.
                LibraryListingModel *listing = page->listingModel();
                // Looks for the first failed row by its record, so it does not depend on the order
                // of the listing. The break keeps it at one picture; a second failed row would
                // overwrite the same file.
                for (int i = 0; i < listing->rowCount(); ++i) {
                    const QModelIndex at = listing->index(i);
                    const auto record =
                        store->getFile(at.data(LibraryListingModel::IdRole).toLongLong());
                    if (!record || record->downloadStatus() != DownloadStatus::failed)
                        continue;
                    // Scrolling has to come before visualRect(), as the rectangle changes with the
                    // scroll position. Taken earlier, it could lie outside the visible part and
                    // put the menu in the wrong place.
                    page->listView()->scrollTo(at);
                    const QRect failed = page->listView()->visualRect(at);
                    page->fileActions()->handleShowMore(
                        *record, 6, page->listView()->viewport()->mapToGlobal(failed.center()));
                    settle(300);
                    ok &=
                        save(window, QStringLiteral("%1/item_menu_retry_%2.png").arg(out, suffix));
                    closePopups();
                    break;
                }
            }
            if (page) {
                QList<VideoInfo> entries;
                const char *titles[] = {"First light over the harbour", "High noon at the market",
                                        "Blue hour on the pier", "Night ferry"};
                for (const char *title : titles) {
                    VideoInfo entry;
                    entry.title = QString::fromLatin1(title);
                    entry.url = QStringLiteral("https://videos.example/watch?v=1");
                    entry.artists = {QStringLiteral("Harbour Films"), QStringLiteral("Reelvault")};
                    entries.append(entry);
                }
                // The callback that receives the chosen entries does nothing, so the picker can be
                // closed without starting downloads. Two of the four rows are toggled to show
                // ticked and unticked rows side by side.
                auto *dialog = PlaylistDialog::openPicker(
                    entries, page, [](QList<VideoInfo>) {}, nullptr,
                    QStringLiteral("Harbour walks, from dawn to night"));
                dialog->content()->toggleRow(0);
                dialog->content()->toggleRow(2);
                settle(300);
                ok &= save(window, QStringLiteral("%1/playlist_picker_%2.png").arg(out, suffix));
                closePopups();

                // What the form and the page say about a press: an active cut and a notice, a
                // link that failed at once, a link already in the library, a delete inside a
                // collection.
                if (ExplorerState *state = page->state()) {
                    // The cut runs from 1:30 to 2:00, that is 30 seconds. The text entered next is
                    // no link, so pressing the button brings up a notice instead of a download.
                    state->setStartTime(QStringLiteral("00:01:30"));
                    state->setUseStartTime(false);
                    state->setEndTime(QStringLiteral("00:02:00"));
                    state->setUseEndTime(false);
                    page->downloadForm()->linkField()->setText(QStringLiteral("hello world"));
                    page->downloadForm()->downloadButton()->click();
                    settle(300);
                    ok &=
                        save(window, QStringLiteral("%1/form_cut_notice_%2.png").arg(out, suffix));
                    // The form stays on the page for the pictures that follow, so the cut and the
                    // text are cleared again.
                    page->downloadForm()->cutChip()->clearButton()->click();
                    page->downloadForm()->linkField()->setText(QString());
                }
                // The error is handed over ready-made, so the picture does not depend on a network
                // or on a real download failing.
                ContentDialogErrorPath::showError(
                    page, QStringLiteral("http://127.0.0.1:9/watch?v=gone"),
                    {FailureReason::network,
                     QStringLiteral("ERROR: [generic] Unable to download webpage: <urlopen error "
                                    "[Errno 111] Connection refused>")});
                settle(300);
                ok &= save(window, QStringLiteral("%1/link_error_%2.png").arg(out, suffix));
                closePopups();
                (new DuplicateLinkDialog(QStringLiteral("Harbour at dawn"), page))->openModeless();
                // openModeless() returns while the dialog is open; a blocking call would hold this
                // code until someone closed it. The page is the dialog's parent.
                settle(300);
                ok &= save(window, QStringLiteral("%1/duplicate_link_%2.png").arg(out, suffix));
                closePopups();
                if (page->fileActions()) {
                    auto store = ServiceRegistry::instance().get<LibraryStore>();
                    // Holds the first row of fillLibrary, which was put into Travel for this.
                    // Passing folder 7 along with the record is what makes it a delete inside a
                    // collection.
                    const QList<YdlFileListing> inTravel = store->listFilesInFolder(7);
                    if (!inTravel.isEmpty()) {
                        page->fileActions()->handleDeleteFile(*store->getFile(inTravel.first().id),
                                                              7);
                        // The dialog appears after a delay of its own, so the wait is that delay
                        // plus 300 milliseconds to open and paint.
                        settle(FileActions::kDeleteDialogDelayMs + 300);
                        ok &=
                            save(window,
                                 QStringLiteral("%1/delete_in_collection_%2.png").arg(out, suffix));
                        closePopups();
                    }
                }
            }
            if (auto activity = ServiceRegistry::instance().find<JobActivity>())
                ok &= saveRowScreens(*ServiceRegistry::instance().get<LibraryStore>(), *activity,
                                     out, suffix);
            // The now-playing bar on the Audio folder, in each loop state, then with the track
            // list.
            if (auto music =
                    ServiceRegistry::instance().find<reelvault::player::MusicPlayerProvider>()) {
                auto store = ServiceRegistry::instance().get<LibraryStore>();
                // Finds the song by the start of its title, since fillLibrary does not hand back
                // ids. It is the one with the longest tone, which the seek below relies on.
                qint64 song = 0;
                for (const YdlFileListing &file : store->listFilesInFolder(2))
                    if (file.title.startsWith(QLatin1String("Evening")))
                        song = file.id;
                router->go(sidebarLocation(2));
                music->play(song, 2);
                settle(700);
                // The position has to lie within the tone, which ends at 600 seconds. Pausing then
                // holds it still, so the pictures of the loop states differ in the buttons and not
                // in the progress.
                music->player()->seek(187000);
                music->player()->pause();
                settle(400);
                for (int loop = 0; loop < 3; ++loop) {
                    // The loop state can be changed just by stepping to the next one, so it is
                    // stepped until the wanted number comes up. This ends because the steps pass
                    // through 0, 1 and 2; a change to that cycle has to be matched here.
                    while (int(music->loopType()) != loop)
                        music->handleSetLoopType();
                    // Shuffle is switched on for the last of the three pictures, which shows the
                    // button in its active look without a picture of its own. The test is needed
                    // because the call toggles. It stays on for the track list pictures too.
                    if (loop == 2 && !music->isShuffle())
                        music->toggleShuffle();
                    settle(100);
                    ok &= save(window, QStringLiteral("%1/music_bar_loop%2_%3.png")
                                           .arg(out)
                                           .arg(loop)
                                           .arg(suffix));
                }
                music->toggleShowTrackList();
                settle(500); // past the slide
                ok &= save(window, QStringLiteral("%1/music_track_list_%2.png").arg(out, suffix));
                music->player()->resume();
                settle(300);
                ok &= save(window,
                           QStringLiteral("%1/music_track_list_playing_%2.png").arg(out, suffix));
                // Playback, loop state and shuffle are put back, so the bar does not appear in the
                // About and settings pictures.
                music->closePlayer();
                while (int(music->loopType()) != 0)
                    music->handleSetLoopType();
                music->setShuffle(false);
                settle(400);
            }

            router->go(kAboutLocation);
            settle(400);
            ok &= save(window, QStringLiteral("%1/about_%2.png").arg(out, suffix));

            // The settings page in both layouts: narrow (the three switches in one column) and
            // from 1100 wide (the third beside the other two).
            router->go(kSettingsLocation);
            settle(400);
            ok &= save(window, QStringLiteral("%1/settings_narrow_%2.png").arg(out, suffix));
            // The language menu marks the language in force.
            if (auto *settingsView = window->findChild<SettingsView *>()) {
                settingsView->languageButton()->openMenu();
                settle(300);
                ok &= save(window, QStringLiteral("%1/settings_languages_%2.png").arg(out, suffix));
                closePopups();
            }
            // 1200 is above the width of 1100 at which the layout changes. The window is set back
            // to its normal size further down.
            window->resize(1200, AppWindow::kHeight);
            settle(300);
            ok &= save(window, QStringLiteral("%1/settings_wide_%2.png").arg(out, suffix));
            // The tools card at the foot of the page.
            if (auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("settingsScroll"))) {
                scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
                settle(200);
                ok &= save(window, QStringLiteral("%1/settings_tools_%2.png").arg(out, suffix));
            }
            window->resize(AppWindow::kWidth, AppWindow::kHeight);
            settle(100);

            // A made-up request that marks both tools as needing an update, so the splash screen
            // has something to report without asking a server.
            UpdateInfo request;
            UpdateInfo tool;
            tool.needUpdate = true;
            request.ytdlp = tool;
            request.ffmpeg = tool;
            auto download = ServiceRegistry::instance().get<DownloadProvider>();
            auto *flow = new SplashFlow(
                request, [](bool) {}, download->sharedSettings(), platform::resourceDirectory());
            auto *splash = new YdlSplashScreen(flow);
            splash->resize(AppWindow::kWidth, AppWindow::kHeight);
            splash->show();
            // Sets the progress to a fixed 40 out of 100 in place of a real download, so the
            // picture comes out the same in each run.
            flow->startDownloadSimulation(40, 100);
            settle(100);
            ok &= save(splash, QStringLiteral("%1/splash_%2.png").arg(out, suffix));
            // Both windows are deleted before the registry is emptied, because the splash flow was
            // given the download service's shared settings and the main window uses the services.
            // Emptying it here as well as at the start of a pass means that none are left after
            // the last pass, when the QApplication is destroyed.
            delete splash;
            delete window;
            ServiceRegistry::instance().clear();
        }
    }
    return ok ? 0 : 1;
}
