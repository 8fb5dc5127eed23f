// The walkable town over the hub: what it builds and registers and gives back when it leaves,
// the control layout it writes, the stick's limits and camera, the jump locks, the interaction
// table of both copies, and the town battle's rules (stars, boss texts, wave bar, summon places,
// the battle's hero and what its strikes reach).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>

#include "battle/units/C_PLAYER_HERO.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNIT_HANDLE.h"
#include "battle/units/C_UNITMGR.h"
#include "battle/units/lobby/C_LOBBY_TOWN_RULES.h"
#include "battle/units/lobby/C_NPC_ANIMAL.h"
#include "battle/units/lobby/C_NPC_UNIT.h"
#include "core/C_JSON_MGR.h"
#include "core/rivet1/Joystick1.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Log.h"
#include "core/C_SETTINGS.h"
#include "items/C_ITEM_MGR.h"
#include "battle/effects/C_GOODS.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/units/C_SKILLMGR.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/anim/SkeletonNode.h"
#include "screens/quests/C_Quest_Tutorial_Slot.h"
#include <functional>
#include "engine/input/InputInjector.h"
#include "engine/visuals/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "scenes/SceneMakers.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "scenes/battle/C_ROOM_WAY.h"
#include "scenes/town/C_TOWN_FIELD.h"
#include "scenes/town/LOBBY_SCENE.h"
#include "tests/support/FrameBounds.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/SceneFixture.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/FramePixels.h"
#include "tests/support/TableOverrides.h"
#include "engine/visuals/ImageCodec.h"
#include "engine/visuals/ParallaxNode.h"
#include "ui/C_Button.h"
#include "ui/C_MESSAGE_BOX.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"
#include "ui/PopupOpen.h"
#include "engine/input/KeyCode.h"
#include "engine/visuals/Label.h"
#include "engine/core/Scene.h"
#include "engine/visuals/Scale9Sprite.h"

namespace scenes_test {
namespace {

TEST(TownRules, StarsBossTextsAndWaveBar) {
    struct Stars {
        float time;
        int combo, stars;
    } stars[] = {{119.9f, 30, 3}, {120.0f, 29, 1}, {119.9f, 29, 2}, {120.0f, 30, 2}, {10, 0, 2}};
    for (const Stars& s : stars) EXPECT_EQ(C_TOWN_FIELD::starsFor(s.time, s.combo), s.stars) << s.time << " " << s.combo;

    struct Boss {
        int map, stage;
        const char* key;
    } bosses[] = {{0, 5, "TEXT_BOSS_SEMI_INFO_1"}, {0, 10, "TEXT_BOSS_INFO_1"}, {1, 60, "TEXT_BOSS_INFO_12"},
                  {2, 45, "TEXT_BOSS_SEMI_INFO_13"}, {7, 5, "TEXT_BOSS_INFO_1"}, {5, 10, "TEXT_BOSS_INFO_22"}};
    for (const Boss& b : bosses) EXPECT_EQ(C_TOWN_FIELD::bossTextKey(b.map, b.stage), b.key) << b.map << " " << b.stage;

    const float normal[4] = {13, 42, 70.5f, 100}, boss[4] = {11.5f, 38, 65.3f, 100};
    for (int r = 1; r <= 4; ++r) {
        EXPECT_FLOAT_EQ(C_ROOM_WAY::percent(r, false), normal[r - 1]);
        EXPECT_FLOAT_EQ(C_ROOM_WAY::percent(r, true), boss[r - 1]);
    }
}

TEST(TownRules, UnknownScenesAndArgumentsAreRefused) {
    std::string error;
    EXPECT_EQ(SceneMakers::instance().make("NO_SUCH_SCENE", "", error), nullptr);
    EXPECT_NE(error.find("NO_SUCH_SCENE"), std::string::npos);
    error.clear();
    EXPECT_EQ(SceneMakers::instance().make("LOBBY_SCENE", "7", error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(SceneMakers::instance().has("LOBBY_SCENE"));
}

// One of the town street's pictures as the data set holds it.
eng::DecodedImage townPicture(const std::string& file) {
    std::ifstream in(testing_support::sourceDir() + "/data/lobby/bg/" + file, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return eng::ImageCodec::decode(bytes.data(), bytes.size());
}

class TownTest : public LobbyFixture {
protected:
    LOBBY_SCENE* pushTown() {
        runLobby();
        // The tutorial's first box would stand over the street 3 s in.
        dm->setIsTutorialPop(true, 1);
        eng::Director::getInstance()->pushScene(LOBBY_SCENE::scene());
        step(1);
        town = dynamic_cast<LOBBY_SCENE*>(runningLayer());
        return town;
    }
    C_TOWN_FIELD* field() const { return town ? town->getField() : nullptr; }
    C_UNIT* hero() const { return field() ? field()->getHero() : nullptr; }
    // Frames of 1/60 s until the intro has brought the controls up (2.6 s).
    void intro() { step(170); }
    LOBBY_SCENE* town = nullptr;
};

TEST_F(TownTest, TheTownBuildsItsResidentsAndGivesTheHubItsLayersBack) {
    ASSERT_NE(pushTown(), nullptr);
    EXPECT_EQ(dm->getMainSceneLayer(), town);
    EXPECT_EQ(dm->getGamePlayScene(), 1);
    int heroes = 0, npcs = 0, animals = 0;
    for (C_UNIT* u : C_UNITMGR::getInstance()->getLobbyList()) {
        heroes += u->getUnitType() == 8 || u->getUnitType() == 9;
        npcs += u->getUnitType() == 100;
        animals += u->getUnitType() == 101;
    }
    EXPECT_EQ(heroes, 2);
    EXPECT_EQ(npcs, 13);
    EXPECT_EQ(animals, 12);
    intro();
    town->leaveScene();
    step(2);
    EXPECT_EQ(runningLayer(), lobby);
    EXPECT_EQ(dm->getMainSceneLayer(), lobby) << "the hub's popups find their layer again";
    EXPECT_EQ(dm->getUILayer(), lobby->getLobbyUILayer());
    EXPECT_TRUE(C_UNITMGR::getInstance()->getLobbyList().empty());
}

TEST_F(TownTest, TheStreetShowsThroughTheUILayerOnceItHasFadedIn) {
    // The UI layer fades its banners and arrow in over the street; it must draw nothing itself,
    // or the faded-in layer would stand as a black sheet over the whole town. In the game's design
    // frame the street fills the window. The day's attendance is taken (the scripted server's
    // day 1): its board, opened whenever the server's answer comes, would dim the street too.
    eng::View& view = eng::Director::getInstance()->getView();
    view.setFrameSize(eng::Size(960, 540));
    view.setDesignResolutionSize(480, 270, eng::ResolutionPolicy::FIXED_HEIGHT);
    dm->setAttendanceDate(1);
    ASSERT_NE(pushTown(), nullptr);
    step(6 * 60);  // past the controls' intro and the town's name banner
    ASSERT_EQ(field()->getUILayer()->getDisplayedOpacity(), 255) << "the intro fade has run";
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    // Points over the sky and the houses, clear of the top bar and the controls.
    int black = 0;
    for (float x : {0.3f, 0.45f, 0.6f})
        for (float y : {0.45f, 0.6f}) {
            const eng::Color4B c = testing_support::framePixelAt({win.width * x, win.height * y});
            black += c.r + c.g + c.b <= 30;
            fprintf(stderr, "DBGPX %d %d %d %d\n", c.r, c.g, c.b, c.a);
        }
    EXPECT_LE(black, 1) << "of 6 points over the street";
}

TEST_F(TownTest, TheFrontPlanesPavingStaysBelowTheFeetOfTheTownsfolk) {
    // The front plane is drawn over everyone in the street: its paving must end below the line
    // the heroes and townsfolk stand on, or it hides their legs as if they stood in the ground.
    ASSERT_NE(pushTown(), nullptr);
    intro();
    const eng::Sprite* plane = nullptr;
    for (eng::Node* n : field()->getFrontLayer()->getChildren())
        if ((plane = dynamic_cast<const eng::Sprite*>(n))) break;
    ASSERT_NE(plane, nullptr);
    const eng::DecodedImage img = townPicture("01_1.png");
    ASSERT_TRUE(img.ok());
    int top = img.height;  // the first row from the top that draws anything
    for (int row = 0; row < img.height && top == img.height; ++row)
        for (int x = 0; x < img.width; ++x)
            if (img.rgba[(static_cast<size_t>(row) * img.width + x) * 4 + 3] > 0) {
                top = row;
                break;
            }
    const float scale = plane->getContentSize().height / static_cast<float>(img.height);
    const float pavingTop = plane->convertToWorldSpace({0, (static_cast<float>(img.height - top)) * scale}).y;
    int feet = 0;
    for (C_UNIT* u : C_UNITMGR::getInstance()->getLobbyList()) {
        eng::SkeletonNode* figure = u->getSkeleton();
        if (!figure || !figure->getParent()) continue;
        const float footY = figure->getParent()->convertToWorldSpace(figure->getPosition()).y;
        EXPECT_LT(pavingTop, footY) << "unit type " << u->getUnitType();
        ++feet;
    }
    EXPECT_GT(feet, 10);
}

TEST_F(TownTest, TheBackdropDrawnOverThePlanesLeavesTheHousesInSight) {
    // The backdrop set comes after the parallax planes in the world layer, so it draws over the
    // sky, roofs and houses: an opaque picture there leaves the player an empty sky.
    ASSERT_NE(pushTown(), nullptr);
    const eng::Node* world = field()->getBackdropLayer()->getParent();
    ASSERT_NE(world, nullptr);
    const auto& order = world->getChildren();
    const auto at = [&](const eng::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    ASSERT_GT(at(field()->getBackdropLayer()), at(field()->getParallaxNode())) << "drawn over the planes";
    for (const char* file : {"06_1.png", "06_2.png"}) {
        const eng::DecodedImage img = townPicture(file);
        ASSERT_TRUE(img.ok()) << file;
        size_t solid = 0;
        for (size_t i = 3; i < img.rgba.size(); i += 4) solid += img.rgba[i] == 255;
        EXPECT_LT(static_cast<double>(solid) / (img.rgba.size() / 4), 0.05) << file;
    }
}

TEST_F(TownTest, AFreshLayoutIsWrittenAndASavedOneKept) {
    save->setDoubleForKey("joystick_pos_0_x", 0, true);
    dm->initJoystickPosition();
    ASSERT_NE(pushTown(), nullptr);
    const float W = field()->winSize().width;
    EXPECT_DOUBLE_EQ(save->getDoubleForKey("joystick_pos_1_x"), W - 90);
    EXPECT_EQ(dm->getJoystickPosition(10), eng::Vec2(W - 189, 66));
    town->leaveScene();
    step(2);
    save->setDoubleForKey("joystick_pos_0_x", 77, false);
    save->setDoubleForKey("joystick_pos_1_x", 5, true);
    dm->initJoystickPosition();
    eng::Director::getInstance()->pushScene(LOBBY_SCENE::scene());
    step(1);
    EXPECT_DOUBLE_EQ(save->getDoubleForKey("joystick_pos_1_x"), 5) << "a saved layout is never overwritten";
    EXPECT_FLOAT_EQ(dm->getJoystickPosition(0).x, 77);
}

TEST_F(TownTest, TheStickKeepsTheHeroOnTheStreetAndTheCameraInItsRange) {
    ASSERT_NE(pushTown(), nullptr);
    intro();
    C_UNIT* h = hero();
    ASSERT_NE(h, nullptr);
    eng::Node* character = field()->getCharacterLayer();
    const eng::Vec2 centre = field()->getJoystick()->getPosition();
    // Left from x 12 at speed 120: one frame reaches 10, the next goes no further.
    h->setMoveSpeed(120);
    h->getSprite()->setPositionX(12);
    field()->camera().place(0);
    eng::InputInjector::down(1, centre);
    eng::InputInjector::move(1, centre + eng::Vec2(-30, 0));
    step(1);
    EXPECT_FLOAT_EQ(h->getSprite()->getPositionX(), 10);
    step(1);
    EXPECT_FLOAT_EQ(h->getSprite()->getPositionX(), 10);
    EXPECT_FLOAT_EQ(character->getPositionX(), 0) << "the camera's left end";
    // Right: left of the middle the camera stays, past it it scrolls, and never beyond the end.
    const float W = field()->winSize().width;
    h->getSprite()->setPositionX(W / 2 - 40);
    eng::InputInjector::move(1, centre + eng::Vec2(30, 0));
    step(2);
    EXPECT_FLOAT_EQ(character->getPositionX(), 0);
    h->getSprite()->setPositionX(W / 2 + 60);
    step(2);
    EXPECT_LT(character->getPositionX(), 0);
    const float end = -(C_LOBBY_TOWN_RULES::kTownWidth - W);
    field()->camera().place(end);
    h->getSprite()->setPositionX(1500);
    step(2);
    EXPECT_FLOAT_EQ(character->getPositionX(), end);
    eng::InputInjector::up(1, centre);
    step(2);
    EXPECT_TRUE(field()->isIdleSet());
}

TEST_F(TownTest, ASecondJumpRestartsTheLockAndAThirdDoesNothing) {
    ASSERT_NE(pushTown(), nullptr);
    intro();
    ASSERT_NE(hero(), nullptr);
    field()->onJumpButton();
    EXPECT_TRUE(field()->isJumpLocked());
    step(20);
    const float afterFirst = field()->getJumpLockTime();
    EXPECT_LT(afterFirst, 1.0f);
    field()->onJumpButton();
    EXPECT_TRUE(field()->isJump2Locked());
    EXPECT_NEAR(field()->getJumpLockTime(), 1.0f, 1e-5f) << "the lock starts again";
    step(5);
    const float held = field()->getJumpLockTime();
    field()->onJumpButton();
    EXPECT_FLOAT_EQ(field()->getJumpLockTime(), held) << "a third press does nothing";
    step(70);
    EXPECT_FALSE(field()->isJumpLocked());
    EXPECT_FALSE(field()->isJump2Locked());
}

TEST_F(TownTest, InteractionsOpenTheirScreensInBothCopies) {
    ASSERT_NE(pushTown(), nullptr);
    const int screens[14] = {-1, -1, -1, 141, 143, 25, 125, 39, 5, 139, 79, 145, -1, -1};
    for (int n = 0; n <= 13; ++n) EXPECT_EQ(field()->interactionPopup(n), screens[n]) << n;
    C_TOWN_FIELD::Variant hub;
    hub.raidFromNpc12 = true;
    C_TOWN_FIELD hubField(town, hub, {});
    EXPECT_EQ(hubField.interactionPopup(12), 29) << "the hub's townsperson 12 opens the raid screen";
}

TEST_F(TownTest, ABattleNamesTheTownsHeroAndItsBlowsReachMonstersOnlyThen) {
    ASSERT_NE(pushTown(), nullptr);
    intro();
    C_UNITMGR* units = C_UNITMGR::getInstance();
    C_UNIT* h = hero();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(units->getHero(), nullptr) << "the lobby hero is no battle hero outside a battle";
    EXPECT_FALSE(C_LOBBY_TOWN_RULES::fightsBattle(h));
    EXPECT_FALSE(field()->startBattle(0, 61).empty()) << "map 0 has 60 stages";
    EXPECT_FALSE(field()->startBattle(6, 1).empty()) << "no map 6";
    ASSERT_EQ(field()->startBattle(0, 1), "");
    EXPECT_FALSE(field()->startBattle(0, 2).empty()) << "one battle at a time";
    EXPECT_EQ(units->getHero(), h);
    EXPECT_EQ(units->getNearHero(), h);
    EXPECT_TRUE(C_LOBBY_TOWN_RULES::fightsBattle(h));
    step(150);
    ASSERT_NE(units->getMon(), nullptr) << "room 1's first group";
    EXPECT_EQ(field()->getRoomIndex(), 1);
    town->gameOver();
    EXPECT_EQ(units->getBattleHero(), nullptr);
    EXPECT_EQ(units->getHero(), nullptr);
}

// Every node drawn on `root` that stands on the window, with its window box (for the fit checks).
void drawnBoxes(eng::Node* root, std::vector<std::pair<eng::Node*, eng::Rect>>& out) {
    if (!root || !root->isVisible()) return;
    const eng::Rect box = root->getWorldBoundingBox();
    if (box.size.width > 0 && box.size.height > 0) out.emplace_back(root, box);
    for (eng::Node* c : root->getChildren()) drawnBoxes(c, out);
}

// The town's rooms as a story stage's: each room's summons come on the window wherever the
// street has scrolled (none left of it), the navigation bar fills room by room under the top
// bar's boxes, and once a room is clear the arrow at the window's right edge shows the way on
// until the hero walks through the gate.
TEST_F(TownTest, EachRoomsSummonsComeOnTheWindowAndTheWayOnShowsOnceItIsClear) {
    // The game's design frame, which the town's places are fitted to.
    eng::View& view = eng::Director::getInstance()->getView();
    view.setFrameSize(eng::Size(960, 540));
    view.setDesignResolutionSize(480, 270, eng::ResolutionPolicy::FIXED_HEIGHT);
    // A first start's game speed, which the fallen monsters' slow motion goes back to.
    save->setDoubleForKey("game_speed", 1.0, false);
    ASSERT_NE(pushTown(), nullptr);
    intro();
    C_TOWN_FIELD* f = field();
    ASSERT_EQ(f->startBattle(0, 1), "");
    C_UNITMGR* units = C_UNITMGR::getInstance();
    const C_ROOM_WAY& way = f->way();
    ASSERT_NE(way.bar(), nullptr);
    ASSERT_NE(way.fill(), nullptr);
    advance(2.5);
    EXPECT_TRUE(way.bar()->isVisible());
    EXPECT_GT(way.bar()->getOpacity(), 0) << "faded in";
    const eng::Rect bar = way.bar()->getWorldBoundingBox();
    EXPECT_GE(bar.getMinX(), 0);
    EXPECT_LE(bar.getMaxX(), 480);
    std::vector<std::pair<eng::Node*, eng::Rect>> hud;
    for (const char* layer : {"top_layer", "quick_layer"})
        for (eng::Node* n : town->getChildByName(layer)->getChildren()) drawnBoxes(n, hud);
    ASSERT_FALSE(hud.empty());
    for (const auto& [node, box] : hud)
        EXPECT_FALSE(box.intersectsRect(bar)) << node->getName() << " over the navigation bar";
    auto windowX = [](C_UNIT* u) { return u->getSprite()->getParent()->convertToWorldSpace(u->getSprite()->getPosition()).x; };
    const float gate[] = {0, 1010, 1970};
    for (int room = 1; room <= 2; ++room) {
        SCOPED_TRACE(room);
        EXPECT_EQ(f->getRoomIndex(), room);
        EXPECT_FLOAT_EQ(way.fill()->getPercentage(), C_ROOM_WAY::percent(room, false));
        EXPECT_FALSE(way.arrow()->isVisible()) << "no way on while the room fights";
        // Its summons, as each group comes: on the window or right of it, walking in.
        std::vector<C_UNIT*> seen;
        for (int i = 0; i < 900 && (f->getSummonsLeft(room) > 0 || units->getMon()); ++i) {
            for (C_UNIT* u : units->getUnitList())
                if (u && u->getUnitType() == 70 && !u->isDie() && std::find(seen.begin(), seen.end(), u) == seen.end()) {
                    seen.push_back(u);
                    EXPECT_GE(windowX(u), 0) << "a summon left of the window";
                    EXPECT_LE(windowX(u), 480) << "a summon right of the window";
                    EXPECT_LT(u->getSprite()->getPositionX(), gate[room]) << "beyond the room's gate";
                }
            for (C_UNIT* u : units->getUnitList())
                if (u && u->getUnitType() == 70 && !u->isDie()) u->setDie();
            step(1);
        }
        EXPECT_FALSE(seen.empty());
        for (int i = 0; i < 300 && !f->isGateOpened(room); ++i) step(1);
        ASSERT_TRUE(f->isGateOpened(room));
        EXPECT_TRUE(way.arrow()->isVisible()) << "the way on";
        const eng::Rect arrowAt(way.arrow()->getParent()->convertToWorldSpace(way.arrow()->getPosition()), {});
        EXPECT_GT(arrowAt.origin.x, 400);
        EXPECT_LE(arrowAt.origin.x, 480);
        // The hero walks through the gate, the street following it (once the gate's pan is over).
        advance(1.5);
        C_UNIT* h = f->getHero();
        h->getSprite()->setPositionX(gate[room] + 10);
        f->camera().move(240 - windowX(h));
        for (int i = 0; i < 60 && f->getRoomIndex() == room; ++i) step(1);
        EXPECT_FALSE(way.arrow()->isVisible()) << "through the gate";
        advance(1.5);  // the street scrolls on into the room
    }
    town->gameOver();
}

TEST_F(TownTest, TheTownBattleDrinksItsPotionsByItselfAndStopsOnceTheyAreSpent) {
    dm->resetPotionEa();
    dm->setPotionEa(0, 2);
    dm->setPotionEa(2, 1);
    ASSERT_NE(pushTown(), nullptr);
    intro();
    C_TOWN_FIELD* f = field();
    EXPECT_EQ(f->getPotions().count(2), 1) << "the counts are read when the town is made";
    EXPECT_FALSE(f->isAutoPotionRunning()) << "nothing is drunk on the street";
    ASSERT_EQ(f->startBattle(0, 1), "");
    EXPECT_TRUE(f->isAutoPotionRunning());
    // A pass runs every 0.05 s: a second of frames at most.
    for (int i = 0; i < 60 && f->getPotions().count(2) > 0; ++i) step(1);
    EXPECT_EQ(f->getPotions().count(2), 0) << "the accuracy potion while its buff was off";
    EXPECT_TRUE(hero()->isAccUp());
    EXPECT_EQ(f->getPotions().count(0), 2) << "a hero in full health keeps the HP potions";
    EXPECT_EQ(dm->getPotionEa(2), 1) << "the battle drinks from its own copy";
    EXPECT_TRUE(f->isAutoPotionRunning());
    f->potions().setCount(0, 0);
    for (int i = 0; i < 60 && f->isAutoPotionRunning(); ++i) step(1);
    EXPECT_FALSE(f->isAutoPotionRunning()) << "every count spent";
    town->gameOver();
}

TEST_F(TownTest, SummonsTakeTheirGroupsAndLevelAndTheBossItsIdFromTheMapRow) {
    // Group sizes are columns 8..11, the level column 13, the boss column 7 of the stage's row;
    // the expected figures are the rooms the map tables were written for.
    struct Case {
        int map, stage;
        int ids[4], counts[4], level, boss;
    } cases[] = {
        {0, 1, {1, 2, 3, 4}, {1, 1, 0, 0}, 1, 0},
        {0, 10, {2, 3, 4, 5}, {1, 0, 0, 0}, 2, 12},
        {1, 55, {19, 20, 13, 14}, {1, 1, 1, 1}, 19, 23},
        {2, 15, {31, 32, 25, 26}, {1, 1, 0, 0}, 19, 35},
    };
    ASSERT_NE(pushTown(), nullptr);
    intro();
    ASSERT_EQ(field()->startBattle(0, 1), "");
    C_UNITMGR* units = C_UNITMGR::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "map " << c.map << " stage " << c.stage);
        dm->setSelectMapNum(c.map);
        dm->setSelectStageNum(c.stage);
        const C_UNITMGR::UnitList before = units->getUnitList();
        field()->setSummon(1);
        std::map<int, int> made;
        for (C_UNIT* u : units->getUnitList()) {
            if (std::find(before.begin(), before.end(), u) != before.end() || u->getUnitType() != 70) continue;
            ++made[u->getUnitNum()];
            EXPECT_EQ(u->getLevel(), c.level);
        }
        const std::string table = eng::stringFormat("thorn_wick_map_%02d", c.map);
        std::map<int, int> want;
        for (int g = 0; g < 4; ++g) {
            EXPECT_EQ(dm->getXmlGameInt(table, c.stage, 8 + g), c.counts[g]) << "group " << g + 1;
            if (c.counts[g] > 0) want[c.ids[g]] += c.counts[g];
        }
        EXPECT_EQ(dm->getXmlGameInt(table, c.stage, 13), c.level);
        EXPECT_EQ(made, want);
        if (c.stage % 5 != 0) continue;
        field()->setWaveBoss(0);
        ASSERT_NE(field()->getBoss(), nullptr);
        EXPECT_EQ(field()->getBoss()->getUnitNum(), c.boss);
        EXPECT_EQ(field()->getBoss()->getLevel(), c.level);
    }
    town->gameOver();
}

}  // namespace
}  // namespace scenes_test

namespace scenes_test {
namespace {

TEST_F(TownTest, TheTopBarShowsAmountsAndItsPlusButtonsOpenTheShopPages) {
    standIn(C_POPUP_MGR::POPUP_SHOP);
    ASSERT_NE(pushTown(), nullptr);
    dm->addGold(1234567 - dm->getGold(), false);
    town->updateText(0);
    EXPECT_EQ(town->getCurrencyBar().goldLabel->getString(), "1,234,567");
    EXPECT_NE(town->getExpLabel()->getString().find('%'), std::string::npos);
    const C_CURRENCY_BAR& bar = town->getCurrencyBar();
    const struct {
        C_Button* plus;
        const char* entry;
    } pluses[3] = {{bar.goldPlus, "25 tab 5"}, {bar.diaPlus, "25 tab 4"}, {bar.energyPlus, "25 tab 6"}};
    for (const auto& p : pluses) {
        StandInPopup::log().clear();
        tapNode(p.plus);
        step(1);
        EXPECT_NE(std::find(StandInPopup::log().begin(), StandInPopup::log().end(), p.entry), StandInPopup::log().end())
            << p.entry;
        C_POPUP_MGR::getInstance()->deletePopup(C_POPUP_MGR::getInstance()->getPopupList().back());
    }
}

TEST_F(TownTest, TheQuickMenuOpensClosesAndPicksTheShopPage) {
    standIn({C_POPUP_MGR::POPUP_SHOP, C_POPUP_MGR::POPUP_CHARACTER});
    ASSERT_NE(pushTown(), nullptr);
    C_TOWN_QUICK_MENU& menu = town->quickMenu();
    EXPECT_FALSE(menu.isOpen());
    menu.open();
    EXPECT_TRUE(menu.isOpen());
    EXPECT_FALSE(menu.bar->isVisible());
    StandInPopup::log().clear();
    menu.onMenuEntry(13);
    EXPECT_EQ(StandInPopup::log().back(), "25 tab 4") << "the diamond page outside guide quest 26";
    menu.onMenuEntry(2);
    EXPECT_EQ(StandInPopup::log().back(), "140 tab 2") << "the skins";
    menu.close();
    EXPECT_TRUE(menu.bar->isVisible());
}

}  // namespace
}  // namespace scenes_test

namespace scenes_test {
namespace {

// The townsfolk, the animals and the pet as the street runs them.
TEST_F(TownTest, TownsfolkGreetInCyclesTheSilentSpotsNeverAndAnimalsKeepTheirLines) {
    ASSERT_NE(pushTown(), nullptr);
    intro();
    C_UNIT* h = hero();
    ASSERT_NE(h, nullptr);
    auto* baker = dynamic_cast<C_NPC_UNIT*>(field()->getNpc(2));
    auto* warden = dynamic_cast<C_NPC_UNIT*>(field()->getNpc(6));
    ASSERT_NE(baker, nullptr);
    ASSERT_NE(warden, nullptr);
    EXPECT_FALSE(warden->getNameLabel()->isVisible()) << "an invisible interaction spot";
    // Standing in the baker: a greeting, a new line 5.45 s later, each counting daily quest 18.
    h->getSprite()->setPosition(baker->getSprite()->getPosition());
    step(30);
    EXPECT_TRUE(baker->getSpeechBox()->isVisible());
    dm->setQuest_Daily_Value_Max(18, 0);  // the creations counted it up to its goal already
    step(static_cast<int>(C_NPC_UNIT::kGreetingCycle * 60) + 10);
    EXPECT_EQ(dm->getQuest_Daily_Value(18), 1) << "the box closed and drew a fresh line";
    EXPECT_TRUE(baker->getSpeechBox()->isVisible()) << "and greets again while the hero stays";
    // The gate warden's spot never speaks.
    h->getSprite()->setPosition(warden->getSprite()->getPosition());
    step(400);
    EXPECT_FALSE(warden->getSpeechBox()->isVisible());
    EXPECT_GE(warden->getHp(), C_NPC_UNIT::kTownsfolkHp - 1e6) << "townsfolk do not fall";
    // Animals: number 16 on its high line, the others on the street.
    step(600);
    for (C_UNIT* u : C_UNITMGR::getInstance()->getLobbyList()) {
        auto* animal = dynamic_cast<C_NPC_ANIMAL*>(u);
        if (!animal) continue;
        const float y = animal->getWanderPoint().y;
        if (animal->getUnitNum() == 16) {
            EXPECT_GE(y, 230);
            EXPECT_LE(y, 249);
        } else {
            EXPECT_FLOAT_EQ(y, 120);
        }
    }
}

// The name hangs just over the resident's own figure, not over the taller hit box round it.
TEST_F(TownTest, EachResidentsNameSitsJustAboveItsHead) {
    ASSERT_NE(pushTown(), nullptr);
    intro();
    step(60);
    for (int n = 1; n <= C_TOWN_FIELD::kNpcCount; ++n) {
        auto* npc = dynamic_cast<C_NPC_UNIT*>(field()->getNpc(n));
        ASSERT_NE(npc, nullptr);
        const eng::Rect head = testing_support::poseBoxInWorld(npc->getSkeleton());
        ASSERT_GT(head.size.height, 0) << "resident " << n;
        const eng::Rect name = npc->getNameLabel()->getWorldBoundingBox();
        EXPECT_GE(name.getMinY(), head.getMaxY() - 2) << "resident " << n << " name " << testing_support::boxText(name)
                                                      << " on its head " << testing_support::boxText(head);
        EXPECT_LE(name.getMinY(), head.getMaxY() + 6) << "resident " << n << " name " << testing_support::boxText(name)
                                                      << " floats over its head " << testing_support::boxText(head);
    }
}

TEST_F(TownTest, ThePetWaitsWithinFortyUnitsAndFollowsBeyond) {
    save->setIntegerForKey("selected_pet_number", 0, true);
    dm->initDataAll();
    ASSERT_NE(pushTown(), nullptr);
    intro();
    C_UNIT* pet = field()->getPet();
    C_UNIT* h = hero();
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(h, nullptr);
    pet->setIdle();
    h->getSprite()->setPositionX(500);
    pet->getSprite()->setPositionX(460);
    step(1);
    EXPECT_FLOAT_EQ(pet->getSprite()->getPositionX(), 460) << "40 units behind: it waits";
    pet->getSprite()->setPositionX(459);
    step(1);
    EXPECT_GT(pet->getSprite()->getPositionX(), 459) << "41 units behind: it follows";
}

}  // namespace
}  // namespace scenes_test

namespace scenes_test {
namespace {

class TownResultsTest : public TownTest {
protected:
    // A box of the town answering `tag`, as its button would.
    void answer(int tag) {
        Custom_Pop* box = openPopupOn(C_POPUP_MGR::POPUP_SHOP, town);
        ASSERT_NE(box, nullptr);
        box->setTagNum(tag);
        town->popCallback_Ok(box);
    }
    // Whether the running scene is being replaced by a fresh town (pop, then push with a fade).
    bool restarting() {
        step(1);
        return eng::Director::getInstance()->isTransitionRunning();
    }
    void setEnergy(double e) { dm->addPowerRoll(e - dm->getPowerRoll()); }
};

TEST_F(TownResultsTest, TheBackKeyClosesTheTopScreenAndShowsTheStreetWithTheLastOne) {
    standIn(C_POPUP_MGR::POPUP_SHOP);
    ASSERT_NE(pushTown(), nullptr);
    C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
    const int base = popups->getPopupNowCount();  // the hub's hidden chat window
    openPopupOn(C_POPUP_MGR::POPUP_SHOP, town);
    openPopupOn(C_POPUP_MGR::POPUP_SHOP, town);
    field()->getWorldLayer()->setVisible(false);
    town->onKeyReleased(eng::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(popups->getPopupNowCount(), base + 1) << "three open: only the top one closes";
    EXPECT_FALSE(field()->getWorldLayer()->isVisible());
    town->onKeyReleased(eng::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(popups->getPopupNowCount(), base);
    EXPECT_TRUE(field()->getWorldLayer()->isVisible()) << "two open: the street shows again";
    town->onKeyReleased(eng::KeyCode::KEY_BACK, nullptr);
    EXPECT_NE(town->getChildByName("exit_popup"), nullptr) << "with only the chat window, the exit box";
}

TEST_F(TownResultsTest, TutorialEndsCloseAndTheLastStageHasNoNext) {
    standIn(C_POPUP_MGR::POPUP_SHOP);
    ASSERT_NE(pushTown(), nullptr);
    C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
    const int base = popups->getPopupNowCount();
    answer(LOBBY_SCENE::TAG_TUTORIAL_2_END);
    EXPECT_EQ(popups->getPopupNowCount(), base) << "box 2's end closes it as box 1's does";
    dm->setSelectMapNum(0);
    dm->setSelectStageNum(60);
    setEnergy(10);
    answer(LOBBY_SCENE::TAG_NEXT);
    EXPECT_EQ(dm->getSelectStageNum(), 60) << "map 0 ends at stage 60";
    EXPECT_EQ(popups->getPopupNowCount(), base + 1) << "the box stays with its toast";
    EXPECT_FALSE(restarting());
    dm->setSelectStageNum(59);
    answer(LOBBY_SCENE::TAG_NEXT);
    EXPECT_EQ(dm->getSelectStageNum(), 60);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 10) << "the next stage takes no energy";
    EXPECT_TRUE(restarting());
}

TEST_F(TownResultsTest, AClearsAutomaticRestartTakesFiveEnergy) {
    ASSERT_NE(pushTown(), nullptr);
    intro();
    dm->setIsAutoRestart_Kingdom(true, false);
    setEnergy(5);
    town->setClearPop1();
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 0);
    EXPECT_TRUE(restarting());
}

TEST_F(TownResultsTest, AFailuresAutomaticRestartLeavesTenEnergy) {
    ASSERT_NE(pushTown(), nullptr);
    intro();
    dm->setIsAutoRestart_Kingdom(true, false);
    setEnergy(10);
    town->setFailedPop2();
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 10);
    EXPECT_TRUE(restarting());
}

}  // namespace
}  // namespace scenes_test

namespace scenes_test {
namespace {

TEST_F(TownTest, TheDeveloperPanelOpensClosesAndRunsTheHubsActions) {
    ASSERT_EQ(dm->getGameMode(), 2);
    ASSERT_NE(pushTown(), nullptr);
    eng::LayerColor* panel = town->getDevPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    town->showDevPanel(true);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(town->getChildByName("dev_open_button")->isVisible()) << "only its close button shuts it";
    const double energy = dm->getPowerRoll();
    tapNode(panel->getChildByName("dev_button_12"));
    step(1);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), energy + 1000);
    town->showDevPanel(false);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(town->getChildByName("dev_open_button")->isVisible());
}

}  // namespace
}  // namespace scenes_test

namespace scenes_test {
namespace {

TEST_F(TownTest, APauseRequestOpensThePauseBoxAndResumeGivesTheControlsBack) {
    ASSERT_NE(pushTown(), nullptr);
    intro();
    dm->setIsPause(2, true);
    step(61);
    auto* box = dynamic_cast<Custom_Pop*>(town->getChildByName("pause_popup"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(dm->getIsPause(2)) << "the request is taken";
    EXPECT_FLOAT_EQ(field()->getControlLayer()->getPositionY(), C_TOWN_FIELD::kParkedY);
    box->setTagNum(LOBBY_SCENE::TAG_RESUME);
    town->popCallback_Ok(box);
    step(1);
    EXPECT_FLOAT_EQ(field()->getControlLayer()->getPositionY(), 0);
    EXPECT_EQ(town->getChildByName("pause_popup"), nullptr);
}

TEST_F(TownTest, TenEnergyLightsTheAdventureBadgesNineDoesNot) {
    ASSERT_NE(pushTown(), nullptr);
    C_TOWN_QUICK_MENU& menu = town->quickMenu();
    dm->addPowerRoll(10 - dm->getPowerRoll());
    menu.checkRedDot1();
    EXPECT_TRUE(menu.menuButtons[18]->getIsNotify());
    EXPECT_TRUE(menu.barButtons[5]->getIsNotify());
    dm->addPowerRoll(9.9 - dm->getPowerRoll());
    menu.checkRedDot1();
    EXPECT_FALSE(menu.menuButtons[18]->getIsNotify());
}

}  // namespace
}  // namespace scenes_test

namespace scenes_test {
namespace {

// Outside a battle the warrior's sword reaches the townsfolk only; in a battle the monsters too.
TEST_F(TownTest, WithoutABattleTheSwordTouchesOnlyTownsfolk) {
    ASSERT_NE(pushTown(), nullptr);
    intro();
    C_UNIT* h = hero();
    ASSERT_NE(h, nullptr);
    C_UNITMGR* units = C_UNITMGR::getInstance();
    C_UNIT* npc = field()->getNpc(9);
    ASSERT_NE(npc, nullptr);
    const eng::Vec2 at = npc->getSprite()->getPosition();
    h->getSprite()->setPosition(at.x - 20, at.y);
    C_UNIT* mon = units->createMon(field()->getCharacterLayer(), eng::Vec2(at.x + 5, at.y), eng::Vec2(at.x, at.y), 1, 1, 0,
                                   70, 0, eng::Rect(0, 0, 80, 60), 1, 1, false, 0, 0);
    ASSERT_NE(mon, nullptr);
    mon->setIsStop(true);
    auto strikeOnce = [&] {
        h->setIdle();
        h->setAttack(nullptr);
        h->setAttackCount(1);
        for (int i = 0; i < 20; ++i) {
            units->update1(0);
            step(1);
        }
    };
    const double monHp = mon->getHp();
    dm->setComboNow(0);
    strikeOnce();
    EXPECT_DOUBLE_EQ(mon->getHp(), monHp) << "no battle: the monster is out of the sword's world";
    ASSERT_EQ(field()->startBattle(0, 1), "");
    strikeOnce();
    EXPECT_LT(mon->getHp(), monHp) << "the battle's hero strikes its monsters";
}

}  // namespace
}  // namespace scenes_test

namespace scenes_test {
namespace {

class TownSlotsTest : public TownTest {
protected:
    void quickBar(std::initializer_list<int> skills) {
        for (int s = 0; s < 18; ++s) dm->setSkillSelectBtn(0, s, false, 0);
        for (int s : skills) dm->setSkillSelectBtn(0, s, true, 0);
    }
    // Each slot as the player sees it: 'S' a skill to press, 'E' empty, 'L' locked.
    std::string slots() const {
        std::string out;
        for (int k = 0; k < 4; ++k) {
            C_Button* b = field()->getSkillButton(k);
            const std::string& frame = field()->getSkillIcon(k)->getFrameName();
            if (b->isVisible() && b->isTouchEnabled()) out += 'S';
            else if (frame == "11_Battle_locked.png") out += 'L';
            else if (frame == "11_battle_interaction.png") out += 'E';
            else out += '?';
        }
        return out;
    }
};

TEST_F(TownSlotsTest, SlotsFollowTheQuickBarAndTheFourthSlotsLevel) {
    C_SETTINGS::init()->set("game_mode", "1");  // the developer mode opens the fourth slot for everyone
    dm->setCharacterType(0, false);
    quickBar({0, 1});
    dm->setIsSkillSlot_04_Unlock(0, false, false);
    ASSERT_NE(pushTown(), nullptr);
    intro();
    struct Case {
        std::initializer_list<int> skills;
        bool fourth;
        const char* slots;
        bool levelSign;
    } cases[] = {
        {{0, 1}, true, "SSEE", false},      {{0, 1}, false, "SSEL", true}, {{}, false, "EEEL", true},
        {{}, true, "EEEE", false},          {{2, 5, 7, 9, 11}, true, "SSSS", false},
        {{2, 5, 7, 9, 11}, false, "SSSL", true},
    };
    for (const Case& c : cases) {
        quickBar(c.skills);
        dm->setIsSkillSlot_04_Unlock(0, c.fourth, false);
        dm->setSkillChange(true);
        step(1);
        EXPECT_EQ(slots(), c.slots) << c.skills.size() << " skills, fourth " << c.fourth;
        EXPECT_EQ(field()->getSkillIcon(3)->getChildByName("locked_level") != nullptr, c.levelSign);
    }
    EXPECT_EQ(field()->getSkillCount(), 4) << "a fifth marked skill has no slot";
    EXPECT_EQ(field()->getSkillId(3), 9);
}

TEST_F(TownSlotsTest, ACastDimsItsSlotBehindABlockerUntilTheSweepFills) {
    dm->setCharacterType(0, false);
    quickBar({0, 1, 2});
    ASSERT_NE(pushTown(), nullptr);
    intro();
    C_UNIT* h = hero();
    ASSERT_NE(h, nullptr);
    eng::Node* controls = field()->getControlLayer();
    const float cool = h->getCoolTime(1);
    ASSERT_GT(cool, 0.5f);
    EXPECT_FLOAT_EQ(field()->getSkillCoolTime(1), cool);

    h->setIsStop(true);
    field()->skillBtn(1);
    EXPECT_FALSE(field()->isSkillCooling(1)) << "a stopped hero casts nothing";
    h->setIsStop(false);

    const int quests = dm->getQuest_Tutorial_Value(7);
    field()->onSkillButton(1);
    EXPECT_TRUE(field()->isSkillCooling(1));
    EXPECT_EQ(field()->getSkillButton(1)->getOpacity(), 50);
    ASSERT_NE(controls->getChildByTag(200), nullptr) << "the blocker over slot 2";
    EXPECT_NE(controls->getChildByTag(1002), nullptr) << "the sweep over slot 2";
    EXPECT_EQ(controls->getChildByTag(200)->getLocalZOrder(), 0);
    EXPECT_TRUE(field()->getSkillLabel(1)->isVisible());
    EXPECT_EQ(dm->getQuest_Tutorial_Value(7), quests + 1);
    EXPECT_TRUE(h->getIsSkillAttack());
    step(30);
    EXPECT_EQ(field()->getSkillLabel(1)->getString(), eng::stringFormat("%.1f", field()->getSkillCoolTime(1)));
    EXPECT_NEAR(field()->getSkillCoolTime(1), cool - 0.5f, 0.02f);

    advance(cool);
    EXPECT_EQ(field()->getSkillButton(1)->getOpacity(), 255);
    EXPECT_EQ(controls->getChildByTag(200), nullptr);
    EXPECT_EQ(controls->getChildByTag(1002), nullptr);
    EXPECT_EQ(field()->getSkillSweep(1), nullptr);
    EXPECT_FALSE(field()->isSkillCooling(1));
    EXPECT_FALSE(field()->getSkillLabel(1)->isVisible());
    EXPECT_FLOAT_EQ(field()->getSkillCoolTime(1), cool) << "ready again with the full time";
}

TEST_F(TownSlotsTest, TheEpicCardMakesEverySlotReadyAndPosesRefuseTheButtons) {
    dm->setCharacterType(0, false);
    quickBar({0, 1, 2});
    ASSERT_NE(pushTown(), nullptr);
    intro();
    C_UNIT* h = hero();
    ASSERT_NE(h, nullptr);
    field()->skillBtn(0);
    ASSERT_TRUE(field()->isSkillCooling(0));
    h->setIsCard_Epic_CoolTimeReset(true);
    step(1);
    EXPECT_FALSE(field()->isSkillCooling(0));
    EXPECT_EQ(field()->getSkillButton(0)->getOpacity(), 255);
    EXPECT_EQ(field()->getControlLayer()->getChildByTag(100), nullptr);
    EXPECT_FALSE(h->getIsCard_Epic_CoolTimeReset());

    h->changeState(C_UNITSTATE::IDLE);
    h->setIsSkillAttack(false);
    field()->onJumpButton(false);
    ASSERT_TRUE(h->getIsJump());
    field()->onSkillButton(2);
    EXPECT_FALSE(field()->isSkillCooling(2)) << "no cast in the air";
}

TEST_F(TownSlotsTest, TheAutomaticStepNeverPressesTheFourthSlot) {
    dm->setCharacterType(0, false);
    quickBar({0, 1, 2, 5});
    ASSERT_NE(pushTown(), nullptr);
    intro();
    C_UNIT* h = hero();
    ASSERT_NE(h, nullptr);
    for (int k = 0; k < 3; ++k) field()->getSkillButton(k)->setOpacity(50);
    h->setAttack(field()->getNpc(5));  // a blow at someone: the hero is fighting
    h->setAttackCount(1);
    step(1);
    ASSERT_TRUE(h->isAttack());
    for (int i = 0; i < 12; ++i) field()->autoSkill(1.0f);
    EXPECT_FALSE(field()->isSkillCooling(3));
    EXPECT_EQ(field()->getSkillButton(3)->getOpacity(), 255);
    // The slots it may use: the first ready one of 1 to 3 casts.
    field()->getSkillButton(1)->setOpacity(255);
    field()->autoSkill(1.0f);
    EXPECT_TRUE(field()->isSkillCooling(1));
}

}  // namespace
}  // namespace scenes_test

namespace scenes_test {
namespace {

class TownTopBarTest : public TownTest {
protected:
    // The hub first, then `prepare` (what the hub's own start-up would otherwise have used),
    // then the town over it.
    LOBBY_SCENE* townAfter(const std::function<void()>& prepare) {
        runLobby();
        dm->setIsTutorialPop(true, 1);
        prepare();
        eng::Director::getInstance()->pushScene(LOBBY_SCENE::scene());
        step(1);
        town = dynamic_cast<LOBBY_SCENE*>(runningLayer());
        return town;
    }
    void energyAt(double energy, int sinceCharge) {
        save->setDoubleForKey("power_roll", energy, false);
        dm->initPowerRoll();
        dm->setIsPowerCharge(false);
        dm->setServerTime(kServerTime);
        dm->setPowerChargeTime(static_cast<unsigned>(kServerTime - sinceCharge));
        dm->setIsServerConnect(true);
    }
};

TEST_F(TownTopBarTest, TheEnergyCatchesUpWhenTheTownOpensAndCountsDown) {
    struct Case {
        double energy;
        double expectEnergy;
        int expectLeft;
        const char* label;
        bool full;
    } cases[] = {{50, 70, 550, "09:09", false}, {85, 100, 0, "", true}};
    for (const Case& c : cases) {
        ASSERT_NE(townAfter([&] { energyAt(c.energy, 1250); }), nullptr);
        EXPECT_DOUBLE_EQ(dm->getPowerRoll(), c.expectEnergy) << c.energy;
        EXPECT_EQ(dm->getIsPowerCharge(), c.full) << c.energy;
        // The first tick ran while the bar was built.
        EXPECT_EQ(town->getEnergyClock().timeLeft(), c.full ? 0 : c.expectLeft - 1) << c.energy;
        EXPECT_EQ(town->getEnergyTimeLabel()->getString(), c.label) << c.energy;
        town->leaveScene();
        step(2);
    }
}

TEST_F(TownTopBarTest, TicketGuildAndBadgesFollowTheStore) {
    ASSERT_NE(townAfter([&] {
                  dm->setGuildName("Default");
                  dm->setIsPost(true);
              }),
              nullptr);
    EXPECT_FALSE(town->getGuildLabel()->isVisible()) << "the placeholder guild is no guild";
    EXPECT_FALSE(town->getTicketButton()->isVisible()) << "no ticket days";
    town->checkRedDot1(1);
    EXPECT_TRUE(town->getMailButton()->getIsNotify());
    dm->setIsPost(false);
    town->checkRedDot1(1);
    EXPECT_FALSE(town->getMailButton()->getIsNotify());
    town->leaveScene();
    step(2);
    ASSERT_NE(townAfter([&] { dm->setGuildName("Thornguard"); }), nullptr);
    EXPECT_TRUE(town->getGuildLabel()->isVisible());
    EXPECT_EQ(town->getGuildLabel()->getString(), "Thornguard");
}

TEST_F(TownTopBarTest, OneChatWindowStaysOnTheStack) {
    ASSERT_NE(townAfter([] {}), nullptr);
    C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
    const int resting = popups->getPopupNowCount();
    EXPECT_LE(resting, 1) << "the hub's hidden window serves the town too";
    town->onChatButton();
    Custom_Pop* chat = town->getChatPopup();
    ASSERT_NE(chat, nullptr);
    EXPECT_EQ(popups->getChattingPopup(), chat);
    EXPECT_TRUE(chat->isVisible());
    EXPECT_EQ(chat->getParent(), town) << "shown over the town, not the hub below";
    EXPECT_EQ(popups->getPopupNowCount(), 1);
}

TEST_F(TownTopBarTest, GuideCountEightPointsAtTheClosedMenusButton) {
    ASSERT_NE(townAfter([&] {
                  save->setIntegerForKey("quest_tutorial_achieve_num", 0, false);
                  dm->setQuest_Tutorial_AchieveNum(8);
              }),
              nullptr);
    ASSERT_FALSE(town->getQuestSlot()->isAchieve());
    ASSERT_EQ(dm->getQuest_Tutorial_AchieveNum(), 8);
    town->setClick1Position(eng::Vec2(1, 1));
    town->placeTutorialPointers();
    const eng::Size c = field()->getControlLayer()->getContentSize();
    ASSERT_TRUE(town->getPointer(0)->isVisible());
    EXPECT_EQ(town->getPointer(0)->getPosition(), eng::Vec2(c.width - 20, c.height - 40));
    EXPECT_FALSE(town->getPointer(1)->isVisible());
    town->quickMenu().open();
    town->placeTutorialPointers();
    EXPECT_EQ(town->getPointer(0)->getPosition(), eng::Vec2(c.width - 180, c.height - 130)) << "into the open menu";
}

TEST_F(TownTopBarTest, ANewQuickBarRedrawsTheProfileForTheArcher) {
    ASSERT_NE(townAfter([] {}), nullptr);
    intro();
    EXPECT_EQ(town->getProfileFrame()->getFrameName(), "character_profile_lobby.png");
    dm->setCharacterType(1, false);
    dm->setSkillChange(true);
    step(1);
    EXPECT_EQ(town->getProfileFrame()->getFrameName(), "character_archer_profile_lobby.png");
    EXPECT_EQ(field()->getSkillIconFormat(), "04_character_archer_skill_%02d.png");
}

class TownRewardsTest : public TownTest {};

TEST_F(TownRewardsTest, EveryTwentiethStageFreesItsPrincessOnce) {
    standIn({C_POPUP_MGR::POPUP_PRINCESS_GET, C_POPUP_MGR::POPUP_CLEAR_RESULT});
    ASSERT_NE(pushTown(), nullptr);
    intro();
    advance(1.0);  // past the delayed tutorial and attendance steps
    settle();      // and their answers, which a loaded machine hands over later
    step(1);
    C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
    const int base = popups->getPopupNowCount();
    dm->setIsAutoRestart_Kingdom(false, false);
    dm->setSelectStageNum(40);
    dm->setIsPrincessGet(true, 1);
    town->checkPrincessGetText();
    EXPECT_EQ(popups->getPopupNowCount(), base) << "freed before: no princess box";
    advance(3.1);
    ASSERT_EQ(popups->getPopupNowCount(), base + 1);
    EXPECT_EQ(popups->getLastPopup()->getPopIndex(), C_POPUP_MGR::POPUP_CLEAR_RESULT);
}

TEST_F(TownRewardsTest, AFirstPrincessOpensHerBox) {
    standIn(C_POPUP_MGR::POPUP_PRINCESS_GET);
    ASSERT_NE(pushTown(), nullptr);
    dm->setSelectStageNum(20);
    dm->setIsPrincessGet(false, 0);
    town->checkPrincessGetText();
    EXPECT_TRUE(dm->getIsPrincessGet(0));
    EXPECT_EQ(dm->getPrincessGetNow(), 0);
    EXPECT_EQ(C_POPUP_MGR::getInstance()->getLastPopup()->getPopIndex(), C_POPUP_MGR::POPUP_PRINCESS_GET);
}

TEST_F(TownRewardsTest, TheRewardShowDoublesTheGatheredGoldAndGivesADiamond) {
    ASSERT_NE(pushTown(), nullptr);
    intro();
    dm->initInGameGold();
    dm->addInGameGold(120);
    const double dia = dm->getDia();
    town->getStageReward();
    advance(3.0);
    EXPECT_DOUBLE_EQ(dm->getInGameGold(), 240);
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + 1);
}

TEST_F(TownRewardsTest, TheCardBoxOffersThreeCards) {
    ASSERT_NE(pushTown(), nullptr);
    intro();
    town->setCardSelectPopup();
    eng::Node* box = town->getChildByName("card_popup");
    ASSERT_NE(box, nullptr);
    int cards = 0;
    for (int tag = LOBBY_SCENE::TAG_CARD_FIRST; tag <= LOBBY_SCENE::TAG_CARD_LAST; ++tag)
        cards += box->getChildByTag(tag) != nullptr;
    EXPECT_EQ(cards, 3);
}

// Whichever card is picked, the box closes and the town runs on as it was: no card is dealt.
TEST_F(TownRewardsTest, EachCardClosesTheBoxAndResumesTheTownEmptyHanded) {
    ASSERT_NE(pushTown(), nullptr);
    intro();
    eng::Scheduler* clock = eng::Director::getInstance()->getScheduler();
    for (int tag = LOBBY_SCENE::TAG_CARD_FIRST; tag <= LOBBY_SCENE::TAG_CARD_LAST; ++tag) {
        SCOPED_TRACE(tag);
        const double gold = dm->getGold(), dia = dm->getDia(), inGame = dm->getInGameGold();
        town->setCardSelectPopup();
        eng::Node* box = town->getChildByName("card_popup");
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(clock->isTargetPaused(town));
        auto* card = dynamic_cast<eng::ui::Widget*>(box->getChildByTag(tag));
        ASSERT_NE(card, nullptr);
        card->releaseUpEvent();
        step(1);
        EXPECT_EQ(town->getChildByName("card_popup"), nullptr);
        EXPECT_FALSE(clock->isTargetPaused(town));
        EXPECT_DOUBLE_EQ(dm->getGold(), gold);
        EXPECT_DOUBLE_EQ(dm->getDia(), dia);
        EXPECT_DOUBLE_EQ(dm->getInGameGold(), inGame);
    }
}

TEST_F(TownRewardsTest, AutoSellWithNothingMarkedStillClearsTheBattlesItems) {
    ASSERT_NE(pushTown(), nullptr);
    dm->setIsItemAutoSell(true, false);
    const double gold = dm->getGold();
    town->autoSell();
    EXPECT_DOUBLE_EQ(dm->getGold(), gold);
    EXPECT_EQ(town->getChildByName("simple_popup"), nullptr) << "no price, no toast";
    EXPECT_EQ(C_ITEM_MGR::init()->getInGameItemCountMax(), 0);
}

TEST_F(TownRewardsTest, TheFogSwaysFiftyUnitsAndBackEveryNineAndAHalfSeconds) {
    ASSERT_NE(pushTown(), nullptr);
    eng::Layer* fog = field()->getFogLayer();
    const float x0 = fog->getPositionX();
    field()->setFogAnimation2();
    advance(5.6);
    EXPECT_NEAR(fog->getPositionX(), x0 + 50, 0.5f);
    advance(3.95);
    EXPECT_NEAR(fog->getPositionX(), x0, 0.5f) << "back, and the next cycle starts";
    advance(0.5 + 2.5);
    EXPECT_GT(fog->getPositionX(), x0 + 10);
    // The farthest picture crosses once and goes; the field forgets it.
    ASSERT_NE(field()->getFarthest(0), nullptr);
    field()->setFogAnimation1();
    EXPECT_EQ(field()->getFarthest(1)->getOpacity(), 0);
    advance(65);
    EXPECT_EQ(field()->getFarthest(0), nullptr);
}

}  // namespace
}  // namespace scenes_test

namespace scenes_test {
namespace {

// A townsperson brought down: its coins and experience, the hero's life drain, the HP bar empty
// and hidden; the bar follows the HP while it stands.
TEST_F(TownTest, AFallenTownspersonPaysItsDropsAndFeedsTheHerosDrain) {
    ASSERT_NE(pushTown(), nullptr);
    intro();
    C_UNIT* h = hero();
    ASSERT_NE(h, nullptr);
    auto* npc = dynamic_cast<C_NPC_UNIT*>(field()->getNpc(9));
    ASSERT_NE(npc, nullptr);
    h->setVempirePer(10);
    h->setPoisonHit(h->getMaxHp() * 0.5);
    const double hp = h->getHp();
    ASSERT_LT(hp, h->getMaxHp() * 0.9);
    dm->initInGameExp();
    const size_t goods = C_GOODS_MGR::getInstance()->getGoods().size();
    npc->setTouchHit(npc->getMaxHp() * 0.25);
    EXPECT_NEAR(npc->getHpBar()->getPercentage(), 75, 0.01);
    npc->setTouchHit(npc->getMaxHp());
    EXPECT_TRUE(npc->isDie());
    EXPECT_FALSE(npc->getHpBar()->isVisible());
    EXPECT_NEAR(h->getHp(), hp + h->getMaxHp() * 0.1, 1) << "a tenth of the hero's life back";
    EXPECT_GT(C_GOODS_MGR::getInstance()->getGoods().size(), goods) << "its coins";
    EXPECT_GT(dm->getInGameExp(), 0);
}

}  // namespace
}  // namespace scenes_test

namespace scenes_test {
namespace {

// Townsfolk that fight as the table may make them: a summoner, a bomber, a ranged shooter.
class FightingNpc : public C_NPC_UNIT {
public:
    void makeSummoner(int monster, float every) {
        m_isSummoner = true;
        m_nSummonMonster = monster;
        m_fSummonInterval = m_fSummonTime = every;
    }
    void makeBomber() { m_isBomber = true; }
    void makeRanged() { m_isRanged = true; }
    void fillPurse(double gold) { m_dGoldValue = gold; }
};

TEST_F(TownTest, FightingTownsfolkSummonBlowUpAndShoot) {
    ASSERT_NE(pushTown(), nullptr);
    intro();
    C_UNITMGR* units = C_UNITMGR::getInstance();
    eng::Node* layer = field()->getCharacterLayer();
    auto make = [&](float x) {
        auto* n = new FightingNpc();
        n->setUnit(layer, eng::Vec2(x, 120), eng::Vec2(x, 120), 9, 1, 0, 100, 0, eng::Rect(0, 0, 40, 60), 1, 1, false, 0, 0);
        units->pushLobbyUnit(n);
        return n;
    };
    FightingNpc* summoner = make(300);
    summoner->makeSummoner(1, 1.0f);
    summoner->setTargetUnit(hero());
    const int before = units->getMonCount();
    step(80);
    EXPECT_GE(units->getMonCount(), before + 1) << "a stage monster called";
    for (C_UNIT* m : units->getUnitList()) {
        if (!m || m->getUnitType() != 70 || !m->getSprite()) continue;
        EXPECT_NEAR(m->getSprite()->getPositionX(), 300 + 60, 10) << "a step ahead of the summoner";
    }

    FightingNpc* bomber = make(500);
    bomber->makeBomber();
    EXPECT_TRUE(bomber->setAttack(hero()));
    EXPECT_TRUE(bomber->isDie()) << "a bomber goes with its blast";

    FightingNpc* shooter = make(700);
    shooter->makeRanged();
    const size_t shots = C_BULLETMGR::init()->getBullets().size();
    ASSERT_TRUE(shooter->setAttack(hero()));
    step(60);
    EXPECT_GT(C_BULLETMGR::init()->getBullets().size(), shots) << "a ranged NPC shoots instead of striking";

    // A purse past the integers' range (a table's gold cell) pays each coin the largest whole
    // number, never a cast past the range (the sanitizer build stops on one).
    FightingNpc* rich = make(900);
    rich->fillPurse(1e300);
    C_GOODS_MGR* goods = C_GOODS_MGR::init();
    goods->deleteAll();
    ASSERT_TRUE(rich->setDie());
    int coins = 0;
    for (C_GOODS* g : goods->getGoods())
        if (g && g->className() == "C_GOODS_01") {
            ++coins;
            EXPECT_EQ(g->getValue(), INT_MAX);
        }
    EXPECT_GE(coins, 1);
}

}  // namespace
}  // namespace scenes_test

namespace scenes_test {
namespace {

// The hub's town mode: its slots follow a new quick bar as the town's do.
TEST_F(TownSlotsTest, TheHubsTownModeSlotsFollowANewQuickBar) {
    dm->setCharacterType(0, false);
    quickBar({0});
    ASSERT_NE(runLobby(), nullptr);
    lobby->buildTownField();
    C_TOWN_FIELD* hubField = lobby->getTownField();
    ASSERT_NE(hubField, nullptr);
    hubField->gameStart();
    step(2);
    EXPECT_EQ(hubField->getSkillCount(), 1);
    quickBar({0, 2, 5});
    dm->setSkillChange(true);
    step(2);
    EXPECT_FALSE(dm->getSkillChange());
    EXPECT_EQ(hubField->getSkillCount(), 3);
    EXPECT_EQ(hubField->getSkillId(2), 5);
}

}  // namespace
}  // namespace scenes_test

namespace scenes_test {
namespace {

// The road after a town battle, the same in the town scene and in the hub's town mode.
class TownRoadTest : public TownTest {
protected:
    // The host's field with its battle started on map 0 at `stage` and nothing on the field
    // yet, so the clear test passes at once.
    C_TOWN_FIELD* clearAt(C_TOWN_FIELD* f, int stage) {
        if (!f) return nullptr;
        settle();  // the start-up's answers first: none of them lands over the result boxes
        step(1);
        if (!f->isStarted()) f->gameStart();
        EXPECT_EQ(f->startBattle(0, stage), "");
        dm->initInGameGold();
        dm->addInGameGold(120);
        f->checkClear(0);
        return f;
    }
    C_TOWN_FIELD* hubField() {
        if (!runLobby()) return nullptr;
        dm->setIsTutorialPop(true, 1);
        lobby->buildTownField();
        return lobby->getTownField();
    }
    // The hub's town mode's field, or the walkable town's pushed over the hub and past its intro.
    C_TOWN_FIELD* fieldIn(bool hub) {
        if (hub) return hubField();
        if (!pushTown()) return nullptr;
        intro();
        return field();
    }
    Custom_Pop* top() const { return C_POPUP_MGR::getInstance()->getLastPopup(); }
    bool shows(int value) const { return top() && top()->getPopIndex() == value; }
    // Map 0's stage 1 on `f`: a room-1 monster's blows take the hero's last HP, and this returns
    // once its Die has run out into Dead (1 s of the fall's half-speed time).
    void fellHero(C_TOWN_FIELD* f) {
        settle();
        f->gameStart();
        ASSERT_EQ(f->startBattle(0, 1), "");
        C_UNITMGR* units = C_UNITMGR::getInstance();
        for (int i = 0; i < 300 && !units->getMon(); ++i) step(1);
        C_UNIT* monster = units->getMon();
        ASSERT_NE(monster, nullptr) << "room 1's first group";
        C_UNIT* h = f->getHero();
        ASSERT_NE(h, nullptr);
        ASSERT_EQ(units->getHero(), h) << "the town's hero fights the battle";
        for (int blow = 0; blow < 50 && !h->isDie(); ++blow) h->setHit(h->getMaxHp() * 10, monster, 0);
        ASSERT_TRUE(h->isDie()) << "a blow landed";
        EXPECT_LE(h->getHp(), 0);
        // The hand-over to a fresh hub frees the hero: it is watched through a handle.
        const C_UNIT_HANDLE fallen(h);
        for (int i = 0; i < 600 && fallen && !fallen->isDead(); ++i) step(1);
        ASSERT_TRUE(fallen && fallen->isDead()) << "Die ran out into Dead";
    }
};

// A battle pushed over either town names its own layers for the drops, the units and the shakes;
// the refresh after it hands the street's back: the front layer its drops lie on, the character
// layer, the parallax node and the world layer its blows shake.
TEST_F(TownRoadTest, TheRefreshAfterABattleOverTheTownHandsTheStreetItsLayersBack) {
    for (const bool hub : {false, true}) {
        SCOPED_TRACE(hub ? "the hub's town mode" : "LOBBY_SCENE");
        C_TOWN_FIELD* f = fieldIn(hub);
        ASSERT_NE(f, nullptr);
        eng::Layer* battle = eng::Layer::create();
        dm->setInGameBgLayer(battle);
        dm->setInGameCharacterLayer(battle);
        dm->setInGameParallaxNode(battle);
        C_SKILLMGR::init()->setShakeLayer(battle);
        C_MON_SKILLMGR::init()->setShakeLayer(battle);
        dm->restoreHubLayers();
        EXPECT_EQ(dm->getInGameBgLayer(), f->getFrontLayer());
        EXPECT_EQ(dm->getInGameCharacterLayer(), f->getCharacterLayer());
        EXPECT_EQ(dm->getInGameParallaxNode(), f->getParallaxNode());
        EXPECT_EQ(C_SKILLMGR::getInstance()->getShakeLayer(), f->getWorldLayer());
        EXPECT_EQ(C_MON_SKILLMGR::getInstance()->getShakeLayer(), f->getWorldLayer());
        if (!hub) {
            town->leaveScene();
            step(2);
        }
    }
}

TEST_F(TownRoadTest, AClearWaitsForThePrincessCheckBeforeItsBox) {
    standIn({C_POPUP_MGR::POPUP_CLEAR_RESULT, C_POPUP_MGR::POPUP_PRINCESS_GET});
    dm->setIsAutoRestart_Kingdom(false, false);
    dm->setIsPrincessGet(true, 1);
    for (const bool hub : {false, true}) {
        C_TOWN_FIELD* f = fieldIn(hub);
        ASSERT_NE(f, nullptr);
        const double dia = dm->getDia();
        ASSERT_NE(clearAt(f, 40), nullptr) << hub;
        // 1.5 s to the clear sequence, then 3 s for a princess already freed; no reward show.
        advance(4.3);
        EXPECT_DOUBLE_EQ(dm->getInGameGold(), 120) << hub << ": the gathered gold is not doubled";
        EXPECT_DOUBLE_EQ(dm->getDia(), dia) << hub;
        EXPECT_FALSE(shows(C_POPUP_MGR::POPUP_CLEAR_RESULT)) << hub;
        advance(0.4);
        EXPECT_TRUE(shows(C_POPUP_MGR::POPUP_CLEAR_RESULT)) << hub;
        EXPECT_GE(saveFile()["stage_00_clear_star_039"].asInt(), 1) << hub << ": recorded";
        C_POPUP_MGR::getInstance()->deleteAll();
        if (!hub) {
            town->leaveScene();
            step(2);
        }
    }
}

// Her box answers 2000 + her number: the first princess's 2000 is the exit box's tag, which would
// end the game; her box is answered apart and the clear goes on.
TEST_F(TownRoadTest, APrincesssAnswerClosesHerBoxAndGoesOnToTheClearBox) {
    standIn({C_POPUP_MGR::POPUP_CLEAR_RESULT, C_POPUP_MGR::POPUP_PRINCESS_GET});
    dm->setIsAutoRestart_Kingdom(false, false);
    dm->setIsPrincessGet(false, 0);
    ASSERT_NE(clearAt(hubField(), 20), nullptr);
    advance(1.6);  // the clear sequence 1.5 s after the clear
    ASSERT_TRUE(shows(C_POPUP_MGR::POPUP_PRINCESS_GET));
    EXPECT_TRUE(dm->getIsPrincessGet(0));
    Custom_Pop* princess = top();
    princess->setTagNum(2000);
    princess->onCallBackFunc();
    step(1);
    EXPECT_FALSE(eng::Director::getInstance()->isEnded()) << "no exit";
    EXPECT_FALSE(shows(C_POPUP_MGR::POPUP_PRINCESS_GET));
    advance(0.6);
    EXPECT_TRUE(shows(C_POPUP_MGR::POPUP_CLEAR_RESULT));
}

TEST_F(TownRoadTest, TheHubsTownModeFailsIntoItsBoxOrRestartsAsAFreshHub) {
    struct Case {
        bool autoRestart;
        double energy;
        const char* box;  // null: a fresh hub
        bool realFall;    // a monster's blows fell the hero, else the failure step is called
    };
    for (const Case c : {Case{false, 50, "failed_popup", false}, Case{true, 9, "energy_popup", false},
                         Case{true, 10, nullptr, false}, Case{false, 50, "failed_popup", true},
                         Case{true, 10, nullptr, true}}) {
        SCOPED_TRACE(std::string(c.box ? c.box : "fresh hub") + (c.realFall ? " after a fall" : ""));
        C_TOWN_FIELD* f = hubField();
        ASSERT_NE(f, nullptr);
        dm->setIsAutoRestart_Kingdom(c.autoRestart, false);
        dm->addPowerRoll(c.energy - dm->getPowerRoll());
        if (c.realFall) {
            ASSERT_NO_FATAL_FAILURE(fellHero(f));
            EXPECT_EQ(lobby->getChildByName("failed_popup"), nullptr) << "not before the failure test's wait";
            // The failure test's tick, its 1-s wait, then the box's own second.
            for (int i = 0; i < 600 && !lobby->getChildByName("failed_popup") &&
                            !eng::Director::getInstance()->isTransitionRunning();
                 ++i)
                step(1);
            EXPECT_FLOAT_EQ(eng::Director::getInstance()->getScheduler()->getTimeScale(), 1.0f)
                << "the fall's slow motion ended";
        } else {
            lobby->setFailedPop();
            advance(1.1);
        }
        if (c.box) {
            eng::Node* box = lobby->getChildByName(c.box);
            ASSERT_NE(box, nullptr) << c.box;
            EXPECT_NE(box->getChildByTag(3), nullptr) << c.box << ": retry";
            EXPECT_NE(box->getChildByTag(4), nullptr) << c.box << ": home";
            lobby->gameOver(nullptr);  // as leaving the hub does, before the next one is built
        } else {
            EXPECT_TRUE(eng::Director::getInstance()->isTransitionRunning()) << "a fresh hub fades in";
            EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 10) << "a failure's restart takes nothing";
            advance(1.5);
            EXPECT_EQ(runningLayerName(), "LOBBY_SCENE_01");
            EXPECT_NE(runningLayer(), lobby);
            EXPECT_EQ(C_UNITMGR::getInstance()->getHero(), nullptr) << "nothing of the old battle stays registered";
        }
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

// The box for too little energy waits on an ended battle as the clear and failure boxes do: its
// home leaves the walkable town for the hub under it and makes the hub's town mode a fresh hub,
// spending nothing. Home from a box the battle does not wait on only closes that box.
class TownEndBoxTest : public TownRoadTest {
protected:
    void homeOnTheBoxForTooLittleEnergy(bool hub) {
        standIn(C_POPUP_MGR::POPUP_SHOP);
        C_TOWN_FIELD* f = fieldIn(hub);
        ASSERT_NE(f, nullptr);
        eng::Layer* host = hub ? static_cast<eng::Layer*>(lobby) : static_cast<eng::Layer*>(town);
        settle();
        if (!f->isStarted()) f->gameStart();
        ASSERT_EQ(f->startBattle(0, 1), "");
        Custom_Pop* other = openPopupOn(C_POPUP_MGR::POPUP_SHOP, host);
        ASSERT_NE(other, nullptr);
        dm->setNowPosition(3);
        other->setTagNum(4);
        if (hub) lobby->popCallback_Ok(other);
        else town->popCallback_Ok(other);
        step(2);
        EXPECT_FALSE(shows(C_POPUP_MGR::POPUP_SHOP)) << "another box's home closes it";
        EXPECT_EQ(dm->getNowPosition(), 0);
        EXPECT_EQ(runningLayer(), host) << "and the town stays";
        EXPECT_TRUE(f->isBattleRunning());

        dm->setIsAutoRestart_Kingdom(true, false);
        dm->addPowerRoll(9 - dm->getPowerRoll());
        if (hub) lobby->setFailedPop2();
        else town->setFailedPop2();
        eng::Node* box = host->getChildByName("energy_popup");
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->getChildByTag(4), nullptr);
        // The charge clock stamped now, so the fresh hub's start has no earned energy to add.
        dm->setPowerChargeTime(static_cast<unsigned>(dm->getServerTime()));
        dm->setIsPowerCharge(false);
        tapNode(box->getChildByTag(4));
        step(2);
        EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 9) << "leaving takes no energy";
        if (!hub) {
            EXPECT_EQ(runningLayer(), lobby) << "back on the hub under the town";
        } else {
            EXPECT_TRUE(eng::Director::getInstance()->isTransitionRunning()) << "a fresh hub fades in";
            advance(1.5);
            EXPECT_EQ(runningLayerName(), "LOBBY_SCENE_01");
            EXPECT_NE(runningLayer(), lobby);
        }
        EXPECT_EQ(C_UNITMGR::getInstance()->getHero(), nullptr) << "nothing of the battle stays registered";
    }
};

TEST_F(TownEndBoxTest, HomeOnTheWalkableTownsBoxForTooLittleEnergyGoesBackToTheHubUnderIt) {
    homeOnTheBoxForTooLittleEnergy(false);
}

TEST_F(TownEndBoxTest, HomeOnTheHubTownModesBoxForTooLittleEnergyBuildsAFreshHub) {
    homeOnTheBoxForTooLittleEnergy(true);
}

// The town's camera and hero, looked at frame by frame in both towns.
class TownCameraTest : public TownRoadTest {
protected:
    // The field of `hub` past its start's shakes (the stick takes touches by then).
    C_TOWN_FIELD* settledField(bool hub) {
        C_TOWN_FIELD* f = fieldIn(hub);
        if (!f) return nullptr;
        settle();
        if (!f->isStarted()) f->gameStart();
        advance(2);
        return f;
    }
    // The same with map 0's stage 1 started, at the first start's game speed (which the fallen
    // monsters' slow motion goes back to).
    C_TOWN_FIELD* battleIn(bool hub) {
        save->setDoubleForKey("game_speed", 1.0, false);
        C_TOWN_FIELD* f = settledField(hub);
        if (f) {
            EXPECT_EQ(f->startBattle(0, 1), "");
        }
        return f;
    }
    static void fellTheFoes() {
        for (C_UNIT* u : C_UNITMGR::getInstance()->getUnitList())
            if (u && u->getUnitType() == 70 && !u->isDie()) u->setDie();
    }
    // The battle's hero, which takes knock-backs.
    static C_PLAYER_HERO* heroOf(C_TOWN_FIELD* f) { return dynamic_cast<C_PLAYER_HERO*>(f->getHero()); }
    // The battle torn down, the boxes closed and the walkable town left for the hub.
    void leave(C_TOWN_FIELD* f, bool hub) {
        f->gameOver();
        C_POPUP_MGR::getInstance()->deleteAll();
        if (hub) return;
        town->leaveScene();
        step(2);
    }
    // `body` run on the walkable town's field, then on the hub's town mode's, each settled (and
    // with its battle started when `battle`) and left after.
    void inBothTowns(bool battle, const std::function<void(bool hub, C_TOWN_FIELD* f)>& body) {
        for (const bool hub : {false, true}) {
            SCOPED_TRACE(hub ? "the hub's town mode" : "LOBBY_SCENE");
            C_TOWN_FIELD* f = battle ? battleIn(hub) : settledField(hub);
            ASSERT_NE(f, nullptr);
            ASSERT_NE(f->getHero(), nullptr);
            body(hub, f);
            if (HasFatalFailure()) return;
            leave(f, hub);
        }
    }
    // What one frame after another shows of the camera and the hero: the hero's box on the
    // window where the camera puts it (a blow's shake jolts the whole world a point or two about
    // that, as it should), the camera inside the street's ends and within 24 points of the frame
    // before, in rooms 2 to 4 the hero not back over the gate it came through, and in a battle
    // neither the hero over the closed gate ahead (its room's own, the next once that opens, the
    // last room's end) nor the camera past the window that shows the hero there with its box the
    // battle's margin inside, unless a start set them down beyond and they come back nearer every
    // frame.
    struct Watch {
        int off = 0, shownPast = 0, jumps = 0, overGate = 0, pastClosedGate = 0, pastStretch = 0;
        std::string firstOff, firstPastClosedGate, firstPastStretch;
        // The closed gates the hero stood on, by the count of rooms opened then (4: the last room's end).
        std::set<int> gatesMet;
        float camera = 0, overAhead = 0, cameraOver = 0;
        bool first = true;
        void look(C_TOWN_FIELD* f) {
            C_UNIT* h = f->getHero();
            const float L = f->getCharacterLayer()->getPositionX(), x = h->getSprite()->getPositionX();
            const eng::Rect box = h->getSprite()->getBoundingBox();
            const std::string at = "room " + std::to_string(f->getRoomsEntered()) + ", " +
                                   std::to_string(f->getRoomsOpened() - 1) + " gates open, hero x " + std::to_string(x) +
                                   ", camera " + std::to_string(L);
            if ((box.getMinX() + L < -0.01f || box.getMaxX() + L > f->winSize().width + 0.01f) && !off++)
                firstOff = "box from " + std::to_string(box.getMinX() + L) + ", " + at;
            // The street ends, in a battle, where the last room does.
            const bool battle = f->isBattleRunning();
            const float halfBox = box.getMaxX() - x, W = f->winSize().width;
            // At a battle's gates, its own limits, the window shows the margin past the box.
            const float margin = battle ? C_TOWN_CAMERA::kWindowMargin : 0;
            const float streetEnd =
                battle ? C_TOWN_FIELD::gateX(C_LOBBY_TOWN_RULES::kBattleRooms) + halfBox + margin : C_LOBBY_TOWN_RULES::kTownWidth;
            shownPast += L > 0.01f || L < W - streetEnd - 0.01f;
            jumps += !first && std::abs(L - camera) > 24.01f;
            overGate += f->getRoomsEntered() >= 2 && x < C_TOWN_FIELD::gateX(f->getRoomsEntered() - 1) - 0.01f;
            // The closed gate ahead and the camera's stop that shows the hero's box on it (the
            // street's start, where the window is wider than the stretch).
            const float ahead = C_TOWN_FIELD::gateX(std::min(f->getRoomsOpened(), C_LOBBY_TOWN_RULES::kBattleRooms));
            const float over = battle ? x - ahead : 0;
            if (over > 0.01f && !first && over >= overAhead && !pastClosedGate++) firstPastClosedGate = at;
            if (battle && std::abs(over) <= 0.5f) gatesMet.insert(f->getRoomsOpened());
            overAhead = over;
            const float stop = std::min(W - (ahead + halfBox + margin), 0.0f);
            const float past = battle ? stop - L : 0;
            if (past > 0.01f && !first && past >= cameraOver && !pastStretch++) firstPastStretch = at;
            cameraOver = past;
            camera = L;
            first = false;
        }
        // One frame of the battle, its foes falling as they come (unless `felling` is off), looked at.
        void frame(TownCameraTest& t, C_TOWN_FIELD* f, bool felling = true) {
            if (felling) fellTheFoes();
            t.step(1);
            look(f);
        }
        void expectNothingWrong() const {
            EXPECT_EQ(off, 0) << "frames with the hero's box off the window, the first: " << firstOff;
            EXPECT_EQ(shownPast, 0) << "frames showing past the street's ends";
            EXPECT_EQ(jumps, 0) << "frames the camera jumped";
            EXPECT_EQ(overGate, 0) << "frames with the hero back over the gate it came through";
            EXPECT_EQ(pastClosedGate, 0) << "frames with the hero over the closed gate ahead, the first: " << firstPastClosedGate;
            EXPECT_EQ(pastStretch, 0) << "frames with the camera past the hero's stop at the closed gate, the first: "
                                      << firstPastStretch;
        }
    };
};

// Knocked back again and again while the gates' pans run (the first room falls with the hero on
// its gate, far past the pan's threshold, and a step passes it at once; a knock-back stops every
// action of the camera's layers, the pans' too), in both towns: the hero stops on the gate it
// came through, its box stays on the window, and the camera stays inside the street's ends, never
// more than 24 points from where it stood a frame before.
TEST_F(TownCameraTest, KnockBacksWhileTheGatesPansRunStopOnTheGateWithTheHeroOnTheWindow) {
    inBothTowns(true, [&](bool, C_TOWN_FIELD* f) {
        C_PLAYER_HERO* h = heroOf(f);
        ASSERT_NE(h, nullptr);
        h->getSprite()->setPositionX(C_TOWN_FIELD::gateX(1));
        f->camera().place(f->camera().minX());
        for (int i = 0; i < 60 * 20 && f->getRoomsOpened() < 2; ++i) {
            fellTheFoes();
            step(1);
        }
        ASSERT_EQ(f->getRoomsOpened(), 2) << "the first gate open";
        h->getSprite()->setPositionX(C_TOWN_FIELD::gateX(1) + 1);
        for (int i = 0; i < 6 && f->getRoomsEntered() < 2; ++i) step(1);
        ASSERT_EQ(f->getRoomsEntered(), 2) << "through the first gate";
        Watch watch;
        watch.look(f);
        for (int i = 0; i < 150; ++i) {
            if (i % 6 == 0) {
                h->getSkeleton()->setScaleX(std::abs(h->getSkeleton()->getScaleX()));  // facing on: knocked back
                h->setKnockBack(0, 30);
            }
            watch.frame(*this, f);
        }
        watch.expectNothingWrong();
        EXPECT_NEAR(h->getSprite()->getPositionX(), C_TOWN_FIELD::gateX(1), 0.5f) << "knocked back onto the gate";
    });
}

// A battle started with the hero at the street's end, past the first room's gate, in both towns:
// the stick held right, the hero comes back onto the gate and the camera to where it shows it
// there, nearer every frame, the box on the window and the camera never jumping.
TEST_F(TownCameraTest, ABattleStartedPastTheFirstGateBringsTheHeroBackOntoIt) {
    inBothTowns(false, [&](bool, C_TOWN_FIELD* f) {
        C_UNIT* h = f->getHero();
        const float W = f->winSize().width;
        h->getSprite()->setPositionX(C_LOBBY_TOWN_RULES::kTownWidth - 20);
        f->camera().place(std::min(0.0f, W - C_LOBBY_TOWN_RULES::kTownWidth));
        const eng::Vec2 centre = f->getJoystick()->getPosition();
        eng::InputInjector::down(1, centre);
        eng::InputInjector::move(1, centre + eng::Vec2(30, 0));
        step(2);
        ASSERT_EQ(f->startBattle(0, 1), "");
        Watch watch;
        watch.look(f);
        for (int i = 0; i < 120; ++i) watch.frame(*this, f, false);
        eng::InputInjector::up(1, centre);
        watch.expectNothingWrong();
        EXPECT_FLOAT_EQ(h->getSprite()->getPositionX(), C_TOWN_FIELD::gateX(1)) << "on the first gate";
        EXPECT_EQ(f->getRoomsEntered(), 1);
        EXPECT_FLOAT_EQ(f->getCharacterLayer()->getPositionX(), f->camera().minX()) << "the walk's stop at the gate";
    });
}

// A seeded random road of the stick and the buttons through a stage's rooms, in both towns:
// every 8 frames the stick goes left, right (most often) or lets go, and now and then a dash, a
// jump, a blow (which steps while the stick is held) or a knock-back comes; each room's foes fall
// as they come once the road has stood on the room's closed gate (they stand till then). Every
// frame the watch finds nothing wrong, and the road stands on each closed gate and on the last
// room's end (and goes on 2 s more).
TEST_F(TownCameraTest, ARandomRoadOfTheStickKeepsTheHeroAndTheCameraInBounds) {
    // Whatever the rolls, a room's foes stand till the road has stood on its closed gate, and the
    // hero outlasts them: the road's blows (and any shot) neither wear down their HP nor kill
    // them outright, and their own blows cost a point (map 0's stage 1 summons them at the level
    // of its row's column 13). A room cleared before the road stood on its gate would open the
    // gate early, and the last room's clear stops the stick.
    testing_support::TableOverrides tables;
    const int level = dm->getXmlGameInt("thorn_wick_map_00", 1, 13);
    const struct {
        int column;
        const char* value;
    } sturdy[] = {{2, "1"}, {3, "1"}, {4, "1"}, {11, "1e12"}, {18, "1e6"}};  // attacks, HP, outright-kill defence
    for (const auto& c : sturdy) ASSERT_TRUE(tables.setCell("monster_stat", level, c.column, c.value)) << c.column;
    inBothTowns(true, [&](bool hub, C_TOWN_FIELD* f) {
        C_PLAYER_HERO* h = heroOf(f);
        ASSERT_NE(h, nullptr);
        const eng::Vec2 centre = f->getJoystick()->getPosition();
        std::mt19937 rng(hub ? 11u : 7u);
        eng::InputInjector::down(1, centre);
        Watch watch;
        watch.look(f);
        int frames = 0, afterLastEnd = 0;
        for (; frames < 60 * 150 && f->isBattleRunning() && afterLastEnd < 60 * 2; ++frames) {
            if (frames % 8 == 0) {
                const unsigned stick = rng() % 10;
                eng::InputInjector::move(1, centre + eng::Vec2(stick < 2 ? -30.0f : stick < 9 ? 30.0f : 0.0f, 0));
                switch (rng() % 12) {
                    case 0: f->onDashButton(false); break;
                    case 1: f->onJumpButton(false); break;
                    case 2: f->onAttackButton(false); break;
                    case 3: h->setKnockBack(0, 30); break;
                    default: break;
                }
            }
            // A room's foes stand until the road has stood on its closed gate.
            watch.frame(*this, f, watch.gatesMet.count(f->getRoomsOpened()) > 0);
            afterLastEnd += watch.gatesMet.count(C_LOBBY_TOWN_RULES::kBattleRooms) > 0;
        }
        eng::InputInjector::up(1, centre);
        step(1);
        EXPECT_EQ(f->getRoomIndex(), 4) << "the road reached the last room in " << frames << " frames";
        EXPECT_EQ(watch.gatesMet, (std::set<int>{1, 2, 3, 4})) << "the closed gates the road stood on";
        watch.expectNothingWrong();
    });
}

// A change of hero re-centres the walkable town's camera on the hero; the hub's town mode leaves
// its camera where it stood.
TEST_F(TownCameraTest, OnlyTheWalkableTownReCentresOnAChangeOfHero) {
    inBothTowns(false, [&](bool hub, C_TOWN_FIELD* f) {
        C_UNIT* h = f->getHero();
        const float W = f->winSize().width;
        h->getSprite()->setPositionX(1000);
        h->getSkeleton()->setScaleX(std::abs(h->getSkeleton()->getScaleX()));
        f->camera().place(W / 4 - 1000);  // the hero a quarter into the window
        f->setRecentreTimer(3.0f);
        dm->setIsChangeCharacterType(true);
        advance(1.0);
        const float windowX = h->getSprite()->getPositionX() + f->getCharacterLayer()->getPositionX();
        if (hub) {
            EXPECT_FLOAT_EQ(windowX, W / 4) << "the camera stays";
        } else {
            EXPECT_NEAR(windowX, W / 2, 1) << "re-centred";
        }
    });
}

// The box asking for energy after a battle, in both towns, and the walkable town's pause box:
// their three buttons stand inside the box picture's drawn frame (its edge and trim, 3 points).
TEST_F(TownCameraTest, TheThreeButtonBoxesKeepTheirButtonsInsideTheirFrame) {
    struct Case {
        bool hub, pause;
        const char* name;
    };
    for (const Case c : {Case{false, false, "energy_popup"}, Case{true, false, "energy_popup"}, Case{false, true, "pause_popup"}}) {
        SCOPED_TRACE(std::string(c.hub ? "the hub's town mode, " : "LOBBY_SCENE, ") + c.name);
        C_TOWN_FIELD* f = battleIn(c.hub);
        ASSERT_NE(f, nullptr);
        eng::Layer* host = c.hub ? static_cast<eng::Layer*>(lobby) : static_cast<eng::Layer*>(town);
        if (c.pause) {
            town->setPausePopup();
        } else {
            dm->setIsAutoRestart_Kingdom(true, false);
            dm->addPowerRoll(9 - dm->getPowerRoll());
            if (c.hub) lobby->setFailedPop2();
            else town->setFailedPop2();
        }
        auto* box = dynamic_cast<C_MESSAGE_BOX*>(host->getChildByName(c.name));
        ASSERT_NE(box, nullptr);
        step(1);
        const eng::Rect frame = box->getBackgroundImage()->getWorldBoundingBox();
        int buttons = 0;
        for (eng::Node* child : box->getChildren()) {
            auto* b = dynamic_cast<eng::ui::Button*>(child);
            if (!b) continue;
            ++buttons;
            const eng::Rect r = b->getWorldBoundingBox();
            EXPECT_GE(r.getMinX(), frame.getMinX() + 3) << "button " << b->getTag();
            EXPECT_LE(r.getMaxX(), frame.getMaxX() - 3) << "button " << b->getTag();
            EXPECT_GE(r.getMinY(), frame.getMinY() + 3) << "button " << b->getTag();
        }
        EXPECT_EQ(buttons, 3);
        leave(f, c.hub);
    }
}

TEST_F(TownRoadTest, ABattlesStartSetsTheSkyDrifting) {
    C_TOWN_FIELD* f = hubField();
    ASSERT_NE(f, nullptr);
    f->gameStart();
    eng::Layer* fog = f->getFogLayer();
    const float x0 = fog->getPositionX();
    ASSERT_EQ(f->startBattle(0, 1), "");
    EXPECT_EQ(f->getFarthest(1)->getOpacity(), 0) << "the far pictures start hidden";
    advance(3.0);
    EXPECT_GT(fog->getPositionX(), x0 + 10) << "the fog sways";
    EXPECT_GT(f->getFarthest(0)->getOpacity(), 0) << "the first far picture fades in to cross";
}

}  // namespace
}  // namespace scenes_test

