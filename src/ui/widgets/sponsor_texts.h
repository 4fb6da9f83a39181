/*
 * Turns category identifiers into translated words, and a list of them into one notice. Both
 * functions look up their texts at each call, so the result follows the translators installed at
 * that moment.
 */
#pragma once
// The names of the sponsor-segment categories as the interface shows them (the settings and the
// players' "Skipped: ..." notice).

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace sponsor_texts {

inline QString categoryName(const QString &category) {
    if (category == QLatin1StringView("sponsor"))
        return QCoreApplication::translate("SponsorTexts", "sponsor");
    if (category == QLatin1StringView("intro"))
        return QCoreApplication::translate("SponsorTexts", "intro");
    if (category == QLatin1StringView("outro"))
        return QCoreApplication::translate("SponsorTexts", "outro");
    if (category == QLatin1StringView("selfpromo"))
        return QCoreApplication::translate("SponsorTexts", "self-promotion");
    if (category == QLatin1StringView("interaction"))
        return QCoreApplication::translate("SponsorTexts", "interaction reminder");
    if (category == QLatin1StringView("preview"))
        return QCoreApplication::translate("SponsorTexts", "preview");
    if (category == QLatin1StringView("filler"))
        return QCoreApplication::translate("SponsorTexts", "filler");
    if (category == QLatin1StringView("music_offtopic"))
        return QCoreApplication::translate("SponsorTexts", "non-music");
    // An identifier without a text here is shown as it came, rather than dropped.
    return category;
}

// Keeps the order and any duplicates: "intro" and "music_offtopic" give "Skipped: intro,
// non-music" when untranslated. An empty list still gives the prefix, so callers check for that
// themselves.
inline QString skipped(const QStringList &categories) {
    QStringList names;
    for (const QString &category : categories)
        names.append(categoryName(category));
    return QCoreApplication::translate("SponsorTexts", "Skipped: %1")
        .arg(names.join(QStringLiteral(", ")));
}

} // namespace sponsor_texts
