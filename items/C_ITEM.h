#pragma once
// One piece of equipment and its save record "cha_%02d_item_%d" (hero + 1, item number): 45
// members written with their JSON types. Enhancement rescales from the values at creation.
#include <json/json.h>

#include "items/ITEM.h"
#include "state/NAMEINFO.h"

class C_ITEM {
public:
    static C_ITEM* create();
    virtual ~C_ITEM() = default;

    virtual int update1(float dt) { return 1; }
    virtual int updateOnce() { return 1; }
    virtual int getUnitType() { return eType; }
    virtual C_ITEM* getItem() { return this; }
    // Writes the record under the hero's key and nItemNum; flush writes the save file at once.
    virtual void saveItem(int character, bool flush);
    // Takes the current hero's first free number, then writes the record (a battle's find).
    virtual void saveInGameItem(int character, bool flush);
    // Deletes the record; the object stays.
    virtual void removeItem(int character, bool flush);
    // One paid attempt: the cost is spent whatever follows; true on success.
    virtual bool enanceItem(int character, bool flush);
    // One attempt without cost, record or stat rebuild (the repeated run pays once at the end).
    virtual bool enanceItemAtOnce(bool);
    // Rescales some values to the current enhancement level; always 0.
    virtual int wakeupItem(bool);

    // The save key of this item for a hero.
    static std::string recordKey(int character, int itemNum);
    // The record: exactly its 45 members (which format they are in is the save's mark,
    // items/RecordFormat.h).
    Json::Value toJson() const;
    // Every member as stored; a member the record lacks reads as 0, false or 0.0, and one it
    // holds beyond them is not read.
    void fromJson(const Json::Value& v);

    int nUniqueNum = 0;
    int nItemNum = 0;
    int nCharacterType = 0;
    bool isEquipment = false, isNew = false, isSelect = true, isEnhance = true, isCompose = true,
         isDecompose = true, isUpgrade = false, isCount = false, isSale = true;
    ITEM::E_ITEM_TYPE eType = ITEM::NO_PART;
    int nNum = 0;
    int nLv = 0;
    ITEM::E_ITEM_GRADE eGrade = ITEM::GRADE_1;
    int nStar = 0;
    int nEnhance = 0;
    int nCount = 0;
    NAMEINFO::E_ITEM_STAT nBasicType_1 = NAMEINFO::E_ITEM_STAT_NONE, nBasicType_2 = NAMEINFO::E_ITEM_STAT_NONE,
                          nBasicType_3 = NAMEINFO::E_ITEM_STAT_NONE, nBasicType_4 = NAMEINFO::E_ITEM_STAT_NONE;
    double fBasicValue_1 = 0, fBasicValue_2 = 0, fBasicValue_3 = 0, fBasicValue_4 = 0;
    double fBasicValueBackup_1 = 0, fBasicValueBackup_2 = 0, fBasicValueBackup_3 = 0, fBasicValueBackup_4 = 0;
    NAMEINFO::E_ITEM_STAT nOptionType_1 = NAMEINFO::E_ITEM_STAT_NONE, nOptionType_2 = NAMEINFO::E_ITEM_STAT_NONE,
                          nOptionType_3 = NAMEINFO::E_ITEM_STAT_NONE, nOptionType_4 = NAMEINFO::E_ITEM_STAT_NONE;
    double fOptionValue_1 = 0, fOptionValue_2 = 0, fOptionValue_3 = 0, fOptionValue_4 = 0;
    double fOptionValueBackup_1 = 0, fOptionValueBackup_2 = 0, fOptionValueBackup_3 = 0, fOptionValueBackup_4 = 0;
    double fPrice = 0;
    double fRefineStoneValue = 0;

    // Slot access by position 1..4 (the generators and the stat sums walk them).
    NAMEINFO::E_ITEM_STAT& basicType(int pos);
    double& basicValue(int pos);
    double& basicBackup(int pos);
    NAMEINFO::E_ITEM_STAT& optionType(int pos);
    double& optionValue(int pos);
    double& optionBackup(int pos);

private:
    // Steps 2-4 of an attempt (chance, roll, rescale); story quest 14 is the caller's.
    bool attempt();
    void storyQuestAfterAttempt();
};
