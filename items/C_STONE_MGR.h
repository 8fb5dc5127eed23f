#pragma once
// The process-wide rune manager: the rune list loaded from the records, equipping, stat sums,
// sorting, and the making and re-rolling of runes from the "stone" tables.
#include <vector>

#include "items/C_STONE.h"
#include "items/STONE.h"
#include "state/NAMEINFO.h"

class C_STONE_MGR {
public:
    static C_STONE_MGR* init();
    static C_STONE_MGR* getInstance();
    static void release();

    // Reloads the list; filter 1..5 keeps that rune type, anything else keeps all.
    void loadStoneData(int filter);
    // The whole list as a load gives it (record order, nothing emptied), read from the records
    // only when memory does not already hold every one of them: a screen laying out a tab then
    // works from the runes in memory, which every change saves.
    void refreshStoneData();
    // The listed runes of type 1..5 (anything else all) in record order, then sorted as
    // sortStoneData sorts; the list itself is left as it is.
    std::vector<C_STONE*> sortedView(int filter, int sortType) const;
    // Smallest record number up to the rune inventory size without a record; 0 when full.
    int getBlankStoneNum();
    // Record numbers up to the rune inventory size without a record: the room a draw can fill
    // (the list undercounts it while a screen has emptied it or a sold rune left its entry).
    int getBlankStoneCount() const;

    // Make, list and save a new rune of type 1..5 and grade 0..4 (null when the rune
    // inventory has no free number). The craft writes the save file at once, the others do not.
    C_STONE* createCraftStone(int type, int grade);
    C_STONE* createGachaStone(int type, int grade);
    C_STONE* createIngameStone(int type, int grade);
    C_STONE* createPvpStone(int, int, int, int*, int*, int*, int*) { return nullptr; }
    // Re-rolls every value whose slot has a kind, within the rune's grade ranges.
    void resetStoneOption(C_STONE* stone);
    int getStoneOptionTypeRand();

    // Refunds the recipe's materials, deletes the record (file written), the rune and its entry.
    void removeStone(C_STONE* stone);
    void removeAll();
    void saveAll();
    void saveStoneData(C_STONE* stone, bool flush);
    void sortStoneData(int sortType);
    bool setAutoEquip(int type);
    static double getAttackPowerOfStone(C_STONE* stone);
    bool enhanceStone(C_STONE* stone);

    double getEquipmentBasicStatPoint(int kind) const;
    double getEquipmentOptionStatPoint(int kind) const;
    double getPvpStoneBasicStatPoint(int kind) const;
    double getPvpStoneOptionStatPoint(int kind) const;

    C_STONE* getStone() const;
    C_STONE* getStone(int index) const;
    C_STONE* getStoneFromUniqueNum(int n) const;
    C_STONE* getEquipmentMainStone() const;
    C_STONE* getEquipmentStone(int type) const;
    C_STONE* getSelectStone() const;
    C_STONE* getSelectStoneFromNum() const;
    C_STONE* getPvpStone(int type) const;
    C_STONE* getSelectPvpStoneFromNum() const;
    C_STONE* getPvpStoneDrop() const;
    std::vector<C_STONE*> getStoneArrary() const { return m_list; }
    // Entries, emptied ones included (screens compare it with the rune inventory size).
    int getStoneCountMax() const { return static_cast<int>(m_list.size()); }
    bool checkNewStone() const;
    void setSelectStone(C_STONE* s) { m_pSelect = s; }
    void setSelectStoneNum(int n) { m_nSelectNum = n; }
    void setSelectPvpStoneNum(int n) { m_nSelectPvpNum = n; }
    int update1(float dt);
    int updateOnce();
    void removePvpStoneAll();
    void saveGachaTestData() {}

private:
    C_STONE_MGR();
    static C_STONE_MGR* s_pInstance;
    C_STONE* makeStone(int type, int grade, bool flush);
    double rollValue(bool option, int kind, int grade);
    bool inList(const C_STONE* s) const;
    // True when the list holds exactly the records up to the rune inventory size, each by its
    // number and unique number, after an unfiltered load.
    bool listHoldsEveryRecord() const;

    std::vector<C_STONE*> m_list, m_pvp;
    C_STONE* m_pSelect = nullptr;
    int m_nSelectNum = 0, m_nSelectPvpNum = 0;
    bool m_bWholeList = false;  // the last load kept every type
};
