#pragma once
// The start-up order of the application: window, notifier, directories, the library store and
// the services (first guarded block), the state holders (second guarded block), then the root.
// A failure inside a guarded block is logged and skips the rest of that block only; the root is
// always started. main() runs it; tests run it against a temporary resource directory.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AppWindow;
class ReelvaultApp;
class SingleInstance;

class ApplicationStartup final : public QObject {
    Q_OBJECT
public:
    struct Options {
        // Resolve the resource and documents directories from the platform (off in tests, which
        // set them to temporary directories first).
        bool resolveDirectories = true;
        // Run the window set-up once the event loop turns (as the real window manager would
        // call back); off lets a caller show the window itself.
        bool setUpWindow = true;
    };

    ApplicationStartup();
    explicit ApplicationStartup(Options options);
    ~ApplicationStartup() override;

    // The single-instance guard of this process; its links go to the home page. Set before run().
    void setSingleInstance(SingleInstance *links) { m_links = links; }

    // Steps 2..9 of start-up; the toolkit (QApplication) must exist already.
    void run();

    // Owned by the start-up; a caller may delete it earlier.
    AppWindow *window() const;
    ReelvaultApp *app() const;
    // The errors the guarded blocks met, in order (empty when everything was created).
    QStringList failures() const { return m_failures; }

    static QString applicationName() { return QStringLiteral("Reelvault Youtube Downloader"); }

private:
    void setUpNotifier();
    // The desktop's media controls of the music player, made after the first frame.
    void startMediaControls();
    void firstBlock();
    void secondBlock();
    void guarded(const char *block, const std::function<void()> &steps);

    Options m_options;
    QPointer<AppWindow> m_window;
    QPointer<ReelvaultApp> m_app;
    SingleInstance *m_links = nullptr;
    QStringList m_failures;
    QString m_problem;
    QString m_notice;
};
