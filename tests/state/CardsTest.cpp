// Cards: copies raise the general notice (shown as a timed box), readiness checks per grade over
// their counted cards, level writes and the battle's picks.
#include <filesystem>
#include <fstream>

#include "core/C_XML_MGR.h"
#include "engine/core/Scene.h"
#include "engine/files/FileUtils.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;
using DM = C_DATA_MANAGER;

namespace {

class CardsTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
        eng::Scene* s = runScene();
        bg = eng::Layer::create();
        s->addChild(bg);
        dm->setBgLayer(bg);
    }
    void TearDown() override {
        dm->setBgLayer(nullptr);
        StoreFixture::TearDown();
    }
    int boxes() {
        int n = 0;
        for (eng::Node* c : bg->getChildren()) n += c->getName() == "simple_popup" ? 1 : 0;
        return n;
    }
    int col(const char* table, int row, int c) { return dm->getXmlGameInt(table, row, c); }
    eng::Layer* bg = nullptr;
};

TEST_F(CardsTest, CopiesAtTheNoticeCountRaiseAndShowTheGeneralNotice) {
    dm->setCard_Common_Level(0, 1);
    const int notice = col("card_common", 1, 3);
    dm->setCard_Common_Value(0, notice - 1);
    EXPECT_FALSE(dm->getIsUpgrade_Card_Notify());
    EXPECT_EQ(boxes(), 0);
    dm->setCard_Common_Value(0, 1);
    EXPECT_TRUE(dm->getIsUpgrade_Card_Notify());
    EXPECT_FALSE(dm->getIsUpgrade_Card_Common_Notify());
    EXPECT_EQ(boxes(), 1);
    dm->setCard_Common_Value(0, 0);  // still at the count: shown again
    EXPECT_EQ(boxes(), 2);
    dm->setIsUpgrade_Card_Notify(false);  // clearing shows nothing
    EXPECT_EQ(boxes(), 2);
    dm->setIsUpgrade_Card_Epic_Notify(true);
    EXPECT_EQ(boxes(), 3);
}

struct Grade {
    const char* name;
    const char* table;
    int counted, kept;
    void (DM::*setLevel)(int, int);
    void (DM::*setCopies)(int, int);
    bool (DM::*check)();
};

TEST_F(CardsTest, ReadinessCountsOnlyTheGradesCheckedCards) {
    const std::vector<Grade> grades = {
        {"common", "card_common", 15, 20, &DM::setCard_Common_Level, &DM::setCard_Common_Value_Max, &DM::checkIsCard1},
        {"rare", "card_rare", 10, 10, &DM::setCard_Rare_Level, &DM::setCard_Rare_Value_Max, &DM::checkIsCard2},
        {"epic", "card_epic", 10, 10, &DM::setCard_Epic_Level, &DM::setCard_Epic_Value_Max, &DM::checkIsCard3},
        {"legend", "card_legendary", 5, 10, &DM::setCard_Legend_Level, &DM::setCard_Legend_Value_Max, &DM::checkIsCard4},
    };
    for (const Grade& g : grades) {
        SCOPED_TRACE(g.name);
        for (int n = 0; n < g.kept; ++n) {
            (dm->*g.setLevel)(n, 2);
            (dm->*g.setCopies)(n, 0);
        }
        EXPECT_FALSE((dm->*g.check)());
        // The last counted card one copy short, then exactly at the next level's count.
        const int last = g.counted - 1;
        const int need = col(g.table, 2 + 20 * last, 4);
        (dm->*g.setCopies)(last, need - 1);
        EXPECT_FALSE((dm->*g.check)());
        (dm->*g.setCopies)(last, need);
        EXPECT_TRUE((dm->*g.check)());
        (dm->*g.setCopies)(last, 0);
        // A card past the counted ones is ignored however many copies it has.
        if (g.kept > g.counted) {
            (dm->*g.setCopies)(g.counted, 100000);
            EXPECT_FALSE((dm->*g.check)());
            (dm->*g.setCopies)(g.counted, 0);
        }
    }
}

TEST_F(CardsTest, LevelZeroCardReadsTheRowBeforeItsOwn) {
    // Card 1 at level 0 reads row 20 (the previous card's last row); its copies still count.
    dm->setCard_Rare_Level(0, 20);
    dm->setCard_Rare_Value_Max(0, 0);
    for (int n = 1; n < 10; ++n) dm->setCard_Rare_Level(n, 1);
    dm->setCard_Rare_Level(1, 0);
    dm->setCard_Rare_Value_Max(1, col("card_rare", 20, 4));
    EXPECT_TRUE(dm->checkIsCard2());
}

TEST_F(CardsTest, ACardAtTheTopIsNeverReady) {
    for (int n = 0; n < 5; ++n) {
        dm->setCard_Legend_Level(n, 1);
        dm->setCard_Legend_Value_Max(n, 0);
    }
    dm->setCard_Legend_Level(2, 20);
    dm->setCard_Legend_Value_Max(2, 1000000);
    EXPECT_FALSE(dm->checkIsCard4());
    dm->setCard_Legend_Level(2, 19);
    EXPECT_TRUE(dm->checkIsCard4());
}

TEST_F(CardsTest, LevelWritesCountStoryLineThreeWithoutFlush) {
    const int before = dm->getQuest_Story_Value(3);
    dm->setCard_Epic_Level(4, 3);
    EXPECT_EQ(dm->getQuest_Story_Value(3), before + 1);
    reload();
    EXPECT_EQ(dm->getCard_Epic_Level(4), 0);  // reaches the file only with the next flush
    dm->setCard_Epic_Level(4, 3);
    flush();
    reload();
    EXPECT_EQ(dm->getCard_Epic_Level(4), 3);
    dm->setIsUpgrade_Card_Legend(2, true);
    reload();
    EXPECT_TRUE(dm->getIsUpgrade_Card_Legend(2));
}

TEST_F(CardsTest, BattlePicks) {
    dm->initSelectCardGradeMax();
    dm->setIsSelectCard(true);
    dm->setSelectCardInfo(2, 7, 0);
    dm->addSelectCardCount();
    dm->setSelectCardInfo(1, 3, 1);
    dm->addSelectCardCount();
    dm->setSelectCardInfo(3, 9, 5);  // no such pick: ignored
    EXPECT_EQ(dm->getSelectCardCount(), 2);
    EXPECT_EQ(dm->getSelectCardGrade(0), 2);
    EXPECT_EQ(dm->getSelectCardType(1), 3);
    EXPECT_EQ(dm->getSelectCardGradeMax(), 2);
    dm->resetSelectCardCount();
    EXPECT_EQ(dm->getSelectCardCount(), 0);
    EXPECT_EQ(dm->getSelectCardGrade(0), 0);
    EXPECT_EQ(dm->getSelectCardType(1), 0);
    EXPECT_TRUE(dm->getIsSelectCard());
}

// A row whose next-level count equals its start count has no span: the check must not divide by
// zero, and counts the card as ready once its copies reach that count.
TEST_F(CardsTest, RowWithoutASpanIsReadyAtItsCountInsteadOfDividingByZero) {
    const std::string dir = writable() + "/data";
    std::filesystem::copy(sourceDir() + "/data", dir, std::filesystem::copy_options::recursive);
    {
        std::ofstream out(dir + "/game_data/card_legendary.xml");
        out << "<?xml version=\"1.0\"?>\n<table>\n";
        for (int r = 1; r <= 200; ++r)
            out << "<r><c>" << r << "</c><c>x</c><c>0</c><c>8</c><c>8</c><c>8</c><c>1</c><c>0</c><c>0</c><c>0</c><c>0</c>"
                << "<c>card.png</c></r>\n";
        out << "</table>\n";
    }
    eng::FileUtils::getInstance()->setResourceRoot(dir);
    C_XML_MGR::release();
    C_XML_MGR::init()->loadXmlDataAll();
    for (int n = 0; n < 10; ++n) {
        dm->setCard_Legend_Level(n, 1);
        dm->setCard_Legend_Value_Max(n, 0);
    }
    EXPECT_FALSE(dm->checkIsCard4());
    dm->setCard_Legend_Value_Max(4, 7);
    EXPECT_FALSE(dm->checkIsCard4());
    dm->setCard_Legend_Value_Max(4, 8);
    EXPECT_TRUE(dm->checkIsCard4());
    eng::FileUtils::getInstance()->setResourceRoot(sourceDir() + "/data");
    C_XML_MGR::release();
    C_XML_MGR::init()->loadXmlDataAll();
}

}  // namespace
