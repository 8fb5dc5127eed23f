#pragma once
// The cells of every item, rune and material view: one list per view, cells made for items,
// runes and materials, looked up, removed, laid out as the inventory grid, unequipped through
// their cells, and the compose and wake-up of the items placed in the compose list.
// Cells belong to the scene graph; removing one hides and detaches it and empties its entry.
#include <unordered_map>
#include <vector>

#include "items/C_GROCERY.h"
#include "items/C_ITEM.h"
#include "items/C_STONE.h"

namespace eng { class Node; namespace ui { class ScrollView; } }
class C_Inventory_Slot;

class C_INVENTORY_MGR {
public:
    using List = std::vector<C_Inventory_Slot*>;
    static C_INVENTORY_MGR* init();
    static C_INVENTORY_MGR* getInstance();
    static void release();
    int update1(float) { return 1; }
    int updateOnce() { return 1; }

    // inventory
    C_Inventory_Slot* createSlot(C_ITEM* item, eng::Node* layer);
    C_Inventory_Slot* getSlot(int index) const { return at(m_inventory, index); }
    C_Inventory_Slot* getSlot(C_ITEM* item) const;
    void removeSlot(C_Inventory_Slot* slot) { removeFrom(m_inventory, slot); }
    // The one removal that closes up its list.
    void removeSlot(C_ITEM* item);
    void removeAll() { removeAllOf(m_inventory); }
    // Detaches these inventory cells and closes up the list.
    void removeSlots(const List& gone);
    // For a list laid out again with `shown`: the inventory cells under `parent` still showing
    // one of those items are kept (by unique number); every other inventory cell goes.
    std::unordered_map<int, C_Inventory_Slot*> keepSlotsShowing(const std::vector<C_ITEM*>& shown,
                                                                const eng::Node* parent);
    // Puts the inventory cells in this order (the same cells, listed as a grid shows them); a
    // list that is not the same cells changes nothing.
    void orderSlots(const List& order);
    int getSlotCount() const { return static_cast<int>(m_inventory.size()); }
    void loadSlotAll();
    void updateInventory(int);

    // in-game finds
    void loadInGameSlotAll();
    void removeInGameSlotAll() { removeAllOf(m_inGame); }
    int getInGameSlotCount() const { return static_cast<int>(m_inGame.size()); }

    // compose selection
    C_Inventory_Slot* createComposeSlot(C_ITEM* item, eng::Node* layer);
    C_Inventory_Slot* getComposeSlot(int index) const { return at(m_compose, index); }
    bool isComposeSlot(C_ITEM* item) const;
    void removeComposeSlot(C_Inventory_Slot* slot) { removeFrom(m_compose, slot); }
    void removeComposeAll();
    int getComposeSlotCount() const { return static_cast<int>(m_compose.size()); }
    C_Inventory_Slot* getComposeSlotFirst() const { return m_compose.empty() ? nullptr : m_compose.front(); }
    int getComposeSlotType() const;
    // Pays, consumes the compose items (enhance refund) and makes the new item.
    void setComposing();
    void setComposingWakeup();
    int getComposingItemAVGLevel() const;

    // equipped items
    C_Inventory_Slot* createEquipSlot(C_ITEM* item, eng::Node* layer);
    C_Inventory_Slot* getEquipSlot(int index) const { return at(m_equip, index); }
    C_Inventory_Slot* getEquipSlot(C_ITEM* item) const;
    void removeEquipSlot(C_Inventory_Slot* slot) { removeFrom(m_equip, slot); }
    void removeEquipSlot(C_ITEM* item);
    // Unequips, saves and removes every equipped cell of a part.
    void removeEquipSlot(ITEM::E_ITEM_TYPE part, bool flush);
    void removeEquipAll() { removeAllOf(m_equip); }
    void setEquipScrollView(eng::ui::ScrollView* v) { m_pEquipScroll = v; }
    // Unequips the first equipped item of a part among the inventory cells.
    void setSlotEquipment(ITEM::E_ITEM_TYPE part, bool flush);
    // Wears `item` in place of what its part wears (both saved for the current hero); an item
    // of no wearable part (8 and up) is only logged ("equip item error!!!"). False then.
    bool wearItem(C_ITEM* item, bool flush);

    // draw results, package contents, opponents' and guild members' items
    C_Inventory_Slot* createGachaSlot(C_ITEM* item, eng::Node* layer) { return make(m_gacha, item, layer); }
    C_Inventory_Slot* getGachaSlot(int index) const { return at(m_gacha, index); }
    void removeGachaAll() { removeAllOf(m_gacha); }
    int getGachaSlotCount() const { return static_cast<int>(m_gacha.size()); }
    C_Inventory_Slot* createPackageSlot(C_ITEM* item, eng::Node* layer) { return make(m_package, item, layer); }
    C_Inventory_Slot* getPackageSlot(int index) const { return at(m_package, index); }
    void removePackageAll() { removeAllOf(m_package); }
    C_Inventory_Slot* createPvpItemSlot(C_ITEM* item, eng::Node* layer) { return make(m_pvp, item, layer); }
    C_Inventory_Slot* getPvpItemSlot(int index) const { return at(m_pvp, index); }
    void removePvpItemAll() { removeAllOf(m_pvp); }
    C_Inventory_Slot* createGuildMemberItemSlot(C_ITEM* item, eng::Node* layer) { return make(m_guild, item, layer); }
    C_Inventory_Slot* getGuildMemberItemSlot(int index) const { return at(m_guild, index); }
    void removeGuildMemberItemAll() { removeAllOf(m_guild); }

    // runes
    C_Inventory_Slot* createSlot(C_STONE* stone, eng::Node* layer);
    C_Inventory_Slot* getStoneSlot(int index) const { return at(m_stone, index); }
    C_Inventory_Slot* getStoneSlot(C_STONE* stone) const;
    void removeStoneSlot(C_Inventory_Slot* slot) { removeFrom(m_stone, slot); }
    void removeStoneAll() { removeAllOf(m_stone); }
    int getStoneSlotCount() const { return static_cast<int>(m_stone.size()); }
    // The rune grid's keepSlotsShowing: the rune cells under `parent` still showing one of
    // `shown` are kept (by unique number); every other rune cell goes.
    std::unordered_map<int, C_Inventory_Slot*> keepStoneSlotsShowing(const std::vector<C_STONE*>& shown,
                                                                     const eng::Node* parent);
    // orderSlots for the rune cells.
    void orderStoneSlots(const List& order) { reorder(m_stone, order); }
    void loadStoneSlotAll();
    C_Inventory_Slot* createStoneEquipSlot(C_STONE* stone, eng::Node* layer);
    C_Inventory_Slot* getStoneEquipSlot(int index) const { return at(m_stoneEquip, index); }
    C_Inventory_Slot* getStoneEquipSlot(C_STONE* stone) const;
    void removeStoneEquipSlot(C_Inventory_Slot* slot) { removeFrom(m_stoneEquip, slot); }
    void removeStoneEquipSlot(C_STONE* stone);
    void removeStoneEquipSlot(int type, bool flush);
    void removeStoneEquipAll() { removeAllOf(m_stoneEquip); }
    void setStoneSlotEquipment(int type);
    // Wears `stone` in its type's socket: the worn rune among the list cells and the socket's
    // rune come off, then `stone` goes on, each saved at once. A rune of no socket type (outside
    // 1..5) is only logged ("equip item error!!!"): false.
    bool wearStone(C_STONE* stone);
    C_Inventory_Slot* createStoneGachaSlot(C_STONE* stone, eng::Node* layer);
    C_Inventory_Slot* getStoneGachaSlot(int index) const { return at(m_stoneGacha, index); }
    void removeStoneGachaAll() { removeAllOf(m_stoneGacha); }
    int getStoneGachaSlotCount() const { return static_cast<int>(m_stoneGacha.size()); }

    // material draw results
    C_Inventory_Slot* createGroceryGachaSlot(C_GROCERY* grocery, eng::Node* layer);
    C_Inventory_Slot* getGroceryGachaSlot(int index) const { return at(m_groceryGacha, index); }
    void removeGroceryGachaAll() { removeAllOf(m_groceryGacha); }
    int getGroceryGachaSlotCount() const { return static_cast<int>(m_groceryGacha.size()); }

private:
    C_INVENTORY_MGR() = default;
    static C_INVENTORY_MGR* s_pInstance;
    static C_Inventory_Slot* at(const List& l, int i);
    C_Inventory_Slot* make(List& l, C_ITEM* item, eng::Node* layer);
    C_Inventory_Slot* makeStone(List& l, C_STONE* stone, eng::Node* layer, bool equipCell);
    static void detach(C_Inventory_Slot* s);
    void removeFrom(List& l, C_Inventory_Slot* s);
    void removeAllOf(List& l);
    // Detaches these cells of `l` and closes up the list.
    void removeClosingUp(List& l, const List& gone);
    static void reorder(List& l, const List& order);
    void compose(bool wakeup);

    List m_inventory, m_inGame, m_compose, m_equip, m_gacha, m_package, m_pvp, m_guild, m_stone, m_stoneEquip,
        m_stoneGacha, m_groceryGacha;
    eng::ui::ScrollView* m_pEquipScroll = nullptr;
};
