#pragma once
// The rune screen of the hub: the altar with the five sockets, the rune inventory of 100 places
// in six tabs (all runes, then one colour each), the gold, mana-stone and diamond amounts, and
// the summary and detailed stat panels, which follow every change of the worn runes. Its cells
// open the rune detail with this screen as owner; the detail's equip (201), unequip (202) and
// confirmed sale (203) come back to popCallback_Ok, which acts, saves and rebuilds.
//
// Its code is split by concern: PopupRune.cpp (frame, closing, results), PopupRune_Stats.cpp,
// PopupRune_Inventory.cpp (grid, sockets, tabs, equipping) and PopupRune_Sale.cpp (sales,
// coin payout, place purchase, the unused equipment sale, tutorial and sparks).
#include <array>

#include "engine/ui/Widget.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/C_STAT_PANELS.h"
#include "ui/Custom_Pop.h"

namespace eng {
class Label;
class Layer;
class Scale9Sprite;
class SkeletonNode;
class Sprite;
namespace ui { class ScrollView; }
}  // namespace eng
class C_Button;
class C_STONE;

class PopupRune : public Custom_Pop, public C_POPUP_OWNER {
public:
    static PopupRune* create();

    // --- Custom_Pop hooks
    bool onInit() override;
    // Sets the hub's rune badge by the runes still new, settles running coin payouts, frees the
    // cells and the rune list, shows the hub again and leaves.
    void closePopup() override;
    // No control of the screen reports through it.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // --- Results of the rune detail, the place confirmation, the sale filter and the tutorial:
    // 110 one more place, 111 declined, 201 equip, 202 unequip, 203 sell; any other closes and
    // rebuilds when the detail changed a lock or reset a rune.
    void popCallback_Ok(eng::Ref* popup) override;

    // --- Stats panels (PopupRune_Stats.cpp)
    void set1stStats();
    void set2ndStats();
    void update1stStats();
    void update2ndStats();
    void setStat();
    // The ability panel; nothing on the screen builds it.
    void setUiMiddle2();
    static std::string detailStatText(int row, double value);
    // The ability panel's combat-power scale: 0.75 above 10,000,000, else 0.9.
    static float powerScale(double power);

    // --- Currency and count
    void setRefreshText();
    // The same with the count of runes the shown tab lists.
    void setRefreshText(int count);

    // --- Inventory, sockets, tabs (PopupRune_Inventory.cpp)
    void setTabStone(int tab);
    void setInventoryStone(int tab);
    void setEquipmentStone();
    void setAutoEquipAll();
    void setEquipmentMainStone() {}
    void setStoneLayer() {}

    // --- Sales (PopupRune_Sale.cpp)
    void setSellEffect();
    void addGold();
    void saveGold();
    // The equipment sale through the sale filter; nothing on the screen calls them.
    void sellItemGroup();
    void setSellItemGroupOption();
    // The level-up sparks on a node unless battery saving is on; nothing on the screen calls it.
    void setEquipEffect(eng::Node* node);
    // The rune tutorial once; nothing on the screen calls it.
    void setTutorial1();

    // --- State, for tests.
    int getCurrentTab() const { return m_nTab; }
    double getSaleGold() const { return m_dSaleGold; }
    eng::Layer* getScreenLayer() const { return m_pScreenLayer; }
    eng::Sprite* getBackground() const { return m_pBackground; }
    eng::Sprite* getSocketBoard() const { return m_pSocketBoard; }
    eng::Scale9Sprite* getInventoryFrame() const { return m_pInventoryFrame; }
    eng::ui::ScrollView* getInventoryScroll() const { return m_pScroll; }
    eng::Label* getCountLabel() const { return m_pCountLabel; }
    const C_CURRENCY_BAR& getCurrencyBar() const { return m_currency; }
    const C_STAT_PANELS& getStats() const { return m_stats; }
    C_Button* getTabButton(int tab) const { return m_tabButton[tab]; }
    eng::Sprite* getTabIcon(int tab) const { return m_tabIcon[tab]; }
    C_Button* getAutoEquipButton() const { return m_pAutoEquip; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getBackButton() const { return m_pBack; }
    C_Button* getCatcher() const { return m_pCatcher; }
    eng::SkeletonNode* getAltar() const { return m_pAltar; }
    eng::Layer* getAbilityLayer() const { return m_pAbilityLayer; }

    // Where place 0..99 of the grid sits in the scroll view's 864-high container.
    static eng::Vec2 gridPosition(int place, const eng::Size& square);
    // Where the socket of colour 1..5 sits on a board of `board` size.
    static eng::Vec2 socketPosition(int type, const eng::Size& board);
    static constexpr int kRows = 20;
    static constexpr int kColumns = 5;
    static constexpr float kGridHeight = 864;

private:
    // --- frame
    void buildFrame();
    void buildInventory();
    void close();
    int hero() const;
    // --- results
    void equipSelected();
    void unequipSelected();
    void sellSelected();
    void buyPlace();
    void rebuildAfterChildClosed();
    // Sockets and grid again, then the hero's stats worked out and both panels rewritten.
    void redrawAfterEquipChange();
    // --- ability panel
    void abilityRow(eng::Node* board, int row, float y);

    int m_nTab = 0;
    double m_dSaleGold = 0;
    eng::Sprite* m_pBackground = nullptr;
    eng::SkeletonNode* m_pAltar = nullptr;
    eng::Layer* m_pScreenLayer = nullptr;
    eng::Sprite* m_pSocketBoard = nullptr;
    eng::Scale9Sprite* m_pInventoryFrame = nullptr;
    eng::ui::ScrollView* m_pScroll = nullptr;
    // The grid's empty places, kept across layouts like the cells (null where a rune shows).
    std::array<eng::Sprite*, kRows * kColumns> m_squares{};
    std::array<bool, kRows * kColumns> m_squareLocked{};
    std::array<C_Button*, 6> m_tabButton{};
    std::array<eng::Sprite*, 6> m_tabIcon{};
    eng::Label* m_pCountLabel = nullptr;
    C_Button* m_pAutoEquip = nullptr;
    C_Button* m_pCatcher = nullptr;
    C_Button* m_pExit = nullptr;
    C_Button* m_pBack = nullptr;
    C_CURRENCY_BAR m_currency;
    C_STAT_PANELS m_stats;
    eng::Layer* m_pAbilityLayer = nullptr;
};
