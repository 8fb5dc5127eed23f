#pragma once
// The older, window-sized craft popup, made for the older hub: six recipe rows, five rune-kind
// tabs, four material categories and the bulk sale, the materials held, gold and diamonds. A
// sale pays its gold in ten coins. Its cross hides it in place. No popup value builds it.
#include <array>

#include "engine/ui/Widget.h"
#include "screens/equipment/C_WINDOW_FRAME.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Sprite; namespace ui { class ScrollView; } }
class C_Button;
class C_Craft_Long_Slot;

class PopupCraft01 : public Custom_Pop, public C_POPUP_OWNER {
public:
    static PopupCraft01* create();

    bool onInit() override;
    // Rebuilds the material grid (the argument is not read).
    void setInventory(int) override;
    // Category 0 first offers its tutorial; the category's button is marked.
    void setTab(int tab) override;
    // Bound to no control.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // The tutorial's, the bulk sale's, the material sale's and the recipe detail's results.
    void popCallback_Ok(eng::Ref* popup) override;

    void initStoneTab();
    void setStoneTab(int tab);
    void sellItemGroup();
    void setSellItemGroupOption();
    // The coin payout of the kept sale gold.
    void setSellEffect();
    void setTutorial1();
    void setRefreshText();

    // The frame, and from its bottom-left corner the row of tabs and category buttons under the
    // title row, the centre of the two panels under it, and the columns' centres.
    static constexpr float kFrameWidth = 476, kFrameHeight = 200;
    static constexpr float kButtonRow = kFrameHeight - 43, kPanelCentre = kFrameHeight - 125;
    static constexpr float kLeftColumn = 120.5f, kRightColumn = kFrameWidth - 122.5f;
    static constexpr int kRecipes = 6;
    static constexpr int kCategories = 4;
    static constexpr int kStoneTabs = 5;
    static constexpr float kRecipeListHeight = 294;

    double getSaleGold() const { return m_dSaleGold; }
    int getCategory() const { return m_nCategory; }
    int getStoneTab() const { return m_nStoneTab; }
    eng::Node* getFrame() const { return m_frame.getFrame(); }
    C_Button* getExitButton() const { return m_frame.getExit(); }
    C_Button* getGoldPlus() const { return m_gold.plus; }
    C_Button* getDiamondPlus() const { return m_dia.plus; }
    eng::Label* getGoldLabel() const { return m_gold.label; }
    eng::Label* getDiamondLabel() const { return m_dia.label; }
    eng::Sprite* getGoldIcon() const { return m_gold.icon; }
    eng::Sprite* getDiamondIcon() const { return m_dia.icon; }
    C_Button* getCategoryButton(int i) const { return m_category[i]; }
    C_Button* getSellAllButton() const { return m_pSellAll; }
    C_Button* getStoneTabButton(int i) const { return m_stoneTab[i]; }
    eng::ui::ScrollView* getMaterialList() const { return m_pMaterialList; }
    eng::ui::ScrollView* getRecipeList() const { return m_pRecipeList; }
    C_Craft_Long_Slot* getRecipeCell(int i) const { return m_recipes[i]; }

private:
    void materialSale();

    double m_dSaleGold = 0;
    int m_nCategory = 0;
    int m_nStoneTab = 0;
    C_WINDOW_FRAME m_frame;
    C_WINDOW_FRAME::AmountBox m_gold, m_dia;
    std::array<C_Button*, kCategories> m_category{};
    C_Button* m_pSellAll = nullptr;
    std::array<C_Button*, kStoneTabs> m_stoneTab{};
    eng::ui::ScrollView* m_pMaterialList = nullptr;
    eng::ui::ScrollView* m_pRecipeList = nullptr;
    std::array<C_Craft_Long_Slot*, kRecipes> m_recipes{};
};
