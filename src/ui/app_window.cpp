#include "ui/app_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QHideEvent>
#include <QVBoxLayout>

namespace {
// A plain top-level QWidget reaches screen readers as an untitled filler; the main window is
// exposed as a frame, named by its title like any other application window.
QAccessibleInterface *appWindowAccessible(const QString &className, QObject *object) {
    if (className == QLatin1String("AppWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}
} // namespace

AppWindow::AppWindow(QWidget *parent)
    : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(appWindowAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(QStringLiteral("appWindow"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void AppWindow::setUpWhenReady() {
    setWindowFlags((windowFlags() & ~Qt::FramelessWindowHint) | Qt::Window | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Reelvault Youtube Downloader"));
    // Logical pixels: Qt applies the device pixel ratio itself.
    setMinimumSize(kWidth, kHeight);
    // restoreGeometry() moves a window whose screen is gone back onto one that exists, and
    // refuses a damaged value, which leaves the default size.
    if (m_rememberedGeometry.isEmpty() || !restoreGeometry(m_rememberedGeometry))
        resize(kWidth, kHeight);
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
    setPreventClose(true);
    setSkipTaskbar(false);
}

void AppWindow::setSkipTaskbar(bool skip) {
    // Qt has no per-window switch for the taskbar button on every platform; a plain top-level
    // window keeps it, which is the only state the application asks for.
    Q_UNUSED(skip);
}

void AppWindow::setContent(QWidget *content) {
    if (m_content == content)
        return;
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->deleteLater();
    }
    m_content = content;
    if (content)
        layout()->addWidget(content);
}

void AppWindow::destroyWindow() {
    m_preventClose = false;
    close();
    QApplication::quit();
}

void AppWindow::closeEvent(QCloseEvent *event) {
    if (m_preventClose) {
        event->ignore();
        Q_EMIT closeRequested();
        return;
    }
    QWidget::closeEvent(event);
}

void AppWindow::hideEvent(QHideEvent *event) {
    // Spontaneous hides come from the window system (minimising, another desktop); only the
    // program's own hide to the tray and the final close are worth remembering.
    if (!event->spontaneous())
        Q_EMIT geometryToRemember(saveGeometry());
    QWidget::hideEvent(event);
}
