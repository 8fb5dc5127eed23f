/*
 * Keeps an item's type, grade and number at the drop, and turns them into an icon, a name and a
 * colour when the box is collected. setItem builds the text-key format from the hero type at that
 * moment; setEffect fills in the number and looks the text up. The two name tables share one
 * index, the item type from 0 to 7.
 */
#include "battle/effects/C_GOODS_02.h"

#include <cstdio>

#include "core/C_SOUND_MGR.h"
#include "engine/core/Log.h"
#include "items/C_ITEM.h"
#include "state/C_DATA_MANAGER.h"

namespace {
const char* const kParts[] = {"WEAPON", "HELMET", "ARMOR", "GLOVE", "BOOTS", "RING", "EARRING", "NECKLACES"};
const char* const kTables[] = {"weapon", "helmet", "armor", "glove", "boots", "ring", "earring", "necklaces"};
}  // namespace

eng::Color3B C_GOODS_02::gradeColour(int grade) {
    static const eng::Color3B colours[] = {{255, 255, 255}, {188, 255, 45}, {255, 188, 62}, {31, 246, 255},
                                           {32, 131, 255},  {255, 0, 5},    {180, 3, 255},  {255, 255, 255}};
    return grade >= 0 && grade <= 7 ? colours[grade] : eng::Color3B(0, 0, 0);
}

// Returns a printf format, not a finished key: hero type 0 and item type 0 give
// ITEM_WARRIOR_WEAPON_%02d, which item number 5 later turns into ITEM_WARRIOR_WEAPON_05.
std::string C_GOODS_02::nameKeyOf(int heroType, int itemType) {
    if (heroType != 0 && heroType != 1) return {};
    if (itemType == 8) return "TEXT_GROCERY_%02d";
    if (itemType < 0 || itemType > 7) {
        eng::log("equip item error!!!");
        return {};
    }
    return std::string(heroType == 0 ? "ITEM_WARRIOR_" : "ITEM_ARCHER_") + kParts[itemType] + "_%02d";
}

void C_GOODS_02::setItem(C_ITEM* item, eng::Vec2 pos) {
    // A null item leaves the zero defaults, so the box still drops.
    if (item) {
        m_eType = static_cast<int>(item->eType);
        m_eGrade = static_cast<int>(item->eGrade);
        m_nNum = item->nNum;
        m_nLv = item->nLv;
    }
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    m_strNameKey = nameKeyOf(dm ? dm->getCharacterType() : 0, m_eType);
    dropBox("11_battle_itembox.png", 0.75f, pos);
}

int C_GOODS_02::update1(float dt) { return updateBox(dt); }

void C_GOODS_02::setEffect() {
    burst();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const char* table = m_eType >= 0 && m_eType <= 7 ? kTables[m_eType] : (m_eType == 8 || m_eType == 9 ? "grocery" : nullptr);
    if (!table) {
        eng::log("Item data is crash!!!");
    } else if (dm) {
        const std::string icon = dm->getXmlGameData(table, m_nNum, 14 + dm->getCharacterType());
        char key[64] = "";
        // The format must take exactly one int, as those of nameKeyOf do. With an empty format the
        // key stays empty and the toast shows no name.
        if (!m_strNameKey.empty()) std::snprintf(key, sizeof key, m_strNameKey.c_str(), m_nNum);
        toast(icon, key[0] ? dm->getTextData(key) : std::string(), gradeColour(m_eGrade));
    }
    C_SOUND_MGR::getInstance()->playEffect("sounds/getitem.mp3");
}
