#pragma once
// The navigation pane of the home page, always open and 260 wide: the header with the logo and
// the "Download files" button, the pane items (section headers and items), and the footer with
// the theme switch. MyHomePage feeds it the items and the current location at every rebuild.

#include "core/state/pane_item.h"
#include "ui/theme/theme_data.h"

#include <QAbstractButton>
#include <QHash>
#include <QList>
#include <QWidget>

#include <optional>

class AppTheme;
class ColoredIcon;
class DownloadButton;
class LogoWithText;
class QLabel;
class QVBoxLayout;
class QVariantAnimation;
class ThemeSwitch;

class PaneItemButton final : public QAbstractButton {
    Q_OBJECT
public:
    PaneItemButton(const PaneItem &item, QWidget *parent = nullptr);
    void apply(const PaneItem &item, const ThemeData &theme, bool selected, bool matchesLocation);
    QString key() const { return m_key; }
    QColor iconColor() const;
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override { return {240, 40}; }
    // A count drawn at the item's end (0: none), with what it means for screen readers.
    void setBadge(int count, const QString &description);
    int badge() const { return m_badge; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    // The checked state mirrors the current page; a click only asks the router to change it.
    void nextCheckState() override {}

private:
    void placeIcon();
    void setSelectedState(bool selected);

    ColoredIcon *m_icon;
    QString m_key;
    ThemeData m_theme;
    bool m_selected = false;
    bool m_hover = false;
    int m_badge = 0;
};

class NavigationPane final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 260;
    static constexpr int kHeaderHeight = 135;

    explicit NavigationPane(AppTheme *theme, QWidget *parent = nullptr);

    // Rebuilds the pane from `items` (texts in the language in force), the selection and the
    // router's full location.
    void setItems(const QList<PaneItem> &items, std::optional<int> selectedIndex,
                  const QString &location);

    // The selectable items, in pane order; a selection index counts these only.
    const QList<PaneItemButton *> &itemButtons() const { return m_buttons; }
    DownloadButton *downloadButton() const { return m_downloadButton; }
    ThemeSwitch *themeSwitch() const { return m_themeSwitch; }
    QStringList headerTexts() const;
    // The badge of the item whose key is `key`, kept across rebuilds (0: none).
    void setBadge(const QString &key, int count, const QString &description);

Q_SIGNALS:
    // The user picked the item at `index` (among selectable items) whose key is `key`.
    void itemTapped(int index, const QString &key);
    void downloadPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QHash<QString, std::pair<int, QString>> m_badges;
    void moveIndicator(bool animate);

    AppTheme *m_theme;
    QWidget *m_header;
    LogoWithText *m_logo;
    DownloadButton *m_downloadButton;
    QWidget *m_itemsHost;
    QVBoxLayout *m_itemsLayout;
    ThemeSwitch *m_themeSwitch;
    QWidget *m_indicator;
    QVariantAnimation *m_indicatorAnimation;
    QList<PaneItemButton *> m_buttons;
    QList<QLabel *> m_headers;
    QList<PaneItem> m_items;
    std::optional<int> m_selected;
    ThemeData m_themeData;
};
