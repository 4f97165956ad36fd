// ctest-label: threads
// The generate command: its checks, the clearing, and the run on the generator thread.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "RecordingRunView.h"
#include "engine/filter/ResultListRebuild.h"
#include "engine/generation/GenerateCommand.h"
#include "engine/generation/RunFrame.h"
#include "frame/Globals.h"
#include "frame/Threads.h"

using namespace tavimere;
using engine::GenerationMode;
using engine::RunButton;
using platform::gbk;
using platform::Text;
using namespace std::chrono_literals;

namespace {

// Drives startGeneration through a recording view and checks what the press left behind: recorded
// events, questions, notices, rows and the generator thread's handle. The fixture fills the
// process-wide globals before a test, and the view holds a complete form, so a test changes just
// the field it is about. A started run writes to the view from its own thread, so a test must wait
// for or stop that thread before it reads rows or captions. TearDown stops the thread before it
// releases the globals the run reads.
class GenerateCommand : public ::testing::Test {
protected:
    void SetUp() override {
        frame::initializeGlobals();
        auto& g = frame::globals();
        g.twoCharNamePool.publish(gbk("岚禾嘉信瑞泽"));
        g.characterPool.publish(gbk("金木水火土"));
        g.wordPool.publish(gbk("华夏长城江南"));
        // The draw count is published as text, as the run reads it; tests that need a run too long
        // to finish replace it.
        g.namesPerRunText.publish("1800");
        view.commandForm.bossSurname = gbk("张");
        view.commandForm.bossGivenName = gbk("三");
        view.form.prefix = gbk("苏州");
        view.form.suffix = gbk("软件有限公司");
    }
    void TearDown() override {
        // The order matters: a generator thread still running would read pools that releaseGlobals
        // had already taken away.
        frame::stopThread(frame::globals().generatorThreadHandle);
        frame::releaseGlobals();
    }
    // Waits for the generator thread; afterwards the view may be read on this thread.
    void waitForRun() {
        // The handle is copied once, so the polling and the final stop refer to the same thread.
        // The loop gives up after 2000 steps of 5 ms, about 10 seconds, and the stop then ends a
        // run that hangs. A failed ASSERT_NE leaves this helper but not the calling test.
        const auto handle = frame::globals().generatorThreadHandle;
        ASSERT_NE(handle, 0);
        for (int i = 0; i < 2000 && frame::threadRunning(handle); ++i) std::this_thread::sleep_for(5ms);
        frame::stopThread(handle);  // joins
    }
    bool happened(const std::string& e) const {
        return std::find(view.events.begin(), view.events.end(), e) != view.events.end();
    }

    test::RecordingRunView view;
};

TEST_F(GenerateCommand, BossNameIncompleteAnsweredNoLeavesTheListAsItWas) {
    view.commandForm.bossGivenName.clear();
    view.rows.push_back({});
    // No answer is queued here, so the test relies on the recording view answering no by itself.
    engine::startGeneration(view);
    ASSERT_EQ(view.questions.size(), 1u);
    EXPECT_EQ(view.questions[0], gbk("公司老板姓名未设置完整,是否继续？"));
    EXPECT_EQ(view.events.back(), "focusN1");
    EXPECT_FALSE(happened("clearRows"));
    EXPECT_EQ(view.rows.size(), 1u);
    // A handle of 0 means that no generator thread was started.
    EXPECT_EQ(frame::globals().generatorThreadHandle, 0);
}

TEST_F(GenerateCommand, BossNameIncompleteAnsweredYesRuns) {
    // This test clears the surname where the one before cleared the given name, so both halves of
    // the boss name are shown to raise the question.
    view.commandForm.bossSurname.clear();
    view.answers = {true};
    engine::startGeneration(view);
    waitForRun();
    EXPECT_FALSE(view.rows.empty());
    EXPECT_EQ(view.caption, gbk("立即起名"));
}

TEST_F(GenerateCommand, WithoutGenerationDataEveryModeRefusesWithErrorCode1) {
    // Emptying the two-character pool alone is enough for the refusal; the character and word
    // pools filled in SetUp stay in place.
    frame::globals().twoCharNamePool.clear();
    for (auto mode : {GenerationMode::SmartOne, GenerationMode::SmartTwo, GenerationMode::Combination}) {
        // A fresh view for each mode keeps the notice count at one. The seeded row must survive,
        // which shows that this check comes before the clearing.
        test::RecordingRunView v;
        v.commandForm = view.commandForm;
        v.commandForm.mode = mode;
        v.rows.push_back({});
        engine::startGeneration(v);
        ASSERT_EQ(v.notices.size(), 1u);
        EXPECT_EQ(v.notices[0], gbk("提示 ErrorCode=1|初始化网络数据失败,请检查您的网络是否通畅,或稍后重打开软件再试一下!"));
        EXPECT_EQ(v.rows.size(), 1u);
        EXPECT_EQ(frame::globals().generatorThreadHandle, 0);
    }
}

TEST_F(GenerateCommand, CombinationModeRefusesFourCharactersAfterTheListWasEmptied) {
    view.commandForm.mode = GenerationMode::Combination;
    // The index counts from two-character names, so 2 stands for 2 + 2 = 4 characters.
    view.commandForm.nameLengthIndex = 2;
    // The window is on offer, so the zero opening count below proves a refusal and not merely a
    // view without a window.
    view.offerCombinationWindow = true;
    view.rows.push_back({});
    engine::startGeneration(view);
    ASSERT_EQ(view.notices.size(), 1u);
    EXPECT_EQ(view.notices[0], gbk("提示|组合模式只支持二字名和三字名！请在<字词限定>选项里修改设置！"));
    EXPECT_TRUE(view.rows.empty());
    EXPECT_TRUE(happened("hidePicture"));
    EXPECT_EQ(view.combinationWindowOpened, 0);
}

TEST_F(GenerateCommand, CombinationModeOpensItsWindowAndLeavesTheButtonToAStartedRun) {
    for (bool started : {false, true}) {
        test::RecordingRunView v;
        v.commandForm = view.commandForm;
        v.commandForm.mode = GenerationMode::Combination;
        v.offerCombinationWindow = true;
        v.combinationStartsRun = started;
        engine::startGeneration(v);
        EXPECT_EQ(v.combinationWindowOpened, 1);
        EXPECT_TRUE(v.enabled[static_cast<int>(RunButton::Help)]);
        // When the window starts no run, the command enables the generate button again itself.
        // When a run was started the button stays disabled here, because enabling it is left to
        // the run's end.
        EXPECT_EQ(v.enabled[static_cast<int>(RunButton::Generate)], !started);
    }
    // Without the window nothing more happens after the clearing.
    test::RecordingRunView plain;
    plain.commandForm = view.commandForm;
    plain.commandForm.mode = GenerationMode::Combination;
    engine::startGeneration(plain);
    EXPECT_EQ(plain.events, (std::vector<std::string>{"hidePicture", "clearRows"}));
    EXPECT_EQ(frame::globals().generatorThreadHandle, 0);
}

TEST_F(GenerateCommand, ACancelledCombinationWindowLeavesTheListEmptyAndTheNameListsOfTheLastRun) {
    auto& g = frame::globals();
    // Stand for the results of an earlier run: one line per name, each ended by CR LF. They must
    // come through the cancelled window unchanged although the visible list is emptied.
    g.generatedNameBodies.publish(gbk("金木") + "\r\n");
    g.generatedCompanyNames.publish(gbk("苏州金木软件有限公司") + "\r\n");
    view.commandForm.mode = GenerationMode::Combination;
    view.offerCombinationWindow = true;
    view.combinationStartsRun = false;
    view.rows.push_back({});
    engine::startGeneration(view);
    EXPECT_EQ(view.combinationWindowOpened, 1);
    EXPECT_TRUE(view.rows.empty());
    EXPECT_EQ(g.generatedNameBodies.value(), gbk("金木") + "\r\n");
    EXPECT_EQ(g.generatedCompanyNames.value(), gbk("苏州金木软件有限公司") + "\r\n");
    // The exact list also fixes the order: the clearing comes before the window, and the two
    // buttons come back in the reverse order of their disabling.
    EXPECT_EQ(view.events, (std::vector<std::string>{"hidePicture", "clearRows", "disableGenerate",
                                                     "disableHelp", "enableHelp", "enableGenerate"}));
}

TEST_F(GenerateCommand, EachRunDrawsFromThePoolOfItsOwnLength) {
    view.commandForm.mode = GenerationMode::SmartOne;
    view.form.nameLengthIndex = 0;
    engine::startGeneration(view);
    waitForRun();
    const Text twoPool = frame::globals().twoCharNamePool.value();
    for (const auto& body : view.bodies())
        for (const auto& u : platform::twoByteUnits(body)) EXPECT_NE(twoPool.find(u), Text::npos);

    // The same view is used again, so the second run has to clear the first run's rows. A
    // two-character body left over would have 4 bytes and fail the 6-byte check below.
    view.form.nameLengthIndex = 1;
    engine::startGeneration(view);
    waitForRun();
    const Text characters = frame::globals().characterPool.value();
    ASSERT_FALSE(view.rows.empty());
    for (const auto& body : view.bodies()) {
        EXPECT_EQ(body.size(), 6u);
        for (const auto& u : platform::twoByteUnits(body)) EXPECT_NE(characters.find(u), Text::npos);
    }
}

TEST_F(GenerateCommand, SmartModeTwoRunsOnTheGeneratorThread) {
    view.commandForm.mode = GenerationMode::SmartTwo;
    view.form.nameLengthIndex = 1;
    engine::startGeneration(view);
    waitForRun();
    EXPECT_FALSE(view.rows.empty());  // 1800 - 1700 = 100 draws
    EXPECT_EQ(view.status, engine::closingHint());
}

TEST_F(GenerateCommand, StoppingARunEndsItWithinADrawAndAPressMeanwhileIsIgnored) {
    // A count this large cannot be drawn within the 20 ms sleep, so the second press is sure to
    // meet a running thread.
    frame::globals().namesPerRunText.publish("100000000");
    view.commandForm.mode = GenerationMode::SmartOne;
    engine::startGeneration(view);
    const auto handle = frame::globals().generatorThreadHandle;
    ASSERT_NE(handle, 0);
    std::this_thread::sleep_for(20ms);
    engine::startGeneration(view);  // still running: ignored
    // An unchanged handle shows that the second press neither replaced the thread nor started
    // another.
    EXPECT_EQ(frame::globals().generatorThreadHandle, handle);
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(frame::stopThread(handle), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 2s);
    EXPECT_FALSE(frame::threadRunning(handle));
    EXPECT_NE(view.caption, gbk("立即起名"));  // R11 not reached
}

TEST_F(GenerateCommand, APressDuringTheFiltersRebuildIsIgnored) {
    Text bodies;
    // Each line has 4 bytes of name and 2 of line end, so the rebuild gets 2,400,000 bytes of
    // input and is still busy when the press comes.
    for (int i = 0; i < 400000; ++i) bodies += gbk("金木") + "\r\n";
    frame::globals().filteredNameBodies = bodies;
    test::RecordingRunView rebuildView;
    engine::startResultListRebuild(rebuildView);
    // Without a running rebuild the checks below would prove nothing, so the test ends here in
    // that case.
    ASSERT_TRUE(engine::resultListRebuildRunning());
    engine::startGeneration(view);
    EXPECT_EQ(frame::globals().generatorThreadHandle, 0);
    EXPECT_TRUE(view.events.empty());
    // The rebuild works with rebuildView, a local of this test, so it must be stopped before that
    // view goes out of scope.
    engine::stopResultListRebuild();
    EXPECT_FALSE(engine::resultListRebuildRunning());
}

TEST_F(GenerateCommand, TheLargestDrawCountRunsWithoutReservingForItUpFront) {
    frame::globals().namesPerRunText.publish("99999999999");  // read as the largest int32
    view.commandForm.mode = GenerationMode::SmartOne;
    view.form.nameLengthIndex = 1;
    engine::startGeneration(view);
    const auto handle = frame::globals().generatorThreadHandle;
    std::this_thread::sleep_for(50ms);
    // A run that tried to set aside room for 2147483647 results at its start could fail at once;
    // still being alive after 50 ms shows that it is drawing.
    EXPECT_TRUE(frame::threadRunning(handle));
    EXPECT_EQ(frame::stopThread(handle), 1);
    EXPECT_FALSE(view.events.empty());  // read after the join
}

}  // namespace
