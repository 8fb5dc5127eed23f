// Every picture a worn piece asks for is drawn art: for both heroes and every level the part
// tables hold, a weapon, helmet, armour, gloves and boots of that level worn through the
// equipment screen dress the screen's figure and the hub's in that look, and the hub's profile,
// the level-up portrait, the town's top bar and the second hub's profile show the helmet's face,
// with nothing on the missing list.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/C_XML_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/MissingAssets.h"
#include "engine/visuals/AssetManifest.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "items/ITEM.h"
#include "scenes/hub/MainScene.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "scenes/town/LOBBY_SCENE.h"
#include "screens/equipment/PopupEquip.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/SceneFixture.h"
#include "tests/support/BuildPaths.h"
#include "ui/C_Button.h"
#include "ui/C_HERO_LOOK.h"
#include "ui/C_POPUP_MGR.h"

namespace scenes_test {
namespace {

class WornPicturesTest : public LobbyFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // The title loads every UI page of the data set before any hub shows.
        const std::string data = testing_support::sourceDir() + "/data/";
        std::set<std::string> pages;
        for (const auto& e : eng::AssetManifest::parse(
                 eng::FileUtils::getInstance()->getStringFromFile(data + "assets/manifest.txt")))
            if (e.page.rfind("ui/plist/", 0) == 0) pages.insert(e.page);
        for (const std::string& page : pages)
            ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(page + ".plist")) << page;
        eng::MissingAssets::instance().clear();
        dm->setCharacterType(hero(), false);
    }

    // The hub, once the boxes its start-up opens (the tutorial's, the day's attendance) have come
    // and been closed, so that nothing stands over the screens the test opens.
    void runQuietHub() {
        runLobby();
        advance(4);
        C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
        while (popups->getPopupNowCount() > 1) popups->deletePopup(popups->getPopupList().back());
        step(1);
    }

    int hero() const { return GetParam(); }
    std::string face(int level) const {
        return eng::stringFormat(hero() == 1 ? "archer_%02d.png" : "warrior_%02d.png", level);
    }

    // Every level a piece can have: column 3 of the dressed parts' tables.
    static std::vector<int> levels() {
        C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance();
        C_XML_MGR* xml = C_XML_MGR::getInstance();
        std::set<int> out;
        for (int part = 0; part < C_HERO_LOOK::kParts; ++part) {
            const char* table = ITEM::partTable(part);
            const int rows = xml->rowCount(xml->getXmlGameDataFileName(table));
            for (int row = 1; row <= rows; ++row) out.insert(std::atoi(d->getXmlGameData(table, row, 3)));
        }
        return {out.begin(), out.end()};
    }

    // A weapon, helmet, armour, gloves and boots of `level` (and nothing else in the bag), worn
    // through the equipment screen's auto-equip on the running scene's main layer, as the
    // scene's equipment button opens it; the screen's figure is checked, then the screen closes.
    void wear(int level) {
        C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
        im->loadItemData(hero(), -1);
        for (C_ITEM* old : std::vector<C_ITEM*>(im->getItemArrary())) {
            im->removeItem(old);
            delete old;
        }
        for (int part = 0; part < C_HERO_LOOK::kParts; ++part)
            ASSERT_NE(im->createCraftItem(hero(), static_cast<ITEM::E_ITEM_TYPE>(part), level, 0), nullptr) << level;
        // As a scene's button finds it: the list in memory empty, the bag in the records.
        im->removeAll();
        auto* screen = dynamic_cast<PopupEquip*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_EQUIP));
        ASSERT_NE(screen, nullptr);
        screen->showPopup(dm->getMainSceneLayer());
        step(1);
        ASSERT_EQ(C_POPUP_MGR::getInstance()->getPopupList().back(), screen) << "nothing stands over the screen";
        tapNode(screen->getAutoEquipButton());
        step(2);
        expectDressed(screen->getHero(), level, "the equipment screen's figure");
        tapNode(screen->getExitButton());
        step(2);
    }

    void expectDressed(const eng::SkeletonNode* figure, int level, const std::string& who) const {
        ASSERT_NE(figure, nullptr) << who;
        for (int part = 0; part < C_HERO_LOOK::kParts; ++part)
            for (const char* slot : C_HERO_LOOK::slotsOf(part))
                EXPECT_EQ(figure->getAttachment(slot), eng::stringFormat("%02d/%s", level, slot))
                    << who << " at level " << level;
    }

    // Whether a sprite under `root` shows the frame `name` from a loaded page.
    static bool showsDrawn(const eng::Node* root, const std::string& name) {
        if (!root) return false;
        if (const auto* s = dynamic_cast<const eng::Sprite*>(root))
            if (s->getFrameName() == name && !s->isPlaceholder()) return true;
        for (const eng::Node* c : root->getChildren())
            if (showsDrawn(c, name)) return true;
        return false;
    }
    // Frames until `done` holds, at most `seconds` of game time (the scenes' refreshes run on
    // their timers).
    bool framesUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            step(1);
        }
        return done();
    }
    static eng::Node* runningScene() { return eng::Director::getInstance()->getRunningScene(); }

    // The pictures asked for that no loaded page holds (each stood in by a labelled box).
    static std::vector<std::string> missingFrames() {
        std::vector<std::string> out;
        for (const std::string& a : eng::MissingAssets::instance().list())
            if (a.rfind("frame:", 0) == 0) out.push_back(a);
        return out;
    }
};

TEST_P(WornPicturesTest, TheHubAndTheEquipmentScreenShowEveryLevelWorn) {
    runQuietHub();
    const std::vector<int> all = levels();
    ASSERT_GE(all.size(), 50u);
    for (int level : all) {
        wear(level);
        // The hub takes the change on its next one-second tick.
        EXPECT_TRUE(framesUntil([&] { return showsDrawn(lobby, face(level)); }, 1.1))
            << "the hub's profile at level " << level;
        expectDressed(lobby->getHeroSkeleton(), level, "the hub's figure");
        // The level-up portrait is the warrior's.
        Custom_Pop* levelUp = C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_LEVEL_UP);
        levelUp->showPopup(lobby);
        EXPECT_TRUE(showsDrawn(levelUp, eng::stringFormat("warrior_%02d.png", dm->getEquipItemNum(0, 1)))) << level;
        levelUp->closePopup();
        step(1);
    }
    EXPECT_EQ(missingFrames(), std::vector<std::string>{});
}

TEST_P(WornPicturesTest, TheTownsTopBarShowsEveryLevelWorn) {
    runQuietHub();
    for (int level : levels()) {
        wear(level);
        // The town draws the face as it opens.
        eng::Director::getInstance()->pushScene(LOBBY_SCENE::scene());
        step(1);
        auto* town = dynamic_cast<LOBBY_SCENE*>(runningLayer());
        ASSERT_NE(town, nullptr);
        EXPECT_TRUE(showsDrawn(town, face(level))) << "the town's profile at level " << level;
        town->leaveScene();
        step(2);
    }
    EXPECT_EQ(missingFrames(), std::vector<std::string>{});
}

TEST_P(WornPicturesTest, TheSecondHubsProfileShowsEveryLevelWorn) {
    runQuietHub();
    eng::Director::getInstance()->pushScene(MainScene::createScene());
    step(1);
    ASSERT_NE(dynamic_cast<MainScene*>(runningLayer()), nullptr);
    for (int level : levels()) {
        wear(level);
        // Its head follows the warrior's helmet look, whichever hero is in use.
        const std::string head = eng::stringFormat("character_head_%02d.png", dm->getEquipItemNum(0, 1));
        EXPECT_TRUE(framesUntil([&] { return showsDrawn(runningScene(), head); }, 1.1))
            << "the second hub's profile at level " << level;
    }
    EXPECT_EQ(missingFrames(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(BothHeroes, WornPicturesTest, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& i) { return i.param == 1 ? "Archer" : "Warrior"; });

}  // namespace
}  // namespace scenes_test
