// Switching the language reaches widgets the way the views rely on: every widget is told
// (QEvent::LanguageChange) and the layout turns right to left for Arabic and back.
#include "core/l10n/localization_service.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

// A label that re-reads its text when the language changes, as the views do.
class DownloadLabel final : public QLabel {
public:
    DownloadLabel() { setText(l10n().download()); }
    int languageChanges = 0;

protected:
    void changeEvent(QEvent *event) override {
        if (event->type() == QEvent::LanguageChange) {
            ++languageChanges;
            setText(l10n().download());
        }
        QLabel::changeEvent(event);
    }
};

} // namespace

class TestL10nWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        m_service = std::make_shared<LocalizationService>();
        installL10n(m_service);
    }
    void cleanup() {
        m_service.reset();
        QLocale::setDefault(QLocale::c());
    }

    void visibleWidgetsRereadTheirTexts() {
        m_service->setLocale(u"en"_qs);
        DownloadLabel label;
        label.show();
        QCOMPARE(label.text(), u"Download"_qs);

        m_service->setLocale(u"ko"_qs);
        QTRY_VERIFY(label.languageChanges > 0);
        QCOMPARE(label.text(), lookupAppLocalizations(u"ko"_qs).download());
        QVERIFY(label.text() != u"Download"_qs);
    }

    void arabicLaysOutRightToLeft() {
        m_service->setLocale(u"en"_qs);
        QWidget window;
        window.show();
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);

        m_service->setLocale(u"ar"_qs);
        QTRY_COMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QTRY_COMPARE(window.layoutDirection(), Qt::RightToLeft);

        m_service->setLocale(u"zh_TW"_qs);
        QTRY_COMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
        QTRY_COMPARE(window.layoutDirection(), Qt::LeftToRight);
    }

private:
    std::shared_ptr<LocalizationService> m_service;
};

QTEST_MAIN(TestL10nWidgets)
#include "test_l10n_widgets.moc"
