// The boot road, one row per hand-over: which scene follows which, on which stored flags and
// language, under which fade. Then the loading scene (migration, tip, hand-over, the save read
// again), the intro's taps and skip, the nickname agreement and the typewriters' letter rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "battle/units/C_BATTLE_REGISTRIES.h"
#include "core/C_JSON_MGR.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputInjector.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequestLog.h"
#include "engine/visuals/Label.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "scenes/battle/INTRO_BATTLE_SCENE.h"
#include "scenes/boot/Intro_Scene.h"
#include "scenes/boot/Loading_Scene.h"
#include "scenes/boot/Nick_Scene.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/SceneFixture.h"
#include "tests/support/AppFixture.h"
#include "ui/C_Button.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"

namespace {

// The outcome of one wait. A default-constructed value stands for "no fade started", so tests that
// expect a scene to stay compare with HandOver{}.
struct HandOver {
    std::string to;   // class of the incoming scene's layer ("" for no hand-over)
    float fade = 0;   // seconds of its fade
    // Names must match exactly, but the fade gets a tolerance of 0.0001 s, because values such as
    // 0.2f have no exact binary form and may reach the test through other arithmetic.
    bool operator==(const HandOver& o) const { return to == o.to && std::abs(fade - o.fade) < 1e-4f; }
};

// gtest prints values through this operator, so a failed row reads like "[Loading_Scene 0.2 s]"
// instead of a dump of bytes.
std::ostream& operator<<(std::ostream& os, const HandOver& h) { return os << "[" << h.to << " " << h.fade << " s]"; }

// Steps until a fade starts (or `frames` pass) and reports where it leads.
HandOver nextHandOver(const std::function<void()>& stepOnce, int frames) {
    eng::Director* d = eng::Director::getInstance();
    // Looks frames + 1 times but steps at most `frames` times: the state is checked before the
    // first step and once more after the last. A fade that the caller's own action has already
    // started is therefore reported without stepping.
    for (int i = 0; i <= frames; ++i) {
        if (d->isTransitionRunning()) {
            // While the fade runs, the running scene is taken to be the incoming one, and its
            // first child to be the scene's layer. A scene without children gives an empty name
            // but keeps its fade time, so it still differs from HandOver{}.
            eng::Scene* in = d->getRunningScene();
            return {in && !in->getChildren().empty() ? in->getChildren().front()->className() : "",
                    d->transitionDuration()};
        }
        if (i < frames) stepOnce();
    }
    return {};
}

// ------------------------------------------------------------------------------------ from the title

class TitleRoadTest : public app_test::AppFixture {
protected:
    // A returning player's save; a new player starts from a fresh install.
    void storeName(bool named) {
        // Nothing is cleared for a new player. Such a row relies on the caller having removed the
        // save of the row before it.
        if (!named) return;
        C_JSON_MGR* s = C_JSON_MGR::init();
        s->readJson(false);
        s->setBoolForKey("is_name", true, false);
        s->setBoolForKey("first", true, true);
        C_JSON_MGR::release();
    }
    void tapTitleNode(const std::string& name) {
        eng::Node* n = title() ? title()->getChildByName(name) : nullptr;
        // A fatal assertion leaves only this helper, not the test that called it. A missing button
        // therefore shows up twice: here by name, and again as a wrong hand-over in the caller.
        ASSERT_NE(n, nullptr) << name;
        eng::InputInjector::tap(eng::InputInjector::centreOf(n));
    }
    // Steps through the application's own frames; the scene tests further down step their fixture
    // instead, but share the same search.
    HandOver next(int frames = 120) {
        return nextHandOver([this] { runFrames(1); }, frames);
    }
};

TEST_F(TitleRoadTest, TheTitleHandsOverByNameAndLanguage) {
    // One start of the application. An empty `control` means a tap in the middle of the screen
    // instead of on a button.
    struct Row {
        const char* name;
        const char* language;
        bool named;
        const char* control;  // what the player touches on the ready title
        HandOver expected;
        int firstLogins;
    };
    // The Korean rows expect no first login here because the nickname scene comes first and sends
    // that request itself, once the player has agreed there.
    const Row rows[] = {
        {"returning player taps", "en", true, "", {"Loading_Scene", 1.8f}, 0},
        {"new Korean player signs in", "ko", false, "signin_button", {"Nick_Scene", 1.2f}, 0},
        {"new player signs in", "en", false, "signin_button", {"Intro_Scene", 1.2f}, 1},
        {"Korean guest", "ko", false, "guest_button", {"Nick_Scene", 1.5f}, 0},
        // A guest gets an account of its own on the way into the intro.
        {"guest", "en", false, "guest_button", {"Intro_Scene", 1.5f}, 1},
    };
    for (const Row& r : rows) {
        // The save has to be in place before launch(), since the title chooses its road by the
        // stored name.
        storeName(r.named);
        launch(1024, 576, r.language);
        run(4);
        // Tests the first character of the string: "" holds only its terminator and takes the else
        // branch, which taps the centre of the 480 x 270 design frame.
        if (*r.control) tapTitleNode(r.control);
        else eng::InputInjector::tap({240, 135});
        EXPECT_EQ(next(), r.expected) << r.name;
        // Counted after next(), so that a request sent on the way to the hand-over is already in
        // the log.
        EXPECT_EQ(requestsTo("user_name_first.php"), r.firstLogins) << r.name;
        quit();
        // Without this the returning player's name from the first row would still be stored, and
        // the new players after it would take the wrong road.
        std::filesystem::remove(writable() + "/user_data.json");
        std::filesystem::remove(writable() + "/user_data.json.bak");  // a fresh install has no copy either
        // The log is shared by all rows. Left uncleared, the last row would count the earlier
        // sign-in as well and find 2 first logins instead of 1.
        eng::HttpRequestLog::instance().clear();
    }
}

// ------------------------------------------------------------------------------------ the boot scenes

class BootRoadTest : public scenes_test::SceneFixture {
public:
    // The default has to outlast the loading scene, which waits 2.5 s, or 150 steps at 60 a
    // second, before it hands over.
    HandOver next(int frames = 200) {
        return nextHandOver([this] { step(1); }, frames);
    }
    // The first-login request answered with `reply`.
    void answerFirstLogin(const std::string& reply) {
        // The client in use is dropped before the default transport changes, so that the next
        // request goes out through the scripted one. Call this before the request whose answer
        // matters.
        eng::HttpClient::destroyInstance();
        auto t = std::make_shared<eng::FakeTransport>();
        t->addReply("user_name_first.php", 200, reply);
        t->addReply("test2.php", 200, std::to_string(kServerTime));
        t->addReply("", 200, "1");
        eng::HttpClient::setDefaultTransport(t);
    }
    // In these tests 1 is Korean and 2 is another language; the choice decides whether an unnamed
    // player is sent to the nickname scene.
    void setLanguage(int language) { dm->setLangType(static_cast<NAMEINFO::E_LANGUAGE>(language)); }
    void setNamed(bool named) { save->setBoolForKey("is_name", named, true); }
    // Null when the running layer is of another class or there is none, so a caller that has not
    // just started the scene itself should check it.
    template <class T> T* layer() const { return dynamic_cast<T*>(runningLayer()); }
    eng::Node* child(const std::string& name) const {
        // Depth first, the layer itself included, and the first match wins. Names are compared
        // whole: "bg/intro/intro_01.jpg" is the name of one node, not a path through the tree. It
        // is a std::function because the lambda calls itself.
        std::function<eng::Node*(eng::Node*)> find = [&](eng::Node* n) -> eng::Node* {
            if (n->getName() == name) return n;
            for (eng::Node* c : n->getChildren())
                if (eng::Node* f = find(c)) return f;
            return nullptr;
        };
        return runningLayer() ? find(runningLayer()) : nullptr;
    }
    // The texts of the small pop-ups in slot order, or an empty list when there is no manager.
    std::vector<std::string> toasts() const {
        std::vector<std::string> out;
        if (auto* mgr = C_SIMPLEPOP_MGR::getInstance())
            for (C_SimplePop_Slot* s : mgr->getSlotList()) out.push_back(s->getLabel()->getString());
        return out;
    }
};

TEST_F(BootRoadTest, FirstLoginReplyWithAnAccountRestartsTheIntro) {
    setLanguage(2);
    run(Intro_Scene::scene());
    Intro_Scene* first = layer<Intro_Scene>();
    ASSERT_NE(first, nullptr);
    answerFirstLogin(R"({"name":"Player7","uuid":"uuid-7","user_num":7,"backup_id":"b7","backup_code":"c7"})");
    C_SERVER_DATA_MANAGER::getInstance()->onPostNameAndUuid();
    settle();
    EXPECT_EQ(next(), (HandOver{"Intro_Scene", 0.2f}));
    // The fade takes 0.2 s, which is 12 steps, so after 30 the new intro stands alone and can be
    // compared with the old one.
    step(30);
    EXPECT_NE(layer<Intro_Scene>(), first) << "a fresh intro from its first slide";
    EXPECT_EQ(layer<Intro_Scene>()->getSlideIndex(), 0);
    const Json::Value file = saveFile();
    EXPECT_EQ(file["user_name"].asString(), "Player7");
    EXPECT_TRUE(file["is_name"].asBool());
    EXPECT_EQ(file["user_number"].asInt(), 7);
}

TEST_F(BootRoadTest, FirstLoginReplyWithoutAnAccountKeepsTheSceneAndSaysSo) {
    struct Case { const char* name; const char* reply; };
    // Each case spoils one field and keeps the other two valid. A missing name or uuid is marked
    // "no_result", a missing number 0, and one of these is enough to refuse the account.
    for (const Case c : {Case{"no name", R"({"name":"no_result","uuid":"u","user_num":3})"},
                         Case{"no uuid", R"({"name":"P","uuid":"no_result","user_num":3})"},
                         Case{"no number", R"({"name":"P","uuid":"u","user_num":0})"}}) {
        setLanguage(1);
        run(Nick_Scene::scene());
        answerFirstLogin(c.reply);
        C_SERVER_DATA_MANAGER::getInstance()->onPostNameAndUuid();
        settle();
        // Half a second without a fade, while an accepted reply would have started one.
        EXPECT_EQ(next(30), HandOver{}) << c.name;
        EXPECT_EQ(runningLayerName(), "Nick_Scene") << c.name;
        // The whole list is compared, so the refusal must appear exactly once and with nothing
        // beside it.
        EXPECT_EQ(toasts(), std::vector<std::string>{dm->getTextData("TEXT_POP_PVP_12")}) << c.name;
        EXPECT_FALSE(saveFile()["is_name"].asBool()) << c.name;
    }
}

TEST_F(BootRoadTest, TheBootScenesHandOver) {
    struct Row {
        const char* name;
        int language;
        bool named;
        // A function and not a ready scene: the scene must be built after the row's language and
        // name are set, and building them all with the table would give them the settings in force
        // at that moment.
        std::function<eng::Scene*()> from;
        std::function<void(BootRoadTest&)> act;
        HandOver expected;
    };
    // Makes an action that looks its node up only when it runs, since the scene does not exist yet
    // while the table is being filled.
    auto tap = [](const char* control) {
        return [control](BootRoadTest& t) { t.tapNode(t.child(control)); };
    };
    // "Nickname agreement" expects no hand-over, because the button only sends the first login and
    // it is the reply that opens the intro. The two loading rows have an empty action, since that
    // scene moves on by its own timer.
    const Row rows[] = {
        {"intro skipped, named", 1, true, &Intro_Scene::scene, tap("skip_button"), {"Loading_Scene", 0.2f}},
        {"intro skipped, other language", 2, false, &Intro_Scene::scene, tap("skip_button"), {"Loading_Scene", 0.2f}},
        {"intro skipped, Korean without a name", 1, false, &Intro_Scene::scene, tap("skip_button"),
         {"Nick_Scene", 1.2f}},
        {"intro continue button", 1, false, &Intro_Scene::scene,
         [](BootRoadTest& t) { t.layer<Intro_Scene>()->onContinueButton(); }, {"Loading_Scene", 0.2f}},
        {"nickname agreement", 1, false, &Nick_Scene::scene, tap("agree_all_button"), {}},
        {"nickname name entry ends", 1, true, &Nick_Scene::scene,
         [](BootRoadTest& t) { t.layer<Nick_Scene>()->gotoGame(); }, {"Loading_Scene", 0.2f}},
        {"loading, tutorial done", 2, true,
         [] {
             // The flag is set just before the scene is built, because it decides between the
             // lobby and the tutorial battle.
             C_DATA_MANAGER::getInstance()->setIsIntroTutorial(true);
             return Loading_Scene::scene();
         },
         [](BootRoadTest&) {}, {"LOBBY_SCENE_01", 1.5f}},
        {"loading, tutorial not played", 2, true,
         [] {
             C_DATA_MANAGER::getInstance()->setIsIntroTutorial(false);
             return Loading_Scene::scene();
         },
         [](BootRoadTest&) {}, {"INTRO_BATTLE_SCENE", 0.75f}},
        {"tutorial battle ends", 2, true, &INTRO_BATTLE_SCENE::scene,
         [](BootRoadTest& t) { t.layer<INTRO_BATTLE_SCENE>()->setPopScene(); }, {"Loading_Scene", 1.0f}},
    };
    for (const Row& r : rows) {
        setLanguage(r.language);
        setNamed(r.named);
        run(r.from());
        // Fatal, because the actions use the layer without checking it.
        ASSERT_NE(runningLayer(), nullptr) << r.name;
        r.act(*this);
        EXPECT_EQ(next(), r.expected) << r.name;
        // A battle the road reached goes with its units, as its own tear-down would take them.
        C_BATTLE_REGISTRIES::deleteAll();
        // A row usually ends in the middle of its fade, and nextHandOver() reports a running fade
        // at once. A new Director keeps the next row from being given this row's result.
        eng::Director::resetInstance();
    }
}

TEST_F(BootRoadTest, TheTutorialBattleEndsInTheLoadingSceneWithTheTutorialDone) {
    // Cleared first, so that the flag found in the file below can only have been set by the end of
    // the battle.
    dm->setIsIntroTutorial(false);
    dm->setGameSpeed(1);
    run(INTRO_BATTLE_SCENE::scene());
    EXPECT_EQ(dm->getNowPosition(), 1);
    EXPECT_EQ(next(120), HandOver{}) << "the battle waits for its player";
    layer<INTRO_BATTLE_SCENE>()->setPopScene();
    EXPECT_EQ(next(), (HandOver{"Loading_Scene", 1.0f}));
    // Read while the fade is still starting: the flag must already be in the file by then, because
    // the loading scene chooses its next scene by it.
    EXPECT_TRUE(saveFile()["is_intro_tutorial"].asBool());
    // The fade needs 60 steps; the limit of 300 turns a fade that never ends into a failure at the
    // next line instead of an endless loop.
    for (int i = 0; i < 300 && eng::Director::getInstance()->isTransitionRunning(); ++i) step(1);
    EXPECT_FALSE(eng::Director::getInstance()->isTransitionRunning());
    EXPECT_TRUE(dm->getIsBattle1()) << "set as the battle left the stack";
}

// ------------------------------------------------------------------------------------ loading scene

TEST_F(BootRoadTest, LoadingMigratesItemNumbersOncePerSave) {
    auto storeItem = [] {
        C_ITEM* item = C_ITEM::create();
        item->nItemNum = 1;
        item->nNum = 41;
        item->saveItem(0, true);
        // The test owns the item it created; only the stored copy is needed afterwards.
        delete item;
    };
    auto storedNumber = [] {
        // Loads the items again before looking, so the number comes from the save and not from
        // memory. Any count other than one item gives -1, which matches none of the expected
        // numbers.
        C_ITEM_MGR::getInstance()->loadItemData(0, -1);
        return C_ITEM_MGR::getInstance()->getItemCountMax() == 1 ? C_ITEM_MGR::getInstance()->getItem(0)->nNum : -1;
    };
    storeItem();
    dm->setIsUpdateItemNum(false);
    run(Loading_Scene::scene());
    // The migration turns the stored 41 into 51. With the flag set, the second item below must
    // keep its 41; a migration run twice would make it 51 as well.
    EXPECT_EQ(storedNumber(), 51);
    EXPECT_TRUE(saveFile()["is_update_item_number"].asBool()) << "written before a later loading scene runs";
    // The loading scene after the tutorial battle, in the same run, finds the flag.
    storeItem();
    eng::Director::getInstance()->replaceScene(Loading_Scene::scene());
    step(1);
    EXPECT_EQ(storedNumber(), 41);
}

TEST_F(BootRoadTest, LoadingShowsATipOneToTen) {
    // The tip is rolled at random when the scene is created, so the range is sampled over 20
    // scenes.
    for (int i = 0; i < 20; ++i) {
        Loading_Scene* l = Loading_Scene::create();
        ASSERT_NE(l, nullptr);
        EXPECT_GE(l->getTipNumber(), 1);
        EXPECT_LE(l->getTipNumber(), 10);
        auto* tip = dynamic_cast<eng::Label*>(l->getChildByName("tip"));
        ASSERT_NE(tip, nullptr);
        // Tip keys carry no leading zero, "TEXT_TIP_1", unlike the intro's "TEXT_INTRO_01".
        EXPECT_EQ(tip->getString(), dm->getTextData("TEXT_TIP_" + std::to_string(l->getTipNumber())));
    }
}

TEST_F(BootRoadTest, TheBootScenesRollWithTheGamesSeededGenerator) {
    // The loading tip is the game's own roll, so a seeded run shows the same tips: a roll queued
    // on the game's generator decides it.
    for (int roll : {4, 7}) {
        // Forty equal values, so it does not matter how many other rolls are drawn before the
        // tip's. The roll counts from 0 and the tip from 1: 4 gives tip 5, and 7 gives tip 8.
        eng::queueRandom(std::vector<int>(40, roll));
        run(Loading_Scene::scene());
        eng::clearQueuedRandom();
        EXPECT_EQ(dynamic_cast<Loading_Scene*>(runningLayer())->getTipNumber(), roll + 1);
    }
}

TEST_F(BootRoadTest, LoadingHandsOverAfterTwoAndAHalfSeconds) {
    dm->setIsIntroTutorial(true);
    run(Loading_Scene::scene());
    // 150 - 3 = 147 steps must pass without a fade, and the next 6 must bring it, so the hand-over
    // is held to within three steps of 2.5 s.
    step(static_cast<int>(2.5 * 60) - 3);
    EXPECT_FALSE(eng::Director::getInstance()->isTransitionRunning());
    EXPECT_EQ(next(6), (HandOver{"LOBBY_SCENE_01", 1.5f}));
}

TEST_F(BootRoadTest, LoadingReadsTheSaveAgainBeforeTheLobby) {
    dm->setIsIntroTutorial(false);
    run(Loading_Scene::scene());
    // What a battle wrote to the file behind the store's back.
    save->setDoubleForKey("gold", 4321, true);
    save->setBoolForKey("is_intro_tutorial", true, true);
    // The second loading scene has to replace what the first one read: the old flag would lead to
    // the tutorial battle, and the old gold would fail the check made before the hand-over.
    run(Loading_Scene::scene());
    EXPECT_DOUBLE_EQ(dm->getGold(), 4321);
    EXPECT_EQ(next(160), (HandOver{"LOBBY_SCENE_01", 1.5f}));
}

TEST_F(BootRoadTest, LoadingIgnoresTapsAndTheBackKey) {
    dm->setIsIntroTutorial(true);
    run(Loading_Scene::scene());
    // No step is made after the inputs, so the scene's own timed hand-over cannot be mistaken for
    // a reaction to them.
    eng::InputInjector::tap({240, 135});
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    EXPECT_EQ(runningLayerName(), "Loading_Scene");
}

// ------------------------------------------------------------------------------------ intro

TEST_F(BootRoadTest, IntroOpensOnItsFirstLineAndTakesFourteenTapsToTheLastSlide) {
    setLanguage(2);
    run(Intro_Scene::scene());
    Intro_Scene* intro = layer<Intro_Scene>();
    // The first picture with the first line: the story starts where it starts.
    ASSERT_EQ(intro->getSlideIndex(), 0);
    EXPECT_EQ(intro->getStoryLabel()->getString(), dm->getTextData("TEXT_INTRO_01"));
    EXPECT_TRUE(child("bg/intro/intro_01.jpg")->isVisible());
    advance(6.0);  // the line has faded in; only a tap completes it
    EXPECT_FALSE(intro->isTextDone());
    // Taps work in pairs: the first completes the line, the second opens the next slide. With tap
    // / 2, tap 1 stays on slide 0, tap 2 opens slide 1 and tap 14 opens slide 7, the last.
    for (int tap = 1; tap <= 14; ++tap) {
        eng::InputInjector::tap({240, 135});
        const int slide = tap / 2;
        ASSERT_EQ(intro->getSlideIndex(), slide) << tap;
        // Every slide shows its own picture and its own line.
        EXPECT_EQ(intro->getStoryLabel()->getString(), dm->getTextData(eng::stringFormat("TEXT_INTRO_%02d", slide + 1)))
            << tap;
        EXPECT_TRUE(child(eng::stringFormat("bg/intro/intro_%02d.jpg", slide + 1))->isVisible()) << tap;
    }
    EXPECT_EQ(intro->getSlideIndex(), Intro_Scene::kLastSlide);
    EXPECT_EQ(intro->getStoryLabel()->getString(), dm->getTextData("TEXT_INTRO_08"));
    EXPECT_FALSE(intro->getContinueButton()->isVisible());
    EXPECT_FALSE(eng::Director::getInstance()->isTransitionRunning());
    // The fifteenth tap completes the last line and brings up the continue button. The hand-over
    // then follows without another touch.
    eng::InputInjector::tap({240, 135});
    EXPECT_TRUE(intro->getContinueButton()->isVisible());
    EXPECT_EQ(next(), (HandOver{"Loading_Scene", 0.2f}));
}

TEST_F(BootRoadTest, IntroArrowOnTheLastSlideOnlyShowsTheContinuePrompt) {
    setLanguage(2);
    run(Intro_Scene::scene());
    Intro_Scene* intro = layer<Intro_Scene>();
    // The arrow moves at the same pace as a tap, two calls to a slide, so 14 calls reach the last
    // one.
    for (int i = 0; i < 14; ++i) intro->onArrowButton();
    ASSERT_EQ(intro->getSlideIndex(), Intro_Scene::kLastSlide);
    intro->onArrowButton();
    EXPECT_TRUE(intro->getContinueButton()->isVisible());
    EXPECT_EQ(next(30), HandOver{});
}

// ------------------------------------------------------------------------------------ nickname

TEST_F(BootRoadTest, NicknameStartWithoutTheTermsSaysSoAndSendsNothing) {
    setLanguage(1);
    run(Nick_Scene::scene());
    Nick_Scene* nick = layer<Nick_Scene>();
    EXPECT_EQ(nick->getStartButton()->getOpacity(), 100);
    tapNode(nick->getStartButton());
    EXPECT_EQ(requestsTo("user_name_first.php"), 0);
    EXPECT_NE(nick->getChildByName("simple_popup"), nullptr);
    EXPECT_EQ(dm->getTextData("TEXT_MAIN_53"), "Please agree to the terms of service first.");
}

TEST_F(BootRoadTest, NicknameTermsTickTogglesTheStartButton) {
    setLanguage(1);
    run(Nick_Scene::scene());
    Nick_Scene* nick = layer<Nick_Scene>();
    tapNode(child("terms_check"));
    EXPECT_TRUE(nick->isTermsAgreed());
    EXPECT_EQ(nick->getStartButton()->getOpacity(), 255);
    tapNode(child("terms_check"));
    EXPECT_FALSE(nick->isTermsAgreed());
    // The button has three looks: 100 before the box was ever touched, 255 while it is ticked and
    // 150 after it is unticked, so unticking does not bring back the first value.
    EXPECT_EQ(nick->getStartButton()->getOpacity(), 150);
}

TEST_F(BootRoadTest, NicknameStartStoresPushRefusalsAndSendsTheFirstLogin) {
    struct Case { bool push, night; bool storedPush, storedNight; };
    for (const Case c : {Case{false, false, false, false}, Case{true, true, true, true}, Case{true, false, true, false}}) {
        // Both settings start as granted, so a false in the file can only come from the start
        // button storing an unticked box.
        save->setBoolForKey("push", true, false);
        save->setBoolForKey("push_night", true, true);
        setLanguage(1);
        run(Nick_Scene::scene());
        Nick_Scene* nick = layer<Nick_Scene>();
        tapNode(child("terms_check"));
        if (c.push) tapNode(child("push_check"));
        if (c.night) tapNode(child("night_push_check"));
        // The log grows over the three cases, so each case checks for one request more than
        // before.
        const int before = requestsTo("user_name_first.php");
        tapNode(nick->getStartButton());
        EXPECT_EQ(requestsTo("user_name_first.php"), before + 1);
        EXPECT_EQ(saveFile()["push"].asBool(), c.storedPush) << c.push;
        EXPECT_EQ(saveFile()["push_night"].asBool(), c.storedNight) << c.night;
        EXPECT_EQ(runningLayerName(), "Nick_Scene") << "the reply opens the intro";
    }
}

TEST_F(BootRoadTest, NicknameBlueButtonKeepsThePushSettings) {
    save->setBoolForKey("push", true, true);
    setLanguage(1);
    run(Nick_Scene::scene());
    // This button needs no tick on the terms. No push box is ticked either, yet the stored consent
    // stays, whereas the start button would have stored a refusal.
    tapNode(child("agree_all_button"));
    EXPECT_EQ(requestsTo("user_name_first.php"), 1);
    EXPECT_TRUE(saveFile()["push"].asBool());
}

TEST_F(BootRoadTest, NameEntryRefusesShortNamesAndWaitsForTheCheck) {
    setLanguage(1);
    run(Nick_Scene::scene());
    Nick_Scene* nick = layer<Nick_Scene>();
    nick->setUserName();
    ASSERT_NE(nick->getNameEditBox(), nullptr);
    struct Case { const char* name; bool sent; };
    // Four Latin letters are refused and five are sent, yet two Korean ones, six bytes in UTF-8,
    // are sent too. The limit is therefore not a plain count of letters.
    for (const Case c : {Case{"abcd", false}, Case{"abcde", true}, Case{"가나", true}}) {
        const int before = requestsTo("user_name_check.php");
        nick->getNameEditBox()->setText(c.name);
        // Stands in for the keyboard's return key. A name that is too short must be stopped before
        // any request is sent.
        nick->editBoxReturn(nick->getNameEditBox());
        EXPECT_EQ(requestsTo("user_name_check.php"), before + (c.sent ? 1 : 0)) << c.name;
    }
    // The answer arrives within the wait: the check reads it.
    settle();
    advance(0.5);
    EXPECT_FALSE(nick->isNameAccepted()) << "the scripted server answers \"1\", not \"possible_name\"";
}

// ------------------------------------------------------------------------------------ letters

TEST(Utf8Letters, PrefixBytesFollowTheFullUtf8Rule) {
    struct Case { const char* text; int n; int bytes; };
    // The count is in letters, the result in bytes: two of "가나다" take 3 + 3 = 6, and the four-byte
    // letter followed by "x" takes 4 + 1 = 5. Zero or negative counts give 0, and a count past the
    // end gives the whole length. The "é" must stay a single code point in this source, or its row
    // would no longer give 2.
    const Case cases[] = {
        {"abc", 2, 2},          {"abc", 0, 0},           {"abc", -1, 0},         {"", 3, 0},
        {"abc", 9, 3},          {"가나다", 2, 6},         {"é!", 1, 2},           {"\xF0\x9F\x98\x80x", 1, 4},
        {"\xF0\x9F\x98\x80x", 2, 5},  {"a\xE2\x82", 2, 3},  // a cut letter stops at the end of the text
    };
    for (const Case& c : cases) {
        // Both scenes have their own copy of the rule, so one table holds them to the same
        // results.
        EXPECT_EQ(Intro_Scene::getNthChar_UTF8(c.text, c.n), c.bytes) << c.text << " " << c.n;
        EXPECT_EQ(Nick_Scene::getNthChar_UTF8(c.text, c.n), c.bytes) << c.text << " " << c.n;
    }
}

}  // namespace
