// The result list's favourites item: the body of the row last right-clicked goes into the
// favourites file of the suffix and region the form shows at that moment.
#include <QLineEdit>
#include <QTest>

#include "frame/Globals.h"
#include "platform/Files.h"
#include "support/MainWindowCase.h"
#include "support/QtTestMain.h"
#include "tools/favourites/Favourites.h"
#include "support/EventWait.h"
#include "tools/windows/FavouriteAdds.h"
#include "tools/windows/FavouritesActions.h"
#include "ui/FormControls.h"
#include "ui/Gbk.h"

using namespace tavimere;
using platform::gbk;
using platform::Text;
using ui::qs;

class FavouritesActionsTest : public QObject, test::MainWindowCase {
    Q_OBJECT

    // The item, and the wait until its add has been made and answered.
    bool add() {
        tools::addSelectedNameToFavourites(*window);
        return test::waitFor([&] { return tools::FavouriteAdds::of(window.get()).waiting() == 0; }, 10000);
    }

    Text workDirectory() const {
        return platform::appendBackslash(platform::getHomeDirectory()) + "Vartel/" + frame::globals().productName + "/";
    }

private slots:
    void init() { start(test::yesToQuestions); }
    void cleanup() { finish(); }

    void addsTheBodyAndSaysSo() {
        openWindow();
        fillInForm();
        frame::globals().evaluationNameBody = gbk("华宏");
        window->setStatusText(qs("before"));
        QVERIFY(add());
        const Text path = workDirectory() + gbk("软件有限公司_苏州__Name.txt");
        QCOMPARE(platform::readFileBytes(path).value_or("<missing>"), gbk("华宏") + "\r\n");
        QCOMPARE(window->statusText(), qs("华宏-加入自选列表成功"));
        QCOMPARE(frame::globals().workDirectory, workDirectory());

        // Already present: neither the file nor the status bar changes.
        window->setStatusText(qs("again"));
        QVERIFY(add());
        QCOMPARE(platform::readFileBytes(path).value_or("<missing>"), gbk("华宏") + "\r\n");
        QCOMPARE(window->statusText(), qs("again"));
    }

    void usesTheFormAsItIsNow() {
        openWindow();
        fillInForm();
        window->prefixBox()->setText(qs("上海"));
        window->suffixBox()->setText(qs("科技/有限公司"));
        frame::globals().evaluationNameBody = gbk("岚禾");
        QVERIFY(add());
        QCOMPARE(tools::readFavouriteLines(workDirectory() + gbk("科技／有限公司_上海__Name.txt")),
                 std::vector<Text>{gbk("岚禾")});
        QVERIFY(!platform::fileExists(workDirectory() + gbk("软件有限公司_苏州__Name.txt")));
    }

    void emptyFormGivesTheBareFileName() {
        openWindow();
        window->prefixBox()->clear();
        window->suffixBox()->clear();
        frame::globals().evaluationNameBody = gbk("美达");
        QVERIFY(add());
        QCOMPARE(tools::readFavouriteLines(workDirectory() + "___Name.txt"), std::vector<Text>{gbk("美达")});
    }
};

TAVIMERE_QTEST_MAIN(FavouritesActionsTest)
#include "test_favourites_actions.moc"
