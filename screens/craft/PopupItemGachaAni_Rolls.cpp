// The draws of the draw result popup: equipment through the item manager, cards by two rolls of
// their own, runes by a grade roll and the rune manager. Each result is recorded at once, hung
// on its box and names the box's animations; the save file is written at the end, before the
// first frame, so that leaving the game during the show keeps every result.
#include <climits>

#include "core/C_JSON_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "screens/craft/PopupItemGachaAni.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_SCREEN_PARTS.h"

namespace {

constexpr int kTopZ = INT_MAX;
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }

struct Tier {
    const char* table;
    const char* titleKey;
    int cards;
};
// Tiers 1..4: common, rare, epic, legendary.
const Tier kTiers[4] = {{"card_common", "CARD_COMMON_TITLE_%02d", 15},
                        {"card_rare", "CARD_RARE_TITLE_%02d", 10},
                        {"card_epic", "CARD_EPIC_TITLE_%02d", 10},
                        {"card_legendary", "CARD_LEGENDARY_TITLE_%02d", 5}};

int tierOfRoll(int t) { return t < 50 ? 1 : t < 80 ? 2 : t < 95 ? 3 : 4; }

int runeGradeOfRoll(int r, bool goldBox) {
    if (goldBox) return r < 90 ? 0 : r < 98 ? 1 : 2;
    return r < 95 ? 0 : r < 99 ? 1 : 2;
}

void addCopies(int tier, int index, int copies) {
    C_DATA_MANAGER* dm = sdm();
    switch (tier) {
        case 1: dm->setCard_Common_Value(index, copies); break;
        case 2: dm->setCard_Rare_Value(index, copies); break;
        case 3: dm->setCard_Epic_Value(index, copies); break;
        default: dm->setCard_Legend_Value(index, copies); break;
    }
}

}  // namespace

void PopupItemGachaAni::setGacha() {
    C_DATA_MANAGER* dm = sdm();
    const int kind = dm->getGachaType();
    const int grade = dm->getGachaGradeType();
    // Only one or ten boxes exist; any other count draws nothing.
    if (m_nCount > 0) {
        if (kind >= 1 && kind <= 3) rollEquipment(kind, grade);
        else if (kind == 4) rollCards();
        else if (kind == 5) rollRunes(grade);
    }
    if (C_JSON_MGR* j = C_JSON_MGR::getInstance()) {
        j->saveAndKeep();
    }
}

void PopupItemGachaAni::rollEquipment(int kind, int grade) {
    static const char* const kClosed[3] = {"Normal_we", "Normal_armor", "Normal_acc"};
    C_ITEM_MGR* im = C_ITEM_MGR::init();
    C_INVENTORY_MGR* inv = C_INVENTORY_MGR::init();
    const int hero = sdm()->getCharacterType();
    const bool goldBox = grade == 2;
    for (int k = 0; k < m_nCount; ++k) {
        C_ITEM* item = im->createGachaItem(hero, static_cast<ITEM::E_GACHA_TYPE>(kind - 1), goldBox ? 1 : 0, false,
                                           goldBox, false);
        // A refused result (no free number) leaves its box empty; the draw goes on.
        const bool gold = item && item->nLv >= 21;
        C_Inventory_Slot* cell = item ? inv->createGachaSlot(item, this) : nullptr;
        if (cell) cell->setPopupType(2);
        placeCell(k, cell, std::string(gold ? "Gold_" : "Silver_") + kClosed[kind - 1], item ? item->eGrade : -1, gold);
    }
}

void PopupItemGachaAni::rollCards() {
    // Every tier roll comes first, in box order; then index and copies box by box.
    std::array<int, kMaxSlots> tiers{};
    for (int k = 0; k < m_nCount; ++k) tiers[k] = tierOfRoll(eng::crand() % 100);
    for (int k = 0; k < m_nCount; ++k) {
        const int tier = tiers[k];
        const int index = eng::crand() % kTiers[tier - 1].cards;
        const int copies = eng::crand() % 10 + 1;
        addCopies(tier, index, copies);
        placeCard(k, tier, index, copies, sdm()->getGachaGradeType());
    }
}

void PopupItemGachaAni::rollRunes(int grade) {
    C_STONE_MGR* sm = C_STONE_MGR::init();
    C_INVENTORY_MGR* inv = C_INVENTORY_MGR::init();
    std::array<int, kMaxSlots> grades{};
    for (int k = 0; k < m_nCount; ++k) grades[k] = runeGradeOfRoll(eng::crand() % 100, grade == 2);
    for (int k = 0; k < m_nCount; ++k) {
        const int type = eng::crand() % 5 + 1;
        C_STONE* stone = sm->createGachaStone(type, grades[k]);
        const bool gold = stone && stone->nLv >= 2;
        C_Inventory_Slot* cell = stone ? inv->createStoneGachaSlot(stone, this) : nullptr;
        if (cell) cell->setPopupType(11);
        placeCell(k, cell, gold ? "Gold_Normal_rune" : "Silver_Normal_rune", stone ? stone->eGrade : -1, gold);
    }
}

void PopupItemGachaAni::placeCell(int k, C_Inventory_Slot* cell, const std::string& closedName, int grade, bool gold) {
    Slot& s = m_slots[k];
    if (gold) m_bGold = true;
    s.cell = cell;
    if (cell) {
        const eng::Size b = s.resultBox->getContentSize();
        cell->setPosition(b.width / 2, b.height / 2 + 10);
        cell->setScale(5);
        s.resultBox->addChild(cell, kTopZ);
    }
    if (grade >= 0 && grade <= 4) {
        s.closedName = closedName;
        s.openName = openingName(grade, gold);
    } else if (!cell) {
        // Nothing drawn: a plain box that opens on nothing.
        s.closedName = closedName;
    }
}

void PopupItemGachaAni::placeCard(int k, int tier, int index, int copies, int grade) {
    Slot& s = m_slots[k];
    const Tier& t = kTiers[tier - 1];
    const eng::Size b = s.resultBox->getContentSize();
    s.card = eng::Sprite::createWithSpriteFrameName(sdm()->getXmlGameData(t.table, index * 20 + 1, 11));
    s.card->setPosition(b.width / 2, b.height / 2 + 50);
    s.card->setScale(4.5f);
    s.resultBox->addChild(s.card);
    const std::string key = C_TEXT_FORMAT::format(t.titleKey, {index + 1});
    s.cardTitle = C_SCREEN_PARTS::addLabel(s.resultBox, sdm()->getTextData(key), 3, {b.width / 2, b.height / 2 - 80});
    s.cardTitle->setScale(4);
    s.cardCount = C_SCREEN_PARTS::addLabel(s.resultBox, C_TEXT_FORMAT::format("x%d", {copies}), 4,
                                           {b.width / 2, b.height / 2 - 130});
    s.cardCount->setScale(4);
    // Cards never take the gold look; a legendary card opens gold all the same.
    switch (tier) {
        case 1: s.closedName = "Silver_Normal_card"; s.openName = "Silver_Normal_Open"; break;
        case 2: s.closedName = "Silver_Rare_card"; s.openName = "Silver_Rare_Open"; break;
        case 3:
            s.closedName = grade == 2 ? "Gold_Unique_card" : "Silver_Unique_card";
            s.openName = grade == 2 ? "Gold_Unique_Open" : "Silver_Unique_Open";
            break;
        default: s.closedName = "Gold_Legendary_card"; s.openName = "Gold_Legendary_Open"; break;
    }
}
