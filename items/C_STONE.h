#pragma once
// One rune and its save record "cha_01_stone_%d": 44 members written with their JSON types.
#include <json/json.h>

#include <string>

class C_STONE {
public:
    static C_STONE* create();
    virtual ~C_STONE() = default;

    virtual int update1(float) { return 1; }
    virtual int updateOnce() { return 1; }
    virtual int getUnitType() { return eType; }
    virtual C_STONE* getStone() { return this; }
    virtual void saveStone(bool flush);
    virtual void removeStone(bool flush);
    // Runes have no enhancement rule yet: an attempt never succeeds.
    virtual bool enanceStone() { return false; }

    static std::string recordKey(int stoneNum);
    // The record: exactly its 44 members (which format they are in is the save's mark,
    // items/RecordFormat.h).
    Json::Value toJson() const;
    // Every member but the main-equipment flag, which a reload always clears.
    void fromJson(const Json::Value& v);

    int nStoneUniqueNum = 0;
    int nStoneNum = 0;
    bool isMainEquipment = false, isEquipment = false, isNew = false, isSelect = true, isEnhance = true,
         isCompose = true, isDecompose = true, isUpgrade = false, isSale = true, isReset = true;
    int eType = 6;
    int nNum = 0, nLv = 0, eGrade = 0, nStar = 0, nEnhance = 0;
    int nBasicType[4] = {0, 0, 0, 0};
    double fBasicValue[4] = {0, 0, 0, 0};
    double fBasicValueBackup[4] = {0, 0, 0, 0};
    int nOptionType[4] = {0, 0, 0, 0};
    double fOptionValue[4] = {0, 0, 0, 0};
    double fOptionValueBackup[4] = {0, 0, 0, 0};
    double fPrice = 0;
    double fRefineStoneValue = 0;
};
