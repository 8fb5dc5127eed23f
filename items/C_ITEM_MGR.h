#pragma once
// The process-wide owner of the equipment items in memory: the current hero's inventory, the
// finds of the running battle, a package preview and an arena opponent's items. It loads and
// numbers records, sorts, sums equipped stats, auto-equips, and makes new items (drops, draws,
// crafting, compose, packages, arena copies) through one shared part block.
#include <cstdint>
#include <vector>

#include "items/C_ITEM.h"

class C_JSON_MGR;

class C_ITEM_MGR {
public:
    static C_ITEM_MGR* init();
    static C_ITEM_MGR* getInstance();
    static void release();

    // ---------------------------------------------------------------- inventory
    // Replaces the inventory with the hero's records; filter 1 weapons, 2 armour, 3 accessories.
    // An item whose record is still there keeps its object (refilled from the record), so every
    // pointer a caller holds across a reload (enhancement, stat rebuilds) stays valid; items
    // without a record any more, or outside the filter, are deleted.
    void loadItemData(int character, int filter);
    // What loadItemData(character, filter) leaves, made from the items in memory: a listed item
    // still at its record (number and unique number) is kept as it is, and only the records the
    // list does not hold are read (a widening switch after a narrower one, a record written behind
    // its back). Another hero's list loads. A screen's view switch (a tab, a category) reads no
    // record it already holds this way.
    void narrowItemData(int character, int filter);
    // First item number without a record, up to the current hero's inventory size; 0 when full.
    int getBlankItemNum(int character);
    // True when the current hero has a free item number (what granting callers check first).
    bool hasFreeItemNum();
    // Free item numbers of a hero, up to the current hero's inventory size (a set of five
    // items needs five before it is sold).
    int getBlankItemCount(int character) const;
    void saveItemData(int character, C_ITEM* item, bool flush);
    void saveAll();
    // Deletes the record and takes the item out of the list (the object is the caller's now).
    void removeItem(C_ITEM* item);
    void removeAll();
    void sortItemData(int sortType);
    // What loadItemData(filter) and then sortItemData(sortType) would leave in the list, made from
    // the items in memory (every record is written from its item) without touching the list: a
    // screen redraws after its own change without reading the records again.
    std::vector<C_ITEM*> sortedView(int filter, int sortType) const;
    // Whether an item of this part belongs to a loadItemData filter (see above).
    static bool inFilter(const C_ITEM& item, int filter);
    std::vector<C_ITEM*> getItemArrary() const { return m_inventory; }
    std::vector<C_ITEM*> checkVector() const { return m_inventory; }
    int getItemCountMax() const { return static_cast<int>(m_inventory.size()); }
    C_ITEM* getItem() const;
    C_ITEM* getItem(int index) const;
    C_ITEM* getItemFromUniqueNum(int n) const;
    C_ITEM* getEquipmentItem(ITEM::E_ITEM_TYPE part) const;
    void setSelectItem(C_ITEM* item) { m_pSelectItem = item; }
    C_ITEM* getSelectItem() const;
    void setSelectItemNum(int n) { m_nSelectItemNum = n; }
    C_ITEM* getSelectItemFromNum() const;
    bool checkNewItem() const;
    // Sum of the equipped items' positive basic and option values of a stat kind.
    double getEquipmentStatPoint(NAMEINFO::E_ITEM_STAT stat) const;
    // Equips the best-scoring item of a part (score above 0); tutorial quest 17 advances anyway.
    bool setAutoEquip(ITEM::E_ITEM_TYPE part);
    static double getAttackPowerOfItem(C_ITEM* item);
    // Moves old table rows to the layout with ten more rows per forty.
    void updateItemNumOnce();
    int update1(float dt);
    int updateOnce();

    // ---------------------------------------------------------------- in-game, package, PvP lists
    std::vector<C_ITEM*> getInGameItemArrary() const { return m_inGame; }
    int getInGameItemCountMax() const { return static_cast<int>(m_inGame.size()); }
    C_ITEM* getSelectItemFromNumInGame() const;
    void saveInGameItemData(int character, C_ITEM* item, bool flush);
    // Commits the battle's finds, each under the next free number (none when the inventory is full).
    void saveInGameDataAll();
    void removeInGameDataAll();
    std::vector<C_ITEM*> getPackageItemArrary() const { return m_package; }
    void removePacakgeItemAll();
    void setSelectPackageItemNum(int n) { m_nSelectPackageItemNum = n; }
    C_ITEM* getSelectPackageItemFromNum() const;
    std::vector<C_ITEM*> getPvpItemArrary() const { return m_pvp; }
    void removePvpItemAll();
    void setSelectPvpItemNum(int n) { m_nSelectPvpItemNum = n; }
    C_ITEM* getSelectPvpItemFromNum() const;
    C_ITEM* getPvpItem(ITEM::E_ITEM_TYPE part) const;
    double getPvpItemStatPoint(NAMEINFO::E_ITEM_STAT stat) const;
    C_ITEM* getPvpItemDrop() const;

    // ---------------------------------------------------------------- drops (into the in-game list)
    C_ITEM* createItemInfinity(int character, int, int stage, int level, bool bonus);
    C_ITEM* createBossStageItem(int character, int, int stage, int level, bool bonus);
    C_ITEM* createDragonStageItem(int character, int, int stage, int level, bool bonus);
    C_ITEM* createInfinityStageBossItem(int character, int, int stage, int level, bool bonus);
    C_ITEM* createBossWeekItem(int character, int, int stage, int level, bool bonus);
    C_ITEM* createItemKingdom(int character, int, int stage, int level, bool bonus);
    C_ITEM* createInGameItem(int character, int, int stage, int level, bool bonus);

    // ---------------------------------------------------------------- draws, craft, compose, packages
    C_ITEM* createGachaItem(int character, ITEM::E_GACHA_TYPE kind, int, bool, bool second, bool);
    C_ITEM* createGroupGachaItem(int character, ITEM::E_GACHA_TYPE, int, int level, bool top, bool, bool, int part);
    C_ITEM* createCraftItem(int character, ITEM::E_ITEM_TYPE part, int level, int grade);
    C_ITEM* composeItem(int character, ITEM::E_ITEM_TYPE part, int count, float avgLevel, float avgGrade,
                        int highestLevel, int highestGrade);
    C_ITEM* wakeupItem(int character, ITEM::E_ITEM_TYPE part, int count, float, float, int level, int grade,
                       int enhance);
    C_ITEM* viewPackageItem(int character, int level, int part);
    C_ITEM* purchasePackageItem(int character, int level, ITEM::E_ITEM_TYPE part);
    C_ITEM* createPvpItem(ITEM::E_ITEM_TYPE part, int row, int grade, int enhance, double o1, double o2, double o3,
                          double o4, double o5, double o6);

    // ---------------------------------------------------------------- enhancement and selling
    int enhanceItem(C_ITEM* item);
    int enhanceItemAtOnce(C_ITEM* item);
    double getSellItemGroupPrice(int level);
    double getSellItemGroupEnhanceRoll(int level);
    double getSellItemGroupRefineStone(int level, int grade);
    void removeSellItemGroup(int level);
    double getAutoSellItemGroupPrice(int level);
    double getAutoSellItemGroupRefineStone(int level, int grade);
    void removeAutoSellItemGroup(int level);

    // How a generator fills an item from a part-table row.
    struct PartBlock {
        int row = 1;
        bool longLists = true;
        bool boundsByStar = true;   // option bounds at 2 x star, else at 2 x row
        bool fineStep = false;      // 0.001 steps, else 0.1
        bool fixUpper = false;      // every option at its upper bound, no roll
        int refineColumn = 13;
        int variantRange = 0;       // > 0: a variant is drawn first and row += 25 x variant
        int baseOffset = 0;         // base-level members: 1 draws rand() % 2 - 1, 2 draws rand() % 4
        bool givenOptions = false;  // arena copies: the values come from the caller
        double given[4] = {0, 0, 0, 0};
    };
    int getRowsPerVariant() const { return m_nRowsPerVariant; }

private:
    C_ITEM_MGR();
    ~C_ITEM_MGR();  // the four lists own their items
    static C_ITEM_MGR* s_pInstance;

    // A new item with a fresh unique number and the current hero's first free number.
    C_ITEM* commonStart(int character);
    // Fills an item of part p (0..7) and grade g; any other part logs and fills nothing.
    void partBlock(C_ITEM* item, int part, int grade, PartBlock s);
    // Part of a drop from the weights of "item_prob" (12 or 8 weights); -1 when none.
    int rollPart(int level, bool twelve, int d);
    enum class DropKind { Infinity, BossStage, Dragon, InfinityBoss, BossWeek, Kingdom, InGame };
    C_ITEM* createDrop(DropKind kind, int character, int stage, int level, bool bonus);
    bool inList(const std::vector<C_ITEM*>& list, const C_ITEM* item) const;
    bool inSaleGroup(const C_ITEM* item, int level, bool locks) const;

    // What one record of the kept hero read as, and the store's revision of it then.
    struct KeptRecord {
        bool read = false, present = false;
        uint64_t revision = 0;
        C_ITEM item;
    };
    // Record n of the hero as the store holds it now: read only when the store changed it since
    // it was last read (a screen opening reloads the list, and reading 200 records each time
    // cost more than all the rest of the opening).
    const KeptRecord& keptRecord(C_JSON_MGR& store, int character, int n);

    std::vector<C_ITEM*> m_inventory, m_inGame, m_package, m_pvp;
    // The records by number (index 0 unused) of one hero, kept between loads.
    std::vector<KeptRecord> m_kept;
    int m_nKeptCharacter = -1;
    // The hero and filter of the list's last load (-1: the list did not come from a load).
    int m_nLoadedCharacter = -1, m_nLoadedFilter = 0;
    C_ITEM* m_pSelectItem = nullptr;
    int m_nSelectItemNum = 0, m_nSelectPackageItemNum = 0, m_nSelectPvpItemNum = 0;
    int m_nRowsPerVariant = 25;
};
