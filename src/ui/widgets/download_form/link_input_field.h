#pragma once
// The link box of the download form: a rounded frame holding the one-line link text, the paste
// control and the format button. Blanks never get into the link: every edit is filtered while
// it is typed or pasted. DownloadForm keeps its text in step with DownloadProvider's link text.

#include <QFrame>
#include <QValidator>

class ButtonFormatDownload;
class QHBoxLayout;
class QLineEdit;
class QToolButton;

// The link filter: drops every whitespace character, then every space, caret at the end
// (inputfilters::filterLink).
class NoSpacesFormatter final : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};

class LinkInputField final : public QFrame {
    Q_OBJECT
public:
    // Takes `formatButton` into the frame, after the paste control.
    explicit LinkInputField(ButtonFormatDownload *formatButton, QWidget *parent = nullptr);

    QString text() const;
    // Sets the link text (filtered like a typed one).
    void setText(const QString &text);

    // The paste control: the clipboard's text when it is a web link, otherwise an empty field.
    void pasteFromClipboard();

    QLineEdit *lineEdit() const { return m_edit; }
    QToolButton *pasteButton() const { return m_paste; }
    ButtonFormatDownload *formatButton() const { return m_format; }

    void setDark(bool dark);
    // Re-reads the catalogue texts (after a change of language).
    void retranslate();

Q_SIGNALS:
    // Every change of the link text, whatever made it.
    void textChanged(const QString &text);
    // Enter was pressed in the link text.
    void submitted();
    // A paste or a drop brought text holding more than one link; the field is left as it was
    // and the page offers the links in its import dialog.
    void severalLinksPasted(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // True when `text` holds several links and was handed on instead of inserted.
    bool handOnSeveralLinks(const QString &text);
    void applyColors();
    void updateMargins();

    QHBoxLayout *m_layout = nullptr;
    QLineEdit *m_edit;
    QToolButton *m_paste;
    ButtonFormatDownload *m_format;
    bool m_dark = false;
};
