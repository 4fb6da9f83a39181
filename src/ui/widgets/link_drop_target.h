#pragma once
// Links dragged onto the window from a browser or a file manager. One web link goes into the
// download form's link box (DownloadProvider's link text); several links, text with links, or
// .txt and .csv files of links are offered in the download page's import dialog. Either way the
// view moves to the Download folder. Installed by the application root on the home page.

#include <QObject>
#include <QPointer>

#include <functional>

class DownloadProvider;
class QMimeData;
class QWidget;

class LinkDropTarget final : public QObject {
    Q_OBJECT
public:
    LinkDropTarget(QWidget *target, DownloadProvider *links, std::function<void()> showDownloadPage,
                   QObject *parent = nullptr);

    // Whether a drag carrying `data` is taken.
    static bool accepts(const QMimeData *data);
    // Carries out a drop of `data`; false when nothing in it could be used.
    bool drop(const QMimeData *data);

Q_SIGNALS:
    // A dropped file could not be read (the window shows it).
    void dropFailed(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_target;
    QPointer<DownloadProvider> m_links;
    std::function<void()> m_showDownloadPage;
};
