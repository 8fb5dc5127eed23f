/*
 * Turns a rune into a JSON object and back, and stores or removes that object in the user data.
 * The key is built from nStoneNum, so this number decides which record a save overwrites and must
 * be set before saving. Writing and reading use the same member names and must be changed
 * together.
 */
#include "items/C_STONE.h"

#include <new>

#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"
#include "items/RecordFields.h"

// Gives null instead of throwing when memory runs out, so callers check the result.
C_STONE* C_STONE::create() { return new (std::nothrow) C_STONE(); }

std::string C_STONE::recordKey(int stoneNum) { return eng::stringFormat("cha_01_stone_%d", stoneNum); }

Json::Value C_STONE::toJson() const {
    Json::Value v(Json::objectValue);
    v["nStoneUniqueNum"] = nStoneUniqueNum;
    v["nStoneNum"] = nStoneNum;
    v["isMainEquipment"] = isMainEquipment;
    v["isEquipment"] = isEquipment;
    v["isNew"] = isNew;
    v["isSelect"] = isSelect;
    v["isEnhance"] = isEnhance;
    v["isCompose"] = isCompose;
    v["isDecompose"] = isDecompose;
    v["isUpgrade"] = isUpgrade;
    v["isSale"] = isSale;
    v["isReset"] = isReset;
    v["eType"] = eType;
    v["nNum"] = nNum;
    v["nLv"] = nLv;
    v["eGrade"] = eGrade;
    v["nStar"] = nStar;
    v["nEnhance"] = nEnhance;
    // Slots count from 0 in memory but from 1 in the record: array place 0 is written as slot 1.
    for (int s = 0; s < 4; ++s)
        RecordFields::writeSlot(v, "Basic", s + 1, {nBasicType[s], fBasicValue[s], fBasicValueBackup[s]});
    for (int s = 0; s < 4; ++s)
        RecordFields::writeSlot(v, "Option", s + 1, {nOptionType[s], fOptionValue[s], fOptionValueBackup[s]});
    v["fPrice"] = Json::Value(fPrice);
    v["fRefineStoneValue"] = Json::Value(fRefineStoneValue);
    return v;
}

void C_STONE::fromJson(const Json::Value& v) {
    auto i = [&](const char* k) { return RecordFields::readInt(v, k); };
    auto b = [&](const char* k) { return RecordFields::readBool(v, k); };
    auto f = [&](const char* k) { return RecordFields::readReal(v, k); };
    nStoneUniqueNum = i("nStoneUniqueNum");
    nStoneNum = i("nStoneNum");
    // The stored flag is written by toJson but deliberately not read back.
    isMainEquipment = false;
    isEquipment = b("isEquipment");
    isNew = b("isNew");
    isSelect = b("isSelect");
    isEnhance = b("isEnhance");
    isCompose = b("isCompose");
    isDecompose = b("isDecompose");
    isUpgrade = b("isUpgrade");
    isSale = b("isSale");
    isReset = b("isReset");
    eType = i("eType");
    nNum = i("nNum");
    nLv = i("nLv");
    eGrade = i("eGrade");
    nStar = i("nStar");
    nEnhance = i("nEnhance");
    // Each pass restores one basic and one option slot, with the same shift by one as in toJson.
    for (int s = 0; s < 4; ++s) {
        const RecordFields::Slot basic = RecordFields::readSlot(v, "Basic", s + 1);
        nBasicType[s] = basic.type;
        fBasicValue[s] = basic.value;
        fBasicValueBackup[s] = basic.backup;
        const RecordFields::Slot option = RecordFields::readSlot(v, "Option", s + 1);
        nOptionType[s] = option.type;
        fOptionValue[s] = option.value;
        fOptionValueBackup[s] = option.backup;
    }
    fPrice = f("fPrice");
    fRefineStoneValue = f("fRefineStoneValue");
}

// Does nothing without the JSON manager. Otherwise the whole record is replaced, not just the
// changed members.
void C_STONE::saveStone(bool flush) {
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    if (!j) return;
    Json::Value v = toJson();
    j->setArrayForKey(recordKey(nStoneNum).c_str(), v, flush);
}

// Removes only the stored record; the object lives on and its owner must still delete it.
void C_STONE::removeStone(bool flush) {
    if (C_JSON_MGR* j = C_JSON_MGR::getInstance()) j->setRemoveForKey(recordKey(nStoneNum).c_str(), flush);
}
