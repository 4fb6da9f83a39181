#pragma once
// The application's one main window. Start-up creates it hidden and configures it once it is
// ready (title, size, minimum size, show, prevent-close); ReelvaultApp puts the root into it.
// With prevent-close on, the close button reports closeRequested instead of closing.

#include <QWidget>

class AppWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 600;

    explicit AppWindow(QWidget *parent = nullptr);

    // The window set-up of start-up, in order: normal title bar, title, size, minimum size,
    // show (restored and activated), prevent-close on, keep the taskbar button. The size is
    // the remembered geometry when one was set and still fits a screen, else the default.
    void setUpWhenReady();
    // What geometryToRemember() gave in an earlier run (Qt's saveGeometry() form).
    void setRememberedGeometry(const QByteArray &geometry) { m_rememberedGeometry = geometry; }

    void setPreventClose(bool on) { m_preventClose = on; }
    bool isPreventClose() const { return m_preventClose; }
    void setSkipTaskbar(bool skip);

    // Replaces the window's content (the root of the interface).
    void setContent(QWidget *content);
    QWidget *content() const { return m_content; }

    // Destroys the window, which ends the application (no close confirmation).
    void destroyWindow();

Q_SIGNALS:
    // The user asked to close the window while prevent-close is on.
    void closeRequested();
    // The window is being hidden or closed by the program (to the tray, or at the end): its
    // size, position and maximised state, to be restored by the next run.
    void geometryToRemember(const QByteArray &geometry);

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool m_preventClose = false;
    QByteArray m_rememberedGeometry;
    QWidget *m_content = nullptr;
};
