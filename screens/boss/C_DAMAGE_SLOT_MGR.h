#pragma once
// The live damage boards of the raid, world-boss and tower fights: one list of rows each, in
// board order, with the one top damage a full bar stands for. Once a second the fight has the
// board take the player's damage from the store, sort the rows by damage and lay them out again.
// The rows belong to the layer they were added to; a list holds weak handles, so a row freed
// with its scene reads as an empty cell (the list's size still counts it).
#include <json/json.h>

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "screens/boss/C_Damage_Slot.h"

namespace eng { class Node; }

class C_DAMAGE_SLOT_MGR {
public:
    enum Board { RAID = 0, WORLD_BOSS = 1, TOWER = 2 };
    static constexpr int kRankedRows = 5;
    static constexpr int kRowZ = 2147483645;

    static C_DAMAGE_SLOT_MGR* init();
    static C_DAMAGE_SLOT_MGR* getInstance() { return m_pSlotMgr; }
    // Frees the manager (not the rows).
    static void release();
    bool update1(float) { return true; }

    void setLayerUI(eng::Node* layer) { m_layerUI.reset(layer); }
    eng::Node* getLayerUI() const { return m_layerUI.get(); }
    void setTopDamage(double d) { m_dTopDamage = d; }
    // Where the first row stands (the others 9 below it), so a fight can keep the board clear of
    // its own panels; left unset, the rows stand below and left of the layer's middle.
    void setFirstRowAt(eng::Vec2 at) {
        m_firstRow = at;
        m_hasFirstRow = true;
    }
    double getTopDamage() const { return m_dTopDamage; }

    // --- One board by its kind
    // A new row appended to the board (not yet filled, placed or added to a layer).
    C_Damage_Slot* createSlot(Board b);
    // Takes one row off its layer and empties its cell (the list keeps its size).
    void deleteSlot(Board b, C_Damage_Slot* row);
    void deleteAllSlots(Board b);
    int getListSize(Board b) const { return static_cast<int>(m_lists[b].size()); }
    C_Damage_Slot* getSlot(Board b, int i) const;
    void setSelectSlot(Board b, C_Damage_Slot* row) { m_selected[b].reset(row); }
    C_Damage_Slot* getSelectSlot(Board b) const { return m_selected[b].get(); }
    // The first player's row takes the store's damage of that board; the top follows it up.
    void updateDamage(Board b);
    // Highest damage first, equal damages in their board order; empty cells last.
    void sortSlots(Board b);
    // Numbers the rows 0.. and stands them 9 apart downwards from the first row's place.
    void resetPosition(Board b);
    // What a fight does when the ranking reply holds `member`: a ranked row for each of its first
    // five entries (name from "user_name", "no_name" when it is no text; damage from "damage", 0
    // when it is no number) and the player's row at 0 after them, added to `layer` and placed.
    // A ranking shorter than five gives a shorter board: a row for nobody would be pushed to the
    // sixth place, the own standing's "-", once the player passes the entries there are. False
    // (nothing built) while the reply lacks the member.
    bool buildBoard(Board b, const Json::Value& reply, const char* member, eng::Node* layer, const std::string& playerName);

    static bool CompareIsAchieveRaid(C_Damage_Slot* a, C_Damage_Slot* b) { return before(a, b); }
    static bool CompareIsAchieveWorldBoss(C_Damage_Slot* a, C_Damage_Slot* b) { return before(a, b); }
    static bool CompareIsAchieveTower(C_Damage_Slot* a, C_Damage_Slot* b) { return before(a, b); }

    // --- The same by name, one family per board
#define DAMAGE_BOARD_FAMILY(Word, Kind, Update)                                                    \
    C_Damage_Slot* createDamageSlot##Word() { return createSlot(Kind); }                         \
    void deleteDamageSlot##Word(C_Damage_Slot* row) { deleteSlot(Kind, row); }                   \
    void deleteAllDamageSlot##Word() { deleteAllSlots(Kind); }                                    \
    int getDamageSlot##Word##ListSize() const { return getListSize(Kind); }                      \
    C_Damage_Slot* getDamageSlot##Word(int i) const { return getSlot(Kind, i); }                 \
    void setSelectDamageSlot##Word(C_Damage_Slot* row) { setSelectSlot(Kind, row); }             \
    C_Damage_Slot* getSelectDamageSlot##Word() const { return getSelectSlot(Kind); }             \
    void Update() { updateDamage(Kind); }                                                         \
    void sortDamageSlot##Word() { sortSlots(Kind); }                                              \
    void resetDamageSlot##Word##Position() { resetPosition(Kind); }
    DAMAGE_BOARD_FAMILY(Raid, RAID, updateDamage)
    DAMAGE_BOARD_FAMILY(WorldBoss, WORLD_BOSS, updateDamageWorldBoss)
    DAMAGE_BOARD_FAMILY(Tower, TOWER, updateDamageTower)
#undef DAMAGE_BOARD_FAMILY

private:
    C_DAMAGE_SLOT_MGR() = default;
    static bool before(C_Damage_Slot* a, C_Damage_Slot* b);
    eng::Vec2 rowPlace(int n, const eng::Size& layer) const;
    static C_DAMAGE_SLOT_MGR* m_pSlotMgr;
    std::vector<eng::WeakHandle<C_Damage_Slot>> m_lists[3];
    eng::WeakHandle<C_Damage_Slot> m_selected[3];
    eng::WeakHandle<eng::Node> m_layerUI;
    double m_dTopDamage = 1.0;
    eng::Vec2 m_firstRow;
    bool m_hasFirstRow = false;
};
