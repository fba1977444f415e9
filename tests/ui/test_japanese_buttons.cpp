// The buttons of the game's message boxes in Japanese, from Qt's own
// translation, whatever the locale.
#include <QAbstractButton>
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QtTest>
#include <memory>

#include "support/BoxAnswerer.h"
#include "support/FakePlatform.h"
#include "ui/QtTranslation.h"
#include "ui/TKorvane.h"

class JapaneseButtonsTest : public QObject {
    Q_OBJECT

    // The button texts of the next box the game opens.
    QStringList texts_of_box(const std::function<void()>& open)
    {
        QStringList seen;
        BoxAnswerer answer(QMessageBox::Ok);
        answer.answer_when = [&](QMessageBox* box) {
            for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok})
                if (QAbstractButton* button = box->button(b)) seen << button->text().remove('&');
            return true;
        };
        open();
        return seen;
    }

private slots:
    void boxButtonsAreJapaneseInAnEnglishLocale()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        FakePlatform sys;
        TKorvane w(sys);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const auto yes_no = [&] {
            return texts_of_box([&] { w.message_box("おめでとう！", "Korvane", MB_YESNO | MB_ICONINFORMATION); });
        };
        const auto ok = [&] { return texts_of_box([&] { w.show_message("配置を貼り付けられません。"); }); };

        QCOMPARE(yes_no(), QStringList({"Yes", "No"}));  // Qt's own words until translated
        if (!install_qt_japanese(*qApp))
            QSKIP("Qt's Japanese translation (qtbase_ja.qm, Debian package qt6-translations-l10n) is not installed");
        QCOMPARE(yes_no(), QStringList({"はい(Y)", "いいえ(N)"}));
        QCOMPARE(ok(), QStringList({"OK"}));
    }
};

QTEST_MAIN(JapaneseButtonsTest)
#include "test_japanese_buttons.moc"
