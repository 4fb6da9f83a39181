/*
 * Turns the state of a download job into the translated texts that a row and the failure dialog
 * show. The live line is built in layers: stage gives the words, figures joins the known numbers
 * using size and clock, and liveLine puts the two together. fittedLiveLine starts from that whole
 * line and gives up parts of it until the rest fits a pixel width. The failure texts come in
 * pairs, explanation and advice, chosen by the same reason. Nothing is kept between calls, so each
 * call uses the language and locale in force at that moment.
 */
#include "ui/widgets/file_item/job_texts.h"

#include <QLocale>

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// stage added without words. A value outside the listed ones falls through to an empty string.
QString JobTexts::stage(JobStage stage) {
    switch (stage) {
    case JobStage::information:
        return tr("Getting information");
    case JobStage::downloading:
        return tr("Downloading");
    case JobStage::downloadingVideo:
        return tr("Downloading video stream");
    case JobStage::downloadingAudio:
        return tr("Downloading audio stream");
    case JobStage::merging:
        return tr("Merging");
    case JobStage::converting:
        return tr("Converting");
    case JobStage::cutting:
        return tr("Cutting and converting");
    case JobStage::moving:
        return tr("Moving to the download folder");
    }
    return {};
}

// The traditional format divides by 1024 but keeps the short unit names, with one decimal:
// 50331648 bytes are 48 × 1024 × 1024 and read "48.0 MB" in an English locale.
QString JobTexts::size(qint64 bytes) {
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

// Expects zero or more seconds; figures tests for that before it calls. 3723 gives h = 1, m = 62 %
// 60 = 2 and s = 3, so "1:02:03"; 12 gives "0:12", since the hours appear only from 3600 seconds
// on.
QString JobTexts::clock(qint64 seconds) {
    const qint64 h = seconds / 3600;
    const qint64 m = (seconds / 60) % 60;
    const qint64 s = seconds % 60;
    const QLocale locale;
    // Pads with the locale's own zero, so that the filler matches the digits toString writes in
    // scripts other than Latin.
    const auto two = [&](qint64 v) {
        return locale.toString(v).rightJustified(2, locale.zeroDigit().at(0));
    };
    // The leading field stays unpadded, and the fields after it take two digits.
    return h > 0 ? QStringLiteral("%1:%2:%3").arg(locale.toString(h), two(m), two(s))
                 : QStringLiteral("%1:%2").arg(locale.toString(m), two(s));
}

// A negative number means unknown and its part is left out; zero bytes or zero speed are known
// values and are shown. A total of zero counts as unknown, so only the downloaded size appears
// then.
QString JobTexts::figures(const DownloadProgress &p) {
    QStringList parts;
    if (p.downloadedBytes >= 0 && p.totalBytes > 0)
        parts << (p.totalIsEstimate ? tr("%1 of about %2") : tr("%1 of %2"))
                     .arg(size(p.downloadedBytes), size(p.totalBytes));
    else if (p.downloadedBytes >= 0)
        parts << size(p.downloadedBytes);
    if (p.bytesPerSecond >= 0)
        parts << tr("%1/s").arg(size(p.bytesPerSecond));
    // A finished transfer keeps its size and speed but drops the time left, even if a value is
    // still set.
    if (p.secondsLeft >= 0 && !p.finished)
        parts << tr("%1 left").arg(clock(p.secondsLeft));
    return parts.join(QStringLiteral(" · "));
}

// Tries ever shorter forms and returns the first that fits: the whole line, a shortened stage with
// all figures, the figures alone, then the figures without the size. With a width of 200 and 150
// for separator and figures, the stage gets the remaining 50 if that is enough for the sample text
// below; otherwise it is dropped.
QString JobTexts::fittedLiveLine(const JobLiveStatus &status, const QFontMetrics &metrics,
                                 int width) {
    const QString whole = liveLine(status);
    if (metrics.horizontalAdvance(whole) <= width)
        return whole;
    const QString separator = QStringLiteral(" · ");
    // Without figures there is nothing to protect, so the stage itself is cut at its end.
    QString numbers = figures(status.figures);
    if (numbers.isEmpty())
        return metrics.elidedText(whole, Qt::ElideRight, width);
    // The stage gives way first, down to a few letters.
    const int room = width - metrics.horizontalAdvance(separator + numbers);
    // The least room worth giving the stage is measured in the row's own font, so it grows with
    // the text size. A negative room, when the figures alone are too wide, fails this test as
    // well.
    if (room >= metrics.horizontalAdvance(QStringLiteral("Wwww…"))) {
        const QString stageText = metrics.elidedText(stage(status.stage), Qt::ElideRight, room);
        return stageText + separator + numbers;
    }
    if (metrics.horizontalAdvance(numbers) <= width)
        return numbers;
    // Then the size: speed and time left are what a waiting user reads.
    DownloadProgress shorter = status.figures;
    // A negative downloaded size fails both size tests in figures, which leaves speed and time
    // left. The change is made on a copy; the caller's status stays as it was.
    shorter.downloadedBytes = -1;
    shorter.totalBytes = -1;
    numbers = figures(shorter);
    // When the size was the one thing known, the shorter form is empty; the full figures come back
    // and are elided rather than leaving the row blank.
    if (numbers.isEmpty())
        numbers = figures(status.figures);
    return metrics.elidedText(numbers, Qt::ElideRight, width);
}

QString JobTexts::liveLine(const JobLiveStatus &status) {
    // The cut's percentage stands beside its bar; the line names the stage only.
    const QString line = stage(status.stage);
    // The separator is added only when there are figures, so a stage without numbers does not end
    // in a stray dot.
    const QString numbers = figures(status.figures);
    return numbers.isEmpty() ? line : line + QStringLiteral(" · ") + numbers;
}

// Keep the cases in step with advice: a reason handled in one and not in the other would show half
// of the pair empty.
QString JobTexts::explanation(FailureReason reason) {
    switch (reason) {
    case FailureReason::network:
        return tr("The site could not be reached, or it stopped answering.");
    case FailureReason::accessDenied:
        return tr("The site refused access to this video (HTTP 403).");
    case FailureReason::rateLimited:
        return tr("The site is limiting requests: too many downloads in a short time (HTTP 429).");
    case FailureReason::signInRequired:
        return tr("The site asks for a sign-in, an age check or a check that you are not a bot.");
    case FailureReason::unavailable:
        return tr("The video is private, removed or no longer available.");
    case FailureReason::geoBlocked:
        return tr("The video is not available in your country.");
    case FailureReason::formatNotOffered:
        return tr("The chosen format or quality is not offered for this video.");
    case FailureReason::unsupportedLink:
        return tr("This link is not supported: no video was found at it.");
    case FailureReason::outdatedDownloader:
        return tr("The downloader could not read this site; it looks out of date.");
    case FailureReason::diskFull:
        return tr("The disk is full, or the download folder cannot be written.");
    case FailureReason::toolMissing:
        return tr("A download tool is missing or cannot run.");
    case FailureReason::cutOutsideMedia:
        return tr("The chosen cut lies outside the video.");
    case FailureReason::unknown:
        return tr("The download failed for a reason Reelvault does not recognise.");
    }
    return {};
}

QString JobTexts::advice(FailureReason reason) {
    switch (reason) {
    case FailureReason::network:
        return tr("Check your internet connection, then retry.");
    case FailureReason::accessDenied:
        // The adjacent literals form one source text, and that text is the key for the
        // translation. Rewording it shows the new English text until the translations carry the
        // same key.
        return tr("Open the link in your browser to check that it plays there. If the site wants "
                  "you signed in, choose sign-in cookies under Settings, Sign-in and network, "
                  "then retry.");
    case FailureReason::rateLimited:
        return tr("Wait a while before you retry.");
    case FailureReason::signInRequired:
        return tr("Choose sign-in cookies under Settings, Sign-in and network (a browser where "
                  "you are signed in, or a cookies.txt file), then retry.");
    case FailureReason::unavailable:
        return tr("Check the link; if the video is gone, it cannot be downloaded.");
    case FailureReason::geoBlocked:
        return tr("This video cannot be downloaded from where you are.");
    case FailureReason::formatNotOffered:
        return tr("Choose another format or quality, then download again.");
    case FailureReason::unsupportedLink:
        return tr("Copy the link of the video's own page and try again.");
    case FailureReason::outdatedDownloader:
        return tr("Update the download tools, then retry.");
    case FailureReason::diskFull:
        return tr("Free some space or choose another download folder in the settings, then retry.");
    case FailureReason::toolMissing:
        return tr("Restart Reelvault so that it can install the tools again.");
    case FailureReason::cutOutsideMedia:
        return tr("Choose a start time before the end of the video, then download again.");
    case FailureReason::unknown:
        // This wording counts on the tool's output standing beneath it.
        return tr("Retry; if it fails again, the tool's own words below may help.");
    }
    return {};
}

// These fixed labels are functions rather than constants so that tr looks them up at each call and
// a change of language takes effect.
QString JobTexts::detailsTitle() {
    return tr("Why the download failed");
}
QString JobTexts::whatToDo() {
    return tr("What you can do");
}
QString JobTexts::toolOutput() {
    return tr("What the tool said");
}
QString JobTexts::noToolOutput() {
    return tr("The tool said nothing more.");
}
QString JobTexts::copy() {
    return tr("Copy details");
}
QString JobTexts::copied() {
    return tr("Copied");
}
QString JobTexts::close() {
    return tr("Close");
}
QString JobTexts::showDetails() {
    return tr("Show details");
}
