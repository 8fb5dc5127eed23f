// The scenes around the second hub: the title picture, the account scene (guest, sign-in with
// and without the terms, the name entry's length test and its wait for the server, the road to
// the loading scene) and the story episode (its text keys, typing, page turns, the way out, the
// item number each telling takes).
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <vector>
#include <chrono>
#include <thread>

#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/input/InputInjector.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "platform/PlayServices.h"
#include "scenes/boot/Utf8Letters.h"
#include "scenes/hub/Agree_Scene.h"
#include "scenes/hub/Episode_Scene.h"
#include "scenes/hub/LOGO_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/SceneFixture.h"
#include "ui/C_Button.h"

namespace scenes_test {
namespace {

// Holds the view at a known shape so that the title's place can be tested as plain numbers. The
// title tests depend on this set-up: with another frame ratio the design width, and with it the
// centre, would differ.
class LogoSceneTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The game's design frame.
        eng::View& view = eng::Director::getInstance()->getView();
        // The frame has the same 16:9 shape as the design. FIXED_HEIGHT keeps the design height of
        // 270 and derives the width from the frame: 540 / 270 = 2, 960 / 2 = 480. The centre is
        // therefore (240, 135), the point the next test expects.
        view.setFrameSize(eng::Size(960, 540));
        view.setDesignResolutionSize(480, 270, eng::ResolutionPolicy::FIXED_HEIGHT);
    }
};

TEST_F(LogoSceneTest, TheTitleStandsAtTheCentre) {
    eng::Scene* logo = LOGO_SCENE::createScene();
    run(logo);
    // A missing child gives null and a child of another type fails the cast, so the one assertion
    // covers both cases before the position is read.
    auto* title = dynamic_cast<eng::Sprite*>(logo->getChildByName("title"));
    ASSERT_TRUE(title);
    EXPECT_FLOAT_EQ(title->getPosition().x, 240);
    EXPECT_FLOAT_EQ(title->getPosition().y, 135);
}

TEST_F(LogoSceneTest, WithoutTheTitlePictureOneLineIsLoggedAndTheSceneRunsOn) {
    // The file utilities are shared by the whole process. Root and search paths are kept here and
    // put back right after the scene is created, before the first ASSERT: a failing ASSERT returns
    // from the test and would otherwise leave later tests without their resources.
    eng::FileUtils* files = eng::FileUtils::getInstance();
    const std::string root = files->getResourceRoot();
    const std::vector<std::string> paths = files->getSearchPaths();
    testing_support::TempDir empty;
    files->setResourceRoot(empty.path());
    files->setSearchPaths({});
    // Cleared before the scene is created, so the count below covers this one scene and no earlier
    // use of the picture.
    eng::LogCapture::instance().clear();
    eng::Scene* logo = LOGO_SCENE::createScene();
    files->setResourceRoot(root);
    files->setSearchPaths(paths);
    ASSERT_NE(logo, nullptr);
    run(logo);
    // The frames also guard the count: a scene that logged the missing picture on each frame would
    // end with more than one line.
    step(3);
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), logo);
    EXPECT_EQ(logo->getChildByName("title"), nullptr);
    int lines = 0;
    for (const std::string& line : eng::LogCapture::instance().lines())
        if (line.find(LOGO_SCENE::kTitlePicture) != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
}

// ------------------------------------------------------------------------------------ agreement

class AgreeSceneTest : public SceneFixture {
protected:
    // Finds the layer by name inside the new scene and keeps it in `agree`, which the tests use
    // from then on. A second call builds a fresh scene and moves `agree` to it, so pointers taken
    // from the earlier layer must not be used afterwards.
    Agree_Scene* runAgree() {
        eng::Scene* s = Agree_Scene::scene();
        agree = dynamic_cast<Agree_Scene*>(s->getChildByName("Agree_Scene"));
        run(s);
        return agree;
    }
    // Compares with the text table's entry, not with a literal, so the tests hold when the wording
    // changes.
    bool shows(const char* key) const { return showsText(agree, dm->getTextData(key)); }
    // The name check waits on `release` before it answers `body` (the frames go on meanwhile);
    // other requests answer "1".
    void holdNameCheck(std::atomic<bool>& release, const std::string& body) {
        // Turned off because frames must go on while a request is still open. The responder keeps
        // a reference to `release`, so the flag has to outlive the request: callers set it and
        // settle before it leaves scope. `body` is captured by value and has no such limit.
        answerBeforeEachFrame(false);
        server->clearRules();
        server->setResponder([&release, body](const eng::HttpTransfer& t) {
            if (t.url.find("user_name_check") == std::string::npos) return eng::FakeTransport::reply(200, "1");
            // The cap is in real time. If a test stops early and nothing sets the flag, the wait
            // still ends after 30 s and the reply is sent, so the responder cannot loop forever.
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!release && std::chrono::steady_clock::now() < limit)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return eng::FakeTransport::reply(200, body);
        });
    }
    Agree_Scene* agree = nullptr;
};

TEST_F(AgreeSceneTest, GuestSendsTheFirstLogin) {
    runAgree();
    tapNode(agree->getGuestButton());
    settle();
    EXPECT_EQ(requestsTo("user_name_first.php"), 1);
}

TEST_F(AgreeSceneTest, SignInNeedsTheTerms) {
    platform::PlayServices::instance().setSignInResult(true);
    runAgree();
    tapNode(agree->getSignInButton());
    // The sign-in finishes some frames after the tap, so the test steps until the store has the
    // flag. Settling afterwards lets the login request go out before it is counted.
    ASSERT_TRUE(stepUntil([] { return C_DATA_MANAGER::getInstance()->getIsGoogleSignIn(); }));
    settle();
    EXPECT_EQ(platform::PlayServices::instance().getListener(), nullptr) << "the listener is removed";
    EXPECT_EQ(requestsTo("user_name_first.php"), 1);

    // The service is a singleton and is still signed in from the first half. Without this the
    // later check that no sign-in started would fail. The request count stays at 1 for the same
    // reason: it still includes the first half's login.
    platform::PlayServices::instance().signOut();
    runAgree();
    // A toggle, not a setter: the agreement is on at the start, so one call takes it away.
    agree->setAgree();
    EXPECT_FALSE(agree->isTermsAgreed());
    tapNode(agree->getSignInButton());
    step(5);
    settle();
    EXPECT_TRUE(shows("TEXT_MAIN_53"));
    EXPECT_FALSE(platform::PlayServices::instance().isSignedIn()) << "no sign-in started";
    EXPECT_EQ(requestsTo("user_name_first.php"), 1);
}

TEST_F(AgreeSceneTest, TheTermsBoxTogglesTheAgreementAndTheNamePanelStandsBesideIt) {
    runAgree();
    ASSERT_NE(agree->getTermsPanel(), nullptr);
    EXPECT_TRUE(shows("TEXT_MAIN_47"));
    C_Button* box = agree->getTermsCheckBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getRendererNormal()->getFrameName(), "00_checkbox02.png") << "agreed from the start";
    tapNode(box);
    EXPECT_FALSE(agree->isTermsAgreed());
    EXPECT_EQ(box->getRendererNormal()->getFrameName(), "00_checkbox01.png");
    // Dimmed but not dead: in the test above a tap without the agreement still reaches the button
    // and brings up the notice.
    EXPECT_EQ(agree->getSignInButton()->getOpacity(), 150);
    tapNode(box);
    EXPECT_TRUE(agree->isTermsAgreed());
    EXPECT_EQ(box->getRendererNormal()->getFrameName(), "00_checkbox02.png");
    EXPECT_EQ(agree->getSignInButton()->getOpacity(), 255);

    // The name panel's left edge clears the terms panel's right edge.
    agree->setUserName();
    const eng::Rect terms = agree->getTermsPanel()->getBoundingBox();
    const eng::Rect name = agree->getNamePanel()->getBoundingBox();
    // The centre alone does not prove that the panels stay apart, as that depends on how wide the
    // name panel is. The edges are therefore compared as well.
    EXPECT_FLOAT_EQ(name.getMidX(), eng::Director::getInstance()->getWinSize().width / 2 + Agree_Scene::kTermsWidth / 2 + 5);
    EXPECT_GE(name.getMinX(), terms.getMaxX());
}

TEST_F(AgreeSceneTest, TheGuideLineIsTypedLetterByLetterAndCompletes) {
    runAgree();
    agree->viewNextText();
    EXPECT_EQ(agree->getFullText(), dm->getTextData("TEXT_TUTORIAL_2"));
    // The first letter is due after 0.3 s. The extra 0.01 s puts the sample just past the step,
    // and since the loop advances by whole intervals, the later samples keep that distance from
    // their steps too.
    advance(0.3 + 0.01);
    const std::string full = agree->getFullText();
    for (int n = 1; n <= 3; ++n) {
        // The helper turns a letter count into a byte length. Cutting at n bytes would split a
        // letter of several bytes and compare with broken text.
        EXPECT_EQ(agree->getTypedLabel()->getString(), full.substr(0, static_cast<size_t>(utf8PrefixBytes(full, n)))) << n;
        advance(Agree_Scene::kLetterInterval);
    }
    agree->viewAllText();
    EXPECT_EQ(agree->getTypedLabel()->getString(), full);
    // Long enough for further typing steps to fall due. One left running would put a partial text
    // back over the full line.
    advance(1.0);
    EXPECT_EQ(agree->getTypedLabel()->getString(), full) << "the typing stopped";
}

TEST_F(AgreeSceneTest, TheNameMustBeLongerThanFourBytes) {
    runAgree();
    agree->setUserName();
    // The limit counts bytes, not letters: "abcd" has 4 and is refused, "abcde" has 5 and goes
    // out, and the two Korean letters make 6 and go out although they are fewer letters than
    // "abcd".
    struct Case { const char* name; bool sent; };
    // "가나" is two Korean letters of three bytes each.
    const Case cases[] = {{"abcd", false}, {"\xEA\xB0\x80\xEB\x82\x98", true}, {"abcde", true}};
    int checks = 0;
    for (const Case& c : cases) {
        agree->getNameBox()->setText(c.name);
        agree->editBoxReturn(agree->getNameBox());
        settle();
        // Adds 0 or 1, so the expected total runs 0, 1, 2. Comparing totals also catches a request
        // sent twice or one sent late by the case before.
        checks += c.sent;
        EXPECT_EQ(requestsTo("user_name_check.php"), checks) << c.name;
        if (!c.sent) {
            // Looked for in the refused case alone. That case runs first, and its notice may still
            // be on screen when the accepted names follow.
            EXPECT_TRUE(shows("TEXT_MAIN_52")) << c.name;
        }
    }
}

TEST_F(AgreeSceneTest, TheNameCheckWaitsForTheAnswer) {
    runAgree();
    agree->setUserName();
    std::atomic<bool> release{false};
    holdNameCheck(release, "possible_name");
    agree->getNameBox()->setText("abcdef");
    agree->editBoxReturn(agree->getNameBox());
    advance(1.0);
    EXPECT_FALSE(shows("TEXT_MAIN_231")) << "a second of round trip is no failure";
    // The order matters: release the reply, settle until it has arrived, then give the scene a
    // moment to read it.
    release = true;
    settle();
    advance(0.2);
    EXPECT_TRUE(agree->isNameAccepted());
    EXPECT_FALSE(shows("TEXT_MAIN_231"));

    // The second round uses a flag that stays false while the scene waits. The box still holds
    // "abcdef", so the length test passes and the request goes out again. The first round left the
    // name accepted, so the check below also shows that a new attempt takes the acceptance back.
    std::atomic<bool> never{false};
    holdNameCheck(never, "possible_name");
    agree->editBoxReturn(agree->getNameBox());
    // 4.8 s and then 0.3 s more sample at 4.8 and 5.1 s, one on each side of the 5 s limit.
    advance(4.8);
    EXPECT_FALSE(shows("TEXT_MAIN_231"));
    advance(0.3);
    EXPECT_TRUE(shows("TEXT_MAIN_231")) << "no answer within 5 s";
    EXPECT_FALSE(agree->isNameAccepted());
    // Lets the held reply finish while `never` still exists; the responder reads it by reference.
    never = true;
    settle();
}

TEST_F(AgreeSceneTest, GotoGameStampsTheFreeDrawsAndLeavesForLoading) {
    runAgree();
    // Moved 5 s from the fixture's time, so a stamp left over from the set-up cannot pass for one
    // written by gotoGame.
    dm->setServerTime(kServerTime + 5);
    agree->gotoGame();
    for (int n = 3; n <= 5; ++n) EXPECT_EQ(dm->getFreeGachaTime(n), kServerTime + 5) << n;
    EXPECT_TRUE(dm->getIsTutorialPop(0));
    advance(0.5);
    EXPECT_EQ(runningLayerName(), "Loading_Scene");
}

TEST(AgreeLetters, TypedTextTakesWholeLetters) {
    // One-, two-, three- and four-byte letters: each step shows one whole letter more.
    const std::string text = "a\xC3\xA9\xEA\xB0\x80\xF0\x9F\x8C\xB3";
    // Byte ends after n letters: 1, 1 + 2 = 3, 3 + 3 = 6, 6 + 4 = 10. Asking for a fifth letter
    // stays at 10, so a typing step past the end never points outside the text.
    const int ends[] = {0, 1, 3, 6, 10, 10};
    for (int n = 0; n < 6; ++n) EXPECT_EQ(Agree_Scene::getNthChar_UTF8(text, n), ends[n]) << n;
    EXPECT_EQ(Episode_Scene::getNthChar_UTF8(text, 3), 6);
}

// ------------------------------------------------------------------------------------ episode

class EpisodeSceneTest : public SceneFixture {
protected:
    // The episode pushed over a plain scene, as the hub pushes it.
    Episode_Scene* pushEpisode(int cleared) {
        // The cleared count picks the episode told, so it is written before the scene is created.
        // A plain scene is run first if there is none, because the episode leaves by popping
        // itself and needs something beneath it. A second call pushes onto the first episode and
        // moves `episode` to the new one.
        save->setIntegerForKey("clear_episode_num", cleared, true);
        if (!eng::Director::getInstance()->getRunningScene()) run(eng::Scene::create());
        eng::Scene* s = Episode_Scene::scene();
        episode = dynamic_cast<Episode_Scene*>(s->getChildByName("Episode_Scene"));
        eng::Director::getInstance()->pushScene(s);
        step(1);
        return episode;
    }
    void tap() { eng::InputInjector::tap(eng::Vec2(240, 200)); }
    Episode_Scene* episode = nullptr;
};

TEST_F(EpisodeSceneTest, TitlesAndPagesByEpisode) {
    struct Case { int e; const char* title; const char* pages[3]; };
    // Pages are numbered 4 + 3 * episode + page: episode 3 starts at 13, and episode 5 ends at 4 +
    // 15 + 2 = 21. Titles take 1 to 3 for the first three episodes, then change to their own TITLE
    // keys numbered episode + 1.
    const Case cases[] = {{0, "TEXT_EPISODE_1", {"TEXT_EPISODE_4", "TEXT_EPISODE_5", "TEXT_EPISODE_6"}},
                          {1, "TEXT_EPISODE_2", {"TEXT_EPISODE_7", "TEXT_EPISODE_8", "TEXT_EPISODE_9"}},
                          {2, "TEXT_EPISODE_3", {"TEXT_EPISODE_10", "TEXT_EPISODE_11", "TEXT_EPISODE_12"}},
                          // From here a title numbered like the first ones would be episode 0's page.
                          {3, "TEXT_EPISODE_TITLE_4", {"TEXT_EPISODE_13", "TEXT_EPISODE_14", "TEXT_EPISODE_15"}},
                          {5, "TEXT_EPISODE_TITLE_6", {"TEXT_EPISODE_19", "TEXT_EPISODE_20", "TEXT_EPISODE_21"}}};
    for (const Case& c : cases) {
        EXPECT_EQ(Episode_Scene::titleKey(c.e), c.title);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(Episode_Scene::pageKey(c.e, p), c.pages[p]) << c.e << " " << p;
    }
    pushEpisode(1);
    EXPECT_EQ(episode->getTitleLabel()->getString(), dm->getTextData("TEXT_EPISODE_2"));
    pushEpisode(4);
    EXPECT_EQ(episode->getTitleLabel()->getString(), dm->getTextData("TEXT_EPISODE_TITLE_5"));
    // Page texts may carry placeholders, as the first one does for the player's name. A percent
    // sign in the title would mean that a page key had been picked.
    EXPECT_EQ(episode->getTitleLabel()->getString().find('%'), std::string::npos) << "a title, not a page's format";
}

TEST_F(EpisodeSceneTest, EveryEpisodeTheCampaignClearsIsTold) {
    // The kingdom campaign marks episodes 1..5 cleared, so the scene tells episodes 0..5: each
    // needs its own title and three pages in the text table, no key shared.
    std::set<std::string> keys;
    for (int e = 0; e <= 5; ++e) {
        std::vector<std::string> own = {Episode_Scene::titleKey(e)};
        for (int p = 0; p < 3; ++p) own.push_back(Episode_Scene::pageKey(e, p));
        for (const std::string& key : own) {
            // The check relies on the table handing back the key itself when it has no entry for
            // it.
            EXPECT_NE(dm->getTextData(key), key) << "episode " << e << " has no text " << key;
            // The insert reports false for a key already in the set. Six episodes with one title
            // and three pages each make 24 different keys.
            EXPECT_TRUE(keys.insert(key).second) << key << " is used twice";
        }
    }
}

TEST_F(EpisodeSceneTest, TapsCompleteTurnAndLeave) {
    pushEpisode(0);
    const size_t depth = eng::Director::getInstance()->getSceneStack().size();
    // Typing starts after 0.3 s, so at 0.4 s the page has begun but is not complete.
    advance(0.4);
    EXPECT_FALSE(episode->isTypingFinished()) << "still typing";
    tap();
    EXPECT_TRUE(episode->isTypingFinished());
    EXPECT_EQ(episode->getTypedLabel()->getString(), episode->getFullText()) << "a tap completes the page";
    EXPECT_EQ(episode->getPage(), 0);
    tap();
    EXPECT_EQ(episode->getPage(), 1) << "the next tap turns";
    EXPECT_EQ(episode->getFullText(), dm->getTextData("TEXT_EPISODE_5"));
    // Two taps again: the first completes page 1, the second turns to page 2.
    tap();
    tap();
    EXPECT_EQ(episode->getPage(), 2);
    // Switched on before the leaving tap, so that the track started on the way out can be seen
    // playing.
    C_SOUND_MGR::getInstance()->setBgmOn(true);
    tap();  // while page 2 still types
    step(1);
    EXPECT_EQ(eng::Director::getInstance()->getSceneStack().size(), depth - 1) << "popped at once";
    EXPECT_TRUE(C_SOUND_MGR::getInstance()->isBgmPlaying("sounds/bg3.mp3"));
}

TEST_F(EpisodeSceneTest, TheFirstPageNamesThePlayerAndTakesAnItemNumber) {
    // One second short of a day: 86,399 / 86,400 in whole days is 0. The item number starts at 41,
    // so the first telling takes 42. Both go into the save first and reach the store through
    // initDataAll.
    save->setDoubleForKey("game_play_time", 86399, false);
    save->setIntegerForKey("item_unique_num", 41, true);
    dm->initDataAll();
    pushEpisode(0);
    const std::string expected = C_TEXT_FORMAT::format(
        dm->getTextData("TEXT_EPISODE_4"), {std::string(dm->getUserName()), 0, dm->getDeadMonEa(), 42});
    EXPECT_EQ(episode->getFullText(), expected) << "86,399 s are 0 days";
    // The number is read back after the first telling, so the second check depends only on the
    // step of one.
    const int next = save->getIntegerForKey("item_unique_num");
    pushEpisode(0);
    EXPECT_EQ(save->getIntegerForKey("item_unique_num"), next + 1) << "each telling takes one number";
}

TEST_F(EpisodeSceneTest, LettersAppearOneWholeLetterAStep) {
    pushEpisode(0);
    const std::string& full = episode->getFullText();
    ASSERT_FALSE(full.empty());
    // The same 0.01 s offset as in the account scene's typing test keeps the samples off the exact
    // step times.
    advance(0.3 + 0.01);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(episode->getTypedLabel()->getString(), full.substr(0, static_cast<size_t>(utf8PrefixBytes(full, n)))) << n;
        advance(Episode_Scene::kLetterInterval);
    }
}

}  // namespace
}  // namespace scenes_test
