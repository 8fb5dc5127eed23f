/*
 * Launches the game inside the test, moves it on by seconds or frames and checks the title from
 * start-up to the scene that follows it. A launch with no save takes the first-run path, while
 * storeReturningPlayer writes a save beforehand to take the other. The tests find the title's
 * children by name, tap them through the input injector and read the outcome from the scene, the
 * managers, the request counts or the save on disk. That save carries over from one launch to the
 * next, so tests that launch again quit first, and remove the file and its backup where the next
 * start must be fresh.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "core/C_SOUND_MGR.h"
#include "engine/files/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/harness/SceneDump.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/AssetGenerator.h"
#include "engine/visuals/TextureCache.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "platform/PlayServices.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/support/AppFixture.h"
#include "tests/support/SavedFiles.h"

namespace app_test {
namespace {

class TitleTest : public AppFixture {
protected:
    // A save of a player who has played before: a name, the first-run marker, music on.
    void storeReturningPlayer() {
        // The values are gathered in memory and the last call, which passes true, writes them
        // together. The store is released afterwards so that the launch makes its own and reads
        // them from the file.
        C_JSON_MGR* s = C_JSON_MGR::init();
        s->readJson(false);
        s->setBoolForKey("is_name", true, false);
        s->setBoolForKey("bgsound", true, false);
        s->setDoubleForKey("bg_volum", 1.0, false);
        s->setBoolForKey("first", true, true);
        C_JSON_MGR::release();
    }
    // Null means either that the title is gone or that it has no such child, so a null button
    // proves its absence only while the title stands.
    eng::Node* node(const std::string& name) const { return title() ? title()->getChildByName(name) : nullptr; }
    // A missing node fails the test but ends only this helper; the caller's next lines still run.
    void tapNode(const std::string& name) {
        eng::Node* n = node(name);
        ASSERT_NE(n, nullptr) << name;
        eng::InputInjector::tap(eng::InputInjector::centreOf(n));
    }
    // The save file as the disk holds it.
    Json::Value saveFile() const {
        // Pending saves are waited for first, or an older file could be read. If nothing can be
        // parsed the root stays null and isMember answers false, so "not yet saved" checks also
        // hold before the file exists.
        Json::Value root;
        testing_support::waitForSaves();
        Json::Reader().parse(eng::FileUtils::getInstance()->getStringFromFile(writable() + "/user_data.json"), root);
        return root;
    }
    // Runs until the running scene is `layer` (fades included) or `seconds` pass.
    bool runUntilScene(const std::string& layer, double seconds) {
        // At 60 frames a second, 3 seconds allow 180 frames. The scene is looked at before each
        // frame, so one already running costs none, and once more after the loop to count the last
        // frame.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (runningLayerName() == layer) return true;
            runFrames(1);
        }
        return runningLayerName() == layer;
    }
};

TEST_F(TitleTest, ManagersStartInTheFixedOrder) {
    launch();
    // The whole list is compared, so an extra or missing call fails as well as a swapped one.
    // C_ITEM_MGR::init is expected twice, the second time after C_SIMPLEPOP_MGR::init.
    const std::vector<std::string> expected = {
        "C_STATIC_CLASS::init",
        "C_XML_MGR::init",
        "C_JSON_MGR::init",
        "C_SERVER_DATA_MANAGER::init",
        "C_DATA_MANAGER::init",
        "C_SOUND_MGR::init",
        "C_ITEM_MGR::init",
        "C_STONE_MGR::init",
        "C_SIMPLEPOP_MGR::init",
        "C_ITEM_MGR::init",
        "C_DATA_MANAGER::initLangType",
        "C_XML_MGR::loadXmlDataAll",
        "C_TEXT_MGR::init",
        "C_POPUP_MGR::init",
        "C_SERVER_DATA_MANAGER::onPostGameSetting",
        "C_DATA_MANAGER::setPlayServicesListener",
        "C_DATA_MANAGER::initBackupCode",
    };
    EXPECT_EQ(C_MAINLOADING::startupOrder(), expected);
    EXPECT_NE(C_ITEM_MGR::getInstance(), nullptr);
    EXPECT_NE(C_STONE_MGR::getInstance(), nullptr);
    EXPECT_NE(C_SIMPLEPOP_MGR::getInstance(), nullptr);
    EXPECT_NE(C_POPUP_MGR::getInstance(), nullptr);
    EXPECT_EQ(platform::PlayServices::instance().getListener(), C_DATA_MANAGER::getInstance());
    // Six frames are enough for the two start-up requests and far too few for the title to become
    // ready.
    run(0.1);
    EXPECT_EQ(requestsTo("game_setting.php"), 1);
    EXPECT_EQ(requestsTo("test2.php"), 1);
    EXPECT_EQ(requestsTo("stormhaven_version.php"), 0) << "the version is checked once the title is ready";
}

TEST_F(TitleTest, TheSaveIsReadWithItsFormatMoverWhicheverManagerWasMadeFirst) {
    // A returning player's save from before the format mark.
    storeReturningPlayer();
    {
        // The store is opened again and reads the file just written, so the removal takes out one
        // key and leaves the rest of the player's save as it was.
        C_JSON_MGR* s = C_JSON_MGR::init();
        s->readJson(false);
        s->setRemoveForKey("record_format", true);
        C_JSON_MGR::release();
    }
    // Were the mark still there, the check after the launch would pass without any move.
    ASSERT_FALSE(saveFile().isMember("record_format"));
    // No mover set, and the game-state store made before the launch: its making installs nothing.
    C_JSON_MGR::setRecordFormat({});
    C_DATA_MANAGER::init();
    launch();
    // No frames are run after the launch, so the mark has to be in the file through start-up
    // alone.
    EXPECT_EQ(saveFile()["record_format"].asInt(), 2) << "moved and marked as the title read it";
}

// Three looks separate two writes: at 2.95 s there are no defaults, at 3.10 s there is gold but no
// marker, at 3.30 s there are both. Loading ends only with the marker, so a game stopped between
// the writes leaves a file that does not claim a finished first run.
TEST_F(TitleTest, FreshInstallWaitsForTheFirstRunMarker) {
    launch();
    C_MAINLOADING* t = title();
    ASSERT_NE(t, nullptr);
    run(2.95);  // every atlas has completed by 2.7 s; the defaults come 1 s after the first one
    EXPECT_EQ(t->getAtlasCount(), C_MAINLOADING::kAtlasCount);
    EXPECT_TRUE(t->isLoading());
    EXPECT_FALSE(saveFile().isMember("gold"));
    run(0.15);
    EXPECT_EQ(saveFile()["gold"].asDouble(), 1000.0) << "the defaults reached the file before the marker";
    EXPECT_FALSE(saveFile().isMember("first"));
    EXPECT_TRUE(t->isLoading());
    run(0.2);
    EXPECT_TRUE(t->isFirstRunDone());
    EXPECT_FALSE(t->isLoading());
    EXPECT_TRUE(saveFile()["first"].asBool());
    EXPECT_TRUE(saveFile().isMember("MD5"));
}

TEST_F(TitleTest, FirstRunDefaultsReachTheSaveFile) {
    launch(960, 540);  // a window exactly 480 points wide
    run(4);
    const Json::Value save = saveFile();
    struct Case { const char* key; double value; };
    const Case cases[] = {
        {"gold", 1000}, {"dia", 1000}, {"character_03_statpoint", 4}, {"character_05_level", 1},
        {"competition_count_00", 50}, {"competition_count_02", 1}, {"competition_count_08", 1},
        {"joystick_pos_0_x", 90}, {"joystick_pos_1_x", 390}, {"joystick_pos_8_x", 220}, {"joystick_pos_9_x", 260},
        {"joystick_pos_10_x", 291}, {"joystick_pos_10_y", 66}, {"potion_level_05", 1},
        {"character_05_skill_now_level_17", 1}, {"artifact_level_21", 1}, {"boss_count_19", 3},
        {"quest_story_type_20", 1}, {"raid_count_04", 2}, {"card_common_level_15", 1}, {"card_legend_level_05", 1},
        {"card_common_value_01", 5}, {"selected_pet_number", -1}, {"pvp_enter_count", 10}, {"languagetype", 2},
        {"roulette_ads_count", 3}, {"upgrade_stone", 25}, {"effect_volum", 1.0}, {"bg_volum", 1.0},
    };
    for (const auto& c : cases) {
        // A missing key would read as 0, so membership is asserted first; that tells a default
        // never written from one written with the wrong value.
        ASSERT_TRUE(save.isMember(c.key)) << c.key;
        EXPECT_DOUBLE_EQ(save[c.key].asDouble(), c.value) << c.key;
    }
    struct Flag { const char* key; bool value; };
    for (const Flag f : {Flag{"bgsound", true}, Flag{"effectsound", true}, Flag{"vibrate", false},
                         Flag{"is_battery_saving", false}, Flag{"character_02_skill_select_btn_03", true},
                         Flag{"is_exchange_possible_user_name", true}, Flag{"first", true}})
        EXPECT_EQ(save[f.key].asBool(), f.value) << f.key;
    // The joystick keys end at 10, so number 11 would mean the series ran one too far. The skill
    // button is absent for character_01, though character_02 has one above.
    EXPECT_FALSE(save.isMember("joystick_pos_11_x"));
    EXPECT_FALSE(save.isMember("character_01_skill_select_btn_01"));
}

TEST_F(TitleTest, GameModeAndDeviceLanguageChooseTheirDefaults) {
    struct Case { const char* mode; const char* language; double dia; int languageType; };
    // Each later case changes one input of the first: mode 1 lowers dia from 1000 to 100 and
    // leaves the language alone, and "ko" turns the language type from 2 to 1 and leaves dia
    // alone.
    for (const Case c : {Case{"2", "en", 1000, 2}, Case{"1", "en", 100, 2}, Case{"2", "ko", 1000, 1}}) {
        C_SETTINGS::init()->set("game_mode", c.mode);
        launch(1024, 576, c.language);
        run(4);
        EXPECT_DOUBLE_EQ(saveFile()["dia"].asDouble(), c.dia) << "mode " << c.mode;
        EXPECT_EQ(saveFile()["languagetype"].asInt(), c.languageType) << c.language;
        EXPECT_EQ(C_DATA_MANAGER::getInstance()->getLangType(), c.languageType);
        quit();
        // The wait comes before the removal because a save finishing later would put the file
        // back, and the next case would then be a second start that keeps the old values.
        testing_support::waitForSaves();
        std::filesystem::remove(writable() + "/user_data.json");
        std::filesystem::remove(writable() + "/user_data.json.bak");  // a fresh install has no copy either
    }
}

TEST_F(TitleTest, SecondStartKeepsThePlayersValues) {
    launch();
    run(4);
    // Both values differ from their defaults of 1000 and 1. The 0 is the harder case: it is also
    // what a missing key reads as, so code that filled in zeros would undo it.
    C_JSON_MGR::getInstance()->setDoubleForKey("gold", 5.0, false);
    C_JSON_MGR::getInstance()->setIntegerForKey("competition_count_02", 0, true);
    quit();
    launch();
    C_MAINLOADING* t = title();
    ASSERT_TRUE(t->isFirstRunDone()) << "the marker is read at start-up";
    // The atlases are done by 2.7 s and a first run would write its defaults at about 3 s, so a
    // title ready at 2.8 s did not wait for them.
    run(2.8);
    EXPECT_FALSE(t->isLoading()) << "a second start does not wait for defaults";
    // This passes the time at which defaults would have been written, so the file is read when an
    // overwrite would show.
    run(2);
    EXPECT_DOUBLE_EQ(saveFile()["gold"].asDouble(), 5.0);
    EXPECT_EQ(saveFile()["competition_count_02"].asInt(), 0);
}

TEST_F(TitleTest, LoadingLabelCountsWholePercentsAndHidesWhenReady) {
    launch();
    C_MAINLOADING* t = title();
    // The first atlas completes at about 2 s and the other fourteen within the next 0.7 s. One of
    // 15 is 6.67 percent: the label shows 7, while the bar keeps the fraction.
    run(2.02);
    ASSERT_EQ(t->getAtlasCount(), 1);
    EXPECT_EQ(t->getLoadingLabel()->getString(), "Loading(7%)");
    EXPECT_TRUE(t->getLoadingLabel()->isVisible());
    EXPECT_TRUE(t->getLoadingBar()->isVisible());
    EXPECT_NEAR(t->getLoadingBar()->getPercentage(), 100.0f / 15, 0.01);
    run(0.7);
    ASSERT_EQ(t->getAtlasCount(), 15);
    EXPECT_EQ(t->getLoadingLabel()->getString(), "Loading(100%)");
    EXPECT_FLOAT_EQ(t->getLoadingBar()->getPercentage(), 100.0f);
    // The label and bar are still up at 100 percent on a first run, because the title goes on
    // waiting for the marker; by 3.7 s that is written too.
    run(1);
    EXPECT_FALSE(t->getLoadingLabel()->isVisible());
    EXPECT_FALSE(t->getLoadingBar()->isVisible());
}

TEST_F(TitleTest, ReturningPlayerTapsIntoTheLoadingScene) {
    storeReturningPlayer();
    launch();
    EXPECT_EQ(node("signin_button"), nullptr);
    run(1);
    // This tap, in the middle of the 480 by 270 points, must be dropped and not kept for later:
    // the title still stands at 3 s, when it is ready, and the same tap is then made again.
    eng::InputInjector::tap({240, 135});
    run(0.5);
    EXPECT_NE(title(), nullptr) << "a tap while loading does nothing";
    run(1.5);
    ASSERT_FALSE(title()->isLoading());
    ASSERT_NE(node("tap_to_play"), nullptr);
    // Its words stand large enough, on a plate of their own, to read over the light sky.
    EXPECT_GE(node("tap_to_play")->getContentSize().height, 20) << "points high";
    EXPECT_LE(node("tap_to_play")->getContentSize().width, 480);
    EXPECT_NE(node("backup_button"), nullptr);
    // The music plays here because the stored save had its switch on before the launch; a first
    // run is silent at the title.
    EXPECT_TRUE(C_SOUND_MGR::getInstance()->isBgmPlaying("sounds/bg_boss.mp3"));
    eng::InputInjector::tap({240, 135});
    EXPECT_TRUE(eng::LogCapture::instance().contains("is_name : true"));
    EXPECT_TRUE(runUntilScene("Loading_Scene", 3));
}

TEST_F(TitleTest, NewPlayerSeesSignInAndGuestOnlyWhenReady) {
    launch();
    // For a new player the buttons exist from the launch and are merely hidden, so visibility is
    // what changes. For a returning player the same lookup gives null.
    ASSERT_NE(node("signin_button"), nullptr);
    EXPECT_FALSE(node("signin_button")->isVisible());
    EXPECT_FALSE(node("guest_button")->isVisible());
    run(4);
    EXPECT_TRUE(node("signin_button")->isVisible());
    EXPECT_TRUE(node("guest_button")->isVisible());
    EXPECT_EQ(node("backup_button"), nullptr) << "only returning players can restore";
    EXPECT_TRUE(eng::AudioEngine::playing().empty())
        << "the sound manager read the music switch before the defaults were written";
}

// The sign-in, guest and tap-to-play pictures keep their sizes in points (40 x 12 at scale 2,
// 80 x 24 and 150 x 22 at 1) and carry a pixel for every pixel of a 1280 x 720 window they cover (8/3 of the design
// frame over their scale), so they stay as sharp there as the labels drawn at the window's size;
// drawn at one pixel a point they were blurred beside them.
TEST_F(TitleTest, TheSignInAndTapPicturesCarryThePixelsOfTheWindowsScale) {
    // The scale is about 2.67 pixels a point. The sign-in picture, 40 x 12 points at scale 2,
    // therefore needs at least 213.3 x 64 pixels, and the tap-to-play picture, 150 x 22 at scale
    // 1, needs 400 x 58.7.
    constexpr float kWindowScale = 1280.0f / 480.0f;
    const struct {
        const char* node;
        bool returning;
        eng::Size points;
        float scale;
    } cases[] = {{"signin_button", false, {40, 12}, 2}, {"guest_button", false, {80, 24}, 1}, {"tap_to_play", true, {150, 22}, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.node);
        // The returning case has to stay last: the save is not removed between cases, and once it
        // holds a name the sign-in and guest buttons are no longer made.
        if (c.returning) storeReturningPlayer();
        launch(1280, 720);
        run(4);
        const auto* button = dynamic_cast<const eng::ui::Button*>(node(c.node));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getContentSize(), c.points);
        EXPECT_FLOAT_EQ(button->getScale(), c.scale);
        const eng::Sprite* picture = button->getRendererNormal();
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->isPlaceholder());
        EXPECT_EQ(picture->getContentSize(), c.points);
        const eng::Size pixels = picture->getTextureRect().size;
        EXPECT_GE(pixels.width, c.points.width * c.scale * kWindowScale);
        EXPECT_GE(pixels.height, c.points.height * c.scale * kWindowScale);
        quit();
    }
}

TEST_F(TitleTest, GuestGoesToTheNicknameOrIntroByLanguage) {
    struct Case { const char* language; const char* next; };
    for (const Case c : {Case{"ko", "Nick_Scene"}, Case{"en", "Intro_Scene"}}) {
        launch(1024, 576, c.language);
        run(4);
        tapNode("guest_button");
        EXPECT_TRUE(runUntilScene(c.next, 3)) << c.language;
        EXPECT_TRUE(C_DATA_MANAGER::getInstance()->getIsGuest());
        quit();
        // The "ko" pass saves its language type and a second start keeps saved values, so the file
        // must go before "en" is launched.
        testing_support::waitForSaves();
        std::filesystem::remove(writable() + "/user_data.json");
        std::filesystem::remove(writable() + "/user_data.json.bak");  // a fresh install has no copy either
    }
}

TEST_F(TitleTest, SignInPollsUntilTheAccountIsSignedIn) {
    platform::PlayServices::instance().setSignInResult(false);
    launch();
    run(4);
    tapNode("signin_button");
    run(0.5);
    EXPECT_NE(title(), nullptr);
    EXPECT_TRUE(eng::LogCapture::instance().contains("checksignin : false"));
    platform::PlayServices::instance().setSignInResult(true);
    // The account signs in directly, with no second tap on the button, so only the title's own
    // repeated check can notice it and move on.
    platform::PlayServices::instance().signIn();
    EXPECT_TRUE(runUntilScene("Intro_Scene", 3));
    EXPECT_TRUE(eng::LogCapture::instance().contains("checksignin : true"));
    EXPECT_TRUE(C_DATA_MANAGER::getInstance()->getIsGoogleSignIn());
    EXPECT_EQ(requestsTo("user_name_first.php"), 1)
        << "a new player on a language other than Korean sends the first login";
}

TEST_F(TitleTest, LanguageListSwitchesTheLanguage) {
    // Starting in Korean makes the choice of English a real change, from 1 to 2, in both the
    // manager and the store.
    launch(1024, 576, "ko");
    run(4);
    ASSERT_EQ(C_DATA_MANAGER::getInstance()->getLangType(), 1);
    tapNode("language_button");
    ASSERT_TRUE(node("language_entry_en")->isVisible());
    tapNode("language_entry_en");
    EXPECT_EQ(C_DATA_MANAGER::getInstance()->getLangType(), 2);
    EXPECT_EQ(C_JSON_MGR::getInstance()->getIntegerForKey("languagetype"), 2);
    EXPECT_FALSE(node("language_entry_en")->isVisible());
    EXPECT_FALSE(node("language_entry_ko")->isVisible());
    // The caption is found by its type among the button's children; were there several labels, the
    // last would be taken.
    eng::Label* label = nullptr;
    for (eng::Node* child : node("language_button")->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(child)) label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "English");
    EXPECT_NE(title(), nullptr) << "choosing a language does not leave the title";
}

TEST_F(TitleTest, ReadinessAsksForTheVersionOnce) {
    launch();
    // The title is ready by about 3.3 s, which leaves more than 2 s in which a request repeated by
    // frame or by timer would push the count past one.
    run(6);
    EXPECT_EQ(requestsTo("stormhaven_version.php"), 1);
}

}  // namespace
}  // namespace app_test

namespace app_test {
namespace {

// The greeting box pops in at its point, rises 10 points within half a second, stays 3 s, then
// goes; the framed form stays as long as it is told, in its colour, with the success sound.
TEST_F(TitleTest, SelfRemovingTextBoxesPopRiseAndGo) {
    C_JSON_MGR* store = C_JSON_MGR::init();
    store->readJson(false);
    // The switch is stored before the launch because the sound manager reads its settings at
    // start-up, before a first run has written any defaults.
    store->setBoolForKey("effectsound", true, true);
    C_JSON_MGR::release();
    launch();
    C_MAINLOADING* t = title();
    ASSERT_NE(t, nullptr);
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    t->showGreeting();
    auto* box = dynamic_cast<eng::Label*>(node("textbox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getString(), "Welcome to Thornwick!");
    EXPECT_FLOAT_EQ(box->getScale(), 0.0f);
    EXPECT_EQ(box->getPosition(), eng::Vec2(win.width / 2, win.height / 2 - 100));
    // Thirteen frames, about 0.22 s, cover the pop to full size. With the next 19 that makes 32,
    // just past the half second of the rise, so the box stands 10 points higher.
    runFrames(13);
    EXPECT_FLOAT_EQ(box->getScale(), 1.0f);
    runFrames(19);
    EXPECT_EQ(box->getPosition(), eng::Vec2(win.width / 2, win.height / 2 - 90));
    // The rise and the 3 s stay end at frame 210. This reaches frame 206, where the box is still
    // up, and the ten frames after it reach 216, where it is gone.
    runFrames(60 * 3 - 6);
    EXPECT_NE(node("textbox"), nullptr) << "it stays 3 s after rising";
    runFrames(10);
    EXPECT_EQ(node("textbox"), nullptr);

    // Sounds still playing are stopped so that the success sound found below can only come from
    // the framed box.
    eng::AudioEngine::stopAll();
    t->autoDeleteTextbox("framed", 100, 50, 1.0f, 12, 255, 200, 0);
    // Both forms use the name "textbox", so this lookup relies on the greeting having removed
    // itself; the cast tells the frame's sprite from a bare label.
    auto* frame = dynamic_cast<eng::Sprite*>(node("textbox"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getFrameName(), "textbox_s.png");
    ASSERT_EQ(frame->getChildrenCount(), 1u);
    auto* text = dynamic_cast<eng::Label*>(frame->getChildren().front());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "framed");
    EXPECT_EQ(text->getTextColor(), eng::Color4B(255, 200, 0, 255));
    bool sound = false;
    for (const auto& s : eng::AudioEngine::playing()) sound |= s.file == "sounds/success.mp3";
    EXPECT_TRUE(sound);
    // One second of stay and half a second of rise make 90 frames: the box is checked at 84 and
    // again at 94.
    runFrames(60 * 3 / 2 - 6);
    EXPECT_NE(node("textbox"), nullptr);
    runFrames(10);
    EXPECT_EQ(node("textbox"), nullptr);
}

TEST_F(TitleTest, LeavingFreesTheTitlePictures) {
    // Real pictures for the two the title shows, so they are textures in the cache.
    testing_support::TempDir art;
    std::vector<eng::AssetManifest::Entry> pictures(2);
    pictures[0].name = "mainloading/01.Main_LOGO.png";
    pictures[0].size = {160, 64};
    pictures[1].name = "bg/title.png";
    pictures[1].size = {480, 270};
    ASSERT_TRUE(eng::AssetGenerator::generate(pictures, art.path(), true).errors.empty());
    // The folder joins the search path before the launch, so the title finds these pictures when
    // it builds its scene.
    eng::FileUtils::getInstance()->addSearchPath(art.path(), true);
    storeReturningPlayer();
    launch();
    run(4);
    auto* cache = eng::TextureCache::getInstance();
    // The logo is only looked up, which proves that the title loaded it. addImage makes sure the
    // background is in the cache too, so finding neither later means that both were let go.
    ASSERT_NE(cache->getTextureForKey("mainloading/01.Main_LOGO.png"), nullptr);
    ASSERT_NE(cache->addImage("bg/title.png"), nullptr);
    eng::InputInjector::tap({240, 135});
    ASSERT_TRUE(runUntilScene("Loading_Scene", 3));
    // Two more frames give the scene that was left time to be torn down before the cache is
    // checked.
    runFrames(2);
    EXPECT_EQ(cache->getTextureForKey("mainloading/01.Main_LOGO.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("bg/title.png"), nullptr);
}

}  // namespace
}  // namespace app_test
