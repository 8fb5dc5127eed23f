// The older draws' result popups: what each member rolls and stores, its grid and close button,
// the timeline up to the last result's detail, and what closing clears.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"
#include "items/C_GROCERY_MGR.h"
#include "screens/craft/PopupFreeGachaAni.h"
#include "screens/craft/PopupGachaAni.h"
#include "screens/craft/PopupGroceryGachaAni.h"
#include "screens/craft/PopupGroupGachaAni.h"
#include "tests/screens/craft/DrawFixture.h"

using namespace draw_test;

namespace {

// Opens the older draw popups for a range of draw types and checks two things apart: the records,
// which are rolled and saved while the popup opens, and the show, which runs only as the tests
// advance the clock. The draw type and the free room must therefore be set before opening; openAni
// stores the type itself. The details that end a show are replaced by plain popups that raise a
// counter. Closing a draw empties its result slots, so one test can run many draws in a row.
class DrawAnimations : public DrawFixture {
protected:
    void SetUp() override {
        DrawFixture::SetUp();
        C_GROCERY_MGR::init();
        // The drawn item's and rune's details record their opening and stay out of the way.
        for (int v : {C_POPUP_MGR::POPUP_GACHA_ITEM, C_POPUP_MGR::POPUP_RUNE_GACHA_ITEM})
            C_POPUP_MGR::setBuilder(v, [this] {
                ++details;
                return static_cast<Custom_Pop*>(eng::createWithInit<Custom_Pop>());
            });
    }
    void TearDown() override {
        // The builders hold a pointer to this fixture, so they are removed before it goes away.
        // The material manager is released ahead of the base fixture's managers, the reverse of
        // SetUp.
        for (int v : {C_POPUP_MGR::POPUP_GACHA_ITEM, C_POPUP_MGR::POPUP_RUNE_GACHA_ITEM}) C_POPUP_MGR::setBuilder(v, nullptr);
        C_GROCERY_MGR::release();
        DrawFixture::TearDown();
    }
    template <class T>
    T* openAni(int value, int type) {
        dm->setGachaType(type);
        return open<T>(value);
    }
    int itemsOnDisk() {
        const Json::Value v = onDisk();
        int n = 0;
        // The room helper fills taken record numbers with the integer 1; asking for an object
        // leaves those out and counts only drawn items.
        for (const std::string& k : v.getMemberNames()) n += k.rfind("cha_01_item_", 0) == 0 && v[k].isObject();
        return n;
    }
    int details = 0;
};

TEST_F(DrawAnimations, GroupDrawsRollTheirTableAndMarkEveryFifth) {
    // Five results fill a row, and an empty draw still has one. The close button drops 20 further
    // for each row after the first, so four rows give 150 + 3 x 20 = 210. Type 6 draws one item
    // for part 3, but nothing for 0 or 9.
    struct Case {
        int type, itemType, results, rows;
        float close;
    } cases[] = {{1, 0, 5, 1, 150}, {2, 0, 10, 2, 170}, {3, 0, 15, 3, 190}, {4, 0, 20, 4, 210},
                 {5, 0, 1, 1, 150}, {6, 3, 1, 1, 150}, {6, 0, 0, 1, 150},  {6, 9, 0, 1, 150}, {7, 0, 0, 1, 150}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.itemType));
        // Every record number is rewritten here, which also wipes the items of the case before, so
        // the count on disk is this draw's alone.
        setItemRoom(40);
        dm->setItemType(c.itemType);
        clearSent();
        auto* p = openAni<PopupGroupGachaAni>(C_POPUP_MGR::POPUP_GROUP_GACHA_ANI, c.type);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getResultCount(), c.results);
        EXPECT_EQ(p->rowCount(), c.rows);
        EXPECT_EQ(p->closeDrop(), c.close);
        EXPECT_EQ(itemsOnDisk(), c.results) << "saved before the show";
        flush();
        EXPECT_EQ(sentCount("user_data"), 1) << "the automatic save, even for nothing drawn";
        for (int i = 0; i < c.results; ++i) {
            ASSERT_NE(p->getResult(i), nullptr);
            // The draw's items are the last ones in the manager's list: with 5 results, result 0
            // is at the maximum minus 5.
            C_ITEM* item = C_ITEM_MGR::getInstance()->getItem(C_ITEM_MGR::getInstance()->getItemCountMax() - c.results + i);
            if (c.type <= 4 && (i + 1) % 5 == 0) {
                EXPECT_EQ(item->eGrade, 7) << i;
            }
            if (c.type == 6) {
                EXPECT_EQ(static_cast<int>(item->eType), c.itemType - 1) << "the selected part";
            }
        }
        p->closeDraw();
    }
}

TEST_F(DrawAnimations, GroupTypeFourShowsItsGridThenTheLastDetailAndTheClose) {
    setItemRoom(40);
    auto* p = openAni<PopupGroupGachaAni>(C_POPUP_MGR::POPUP_GROUP_GACHA_ANI, 4);
    EXPECT_TRUE(dm->getBackKeyLock());
    advance(1.35);
    EXPECT_EQ(p->getBox(), nullptr) << "the box comes at 1.4 s";
    advance(0.1);
    ASSERT_NE(p->getBox(), nullptr);
    EXPECT_EQ(p->getBox()->getCurrentAnimation(), "open_red");
    advance(1.7);  // 3.15 s
    EXPECT_FALSE(p->getResult(0)->isVisible());
    advance(0.1);  // 3.25 s: the grid is out, the first result flies
    EXPECT_TRUE(p->getResult(0)->isVisible());
    EXPECT_FALSE(p->getResult(1)->isVisible());
    advance(0.2);  // 3.45 s
    EXPECT_EQ(p->getBox()->getCurrentAnimation(), "idle_red") << "2 s after the box";
    // Index 19 is column 19 % 5 = 4 and row 19 / 5 = 3, which puts it at x 150 + 184 = 334 and y
    // 95 - 126 = -31.
    EXPECT_EQ(p->placeOf(19), eng::Vec2(240 - 90 + 4 * 46, 135 - 40 - 42 * 3));
    // The last result starts 0.3 x 19 + 0.5 s after the grid (3.2 s) and lands 0.3 s later, when
    // the close button comes too: 9.7 s.
    advance(6.15);  // 9.6 s
    EXPECT_EQ(p->getCloseButton(), nullptr);
    advance(0.15);
    ASSERT_NE(p->getCloseButton(), nullptr);
    EXPECT_EQ(p->getCloseButton()->getPosition(), eng::Vec2(240, 135 - 210));
    EXPECT_EQ(p->getResult(19)->getPosition(), p->placeOf(19));
    // At 9.75 s the result has landed, but its detail is due at 9.9 s; the back key stays locked
    // until then.
    EXPECT_EQ(details, 0);
    EXPECT_TRUE(dm->getBackKeyLock());
    advance(0.2);
    EXPECT_EQ(details, 1) << "the last result's detail, 0.2 s after it lands";
    EXPECT_FALSE(dm->getBackKeyLock());
    mgr->deletePopup(mgr->getPopupList().back());
    tap(p->getCloseButton());
    EXPECT_FALSE(isOpen(p));
    EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getGachaSlotCount(), 0);
}

TEST_F(DrawAnimations, FreeDrawsKeepTwentyAndWriteTheFile) {
    // Rows come in twos here: 15 results already take four, where a group draw of 15 takes three,
    // and even an empty draw keeps two.
    struct Case {
        int type, results, rows;
        float close;
    } cases[] = {{1, 1, 2, 170}, {4, 10, 2, 170}, {5, 15, 4, 200}, {6, 20, 4, 200}, {0, 0, 2, 170}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        setItemRoom(40);
        const int before = dm->getFreeGachaCount();
        auto* p = openAni<PopupFreeGachaAni>(C_POPUP_MGR::POPUP_FREE_GACHA_ANI, c.type);
        EXPECT_EQ(p->getResultCount(), c.results);
        EXPECT_EQ(p->rowCount(), c.rows);
        EXPECT_EQ(p->closeDrop(), c.close);
        EXPECT_EQ(itemsOnDisk(), c.results) << "the free draw's items are in the file at once";
        EXPECT_EQ(dm->getFreeGachaCount(), before + 1);
        EXPECT_EQ(p->boxOpenName(c.type), "open_silver");
        EXPECT_EQ(std::string(p->getIntroSprite()->getName()), "gacha_intro");
        EXPECT_EQ(p->getIntroSprite()->getPosition(), eng::Vec2(240, 85));
        p->closeDraw();
        EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getGachaSlotCount(), 0);
    }
}

TEST_F(DrawAnimations, PurchasedDrawsByTypeAndTheirBoxes) {
    struct Case {
        int type, results;
        ITEM::E_ITEM_TYPE firstPart;
        const char* open;
    } cases[] = {{1, 5, ITEM::WEAPON, "open_red"}, {2, 10, ITEM::WEAPON, "open_red"}, {5, 5, ITEM::E_ITEM_TYPE(5), "open_green"},
                 {7, 0, ITEM::WEAPON, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        setItemRoom(40);
        auto* p = openAni<PopupGachaAni>(C_POPUP_MGR::POPUP_GACHA_ANI, c.type);
        EXPECT_EQ(p->getResultCount(), c.results);
        EXPECT_EQ(itemsOnDisk(), c.results);
        EXPECT_EQ(p->boxOpenName(c.type), c.open);
        if (c.results) {
            C_ITEM* first = C_ITEM_MGR::getInstance()->getItem(C_ITEM_MGR::getInstance()->getItemCountMax() - c.results);
            // For type 5 the test accepts any part from 5 up, so the table's firstPart is compared
            // only for types 1 and 2.
            if (c.type <= 2) EXPECT_EQ(first->eType, c.firstPart);
            else EXPECT_GE(static_cast<int>(first->eType), 5) << "accessories";
        }
        p->closeDraw();
    }
    // A refused result leaves its place empty and the draw goes on.
    setItemRoom(3);
    auto* p = openAni<PopupGachaAni>(C_POPUP_MGR::POPUP_GACHA_ANI, 2);
    // The count is the number asked for, not the number stored: with room for 3, indexes 0 to 2
    // hold results and index 3 is null.
    EXPECT_EQ(p->getResultCount(), 10);
    EXPECT_NE(p->getResult(2), nullptr);
    EXPECT_EQ(p->getResult(3), nullptr);
    advance(8);
    EXPECT_NE(p->getCloseButton(), nullptr);
    EXPECT_EQ(details, 0) << "no last result, no detail";
    // In the group draw the back key is free once the detail opens; with no detail here, closing
    // has to release it.
    EXPECT_TRUE(dm->getBackKeyLock()) << "locked until the close";
    tap(p->getCloseButton());
    EXPECT_FALSE(dm->getBackKeyLock());
}

TEST_F(DrawAnimations, MaterialRollsGiveMaterialsOrRunesByGrade) {
    // Neighbouring rolls sit on either side of a limit. For type 1, a roll of 4 is grade 2, 5 to
    // 14 grade 1, 15 to 54 grade 0, and 55 gives -1, which means a material instead of a rune.
    struct Case {
        int type, r, grade;
    } cases[] = {{1, 55, -1}, {1, 54, 0}, {1, 15, 0}, {1, 14, 1}, {1, 5, 1}, {1, 4, 2}, {2, 999, -1}, {3, 40, 0}, {3, 41, -1}};
    for (const Case& c : cases) EXPECT_EQ(PopupGroceryGachaAni::runeGradeOf(c.type, c.r), c.grade) << c.type << " r=" << c.r;
    const int results[5] = {1, 5, 20, 5, 0};
    for (int t = 0; t <= 4; ++t) EXPECT_EQ(PopupGroceryGachaAni::resultsOf(t), results[t]);

    // Type 1 through the popup: the first roll 14 makes a rune of grade 1 and colour 2 % 5 + 1.
    setRuneRoom(20);
    eng::queueRandom({14, 2});
    clearSent();
    auto* p = openAni<PopupGroceryGachaAni>(C_POPUP_MGR::POPUP_GROCERY_GACHA_ANI, 1);
    ASSERT_EQ(p->getResultCount(), 5);
    C_STONE_MGR* sm = C_STONE_MGR::getInstance();
    ASSERT_GE(sm->getStoneCountMax(), 1);
    EXPECT_EQ(sm->getStone(0)->eGrade, 1);
    EXPECT_EQ(sm->getStone(0)->eType, 3);
    // How many of the five are runes depends on the later rolls, so only the sum across both
    // managers is fixed.
    EXPECT_EQ(static_cast<int>(C_GROCERY_MGR::getInstance()->getGachaGroceryArrary().size()) + sm->getStoneCountMax(), 5);
    EXPECT_EQ(p->boxOpenName(1), "open_stone");
    EXPECT_NE(p->getResult(1)->getPopupType(), 2) << "the cells keep the touch they were made with";
    flush();
    EXPECT_EQ(sentCount("user_data"), 1);
    p->closeDraw();
    // The results live in two places, and closing must empty both: the list of drawn materials and
    // the rune slots.
    EXPECT_TRUE(C_GROCERY_MGR::getInstance()->getGachaGroceryArrary().empty());
    EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getStoneGachaSlotCount(), 0);
    // Type 0: one material, no box animation.
    auto* one = openAni<PopupGroceryGachaAni>(C_POPUP_MGR::POPUP_GROCERY_GACHA_ANI, 0);
    EXPECT_EQ(one->getResultCount(), 1);
    EXPECT_EQ(one->boxOpenName(0), "");
    EXPECT_EQ(one->rowCount(), 1);
}

}  // namespace
