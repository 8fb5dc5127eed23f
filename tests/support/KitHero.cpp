/*
 * Builds a warrior by writing keys to the save store, then has the game-state store sum them.
 * dress runs the whole path: level and points, crafted pieces turned into JSON records, records
 * put into the equipment slots, totals read back. Pieces exist as real items only while their
 * record is made.
 */
#include "tests/support/KitHero.h"

#include <string>

#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "state/C_DATA_MANAGER.h"

namespace testing_support {

namespace {
C_JSON_MGR* json() { return C_JSON_MGR::getInstance(); }
constexpr int kRecordSlots = 160;
constexpr int kSkills = 18;
constexpr int kQuickBar[] = {0, 3};
}  // namespace

void KitHero::setLevel(int level, const int points[6]) {
    // The warrior's skills as a new game sets them up (every skill at level 1, skills 0 and 3 on
    // the quick bar): the story gives no upgrades.
    for (int s = 0; s < kSkills; ++s) {
        json()->setIntegerForKey(eng::stringFormat("character_01_skill_level_%02d", s).c_str(), 1, false);
        json()->setIntegerForKey(eng::stringFormat("character_01_skill_now_level_%02d", s).c_str(), 1, false);
    }
    for (int s : kQuickBar) json()->setBoolForKey(eng::stringFormat("character_01_skill_select_btn_%02d", s).c_str(), true, false);
    json()->setIntegerForKey("character_01_level", level, false);
    for (int s = 0; s < 6; ++s)
        json()->setIntegerForKey(eng::stringFormat("character_01_stat_%02d", s).c_str(), points[s], false);
    // Must follow the writes above: this is where the store loads the skills, level and points
    // from the save store.
    C_DATA_MANAGER::getInstance()->initDataAll();
}

Json::Value KitHero::craftedRecord(int part, int itemLevel, int grade, int enhance, bool middleOptions) {
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    C_ITEM* i = im ? im->createCraftItem(0, static_cast<ITEM::E_ITEM_TYPE>(part), itemLevel, grade) : nullptr;
    if (!i) return Json::Value();
    if (middleOptions && grade < 7) {
        // Crafting reads an option's bounds from columns 2 j and 2 j + 1 of its kind's row, j the
        // piece's row.
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        for (int pos = 1; pos <= 4; ++pos) {
            const int kind = static_cast<int>(i->optionType(pos));
            if (kind < 1) continue;
            // Piece row 3 reads columns 6 and 7; bounds of 10 and 20 there give an option of 15.
            const double lower = dm->getXmlGameDouble("item_option_value", kind, 2 * i->nNum);
            const double upper = dm->getXmlGameDouble("item_option_value", kind, 2 * i->nNum + 1);
            i->optionValue(pos) = i->optionBackup(pos) = (lower + upper) / 2;
        }
    }
    return enhancedRecord(i, enhance);
}

Json::Value KitHero::enhancedRecord(C_ITEM* i, int enhance) {
    if (!i) return Json::Value();
    while (i->nEnhance < enhance) i->enanceItemAtOnce(false);
    // The record is taken while the item still exists, and the item leaves the manager before it
    // is deleted, so the caller's pointer is dead after this.
    Json::Value v = i->toJson();
    C_ITEM_MGR::getInstance()->removeItem(i);
    delete i;
    return v;
}

void KitHero::wear(const std::vector<Json::Value>& records) {
    // Clears every slot first, so no piece from an earlier kit stays on when the new one has
    // fewer.
    for (int n = 1; n <= kRecordSlots; ++n) json()->setRemoveForKey(C_ITEM::recordKey(0, n).c_str(), false);
    int n = 0;
    // Each record is copied, leaving the caller's as it was. Nulls take no slot: of three records
    // with the second null, the others get 1 and 2.
    for (Json::Value v : records) {
        if (v.isNull()) continue;
        v["nItemNum"] = ++n;
        v["isEquipment"] = true;
        json()->setArrayForKey(C_ITEM::recordKey(0, n).c_str(), v, false);
    }
}

std::vector<Json::Value> KitHero::pieces(const table_scales::Kit& kit) {
    std::vector<Json::Value> out;
    // A part that could not be crafted stays in the list as a null record, which wear() passes
    // over.
    for (int part = 0; part < kit.items; ++part)
        out.push_back(craftedRecord(part, kit.itemLevel, kit.grade, kit.enhance, true));
    return out;
}

HeroTotals KitHero::dress(const table_scales::Kit& kit) {
    setLevel(kit.level, kit.points);
    wear(pieces(kit));
    return totals();
}

HeroTotals KitHero::totals() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Recounts the sums first, since wear() changes only the saved records and the getters below
    // would not show them yet.
    dm->setStateAll(0);
    HeroTotals h;
    h.level = dm->getLevel(0);
    h.hp = dm->getHp(0);
    h.atkMin = dm->getATK_Min(0);
    h.atkMax = dm->getATK_Max(0);
    h.magic = dm->getMAGIC(0);
    h.def = dm->getDEF(0);
    h.defMagic = dm->getMagicDEF(0);
    h.crt = dm->getCRTP(0);
    h.crtDmg = dm->getCrtDmg(0);
    h.pen = dm->getPEN(0);
    h.penMagic = dm->getPEN_Magic(0);
    h.acc = dm->getACC(0);
    h.dod = dm->getDOD(0);
    h.crtDef = dm->getCRTP_DEF(0);
    h.crtDmgDef = dm->getCrtDmg_DEF(0);
    h.die = dm->getDIE(0);
    h.dieDef = dm->getDIE_DEF(0);
    h.resistance = dm->getEffectResistance(0);
    h.hpRegen = dm->getHP_RES(0);
    return h;
}

}  // namespace testing_support
