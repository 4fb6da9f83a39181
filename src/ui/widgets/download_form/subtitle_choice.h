#pragma once
// The subtitle part of the more-settings flyout for a video download: which subtitle (none, or
// one of the languages the link offers, automatic captions marked as such) and where it goes
// (into the video file or beside it). The languages come from SubtitleProbe, asked about the
// link in the field when the flyout opens. DownloadForm adds it and forwards its choices.

#include "core/download/download_options_mapper.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class SubtitleProbe;

class SubtitleChoice final : public QWidget {
    Q_OBJECT
public:
    // `locale`: the interface language, preselected when the link offers it.
    SubtitleChoice(const DownloadOptionsMapper &options, SubtitleProbe *probe, const QString &link,
                   const QString &locale, QWidget *parent = nullptr);

    QComboBox *languageBox() const { return m_languages; }
    QComboBox *placeBox() const { return m_place; }
    QLabel *statusLabel() const { return m_status; }

Q_SIGNALS:
    // No languages: no subtitles. `automatic`: the language has only automatic captions.
    void subtitlesChosen(const QStringList &languages, bool automatic);
    void modeChosen(SubtitleMode mode);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fill();
    void onOffers(const QString &link, const QList<SubtitleOffer> &offers);
    void onFailed(const QString &link);
    void onLanguageActivated(int index);
    void onPlaceActivated(int index);
    void retranslate();
    QString offerText(const SubtitleOffer &offer) const;

    QStringList m_chosen;
    bool m_automatic;
    SubtitleMode m_mode;
    bool m_canEmbed;
    QString m_link;
    QString m_locale;
    QList<SubtitleOffer> m_offers;
    enum class Status { noLink, asking, answered, failed } m_statusKind = Status::noLink;
    QPointer<SubtitleProbe> m_probe;
    QLabel *m_title;
    QComboBox *m_languages;
    QComboBox *m_place;
    QLabel *m_status;
};
