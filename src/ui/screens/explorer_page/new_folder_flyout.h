#pragma once
// The flyout of the download page's add button: a name box and "create" / "Cancel". It only
// reports the name; the page creates the folder. The typed name stays for the next opening when
// the flyout is confirmed with Enter, and is cleared by "create".

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

class NewFolderFlyout final : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 400;

    explicit NewFolderFlyout(QWidget *parent = nullptr);

    // The label above the name box: the playlist wording inside the Playlist root folder, the
    // collection wording elsewhere.
    void setForPlaylists(bool playlists);
    void setDark(bool dark);
    // Opens above `anchor` (its top edge), aligned to its trailing edge, and focuses the name box.
    void popup(QWidget *anchor);

    QLineEdit *nameBox() const { return m_name; }
    QPushButton *createButton() const { return m_create; }
    QPushButton *cancelButton() const { return m_cancel; }

Q_SIGNALS:
    void createRequested(const QString &name);

private:
    void retranslate();

    bool m_forPlaylists = false;
    QLabel *m_label;
    QLineEdit *m_name;
    QPushButton *m_create;
    QPushButton *m_cancel;
};
