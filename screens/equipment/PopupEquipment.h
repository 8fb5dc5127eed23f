#pragma once
// The older, windowed equipment popup of the second hub: a frame with gold and diamonds, a
// board of the hero's stats (built once), and an item page and a rune page in one place, which
// a switch swaps. The item page lists the worn pieces on a board, 150 places in 13 tabs, the
// group sale and one more place; the rune page is the equipment screen's rune page. Its exit
// hides it and leaves it on the popup stack.
//
// The frame is laid out in two columns under its title row, so that it stands whole in the
// window: on the left the hero (stats board, HP and MP gauge with the page switch, the worn
// board of the page shown), on the right the bag (the page's tabs, its list and count).
//
// Code by concern: PopupEquipment.cpp (frame, stats board, switch, exit, results),
// PopupEquipment_Pages.cpp (item page, lists, equipping) and PopupEquipment_Sale.cpp.
#include <array>
#include <functional>
#include <string>

#include "engine/ui/Widget.h"
#include "screens/equipment/C_RUNE_PAGE.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Layer; class Sprite; namespace ui { class ScrollView; } }
class C_Button;

class PopupEquipment : public Custom_Pop, public C_POPUP_OWNER {
public:
    static PopupEquipment* create();
    bool onInit() override;
    // Lays out the item list of a tab from the records (cells still showing their item kept and
    // moved) and the rune page from its first tab.
    void setInventory(int tab) override;
    // What an item tab's button does: the same from the items in memory when it holds them all.
    void switchItemTab(int tab);
    void setEquipment() override;
    void setTab(int tab) override;
    // Not bound to any control: reports the touched button's tag.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // Each drawn frame takes the stats-changed flag down.
    void draw(eng::DrawContext& ctx) override;
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // Results of the details, the filter, the confirmations and the tutorials.
    void popCallback_Ok(eng::Ref* popup) override;

    // --- frame, stats board, switch
    void setUiMiddle2();
    void setStat() {}
    // The page switch: item page and rune page swap.
    void switchPages();
    // The exit: hidden, no touch, the layer under it touchable again, stats-changed flag up.
    void hide();

    // --- pages (PopupEquipment_Pages.cpp)
    void setStoneLayer();
    void setInventoryStone(int tab);
    void setEquipmentStone();
    void setTabStone(int tab);
    void setRefreshText();
    // The item tab tutorial, once.
    void setTutorial1();
    void setEquipEffect(eng::Node* node);

    // --- sale and expansion (PopupEquipment_Sale.cpp)
    void setSellItemGroupOption();
    void sellItemGroup();
    void setSellEffect();

    // The frame's size, and the scale of its stats layer (the gauge is a little narrower still, to
    // keep to the left column).
    static constexpr float kFrameWidth = 476, kFrameHeight = 232;
    static constexpr float kStatsScale = 0.89f, kGaugeScale = 0.92f;
    static constexpr int kItemTabs = 13;
    static constexpr int kItemRows = 30;
    static constexpr float kItemListHeight = 1294;
    // The stats board rows, top to bottom, left to right.
    static constexpr int kStatRows = 15;
    // A combat power above this is drawn narrower.
    static constexpr double kWidePower = 10000000;
    // The x scale of the combat power's value.
    static float powerScaleX(double power) { return power > kWidePower ? 0.75f : 0.9f; }
    static eng::Vec2 listPosition(int place, const eng::Size& square);

    // --- state, for tests
    int getCurrentTab() const { return m_nTab; }
    double getSalePrice() const { return m_dSalePrice; }
    eng::Layer* getItemPage() const { return m_pItemPage; }
    C_RUNE_PAGE* getRunePage() const { return m_pRunePage; }
    C_Button* getSwitch() const { return m_pSwitch; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getHelpButton() const { return m_pHelp; }
    C_Button* getGoldPlus() const { return m_pGoldPlus; }
    C_Button* getDiamondPlus() const { return m_pDiaPlus; }
    C_Button* getItemTab(int tab) const { return m_tabs[tab]; }
    C_Button* getSellGroupButton() const { return m_pSellGroup; }
    C_Button* getPlaceButton() const { return m_pPlace; }
    eng::ui::ScrollView* getItemList() const { return m_pItemList; }
    eng::Sprite* getItemBoard() const { return m_pItemBoard; }
    eng::Node* getFrame() const { return m_pFrame; }
    eng::Label* getItemCount() const { return m_pItemCount; }
    eng::Label* getGoldLabel() const { return m_pGoldLabel; }
    eng::Label* getDiamondLabel() const { return m_pDiaLabel; }
    eng::Label* getStatValue(int row) const { return m_statValue[row]; }
    C_Button* getStatIcon(int row) const { return m_statIcon[row]; }
    C_Button* getStatTag(int row) const { return m_statTag[row]; }

private:
    int hero() const;
    // Where both pages put their worn board (left column), tabs, list and count (right column),
    // in the popup's points.
    C_RUNE_PAGE::Places pagePlaces() const;
    void buildFrame();
    void buildItemPage();
    void statToast(const std::string& key);
    C_RUNE_PAGE::Hooks runeHooks();
    void equipSelected();
    void unequipSelected();
    void refreshAfterChildClosed();
    void sellSelected();
    void askForPlace();
    void openTutorial(int type);

    int m_nTab = 0;
    double m_dSalePrice = 0;
    eng::Node* m_pFrame = nullptr;
    eng::Layer* m_pStatsLayer = nullptr;
    eng::Layer* m_pItemPage = nullptr;
    C_RUNE_PAGE* m_pRunePage = nullptr;
    eng::Sprite* m_pGoldIcon = nullptr;
    eng::Label* m_pGoldLabel = nullptr;
    eng::Label* m_pDiaLabel = nullptr;
    C_Button* m_pHelp = nullptr;
    C_Button* m_pExit = nullptr;
    C_Button* m_pGoldPlus = nullptr;
    C_Button* m_pDiaPlus = nullptr;
    C_Button* m_pSwitch = nullptr;
    std::array<eng::Label*, kStatRows> m_statValue{};
    std::array<C_Button*, kStatRows> m_statIcon{};
    std::array<C_Button*, kStatRows> m_statTag{};
    eng::Sprite* m_pItemBoard = nullptr;
    std::array<C_Button*, kItemTabs> m_tabs{};
    C_Button* m_pSellGroup = nullptr;
    C_Button* m_pPlace = nullptr;
    eng::ui::ScrollView* m_pItemList = nullptr;
    eng::Label* m_pItemCount = nullptr;
    // The empty squares of the item list by place (null where a cell lies) and whether each is
    // locked, kept while their place stays empty.
    std::array<eng::Sprite*, kItemRows * 5> m_squares{};
    std::array<bool, kItemRows * 5> m_squareLocked{};
    // setInventory's work; `fromRecords` false takes the items from memory when it can.
    void layOutItems(int tab, bool fromRecords);
};
