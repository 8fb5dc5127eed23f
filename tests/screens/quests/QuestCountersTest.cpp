// Each guide and daily quest is counted by the action its title names, and by nothing else: a
// table of the game's actions, each done as the player does it (taps on the draw shop, screens
// opened, the store's own adders), says which guide and which daily quest it must finish. After
// the action every counter that moved is looked at: exactly one of each list, titled as the row
// says and at its target.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/screens/craft/DrawFixture.h"

using namespace draw_test;

namespace {

constexpr int kGuideCount = 40, kDailyCount = 23;

class QuestCounters : public DrawFixture {
protected:
    struct Moved {
        std::vector<int> guide, daily;
    };
    void resetAll() {
        dm->resetQuest_Tutorial();
        dm->resetQuest_Daily_Value();
    }
    Moved moved() const {
        Moved m;
        for (int q = 0; q < kGuideCount; ++q)
            if (dm->getQuest_Tutorial_Value(q) > 0) m.guide.push_back(q);
        for (int q = 0; q < kDailyCount; ++q)
            if (dm->getQuest_Daily_Value(q) > 0) m.daily.push_back(q);
        return m;
    }
    std::string guideTitle(int q) { return text(eng::stringFormat("QUEST_TUTORIAL_TITLE_%02d", q + 1).c_str()); }
    std::string dailyTitle(int q) { return text(eng::stringFormat("QUEST_DAILY_TITLE_%02d", q + 1).c_str()); }
    int guideTarget(int q) { return dm->getXmlGameInt("quest_tutorial", q + 1, 3); }
    int dailyTarget(int q) { return dm->getXmlGameInt("quest_daily", q + 1, 3); }
    void closeAll() {
        while (mgr->getPopupNowCount()) mgr->deletePopup(mgr->getPopupList().back());
    }
    // A free draw as the player takes it: the box's tab in the draw shop, its free button, and
    // the draw result it opens (what opening the shop counted is forgotten first).
    void freeDraw(int tab) {
        setItemRoom(5);
        PopupItemGacha* shop = openShop();
        ASSERT_NE(shop, nullptr);
        resetAll();
        tap(shop->getTabButton(tab));
        tap(shop->getFreeButton(tab));
        ASSERT_NE(drawOnTop(), nullptr) << "the free draw opened its result";
    }
};

TEST_F(QuestCounters, EachActionFinishesTheQuestsNamedForIt) {
    struct Row {
        const char* action;
        std::function<void()> act;
        int times;               // how often the action is done
        const char* guide;       // English title of the guide quest it finishes (null: none moves)
        const char* daily;       // the same for the daily quests
    };
    const Row rows[] = {
        {"free weapon draw", [this] { freeDraw(0); }, 1, "Free weapon draw", "Draw once"},
        {"free armor draw", [this] { freeDraw(1); }, 1, "Free armor draw", "Draw once"},
        {"free accessory draw", [this] { freeDraw(2); }, 1, nullptr, "Draw once"},
        {"free card draw", [this] { freeDraw(3); }, 1, "Free card draw", "Draw once"},
        {"paid draw", [this] { setItemRoom(5); openDraw(1, 1, 1); }, 1, nullptr, "Draw once"},
        {"open the draw shop", [this] { openShop(); }, 1, "Open the draw shop", nullptr},
        {"spend a stat point",
         [this] {
             dm->setCharacterStatPoint(dm->getCharacterType(), 1);
             dm->addCharacterStat(dm->getCharacterType(), 0, 1);
         },
         3, "Raise a stat", "Grow stronger"},
        {"reset the endless stages", [this] { dm->setInfinityStageReset(); }, 1, nullptr, "Start over"},
        {"craft an item",
         [this] {
             setItemRoom(5);
             C_ITEM_MGR::init()->createCraftItem(dm->getCharacterType(), ITEM::E_ITEM_TYPE(0), 20, 4);
         },
         1, nullptr, "Craft an item"},
        {"ad for gold", [this] { dm->grantAdOffer(1); }, 1, "Free gold", nullptr},
        {"ad for diamonds", [this] { dm->grantAdOffer(2); }, 1, "Free diamonds", nullptr},
        {"open the character screen", [this] { open<Custom_Pop>(C_POPUP_MGR::POPUP_CHARACTER); }, 1,
         "Open the character screen", nullptr},
        {"open the equipment screen", [this] { open<Custom_Pop>(C_POPUP_MGR::POPUP_EQUIP); }, 1,
         "Open the equipment screen", nullptr},
        {"open the card screen", [this] { open<Custom_Pop>(C_POPUP_MGR::POPUP_CARD); }, 1, "Open the card screen",
         nullptr},
        {"open the pet screen", [this] { open<Custom_Pop>(C_POPUP_MGR::POPUP_PET); }, 1, "Open the pet screen",
         nullptr},
        {"open the rune screen", [this] { open<Custom_Pop>(C_POPUP_MGR::POPUP_RUNE); }, 1, "Open the rune screen",
         nullptr},
        {"open the craft screen", [this] { open<Custom_Pop>(C_POPUP_MGR::POPUP_CRAFT); }, 1,
         "Open the craft screen", nullptr},
        {"open the missions", [this] { open<Custom_Pop>(C_POPUP_MGR::POPUP_MISSION); }, 1, "Open the missions",
         nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.action);
        closeAll();
        resetAll();
        for (int i = 0; i < r.times; ++i) r.act();
        const Moved m = moved();
        if (r.guide) {
            ASSERT_EQ(m.guide.size(), 1u) << "one guide quest moves";
            const int q = m.guide[0];
            EXPECT_EQ(guideTitle(q), r.guide) << "guide quest " << q;
            EXPECT_EQ(dm->getQuest_Tutorial_Value(q), guideTarget(q)) << "guide quest " << q << " is finished";
        } else {
            EXPECT_TRUE(m.guide.empty()) << "guide quest " << m.guide[0] << " (" << guideTitle(m.guide[0]) << ") moved";
        }
        if (r.daily) {
            ASSERT_EQ(m.daily.size(), 1u) << "one daily quest moves";
            const int q = m.daily[0];
            EXPECT_EQ(dailyTitle(q), r.daily) << "daily quest " << q;
            EXPECT_EQ(dm->getQuest_Daily_Value(q), dailyTarget(q)) << "daily quest " << q << " is finished";
        } else {
            EXPECT_TRUE(m.daily.empty()) << "daily quest " << m.daily[0] << " (" << dailyTitle(m.daily[0]) << ") moved";
        }
    }
    closeAll();
}

// Every title names one action: no two quests of a list share a title, except the guide's
// closing steps, which nothing counts.
TEST_F(QuestCounters, TitlesAreDistinct) {
    for (int a = 0; a < 35; ++a)
        for (int b = a + 1; b < 35; ++b) EXPECT_NE(guideTitle(a), guideTitle(b)) << a << " " << b;
    for (int a = 0; a < 20; ++a)
        for (int b = a + 1; b < 20; ++b) EXPECT_NE(dailyTitle(a), dailyTitle(b)) << a << " " << b;
}

}  // namespace
