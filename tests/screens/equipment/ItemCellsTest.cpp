// The inventory cell's forms and taps, the package cell and the routing equipment cell.
#include <gtest/gtest.h>

#include "core/C_SOUND_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_GROCERY.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/equipment/C_Package_Slot.h"
#include "screens/equipment/C_Stone_Slot.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"

namespace screens_test {
namespace {

class ItemCellsTest : public ScreensFixture {
protected:
    C_Inventory_Slot* cellFor(C_ITEM* item) {
        C_Inventory_Slot* c = C_Inventory_Slot::create();
        c->setSlot(item, false);
        scene->addChild(c);
        return c;
    }
    C_Inventory_Slot* cellFor(C_STONE* rune) {
        C_Inventory_Slot* c = C_Inventory_Slot::create();
        c->setSlot(rune, false);
        scene->addChild(c);
        return c;
    }
    // A detail value counted among the popups the stand-ins made.
    StandInPopup* openedAs(int value) const {
        for (StandInPopup* p : made())
            if (p->getPopIndex() == value) return p;
        return nullptr;
    }
};

TEST_F(ItemCellsTest, ItemFormFramesAndIconsByGradeAndPart) {
    // Grades 1, 3 and 4 match the frame number, and grade 7 still expects 04, so the series stops
    // there. Grade 0 has a frame outside the series.
    struct Case { int grade; const char* frame; } grades[] = {
        {0, "06_inventory_inventory_suqare_02.png"}, {1, "06_itemlevel_01.png"}, {3, "06_itemlevel_03.png"},
        {4, "06_itemlevel_04.png"}, {7, "06_itemlevel_04.png"}, {9, "06_itemlevel_01.png"}};  // 9 names no grade: the default
    for (const Case& c : grades) EXPECT_EQ(cellFor(addItem(0, 3, c.grade))->getGradeFrame(), c.frame) << c.grade;

    struct Part { int part; float scale; const char* icon; } parts[] = {
        {0, 1.0f, "icon_weapon_01.png"}, {1, 0.75f, "icon_helmet_01.png"}, {2, 0.9f, "icon_armor_01.png"},
        {5, 0.75f, "icon_ring_01.png"},  {8, 0.8f, "grocery_03.png"},      {9, 0.8f, "grocery_03.png"}};
    for (const Part& p : parts) {
        C_Inventory_Slot* c = cellFor(addItem(p.part, 3));
        ASSERT_NE(c->getIcon(), nullptr) << p.part;
        EXPECT_FLOAT_EQ(c->getIcon()->getScaleX(), p.scale) << p.part;
        // For parts 8 and 9 the test asks for an icon at scale 0.8 but does not compare its frame
        // name.
        if (p.part < 8) {
            EXPECT_EQ(c->getIconFrame(), p.icon) << p.part;
        }
    }
    // The log is emptied first, so the message found below has to come from part 10 and not from a
    // cell built earlier. Such a part costs the cell its icon and nothing else: setSlot logs and
    // carries on.
    eng::LogCapture::instance().clear();
    C_Inventory_Slot* odd = cellFor(addItem(10, 3));
    EXPECT_EQ(odd->getIcon(), nullptr);
    EXPECT_TRUE(eng::LogCapture::instance().contains("Item data is crash!!!"));
    ASSERT_NE(odd->getGradeButton(), nullptr) << "everything else is built";
    EXPECT_NE(odd->getLockMark(), nullptr);
}

TEST_F(ItemCellsTest, ItemFormLabelsAndMarks) {
    C_ITEM* item = addItem(0, 12, 1, 0);
    // A false isSale is the locked state, which is why the lock mark is expected to show further
    // down.
    item->isSale = false;
    item->isNew = true;
    C_Inventory_Slot* c = cellFor(item);
    EXPECT_EQ(c->getLevelLabel()->getString(), "Lv.12");
    EXPECT_EQ(c->getLevelLabel()->getKind(), eng::Label::Kind::TTF) << "the language's font";
    EXPECT_FALSE(c->getEnhanceLabel()->isVisible()) << "+0 is hidden";
    EXPECT_TRUE(c->getLockMark()->isVisible());
    EXPECT_EQ(c->getLockMark()->getOpacity(), 150);
    EXPECT_TRUE(c->getNewMark()->isVisible());
    EXPECT_FALSE(c->getEquipMark()->isVisible());
    item->nEnhance = 3;
    // setEnhanceLevel rereads the item the cell was given: with nEnhance now 3, the label hidden
    // at +0 appears as "+3".
    c->setEnhanceLevel();
    EXPECT_TRUE(c->getEnhanceLabel()->isVisible());
    EXPECT_EQ(c->getEnhanceLabel()->getString(), "+3");
    // The argument is the locked state itself, the opposite sense of isSale: false hides the mark
    // here, while a false isSale made it show.
    c->setLockItem(false);
    EXPECT_FALSE(c->getLockMark()->isVisible());
}

TEST_F(ItemCellsTest, RuneFormsAndMaterialForm) {
    // Runes sit one frame higher than items: grade 0 gives 01 and grade 1 gives 02, where an item
    // of grade 1 gets 01. From grade 3 on, the tested grades share 04.
    struct Case { int grade; const char* frame; } grades[] = {
        {0, "06_itemlevel_01.png"}, {1, "06_itemlevel_02.png"}, {2, "06_itemlevel_03.png"},
        {3, "06_itemlevel_04.png"}, {4, "06_itemlevel_04.png"}, {6, "06_itemlevel_04.png"}};
    for (const Case& c : grades) {
        C_Inventory_Slot* cell = cellFor(addRune(2, c.grade));
        EXPECT_EQ(cell->getGradeFrame(), c.frame) << c.grade;
        // Nobody called setPopupType here: giving the cell a rune sets type 11 by itself, so a
        // caller who wants another type has to set it after setSlot.
        EXPECT_EQ(cell->getPopupType(), 11);
        EXPECT_FALSE(cell->getLevelLabel()->isVisible()) << "a rune's level is never shown";
        EXPECT_EQ(cell->getLevelLabel()->getKind(), eng::Label::Kind::BMFONT);
    }
    // The socket form of the same class builds fewer nodes. Its lock mark, equip mark and level
    // label stay null, so code that handles cells of mixed forms must test these getters before
    // use.
    C_Inventory_Slot* socket = C_Inventory_Slot::create();
    socket->setEquipStoneSlot(addRune(3, 1), false);
    EXPECT_EQ(socket->getGradeFrame(), "06_inventory_inventory_suqare_02_blank.png");
    EXPECT_FLOAT_EQ(socket->getIcon()->getScaleX(), 1.0f);
    EXPECT_EQ(socket->getLockMark(), nullptr);
    EXPECT_EQ(socket->getEquipMark(), nullptr);
    EXPECT_EQ(socket->getLevelLabel(), nullptr);
    EXPECT_NE(socket->getNewMark(), nullptr);

    C_GROCERY g;
    g.eGroceryType = 4;
    g.nGroceryCount = 17;
    // The material form has no grade button, hence no frame to tap, and setSlot gives it type 12,
    // which opens no popup in the tap test below. Its count is the bare number, "17".
    C_Inventory_Slot* m = C_Inventory_Slot::create();
    m->setSlot(&g, false);
    EXPECT_EQ(m->getPopupType(), 12);
    EXPECT_EQ(m->getGradeButton(), nullptr);
    EXPECT_EQ(m->getCountLabel()->getString(), "17");
    EXPECT_FLOAT_EQ(m->getIcon()->getScaleX(), 1.5f);
}

TEST_F(ItemCellsTest, EquipEffectsLastTwoAndAHalfSeconds) {
    C_Inventory_Slot* c = cellFor(addItem(0, 3));
    // Kinds 0 and 1 differ in scale and animation; kind 2 stands for a value that starts no burst.
    struct Case { int kind; bool plays; float scale; const char* animation; } cases[] = {
        {0, true, 0.1f, "Ui_effect_02"}, {1, true, 0.125f, "Ui_effect_05"}, {2, false, 0, ""}};
    for (const Case& k : cases) {
        c->setEquipEffect(k.kind);
        auto* burst = dynamic_cast<eng::SkeletonNode*>(c->getEquipEffect());
        if (!k.plays) {
            // This row runs last, after the burst of kind 1 has been seen to go, so a null pointer
            // here means that kind 2 created nothing.
            EXPECT_EQ(burst, nullptr);
            continue;
        }
        ASSERT_NE(burst, nullptr) << k.kind;
        EXPECT_FLOAT_EQ(burst->getScaleX(), k.scale);
        EXPECT_EQ(burst->getCurrentAnimation(0), k.animation);
        // The two steps bracket the 2.5 s lifetime: at 2.4 s the burst must still be there, at 2.6
        // s it must be gone. Neither check depends on the exact frame of removal.
        advance(2.4);
        EXPECT_NE(c->getEquipEffect(), nullptr) << k.kind;
        advance(0.2);
        EXPECT_EQ(c->getEquipEffect(), nullptr) << k.kind << " is gone at 2.5 s";
    }
}

TEST_F(ItemCellsTest, TapsOpenTheDetailOfThePopupType) {
    for (int v : {8, 11, 22, 57, 74, 148, 81, 83}) standIn(v);
    // The columns are the popup type, the popup index expected (-1 for none), whether the popup's
    // report reaches the owner, and whether the cell holds a rune. Types 0, 1 and 10 pass the
    // report on.
    struct Case { int type; int popup; bool toOwner; bool rune; } cases[] = {
        {0, 8, true, false},   {1, 11, true, false},  {2, 22, false, false}, {3, 57, false, false},
        {4, 74, false, false}, {5, 148, false, false}, {10, 81, true, true},  {11, 83, false, true},
        {12, -1, false, false}};
    for (const Case& k : cases) {
        C_Inventory_Slot* cell;
        int unique = 0;
        if (k.rune) {
            C_STONE* r = addRune(1, 0);
            r->isNew = true;
            unique = r->nStoneUniqueNum;
            cell = cellFor(r);
        } else {
            C_ITEM* i = addItem(3, 5);
            i->isNew = true;
            unique = i->nUniqueNum;
            cell = cellFor(i);
        }
        cell->setBgLayer(owner());
        // This has to follow cellFor, because setSlot gives a rune cell type 11 and would
        // overwrite the 10 of the first rune row.
        cell->setPopupType(k.type);
        // Popups and reports pile up over the rows, so both counts are taken afresh before the tap
        // and the checks compare against them.
        const size_t before = made().size();
        const size_t heard = owner()->results.size();
        cell->setDescriptionPopup();
        // Type 12 leaves the loop here: with no new popup, lastMade() would still return the one
        // from the row before.
        if (k.popup < 0) {
            EXPECT_EQ(made().size(), before) << k.type;
            continue;
        }
        StandInPopup* p = lastMade();
        ASSERT_EQ(made().size(), before + 1) << k.type;
        EXPECT_EQ(p->getPopIndex(), k.popup);
        EXPECT_EQ(cell->getPopup(), p);
        // The battle type, 5, hangs its popup on the game scene layer; the other types that open
        // one use the background layer.
        EXPECT_EQ(p->getParent(), k.type == 5 ? dm->getGameSceneLayer() : dm->getBgLayer());
        // Type 5 reads the battle's finds, where this item is not: nothing to mark seen.
        EXPECT_EQ(cell->getNewMark()->isVisible(), k.type == 5) << k.type;
        if (k.rune)
            EXPECT_FALSE(sm->getStoneFromUniqueNum(unique)->isNew) << k.type;
        else
            EXPECT_EQ(im->getItemFromUniqueNum(unique)->isNew, k.type == 5) << k.type;
        // The popup opened in all the rows that get here, but the owner's count rises by one for
        // types 0, 1 and 10 and stays put for the others.
        p->report(21);
        EXPECT_EQ(owner()->results.size(), heard + (k.toOwner ? 1 : 0)) << k.type;
    }
}

TEST_F(ItemCellsTest, NoOwnerOrTapsOffOpenNothing) {
    standIn(11);
    C_ITEM* item = addItem(0, 3);
    item->isNew = true;
    C_Inventory_Slot* c = cellFor(item);
    c->setPopupType(1);
    c->getGradeButton()->releaseUpEvent();  // a touch that ended on the frame, without an owner
    EXPECT_TRUE(made().empty());
    // Without an owner the tap stops before it marks the item as seen, so the flag survives and
    // the player can still find the item as new.
    EXPECT_TRUE(item->isNew);
    c->setBgLayer(owner());
    c->setBtnTouch(false);
    c->getGradeButton()->releaseUpEvent();
    EXPECT_TRUE(made().empty()) << "taps are off";
    c->setBtnTouch(true);
    // The same button now opens exactly one popup, which shows that the earlier silence came from
    // the missing owner and the disabled touch, not from a wrong setup.
    c->getGradeButton()->releaseUpEvent();
    EXPECT_EQ(made().size(), 1u);
}

// ------------------------------------------------------------------------------------ package cell

TEST_F(ItemCellsTest, PackageCellFramesStarAndMarks) {
    // Grade 9 falls back to the frame of grade 1, not to that of grade 0, the lowest.
    struct Case { int grade; const char* frame; } grades[] = {
        {0, "item_line_e.png"}, {1, "item_line_d.png"}, {4, "item_line_a.png"},
        {7, "item_line_sss.png"}, {9, "item_line_d.png"}};  // 9 names no grade: the default
    for (const Case& c : grades) {
        C_Package_Slot* s = C_Package_Slot::create();
        s->setSlot(addItem(1, 3, c.grade), false);
        EXPECT_EQ(s->getGradeFrame(), c.frame) << c.grade;
    }
    C_ITEM* item = addItem(6, 25, 2, 0);
    item->nStar = 3;
    item->isSale = false;
    C_Package_Slot* s = C_Package_Slot::create();
    s->setSlot(item, false);
    EXPECT_EQ(s->getLevelLabel()->getString(), "lv.25");
    EXPECT_FLOAT_EQ(s->getIcon()->getScaleX(), 1.1f);
    EXPECT_FALSE(s->getEnhanceLabel()->isVisible());
    EXPECT_TRUE(s->getLockMark()->isVisible());
    // Unlike the inventory cell, this one shows its label when setEnhanceLevel runs at zero:
    // setSlot hid "+0", and the call brings it out.
    s->setEnhanceLevel();
    EXPECT_TRUE(s->getEnhanceLabel()->isVisible());
    EXPECT_EQ(s->getEnhanceLabel()->getString(), "+0");
    C_Package_Slot* starred = C_Package_Slot::create();
    item->nStar = 3;
    starred->setSlot(item, false);
    ASSERT_NE(starred->getStar(), nullptr);
    // The frame name of the star sprite is its placeholder's texture name.
    std::vector<std::pair<std::string, std::string>> d;
    // describe fills the list with key and value pairs; the loop looks for the frame name inside
    // the values and keeps the first hit.
    starred->getStar()->describe(d);
    bool named = false;
    for (auto& [k, v] : d) named = named || v.find("06_inventory_itemstar_03.png") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(ItemCellsTest, PackageCellTapWritesTheSeenFlagAndOpensThePackageDetail) {
    standIn(57);
    C_ITEM* item = addItem(2, 4);
    item->isNew = true;
    C_Package_Slot* s = C_Package_Slot::create();
    s->setSlot(item, false);
    scene->addChild(s);
    s->getGradeButton()->releaseUpEvent();
    EXPECT_TRUE(made().empty()) << "no owner: a tap does nothing";
    EXPECT_TRUE(item->isNew);
    s->setBgLayer(owner());
    // Marking as seen does not depend on a popup opening: with an owner set, type 1 opens nothing,
    // yet the flag is cleared and saved. The second tap, with type 0, opens the detail.
    s->setPopupType(1);
    s->setDescriptionPopup();
    EXPECT_TRUE(made().empty()) << "popup type 1 opens nothing";
    EXPECT_FALSE(item->isNew);
    EXPECT_FALSE(savedFile()["cha_01_item_1"]["isNew"].asBool()) << "the seen flag is written at once";
    s->setPopupType(0);
    s->setDescriptionPopup();
    ASSERT_EQ(made().size(), 1u);
    EXPECT_EQ(lastMade()->getPopIndex(), 57);
    EXPECT_EQ(lastMade()->getParent(), bgLayer);
}

TEST_F(ItemCellsTest, PackageEffectIsOnlyTheSoundUnderBatterySaving) {
    C_SOUND_MGR::getInstance()->setEffectOn(true);
    // Counts the entries in the playing list whose path contains the equip sound. The sound of the
    // first round may still be in that list in the second, so the test compares with a count taken
    // just before.
    auto equipSounds = [] {
        int n = 0;
        for (const auto& s : eng::AudioEngine::playing()) n += s.file.find("sounds/equipment.mp3") != std::string::npos;
        return n;
    };
    for (bool saving : {false, true}) {
        dm->setIsBatterySaving(saving);
        const int before = equipSounds();
        C_Package_Slot* s = C_Package_Slot::create();
        // The true asks for the equip effect. With battery saving off it gives a burst and a
        // sound; with it on, getEffect() stays null but the sound is still played once.
        s->setSlot(addItem(0, 3), true);
        EXPECT_EQ(s->getEffect() != nullptr, !saving) << saving;
        EXPECT_EQ(equipSounds(), before + 1) << saving;
    }
}

// ------------------------------------------------------------------------------------ routing cell

TEST_F(ItemCellsTest, StoneSlotRoutesAndKeepsTheSeenFlagInMemory) {
    for (int v : {8, 11, 22, 57, 74}) standIn(v);
    // Type 5 opens nothing here, although the inventory cell sends it to popup 148. Of the types
    // that do open one, 0 and 1 pass the report to the owner.
    struct Case { int type; int popup; bool toOwner; } cases[] = {
        {0, 8, true}, {1, 11, true}, {2, 22, false}, {3, 57, false}, {4, 74, false}, {5, -1, false}, {-1, -1, false}};
    for (const Case& k : cases) {
        C_ITEM* item = addItem(0, 3);
        item->isNew = true;
        // The file must hold a true flag before the tap; otherwise the later check that it is
        // still true there would say nothing about the tap.
        item->saveItem(0, false);
        flush();
        // The pointer is taken again from the manager after the save, so the cell and the checks
        // below work on the record it holds now.
        item = im->getItemFromUniqueNum(item->nUniqueNum);
        C_Stone_Slot* s = C_Stone_Slot::create();
        s->setSlot(item, false);
        scene->addChild(s);
        s->setBgLayer(owner());
        s->setPopupType(k.type);
        const size_t before = made().size();
        const size_t heard = owner()->results.size();
        s->setDescriptionPopup();
        // Checked before the branch on k.popup, so it also covers types 5 and -1: the flag is
        // cleared in memory even when no popup opens.
        EXPECT_FALSE(item->isNew);
        EXPECT_TRUE(savedFile()[C_ITEM::recordKey(0, item->nItemNum)]["isNew"].asBool()) << "memory only";
        if (k.popup < 0) {
            EXPECT_EQ(made().size(), before) << k.type;
            continue;
        }
        ASSERT_EQ(made().size(), before + 1) << k.type;
        EXPECT_EQ(lastMade()->getPopIndex(), k.popup);
        lastMade()->report(0);
        EXPECT_EQ(owner()->results.size(), heard + (k.toOwner ? 1 : 0)) << k.type;
    }
    // Its marks and its effect differ from the package cell's.
    C_Stone_Slot* s = C_Stone_Slot::create();
    C_ITEM* locked = addItem(0, 3);
    locked->isSale = false;
    s->setSlot(locked, false);
    const eng::Size b = s->getGradeButton()->getContentSize();
    EXPECT_FLOAT_EQ(s->getLockMark()->getPositionY(), b.height / 2 - 5);
    // INT_MAX is the highest local order an int can hold, so no sibling can be given a higher one
    // than the equip mark.
    EXPECT_EQ(s->getEquipMark()->getLocalZOrder(), INT_MAX);
    dm->setIsBatterySaving(true);
    s->setEquipEffect();
    ASSERT_NE(s->getEffect(), nullptr) << "the burst plays with battery saving on";
    // The burst's "idle" animation runs on track 1, whereas the inventory cell's burst is read
    // from track 0.
    EXPECT_EQ(dynamic_cast<eng::SkeletonNode*>(s->getEffect())->getCurrentAnimation(1), "idle");
}

}  // namespace
}  // namespace screens_test
