// Each story quest line is captioned for what counts it: a table over the missions screen's
// nineteen lines gives the game's action that moves each one (a stage clear, a skill cast, a
// draw, a sale ...), the title and description its row shows and the goal of its first step.
// The action is done until the goal is met, and the row then offers its claim; the lines'
// last goals stay within what their counters can reach.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "battle/monsters/C_MONSTER_LOOT.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "scenes/battle/TEST_SCENE.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "scenes/raid/RAID_SCENE_TEST.h"
#include "screens/quests/C_Quest_Story_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/StageFixture.h"

namespace scenes_test {
namespace {

constexpr int kShownLines = 19, kLines = 20, kSteps = 40;
// A bulk sale at this level takes every unworn piece.
constexpr int kEveryLevel = 1000;

class StoryQuestLinesTest : public StageFixture {
protected:
    void zeroLines() {
        for (int q = 0; q < kLines; ++q) {
            dm->setQuest_Story_Value_Max(q, 0);
            dm->setQuest_Story_Level(q, 1, false);
        }
    }
    std::set<int> moved() const {
        std::set<int> m;
        for (int q = 0; q < kLines; ++q)
            if (dm->getQuest_Story_Value(q) != 0) m.insert(q);
        return m;
    }
    int goal(int q, int step = 1) { return dm->getXmlGameInt("quest", step + kSteps * q, 3); }
    std::string text(const char* format, int q) { return dm->getTextData(eng::stringFormat(format, q + 1)); }

    // A story stage of the first area won as the player wins it: entered from the hub, its
    // battle started and no enemy left; the result's records are stored 4 s after the clear.
    void winStage(int number) {
        enterStage(1, number);
        startBattle();
        stage->checkClear(1.0f);
        advance(4.1);
        leaveStage();
    }
    // The running stage torn down and popped back to the hub.
    void leaveStage() {
        if (!stage) return;
        stage->gameOver(stage);
        eng::Director::getInstance()->popScene();
        step(1);
        stage = nullptr;
    }
    // The hero of `character` in stage 1-1 with skills 0 and 1 on the quick bar, its buttons in.
    void enterWithSkills(int character) {
        dm->setCharacterType(character, false);
        for (int s : {0, 1}) dm->setSkillSelectBtn(character, s, true, 0);
        enterStage();
        startBattle();
        advance(1.6);
    }
    // One cast from the first skill button, then its cool-down (the stand-in's 2 s) runs out.
    void cast() {
        stage->setHeroSkillAttack(0);
        advance(2.1);
    }
    // The raid lobby's raid pushed over the hub; the raid counts itself as it starts.
    void enterRaid() {
        eng::Director::getInstance()->pushScene(RAID_SCENE_TEST::scene());
        step(1);
    }
    C_ITEM* drop() { return C_ITEM_MGR::init()->createItemKingdom(dm->getCharacterType(), 0, 0, 1, false); }
    C_ITEM* draw() {
        return C_ITEM_MGR::init()->createGachaItem(dm->getCharacterType(), ITEM::E_GACHA_TYPE(0), 1, false, false,
                                                   false);
    }
    // One enhancement attempt after another until one lands (the first level's chance is 100 %).
    void enhanceOnce(C_ITEM* item) {
        dm->addEnhanceRoll(1000, false);
        const int before = item->nEnhance;
        for (int i = 0; i < 50 && item->nEnhance == before; ++i) C_ITEM_MGR::init()->enhanceItem(item);
    }
};

TEST_F(StoryQuestLinesTest, EachLineIsCaptionedForTheActionThatCountsIt) {
    C_ITEM* enhanced = nullptr;
    int nextStage = 1;
    struct Row {
        int line;
        const char* action;
        std::function<void()> prepare;  // set up before the counters are cleared
        std::function<void()> act;      // one action, as often as the goal needs
        std::set<int> also;             // the other lines the same action moves
        const char* title;
        const char* description;
    };
    const Row rows[] = {
        {0, "a warrior level-up", [] {}, [&] { dm->addLevel(0, 1); }, {}, "Warrior's growth",
         "Raise the warrior's level."},
        {1, "a pet raised to a new top level", [] {}, [&] { dm->upgradePetLv(0, 1); }, {}, "Pet's growth",
         "Raise a pet's level."},
        {2, "a warrior skill raised to a new top level", [] {}, [&] { dm->upgradeSkillLv(0, 1, 1); }, {},
         "Warrior's skills", "Raise a warrior skill to a new top level."},
        {3, "a card level raised", [] {}, [&] { dm->setCard_Common_Level(0, dm->getCard_Common_Level(0) + 1); }, {},
         "Card collector", "Raise a card's level."},
        {4, "a warrior skill cast", [&] { enterWithSkills(0); }, [&] { cast(); }, {}, "Warrior's road",
         "Cast warrior skills or reach new kingdom stages."},
        {4, "a kingdom stage reached", [] {}, [&] { dm->setKingdomStageNum(1); }, {}, "Warrior's road",
         "Cast warrior skills or reach new kingdom stages."},
        {5, "a story stage won for the first time", [] {}, [&] { winStage(nextStage++); }, {6}, "Trailblazer",
         "Clear new story stages or reach new endless stages."},
        {6, "a story stage won again", [&] { winStage(1); }, [&] { winStage(1); }, {}, "Stage runner",
         "Clear story stages or reset the endless stages."},
        {6, "the endless stages reset", [] {}, [&] { dm->setInfinityStageReset(); }, {}, "Stage runner",
         "Clear story stages or reset the endless stages."},
        {7, "a semi-boss stage won for the first time", [] {}, [&] { winStage(15); }, {4, 5, 6, 8},
         "Guardian hunter", "Clear a boss or semi-boss stage for the first time."},
        {8, "a boss stage won again", [&] { winStage(10); }, [&] { winStage(10); }, {6}, "Boss rush",
         "Clear boss or semi-boss stages; replays count."},
        {9, "an equipment piece dropped in battle", [] {}, [&] { drop(); }, {}, "Treasure hunter",
         "Find equipment in battle; each piece counts."},
        {10, "a bulk sale of as many pieces as the goal",
         [&] {
             for (int i = 0; i < goal(10); ++i) draw();
         },
         [] { C_ITEM_MGR::init()->removeSellItemGroup(kEveryLevel); }, {}, "Merchant",
         "Sell equipment; each piece counts."},
        {11, "an equipment piece drawn", [] {}, [&] { draw(); }, {}, "Lucky draw",
         "Draw from the shop; each piece and free box counts."},
        {12, "an archer level-up", [] {}, [&] { dm->addLevel(1, 1); }, {}, "Archer's growth",
         "Raise the archer's level."},
        {13, "a successful enhancement", [&] { enhanced = draw(); }, [&] { enhanceOnce(enhanced); }, {14},
         "Blacksmith", "Enhance equipment successfully."},
        {14, "equipment enhanced to a new top level", [&] { enhanced = draw(); }, [&] { enhanceOnce(enhanced); },
         {13}, "Master smith", "Enhance a piece of equipment to a new top level."},
        {16, "a material won in battle", [] {},
         [] { C_MONSTER_LOOT::grantMaterial(1, 1, 0, eng::Director::getInstance()->getWinSize()); }, {}, "Gatherer",
         "Win materials in battle; each drop counts."},
        {17, "an archer skill raised to a new top level", [] {}, [&] { dm->upgradeSkillLv(1, 1, 1); }, {},
         "Archer's skills", "Raise an archer skill to a new top level."},
        {18, "an archer skill cast", [&] { enterWithSkills(1); }, [&] { cast(); }, {}, "Archer's road",
         "Cast archer skills."},
        {15, "a raid entered from the raid lobby", [] {}, [&] { enterRaid(); }, {}, "Raid party",
         "Fight the world boss or a raid from the raid lobby."},
    };
    std::set<int> covered;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.action);
        covered.insert(r.line);
        r.prepare();
        zeroLines();
        r.act();
        std::set<int> expected = r.also;
        expected.insert(r.line);
        const std::set<int> m = moved();
        EXPECT_EQ(m.count(r.line), 1u) << "line " << r.line << " moves";
        for (int q : m)
            EXPECT_EQ(expected.count(q), 1u) << "line " << q << " (" << text("QUEST_MAIN_TITLE_%02d", q) << ") moved too";
        for (int q : expected) EXPECT_EQ(m.count(q), 1u) << "line " << q << " stayed";
        for (int i = 1; i < goal(r.line) && dm->getQuest_Story_Value(r.line) < goal(r.line); ++i) r.act();
        EXPECT_GE(dm->getQuest_Story_Value(r.line), goal(r.line)) << "the goal is reached";

        C_Quest_Story_Slot* cell = C_Quest_Story_Slot::create();
        cell->setLayer(lobby);
        cell->setSlot(r.line);
        EXPECT_EQ(cell->getTitleLabel()->getString(), r.title);
        EXPECT_EQ(cell->getTitleLabel()->getString(), text("QUEST_MAIN_TITLE_%02d", r.line)) << "row N, title N + 1";
        auto* description = dynamic_cast<eng::Label*>(cell->getSlot()->getChildByName("desc_label"));
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(description->getString(), r.description);
        const eng::Node* holder = cell->getFirstLabel()->getParent();
        EXPECT_LT(description->getPositionX() + description->getContentSize().width * description->getScaleX(),
                  holder->getPositionX() - holder->getContentSize().width / 2)
            << "the description ends before the rewards";
        EXPECT_TRUE(cell->isAchieved());
        EXPECT_EQ(cell->getProgressLabel()->getString(),
                  eng::stringFormat("%d/%d", dm->getQuest_Story_Value(r.line), goal(r.line)));
        leaveStage();
    }
    for (int q = 0; q < kShownLines; ++q) EXPECT_EQ(covered.count(q), 1u) << "line " << q << " has its action";
}

// A counter that stops (a level cap, the last enhancement, the boss stages there are) is never
// asked for more, and every step asks for more than the one before or measures the same level
// again from the level below.
TEST_F(StoryQuestLinesTest, EveryStepOfEveryLineCanBeReached) {
    struct Cap {
        int line, most;
        const char* why;
    };
    const Cap caps[] = {
        {0, 99, "the warrior's level (the line starts at 1)"},
        {1, 199, "a pet's level"},
        {2, 199, "a skill's level"},
        {7, 22 * 8, "the boss and semi-boss stages of 22 areas"},
        {12, 98, "the archer's level-ups"},
        {14, 20, "the highest enhancement"},
        {17, 199, "a skill's level"},
    };
    for (const Cap& c : caps) EXPECT_LE(goal(c.line, kSteps), c.most) << "line " << c.line << ": " << c.why;
    for (int q = 0; q < kShownLines; ++q)
        for (int s = 1; s <= kSteps; ++s) {
            const int row = s + kSteps * q;
            const int target = dm->getXmlGameInt("quest", row, 3), base = dm->getXmlGameInt("quest", row, 4);
            EXPECT_GT(target, base) << "line " << q << " step " << s << ": a bar that can fill";
            if (s > 1) {
                EXPECT_GE(target, goal(q, s - 1)) << "line " << q << " step " << s;
            }
        }
}

}  // namespace
}  // namespace scenes_test
