/*
 * Turns an item into its JSON record and back, stores or deletes that record under a key of hero
 * and item number, and raises the item's enhancement by a random roll. Stat slots are reached by
 * position through generated accessors, so saving, loading and rescaling run the same loops. Each
 * slot keeps a current value and a backup; rescaling computes the first from the second, so
 * repeated enhancements do not compound. Changes live in memory until saveItem puts them in the
 * store, and a reload refills items from there.
 */
#include "items/C_ITEM.h"

#include <cstdlib>
#include <new>

#include "core/C_JSON_MGR.h"
#include "engine/core/EnumRange.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "items/C_ITEM_MGR.h"
#include "items/RecordFields.h"
#include "items/StoreCalls.h"

namespace {
// Reads a table cell as a whole number. A missing data manager gives 0, and so does text that does
// not start with a number.
int cellInt(const char* table, int row, int col) {
    C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance();
    return d ? std::atoi(d->getXmlGameData(table, row, col)) : 0;
}
int currentHero() {
    C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance();
    return d ? d->getCharacterType() : 0;
}
NAMEINFO::E_ITEM_STAT statKind(int stored) {
    return eng::enumInRange(stored, NAMEINFO::E_ITEM_STAT_NONE, NAMEINFO::MAGIC_STONE_INC, NAMEINFO::E_ITEM_STAT_NONE,
                            "item stat kind");
}
}  // namespace

C_ITEM* C_ITEM::create() { return new (std::nothrow) C_ITEM(); }

// The hero is counted from 0 but written from 1 with two digits: hero 0 with item 7 gives
// "cha_01_item_7".
std::string C_ITEM::recordKey(int character, int itemNum) {
    return eng::stringFormat("cha_%02d_item_%d", character + 1, itemNum);
}

// The accessors return references, so the loops can assign through them. Any position other than
// 1, 2 or 3 lands on slot 4, so callers must stay within 1..4.
#define SLOT_ACCESS(name, prefix)                                   \
    auto C_ITEM::name(int pos)->decltype(prefix##1)& {              \
        switch (pos) {                                              \
            case 1: return prefix##1;                               \
            case 2: return prefix##2;                               \
            case 3: return prefix##3;                               \
            default: return prefix##4;                              \
        }                                                           \
    }
SLOT_ACCESS(basicType, nBasicType_)
SLOT_ACCESS(basicValue, fBasicValue_)
SLOT_ACCESS(basicBackup, fBasicValueBackup_)
SLOT_ACCESS(optionType, nOptionType_)
SLOT_ACCESS(optionValue, fOptionValue_)
SLOT_ACCESS(optionBackup, fOptionValueBackup_)
#undef SLOT_ACCESS

Json::Value C_ITEM::toJson() const {
    Json::Value v(Json::objectValue);
    v["nUniqueNum"] = nUniqueNum;
    v["nItemNum"] = nItemNum;
    v["nCharacterType"] = nCharacterType;
    v["isEquipment"] = isEquipment;
    v["isNew"] = isNew;
    v["isSelect"] = isSelect;
    v["isEnhance"] = isEnhance;
    v["isCompose"] = isCompose;
    v["isDecompose"] = isDecompose;
    v["isUpgrade"] = isUpgrade;
    v["isCount"] = isCount;
    v["isSale"] = isSale;
    v["eType"] = static_cast<int>(eType);
    v["nNum"] = nNum;
    v["nLv"] = nLv;
    v["eGrade"] = static_cast<int>(eGrade);
    v["nStar"] = nStar;
    v["nEnhance"] = nEnhance;
    v["nCount"] = nCount;
    // The slot accessors are not const because they hand out writable references; here they are
    // only read, so the item stays unchanged.
    C_ITEM* self = const_cast<C_ITEM*>(this);
    for (int p = 1; p <= 4; ++p)
        RecordFields::writeSlot(v, "Basic", p,
                                {static_cast<int>(self->basicType(p)), self->basicValue(p), self->basicBackup(p)});
    for (int p = 1; p <= 4; ++p)
        RecordFields::writeSlot(v, "Option", p,
                                {static_cast<int>(self->optionType(p)), self->optionValue(p), self->optionBackup(p)});
    v["fPrice"] = Json::Value(fPrice);
    v["fRefineStoneValue"] = Json::Value(fRefineStoneValue);
    return v;
}

void C_ITEM::fromJson(const Json::Value& v) {
    // A member the record lacks reads as 0, false or 0.0.
    auto i = [&](const char* k) { return RecordFields::readInt(v, k); };
    // The fallback differs from the defaults of a new item: isSelect starts as true in the class
    // but loads as false when the record lacks it.
    auto b = [&](const char* k) { return RecordFields::readBool(v, k); };
    auto f = [&](const char* k) { return RecordFields::readReal(v, k); };
    nUniqueNum = i("nUniqueNum");
    nItemNum = i("nItemNum");
    nCharacterType = i("nCharacterType");
    isEquipment = b("isEquipment");
    isNew = b("isNew");
    isSelect = b("isSelect");
    isEnhance = b("isEnhance");
    isCompose = b("isCompose");
    isDecompose = b("isDecompose");
    isUpgrade = b("isUpgrade");
    isCount = b("isCount");
    isSale = b("isSale");
    // A stored number outside the parts loads as the default (worn nowhere). 8 and 9 stay: the
    // cells and the detail show them as the material-like parts they are.
    eType = eng::enumInRange(i("eType"), ITEM::WEAPON, ITEM::NO_PART, ITEM::NO_PART, "item part");
    nNum = i("nNum");
    nLv = i("nLv");
    // A grade outside GRADE_0..GRADE_7 loads as GRADE_1, the grade a new item has.
    eGrade = eng::enumInRange(i("eGrade"), ITEM::GRADE_0, ITEM::GRADE_7, ITEM::GRADE_1, "item grade");
    nStar = i("nStar");
    nEnhance = i("nEnhance");
    nCount = i("nCount");
    for (int p = 1; p <= 4; ++p) {
        const RecordFields::Slot basic = RecordFields::readSlot(v, "Basic", p);
        basicType(p) = statKind(basic.type);
        basicValue(p) = basic.value;
        basicBackup(p) = basic.backup;
        const RecordFields::Slot option = RecordFields::readSlot(v, "Option", p);
        optionType(p) = statKind(option.type);
        optionValue(p) = option.value;
        optionBackup(p) = option.backup;
    }
    fPrice = f("fPrice");
    fRefineStoneValue = f("fRefineStoneValue");
}

// Writes to whatever record nItemNum names, replacing what is there, so the number must already
// belong to this item. Without a store nothing happens.
void C_ITEM::saveItem(int character, bool flush) {
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    if (!j) return;
    Json::Value v = toJson();
    j->setArrayForKey(recordKey(character, nItemNum).c_str(), v, flush);
}

void C_ITEM::saveInGameItem(int character, bool flush) {
    C_ITEM_MGR* m = C_ITEM_MGR::getInstance();
    // The number is looked up at the moment of saving, because each find written before this one
    // has taken a place.
    nItemNum = m ? m->getBlankItemNum(currentHero()) : 0;
    if (nItemNum == 0) {
        // Record 0 is no inventory place: writing it would lose the item or overwrite another.
        eng::log("inventory full: item %d not recorded", nUniqueNum);
        return;
    }
    saveItem(character, flush);
}

void C_ITEM::removeItem(int character, bool flush) {
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    if (!j) return;
    // A battle's find was never recorded: the number it was given may hold another item by now,
    // and that record must survive the find being sold.
    const std::string k = recordKey(character, nItemNum);
    const Json::Value& root = j->userDataObject();
    if (root.isMember(k) && root[k].isObject() && eng::JsonNumber::toInt(root[k]["nUniqueNum"]) != nUniqueNum) return;
    j->setRemoveForKey(k.c_str(), flush);
}

bool C_ITEM::attempt() {
    if (eType < 0 || eType > 7) return false;
    const bool weapon = eType == ITEM::WEAPON;
    // The table row follows the current level. The chance is in thousandths: a cell of 250 wins on
    // rolls 1 to 250 out of 1..1000, one time in four. A cell of 0 cannot win and one of 1000
    // cannot lose.
    const int p = cellInt("item_upgrade_value", nEnhance + 1, weapon ? 2 : 6);
    const int r = eng::crand() % 1000 + 1;
    if (p < r) return false;
    // The level stops at 20. A winning roll there still returns true but leaves level and values
    // as they are.
    if (nEnhance + 1 <= 20) {
        ++nEnhance;
        // Read after the level went up, so the percentage is the new level's. A cell of 30 gives a
        // factor of 1.3, and a backup of 100 becomes 130. The fourth basic slot is not rescaled.
        const int b = cellInt("item_upgrade_value", nEnhance + 1, weapon ? 4 : 8);
        const float f = 1.0f + static_cast<float>(b) * 0.01f;
        for (int pos = 1; pos <= 3; ++pos) basicValue(pos) = basicBackup(pos) * f;
        for (int pos = 1; pos <= 4; ++pos) optionValue(pos) = optionBackup(pos) * f;
    }
    return true;
}

void C_ITEM::storyQuestAfterAttempt() {
    if (nEnhance > store::getQuest_Story_Value(14)) store::setQuest_Story_Value(14, 1);
}

bool C_ITEM::enanceItem(int character, bool flush) {
    // Read before the attempt: a success raises nEnhance and would select the next level's price.
    const int cost = cellInt("item_upgrade_dia", nEnhance + 1, nLv + 1);
    store::minEnhanceRoll(cost);
    const bool ok = attempt();
    // Must come before setStateAll below, since rebuilding the stats reloads the inventory and
    // refills this object from its record; an unsaved level would be lost. A failed roll changed
    // nothing worth saving.
    if (ok) saveItem(character, flush);
    storyQuestAfterAttempt();
    store::setStateAll(currentHero());
    store::setStatChange(true);
    return ok;
}

// The new level exists only in memory afterwards, so the caller has to save the item before the
// next reload.
bool C_ITEM::enanceItemAtOnce(bool) {
    const bool ok = attempt();
    storyQuestAfterAttempt();
    return ok;
}

// Works from the backups and leaves them alone, so calling it again gives the same numbers. The
// level does not change and nothing is saved.
int C_ITEM::wakeupItem(bool) {
    const int L = nEnhance;
    if (eType >= 1 && eType <= 7) {
        const double f = 1.0 + cellInt("item_upgrade_value", L + 1, 8) * 0.01;
        fBasicValue_2 = fBasicValueBackup_2 * f;
        fOptionValue_2 = fOptionValueBackup_2 * f;
    } else if (eType == ITEM::WEAPON) {
        const double f = 1.0 + cellInt("item_upgrade_value", L + 1, 4) * 0.01;
        // The weapon's first value gets 0.2 added before scaling: a backup of 1.0 with a cell of
        // 50 gives 1.2 * 1.5 = 1.8.
        fBasicValue_1 = (fBasicValueBackup_1 + static_cast<double>(0.2f)) * f;
        fBasicValue_2 = fBasicValueBackup_2 * f;
        fBasicValue_3 = fBasicValueBackup_3 * f;
        for (int pos = 1; pos <= 3; ++pos) optionValue(pos) = optionBackup(pos) * f;
    }
    return 0;
}
