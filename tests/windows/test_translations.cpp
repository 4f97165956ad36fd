// Message boxes read in Chinese: Qt's own button texts come from its Chinese translations.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>

#include "QtTestMain.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"
#include "ui/Translations.h"

using namespace tavimere;

class TranslationsTest : public QObject {
    Q_OBJECT

    // Shows the box for real, reads its button texts while it is open, grabs it, then presses
    // the button `press` names.
    QStringList buttonsOf(ui::MessageButtons buttons, QMessageBox::StandardButton press, const QString& png) {
        QStringList texts;
        QTimer::singleShot(100, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            for (QAbstractButton* b : box->buttons()) texts << b->text();
            box->grab().save(png);
            box->button(press)->click();
        });
        ui::showMessage(nullptr, {platform::gbk("是否清空自选列表？"), platform::gbk("询问"),
                                  ui::MessageIcon::Question, buttons});
        return texts;
    }

private slots:
    void initTestCase() {
        ui::setMessageHook({});
        QVERIFY(ui::installChineseTranslations());
        QVERIFY(ui::installChineseTranslations());  // a second call changes nothing
    }

    void yesNoAndOkReadInChinese() {
        const QString folder = qEnvironmentVariable("TAVIMERE_BINARY_DIR", ".");
        QStringList yesNo = buttonsOf(ui::MessageButtons::YesNo, QMessageBox::No, folder + "/message_yes_no.png");
        QCOMPARE(yesNo.size(), 2);
        for (const QString& t : yesNo) QVERIFY2(!t.contains("Yes") && !t.contains("No"), qPrintable(t));
        QVERIFY2(yesNo.join(' ').contains(ui::qs("是")), qPrintable(yesNo.join(' ')));
        QVERIFY2(yesNo.join(' ').contains(ui::qs("否")), qPrintable(yesNo.join(' ')));
        QStringList ok = buttonsOf(ui::MessageButtons::Ok, QMessageBox::Ok, folder + "/message_ok.png");
        QCOMPARE(ok.size(), 1);
        QVERIFY2(ok[0].contains(ui::qs("确定")), qPrintable(ok[0]));
    }
};

TAVIMERE_QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
