// CombinationWindow: its controls, restoring the archive, confirming (accepted, refused, empty)
// and cancelling.
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "engine/windows/CombinationWindow.h"
#include "frame/Globals.h"
#include "platform/Files.h"
#include "support/QtTestMain.h"
#include "support/TestHome.h"
#include "ui/Gbk.h"
#include "ui/MessageBox.h"

using namespace tavimere;
using namespace tavimere::engine;
using platform::gbk;
using platform::Text;
using ui::qs;

// Each test starts with an empty product directory, opens a window whose run callback counts in
// runs_, and presses the buttons as a user would. A confirmed text leaves its mark in three places
// that the tests compare: the input box, the globals and the archive file, which the next window
// reads when it opens.
class CombinationWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CombinationWindow> window_;
    int runs_ = 0;
    std::vector<ui::MessageRecord> messages_;
    std::string dir_;

    // The new window is built before the old one is destroyed. Calling it again within a test
    // stands for reopening, which shows what the archive brings back.
    CombinationWindow* open() {
        window_ = std::make_unique<CombinationWindow>(nullptr, [this] { ++runs_; });
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_.get())) qWarning("combination window not exposed");
        return window_.get();
    }
    template <typename T = QWidget>
    T* find(const char* name) {
        // A missing control ends the whole program through qFatal, so callers need no null check.
        // With the default type the name alone decides.
        T* w = window_->findChild<T*>(qs(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QPlainTextEdit* input() { return find<QPlainTextEdit>("编辑框1"); }
    // The click is delivered before mouseClick returns, so the outcome can be checked on the next
    // line.
    void confirm(const QString& text) {
        input()->setPlainText(text);
        QTest::mouseClick(find("按钮1"), Qt::LeftButton);
    }
    std::string archivePath() const { return dir_ + "组词模式存档.txt"; }

private slots:
    void init() {
        frame::initializeGlobals();
        dir_ = test::prepareTestHome() + "tmp/product/";
        // Without this, the archive of the test before would take the place of the default
        // characters.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // Must be set before a window opens, since the archive path is built from it.
        frame::globals().productDataDirectory = platform::pathFromNative(dir_);
        runs_ = 0;
        messages_.clear();
        ui::setMessageHook([this](const ui::MessageRecord& m) {
            messages_.push_back(m);
            return ui::MessageAnswer::Ok;
        });
    }
    void cleanup() {
        // The window goes first, while the hook and the globals still exist.
        window_.reset();
        ui::setMessageHook({});
        frame::releaseGlobals();
    }

    void createdAsDesigned() {
        open();
        QCOMPARE(window_->windowTitle(), qs("组合模式 (将您自行输入的字进行组合产生名字)"));
        QVERIFY(window_->isModal());
        QVERIFY(window_->width() <= CombinationWindow::kDesignWidth);
        QVERIFY(window_->height() <= CombinationWindow::kDesignHeight);
        // With no archive in the directory the box starts with this default text, not empty.
        QCOMPARE(input()->toPlainText(), qs("美达威金誉嘉信康思晟华宏昌泰亿旭"));
        QCOMPARE(input()->size(), QSize(511, 175));
        QCOMPARE(input()->parentWidget(), find("外形框1"));
        QCOMPARE(find("图片框1")->size(), QSize(20, 20));
        QCOMPARE(find<QLabel>("透明标签1")->text(), qs("请输入要用于取名的汉字。格式随意，软件会智能提取汉字。"));
        QCOMPARE(find<QPushButton>("按钮1")->text(), qs("确定(&O)"));
        QCOMPARE(find<QPushButton>("按钮2")->text(), qs("取消(&E)"));
        for (const char* name : {"外形框1", "图片框1", "透明标签1", "按钮1", "按钮2"})
            QVERIFY2(window_->rect().contains(find(name)->geometry()), name);
        QCOMPARE(QApplication::focusWidget(), input());
        QCOMPARE(frame::globals().combinationArchivePath, platform::pathFromNative(archivePath()));
        QVERIFY(window_->grab().save(QDir::temp().filePath("combinationwindow.png")));
    }

    void mixedInputStartsTheRun() {
        open();
        // Two steps can be told apart here. Cleaning drops the blank, the full-width comma and
        // ABC, which leaves 美达美达 in the box; then repeats are dropped, so the globals and the
        // archive get 美达.
        confirm(qs("美 达，美ABC达"));
        QCOMPARE(runs_, 1);
        QVERIFY(window_->runStarted());
        QVERIFY(!window_->isVisible());
        QCOMPARE(input()->toPlainText(), qs("美达美达"));
        QCOMPARE(frame::globals().combinationCharacterText, gbk("美达"));
        QCOMPARE(test::readFileBytes(archivePath()), gbk("美达"));
        QVERIFY(messages_.empty());
        // The next opening shows the archive.
        open();
        QCOMPARE(input()->toPlainText(), qs("美达"));
    }

    // "确定(&O)" lets the pending messages run before the window closes; a second press that
    // waits among them (a double click) must not start a second run beside the first.
    void secondPressWhileClosingStartsNoSecondRun() {
        // Built without open() because the callback itself has to queue the second press. As a
        // queued call, the press waits until the first one lets pending messages run. It is queued
        // in the first run only, so a wrong second run would end with runs_ at 2 and not go on
        // forever.
        window_ = std::make_unique<CombinationWindow>(nullptr, [this] {
            if (++runs_ == 1)
                QMetaObject::invokeMethod(
                    window_.get(), [this] { QTest::mouseClick(find("按钮1"), Qt::LeftButton); },
                    Qt::QueuedConnection);
        });
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        confirm(qs("美达"));
        // Delivers the second press if it is still waiting after confirm() has returned.
        QCoreApplication::processEvents();
        QCOMPARE(runs_, 1);
        QVERIFY(window_->runStarted());
        QVERIFY(!window_->isVisible());
    }

    void lineBreaksAndFullWidthFormsAreCleaned() {
        open();
        // Full-width letters and digits go the same way as ASCII ones, and a line break does not
        // end the text.
        confirm(qs("美\n达\r\nＡ威１"));
        QCOMPARE(input()->toPlainText(), qs("美达威"));
        QCOMPARE(frame::globals().combinationCharacterText, gbk("美达威"));
    }

    void fiftyOneCharactersAreRefused() {
        open();
        QString text;
        // The second byte runs from 0xA1 to 0xA1 + 50 = 0xD3, so the 51 characters all differ and
        // dropping repeats cannot bring the count down to 50.
        for (int i = 0; i < 51; ++i) text += ui::toQString(Text{static_cast<char>(0xB0), static_cast<char>(0xA1 + i)}) + " ";
        confirm(text);
        QCOMPARE(runs_, 0);
        QVERIFY(!window_->runStarted());
        QVERIFY(window_->isVisible());
        QCOMPARE(int(messages_.size()), 1);
        QCOMPARE(messages_[0].text, gbk("为保证正常运行,请不要输入超过50个汉字.当前字数:51"));
        QCOMPARE(messages_[0].title, gbk("提示"));
        QCOMPARE(int(messages_[0].icon), int(ui::MessageIcon::Information));
        const QString cleaned = QString(text).remove(' ');
        QCOMPARE(input()->toPlainText(), cleaned);
        // Closing and reopening shows that the refused text was archived too, so the user does not
        // have to type it again.
        window_->closeCombinationWindow();
        open();
        QCOMPARE(input()->toPlainText(), cleaned);
    }

    void asciiOnlyEmptiesTheArchive() {
        platform::replaceFileAtomically(platform::pathFromNative(archivePath()), gbk("美达"));
        open();
        QCOMPARE(input()->toPlainText(), qs("美达"));
        confirm("Tavimere 2024!");
        QCOMPARE(runs_, 1);  // the run starts even without characters
        QCOMPARE(input()->toPlainText(), QString());
        QCOMPARE(test::readFileBytes(archivePath()), std::string());
        open();
        // An archive that exists but is empty counts as none, so the default characters return.
        QCOMPARE(input()->toPlainText(), qs("美达威金誉嘉信康思晟华宏昌泰亿旭"));
    }

    void binaryArchiveOpensWithoutHarm() {
        // The length is given because the first byte is zero: taken as a C string, the text would
        // end there and the file would be empty.
        test::writeFileBytes(archivePath(), std::string("\x00\xFF\x81\x40\xC3\xC0\x7F", 7));
        open();
        QVERIFY(input()->toPlainText().contains(qs("美")));
        // Pressed without setting a text, so what was read from the archive itself goes through
        // the cleaning.
        QTest::mouseClick(find("按钮1"), Qt::LeftButton);
        QCOMPARE(runs_, 1);
        QVERIFY2(platform::containsText(frame::globals().combinationCharacterText, gbk("美")), QByteArray::fromStdString(frame::globals().combinationCharacterText).toHex().constData());
    }

    void cancelStartsNothing() {
        bool started = true;
        // runCombinationWindow returns only after the window has closed, so the press is queued
        // beforehand and fires inside the window's own event loop. The window is found as the
        // active modal widget because the test never gets a pointer to it.
        QTimer::singleShot(0, [this] {
            auto* w = qobject_cast<CombinationWindow*>(QApplication::activeModalWidget());
            QVERIFY(w);
            QTest::mouseClick(w->findChild<QPushButton*>(qs("按钮2")), Qt::LeftButton);
        });
        started = runCombinationWindow(nullptr, [this] { ++runs_; });
        // started was set to true above, so false can only have come from the call.
        QVERIFY(!started);
        QCOMPARE(runs_, 0);

        QTimer::singleShot(0, [] {
            auto* w = qobject_cast<CombinationWindow*>(QApplication::activeModalWidget());
            QVERIFY(w);
            w->findChild<QPlainTextEdit*>(qs("编辑框1"))->setPlainText(qs("美达"));
            QTest::mouseClick(w->findChild<QPushButton*>(qs("按钮1")), Qt::LeftButton);
        });
        started = runCombinationWindow(nullptr, [this] { ++runs_; });
        QVERIFY(started);
        QCOMPARE(runs_, 1);
    }
};

TAVIMERE_QTEST_MAIN(CombinationWindowTest)
#include "test_combinationwindow.moc"
