#pragma once
// The area right of the navigation pane that holds the routed page: a 1-pixel leading border,
// the page, and a slot below it for the now-playing bar. A new page cross-fades over 300 ms.

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

class ContentArea final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCrossFadeMillis = 300;

    explicit ContentArea(QWidget *parent = nullptr);

    // Shows `page` (taking ownership) and deletes the previous one; with `animate` the previous
    // page's last picture fades out over the new page.
    void setPage(QWidget *page, bool animate);
    QWidget *page() const { return m_page; }
    // Where pages show: a page made as a child of it keeps its style when it is set.
    QWidget *pageHost() const { return m_pageHost; }

    // The bar under the page (the music player's now-playing bar); null removes it.
    void setBottomBar(QWidget *bar);
    QWidget *bottomBar() const { return m_bottomBar; }

    void setBorderColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_layout;
    QWidget *m_pageHost;
    QPointer<QWidget> m_page;
    QPointer<QWidget> m_bottomBar;
    QPointer<QWidget> m_fade;
    QColor m_border;
};
