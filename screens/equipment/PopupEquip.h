#pragma once
// The full-screen equipment screen: the hero dressed in the worn pieces, the combat stats in a
// small panel and a detail panel, the item inventory in four tabs with equipping, auto-equip,
// the group sale and one more place for diamonds, and a rune board that nothing opens yet.
// Item and rune cells open their details with this screen as owner, so every detail, sale and
// confirmation reports back to popCallback_Ok.
//
// Its code is split by concern: PopupEquip.cpp (frame, hero, closing, results),
// PopupEquip_Stats.cpp, PopupEquip_Inventory.cpp (grid, worn row, equipping),
// PopupEquip_Sale.cpp (sales, place purchase, coin payout) and PopupEquip_Runes.cpp.
#include <array>
#include <string>
#include <vector>

#include "screens/equipment/C_RUNE_PAGE.h"
#include "engine/ui/Widget.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/C_STAT_PANELS.h"
#include "ui/Custom_Pop.h"

namespace eng {
class Label;
class Layer;
class SkeletonNode;
class Sprite;
namespace ui { class Button; class ScrollView; }
}  // namespace eng
class C_Button;
class C_ITEM;

class PopupEquip : public Custom_Pop, public C_POPUP_OWNER {
public:
    static PopupEquip* create();

    // --- Custom_Pop hooks
    bool onInit() override;
    // Sets the lobby's equipment badge, empties the cell and item lists, settles a running coin
    // payout, shows the lobby again and leaves.
    void closePopup() override;
    // Rebuilds the grid for a tab (0 all, 1 weapons, 2 armour, 3 accessories).
    void setInventory(int tab) override;
    // Rebuilds the worn row and re-dresses the hero.
    void setEquipment() override;
    // Stores the tab and shows which one is selected.
    void setTab(int tab) override;
    // What a tab's button does: the grid of the tab's parts from the items in memory, cells that
    // still show their item kept (the records are read only when the memory lacks one).
    void switchTab(int tab);
    // No control reports through it; kept for the screen's own result tags.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // --- Results of the details, the sale filter, the confirmations and the tutorial.
    void popCallback_Ok(eng::Ref* popup) override;

    // --- Frame and hero
    void setCharacterEquipmentChange();
    // Opens the equipment tutorial once (no control calls it).
    void setTutorial1();
    void setUiMiddle2() {}

    // --- Stats panels (PopupEquip_Stats.cpp)
    void set1stStats();
    void set2ndStats();
    void update1stStats();
    void update2ndStats();
    void setStat();
    // A row's value as the panels print it (rows count from 0).
    static std::string smallStatText(int row, double value);
    static std::string detailStatText(int row, double value);
    static constexpr int kSmallRows = C_STAT_PANELS::kSmallRows;
    static constexpr int kDetailRows = C_STAT_PANELS::kDetailRows;

    // --- Inventory and equipping (PopupEquip_Inventory.cpp)
    void setAutoEquipAll();
    void setRefreshText();
    // Lays the grid out again from the manager's current list (no control calls it).
    void updateInventory();
    // The level-up sparks on a node, unless battery saving is on (no control calls it).
    void setEquipEffect(eng::Node* node);

    // --- Selling and expansion (PopupEquip_Sale.cpp)
    void setSellItemGroupOption();
    void sellItemGroup();
    // Starts the coin payout of the pending gold.
    void setSellEffect();

    // --- Rune board (PopupEquip_Runes.cpp); nothing in the live flow builds it.
    void setStoneLayer();
    void setInventoryStone(int tab);
    void setEquipmentStone();
    void setTabStone(int tab);

    // --- State, for the owner's helpers and tests.
    int getCurrentTab() const { return m_nTab; }
    int getCurrentStoneTab() const;
    double getPendingGold() const { return m_dPendingGold; }
    eng::Layer* getMainLayer() const { return m_pMainLayer; }
    eng::SkeletonNode* getHero() const { return m_pHero; }
    eng::SkeletonNode* getTutorialPointer() const { return m_pPointer; }
    eng::ui::ScrollView* getGrid() const { return m_pGrid; }
    eng::Node* getPanel() const { return m_pPanel; }
    eng::Label* getCountLabel() const { return m_pCountLabel; }
    const C_CURRENCY_BAR& getCurrencyBar() const { return m_currency; }
    eng::Label* getSmallStatValue(int row) const { return m_stats.getSmallValue(row); }
    eng::Label* getSmallPower() const { return m_stats.getSmallPower(); }
    eng::Label* getDetailStatValue(int row) const { return m_stats.getDetailValue(row); }
    eng::ui::Button* getDetailPanel() const { return m_stats.getDetailPanel(); }
    C_Button* getDetailButton() const { return m_stats.getDetailButton(); }
    C_Button* getTabButton(int tab) const { return m_tabButton[tab]; }
    eng::Sprite* getTabIcon(int tab) const { return m_tabIcon[tab]; }
    C_Button* getSellButton() const { return m_pSellButton; }
    C_Button* getAutoEquipButton() const { return m_pAutoEquipButton; }
    C_Button* getPlaceButton() const { return m_pPlaceButton; }
    C_Button* getExitButton() const { return m_pExitButton; }
    C_Button* getBackButton() const { return m_pBackButton; }
    C_Button* getCatcher() const { return m_pCatcher; }
    // The worn-row frames, part 0..7.
    eng::Sprite* getWornFrame(int part) const { return m_wornFrame[part]; }
    C_RUNE_PAGE* getRunePage() const { return m_pRunePage; }

    // Where the worn piece of a part sits on the main layer.
    eng::Vec2 wornFramePosition(int part) const;
    // The inventory grid's places: 40 rows of 5, positions in the grid's inner container.
    static constexpr int kGridRows = 40;
    static constexpr int kGridColumns = 5;
    static constexpr float kGridHeight = 1724;
    static eng::Vec2 gridPosition(int place, const eng::Size& square);

private:
    // --- frame
    void buildFrame();
    void buildHero();
    void buildTutorialPointer();
    void movePointerToExit();
    void closeToLobby();
    int hero() const;
    // --- inventory
    void buildInventoryPanel();
    void equipSelected();
    void unequipSelected();
    void refreshAfterChildClosed();
    // The worn row, the hero, the grid and both stats panels after the worn pieces changed.
    void redrawAfterEquipChange();
    // Brings the grid to what setInventory(current tab) builds from the items in memory: cells
    // that still show their item are kept and moved, only the others are made or removed.
    void refreshGrid();
    // The empty square of a grid place, made again only when its lock changes.
    void setGridSquare(int place, bool locked);
    // --- sale
    void sellSelected();
    void askForPlace();
    void buyPlace();
    void buyRunePlace();
    void showTimedText(const std::string& key, const eng::Vec2& at, float seconds);
    // --- runes: how the shared rune page's results reach this screen
    C_RUNE_PAGE::Hooks runeHooks();

    int m_nTab = 0;
    double m_dPendingGold = 0;
    eng::Layer* m_pMainLayer = nullptr;
    eng::SkeletonNode* m_pHero = nullptr;
    eng::SkeletonNode* m_pPointer = nullptr;
    C_CURRENCY_BAR m_currency;
    C_Button* m_pCatcher = nullptr;
    C_Button* m_pExitButton = nullptr;
    C_Button* m_pBackButton = nullptr;
    std::array<eng::Sprite*, 8> m_wornFrame{};
    // inventory
    std::array<C_Button*, 4> m_tabButton{};
    std::array<eng::Sprite*, 4> m_tabIcon{};
    eng::Node* m_pPanel = nullptr;
    eng::ui::ScrollView* m_pGrid = nullptr;
    // The grid's squares by place and whether each shows the lock, as setInventory laid them
    // (empty while the grid holds another layout).
    std::vector<eng::Sprite*> m_gridSquares;
    std::vector<bool> m_gridLocked;
    eng::Label* m_pCountLabel = nullptr;
    C_Button* m_pSellButton = nullptr;
    C_Button* m_pAutoEquipButton = nullptr;
    C_Button* m_pPlaceButton = nullptr;
    // stats
    C_STAT_PANELS m_stats;
    // runes
    C_RUNE_PAGE* m_pRunePage = nullptr;
};
