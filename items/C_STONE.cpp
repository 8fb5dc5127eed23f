#include "items/C_STONE.h"

#include <new>

#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"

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
    for (int s = 0; s < 4; ++s) {
        v[eng::stringFormat("nBasicType_%d", s + 1)] = nBasicType[s];
        v[eng::stringFormat("fBasicValue_%d", s + 1)] = Json::Value(fBasicValue[s]);
        v[eng::stringFormat("fBasicValueBackup_%d", s + 1)] = Json::Value(fBasicValueBackup[s]);
    }
    for (int s = 0; s < 4; ++s) {
        v[eng::stringFormat("nOptionType_%d", s + 1)] = nOptionType[s];
        v[eng::stringFormat("fOptionValue_%d", s + 1)] = Json::Value(fOptionValue[s]);
        v[eng::stringFormat("fOptionValueBackup_%d", s + 1)] = Json::Value(fOptionValueBackup[s]);
    }
    v["fPrice"] = Json::Value(fPrice);
    v["fRefineStoneValue"] = Json::Value(fRefineStoneValue);
    return v;
}

void C_STONE::fromJson(const Json::Value& v) {
    auto i = [&](const std::string& k) { return v.isMember(k) && v[k].isNumeric() ? v[k].asInt() : 0; };
    auto b = [&](const char* k) { return v.isMember(k) && (v[k].isBool() || v[k].isNumeric()) ? v[k].asBool() : false; };
    auto f = [&](const std::string& k) { return v.isMember(k) && v[k].isNumeric() ? v[k].asDouble() : 0.0; };
    nStoneUniqueNum = i("nStoneUniqueNum");
    nStoneNum = i("nStoneNum");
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
    for (int s = 0; s < 4; ++s) {
        nBasicType[s] = i(eng::stringFormat("nBasicType_%d", s + 1));
        fBasicValue[s] = f(eng::stringFormat("fBasicValue_%d", s + 1));
        fBasicValueBackup[s] = f(eng::stringFormat("fBasicValueBackup_%d", s + 1));
        nOptionType[s] = i(eng::stringFormat("nOptionType_%d", s + 1));
        fOptionValue[s] = f(eng::stringFormat("fOptionValue_%d", s + 1));
        fOptionValueBackup[s] = f(eng::stringFormat("fOptionValueBackup_%d", s + 1));
    }
    fPrice = f("fPrice");
    fRefineStoneValue = f("fRefineStoneValue");
}

void C_STONE::saveStone(bool flush) {
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    if (!j) return;
    Json::Value v = toJson();
    j->setArrayForKey(recordKey(nStoneNum).c_str(), v, flush);
}

void C_STONE::removeStone(bool flush) {
    if (C_JSON_MGR* j = C_JSON_MGR::getInstance()) j->setRemoveForKey(recordKey(nStoneNum).c_str(), flush);
}
