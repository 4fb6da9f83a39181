#pragma once
// The download form on the download page's banner, in one row: the link field (with the paste
// control and the format button inside its frame), the more-settings button and the download
// button. The page owns the options: it applies every optionsEdited report to its set and hands
// every new set back through setOptions(). The link text is DownloadProvider's, shared by
// all pages; the form keeps its field and the provider in step both ways.
//
// Wiring on a page (state: the page's ExplorerState):
//   auto *form = new DownloadForm(downloadProvider, page);
//   form->setOptions(state.config());
//   connect(form, &DownloadForm::optionsEdited, &state, &ExplorerState::editOptions);
//   downloadRequested(link) -> state.onDownload(link) (not awaited);
//   and after each option change: form->setOptions(state.config()); form->setDark(...) on a
//   theme change. The form retranslates itself on QEvent::LanguageChange.

#include "core/download/download_options_mapper.h"
#include "ui/widgets/download_form/flyout_popup.h"

#include <QPointer>
#include <QWidget>

class ButtonConvertVideo;
class ButtonFormatDownload;
class CutChip;
class DownloadProvider;

class LinkInputField;
class QAbstractButton;
class QToolButton;
class SubtitleProbe;

class DownloadForm final : public QWidget {
    Q_OBJECT
public:
    explicit DownloadForm(DownloadProvider &linkHolder, QWidget *parent = nullptr);
    ~DownloadForm() override;

    // Refreshes the format label and what the flyouts mark after the options changed.
    void setOptions(const DownloadOptionsMapper &options);
    const DownloadOptionsMapper &options() const { return m_options; }
    // Colours of the light or dark theme (the form starts with the palette's).
    void setDark(bool dark);
    bool isDark() const { return m_dark; }

    // Opens the format flyout (MP4 ... WAV) below the format button.
    void openFormatFlyout();
    // Opens the more-settings flyout below the more-settings button, at its trailing edge.
    void openMoreSettingFlyout();
    // The flyout that is open, or null.
    FlyoutPopup *openFlyout() const { return m_flyout; }

    LinkInputField *linkField() const { return m_link; }
    ButtonFormatDownload *formatButton() const { return m_format; }
    QAbstractButton *moreSettingButton() const { return m_more; }
    ButtonConvertVideo *downloadButton() const { return m_download; }
    // Shown while a cut is set, with its range and a clear button.
    CutChip *cutChip() const { return m_cut; }
    QToolButton *importButton() const { return m_import; }
    // The downloader asked which subtitles a link offers (tests hand in a fake program).
    void setSubtitleProbeProgram(const QString &program);

Q_SIGNALS:
    // The user changed the link or an option; `changes` holds what changed (a format comes with
    // its matching video/audio flags). The page's ExplorerState::editOptions.
    void optionsEdited(const DownloadOptionsMapper::Changes &changes);
    // The page starts the download of `link` (its onDownload).
    void downloadRequested(const QString &link);
    // Something the user should read about the last press: why nothing started, or where the
    // link came from. The page shows it as an info bar.
    void noticeRequested(const QString &text, bool isError);
    // Text holding several links was pasted or dropped into the link box.
    void linksPasted(const QString &text);
    // The import button: the page asks for a text or CSV file of links.
    void importRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void onDownloadTriggered();
    void onFieldChanged(const QString &text);
    void onProviderChanged(const QString &text);
    void showFlyout(QWidget *content, QWidget *control, bool trailing);
    void closeFlyout();
    void refreshFormatLabel();
    void retranslate();
    // Applies an option change to the form's copy and reports it to the page.
    void edit(const DownloadOptionsMapper::Changes &changes);

    QPointer<DownloadProvider> m_linkHolder;
    DownloadOptionsMapper m_options;
    bool m_dark = false;
    ButtonFormatDownload *m_format;
    LinkInputField *m_link;
    CutChip *m_cut;
    QAbstractButton *m_more;
    ButtonConvertVideo *m_download;
    QToolButton *m_import;
    QPointer<FlyoutPopup> m_flyout;
    // Asks which subtitles the link offers; made when first needed.
    SubtitleProbe *m_subtitleProbe = nullptr;
};
