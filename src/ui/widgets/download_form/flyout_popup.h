#pragma once
// A flyout of the download form: a rounded, themed popup window that holds one content widget
// and opens below the control that asked for it. A click outside closes it (it is a Qt::Popup);
// so does Esc, as desktop users expect of a popup. DownloadForm creates one per opening.

#include <QFrame>
#include <QPointer>

class QWidget;

class FlyoutPopup final : public QFrame {
    Q_OBJECT
public:
    // Where the popup lines up with the control it opens from.
    enum class Anchor {
        LeadingEdge,  // its leading edge under the control's leading edge
        TrailingEdge, // its trailing edge under the control's trailing edge
    };

    // Takes ownership of `content`. `parent` is the control the popup belongs to (it follows
    // its layout direction and is deleted with it); the popup deletes itself when it closes.
    FlyoutPopup(QWidget *content, bool dark, QWidget *parent);

    QWidget *content() const { return m_content; }
    bool isDark() const { return m_dark; }

    // Shows the popup under `control`, kept on the control's screen.
    void openBelow(QWidget *control, Anchor anchor);
    // The control it was opened from (null before openBelow or once that control is gone).
    QWidget *control() const { return m_control; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_content;
    bool m_dark;
    QPointer<QWidget> m_control;
};

// Shared drawing of the download form's controls.
namespace formstyle {
// The colours of a control that sits on the light or dark page surface.
struct Colors {
    QColor surface;     // field and flyout background
    QColor border;      // hairline border
    QColor text;        // primary text
    QColor placeholder; // placeholder and secondary text
    QColor hover;       // a faint overlay under the pointer
};
Colors colorsFor(bool dark);

// Whether the application's palette (which the theme in force sets) is a dark one; for widgets
// made without a theme flag.
bool isDarkPalette();

// The small down-pointing chevron of drop-down controls, centred in `rect`.
void drawChevron(QPainter &painter, const QRectF &rect, const QColor &color, qreal dpr);

// A 2-pixel focus ring for keyboard focus only: a mouse press leaves no frame behind.
bool showsKeyboardFocus(const QWidget *widget);
} // namespace formstyle
