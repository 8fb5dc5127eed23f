#pragma once
// The older, window-sized smithy, made for the older hub. Two sides: the compose side (the
// compose panel over the hero's equipment list, thirteen categories, the bulk sale and one more
// place for diamonds) and the craft side (37 recipe rows in five lists and the materials). A
// header shows gold, diamonds and enhance rolls. Every child's result comes to popCallback_Ok,
// which dispatches it by tag. Its cross hides it in place.
#include <array>

#include "engine/ui/Widget.h"
#include "screens/equipment/C_WINDOW_FRAME.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

namespace eng { struct DrawContext; class Label; class Layer; class Sprite; namespace ui { class ScrollView; } }
class C_Button;
class C_Craft_Long_Slot;

class PopupForge : public Custom_Pop, public C_POPUP_OWNER {
public:
    static PopupForge* create();

    // --- Custom_Pop hooks
    bool onInit() override;
    // Lays out the equipment list for a category (1 weapons, 2 parts 1..4, 3 parts 5..7, else
    // all) from the item records; a cell still showing its item is kept and only moved.
    void setInventory(int category) override;
    // What a category button does: the same list from the items in memory (no record read when
    // the memory holds them all).
    void switchCategory(int category);
    // Category 0 first offers its tutorial; empties the compose list and marks the category.
    void setTab(int category) override;
    // The enhance rolls are written again every frame.
    void draw(eng::DrawContext& ctx) override;
    // Bound to no control.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // Every child's result, by tag: 11 compose, 13 refresh, 14 sale, 15 bulk sale, 100/101 one
    // more place, 203 material sale, 303/304 recipe craft, others a refresh after a change.
    void popCallback_Ok(eng::Ref* popup) override;

    void setRefreshText();
    void setTutorial1();

    // --- Compose side (PopupForge_Compose.cpp)
    void setComposeLayer();
    // Empties the compose list and resets the panel.
    void setComposeRefresh();
    // Tag 11: the selected item joins the list (a fifth or a listed one empties it).
    void addComposeItem();
    // The compose button: the price check, the report and the poll.
    void composeRequest();
    void checkCompose(float);
    void setComposePopup();

    // --- Sales (PopupForge_Sales.cpp)
    void sellSelectedItem();
    void setSellItemGroupOption();
    void sellItemGroup();
    void materialSale();
    void setSellEffect();

    // --- Craft side (PopupForge_Craft.cpp)
    void setCraftLayer();
    void initGroceryTab();
    void setInventoryGrocery(int);
    void setGroceryTab(int tab);
    void initStoneTab();
    void setStoneTab(int tab);
    // Tags 303 and 304: the stored recipe's checks, report and poll.
    void craftRequest();
    void checkCraftStone(float);
    void checkCraftEquipment(float);
    // Opens the rune result over the smithy; nothing calls it.
    void setCraftStonePopup();

    // --- Place purchase
    void askForPlace();

    // The frame, and its rows and columns from its bottom-left corner: the side tabs' row under the
    // title row, the top of the two columns under it, and the columns' centres.
    static constexpr float kFrameWidth = 476, kFrameHeight = 256;
    static constexpr float kSideTabRow = kFrameHeight - 44, kColumnsTop = kFrameHeight - 60;
    static constexpr float kLeftColumn = 120.5f, kRightColumn = kFrameWidth - 122.5f;
    static constexpr int kCategories = 13;
    static constexpr int kPlaces = 200;
    // setInventory's work; `fromRecords` false takes the items from memory when it can.
    void layOutList(int category, bool fromRecords);
    // The empty place `i` (locked from the inventory size on), made once and kept while empty.
    void showPlaceholder(int i, bool locked);
    static constexpr int kRecipes = 37;
    static constexpr int kRecipeTabs = 5;
    static constexpr float kListHeight = 1724;
    // The item a smithy recipe makes: its part's table row and grade.
    static constexpr int kItemRow = 46;
    static constexpr int kItemGrade = 6;
    // The hero level the equipment recipe tabs open at.
    static constexpr int kRecipeTabLevel = 130;

    // --- State, for tests.
    int getCategory() const { return m_nCategory; }
    double getSaleGold() const { return m_dSaleGold; }
    int getStoneTab() const { return m_nStoneTab; }
    int getGroceryTab() const { return m_nGroceryTab; }
    eng::Layer* getComposeSide() const { return m_pComposeSide; }
    eng::Layer* getCraftSide() const { return m_pCraftSide; }
    C_Button* getSmithTab() const { return m_pSmithTab; }
    C_Button* getStoneSideTab() const { return m_pStoneSideTab; }
    C_Button* getExitButton() const { return m_frame.getExit(); }
    eng::Node* getFrame() const { return m_frame.getFrame(); }
    const C_WINDOW_FRAME::AmountBox& getGoldBox() const { return m_gold; }
    const C_WINDOW_FRAME::AmountBox& getDiamondBox() const { return m_dia; }
    const C_WINDOW_FRAME::AmountBox& getRollBox() const { return m_rolls; }
    eng::ui::ScrollView* getEquipmentList() const { return m_pEquipList; }
    eng::Label* getCountLabel() const { return m_pCount; }
    C_Button* getCategoryButton(int i) const { return m_category[i]; }
    C_Button* getSellAllButton() const { return m_pSellAll; }
    C_Button* getExpansionButton() const { return m_pExpand; }
    C_Button* getComposeButton() const { return m_pCompose; }
    C_Button* getResetButton() const { return m_pReset; }
    eng::Label* getCostLabel() const { return m_pCost; }
    eng::Sprite* getComposeMark(int i) const { return m_marks[i]; }
    eng::Sprite* getComposeBackground() const { return m_pComposeBg; }
    eng::ui::ScrollView* getRecipeList(int tab) const { return m_recipeLists[tab]; }
    eng::ui::ScrollView* getMaterialList() const { return m_pMaterialList; }
    C_Button* getRecipeTab(int i) const { return m_stoneTabs[i]; }
    C_Button* getGroceryTabButton(int i) const { return m_groceryTabs[i]; }
    C_Craft_Long_Slot* getRecipeCell(int n) const { return m_recipes[n]; }
    // The places' pictures of the equipment list (null where an item cell stands).
    eng::Sprite* getPlaceholder(int i) const { return m_placeholders[i]; }
    eng::Sprite* getLock(int i) const { return m_locks[i]; }
    bool isComposing() const;

private:
    int hero() const;
    void buildHeader();
    void buildSideTabs();
    // The category rows, the sale button and the equipment list with its count, down the right column.
    void buildCategories(eng::Node* side);
    void showSide(bool compose);
    // What tags 13 and the refreshes after a change do.
    void refreshAll();
    void updateRecipeRows();
    void pollCraft();
    // An equipment sale's coins and the lists rebuilt without the sold items.
    void paySale(double price);
    // A price of the table "item_compose_dia" for `count` items, as read.
    static double composePrice(int count);

    int m_nCategory = 0;
    int m_nStoneTab = 0;
    int m_nGroceryTab = 0;
    double m_dSaleGold = 0;
    C_WINDOW_FRAME m_frame;
    C_WINDOW_FRAME::AmountBox m_gold, m_dia, m_rolls;
    C_Button* m_pSmithTab = nullptr;
    C_Button* m_pStoneSideTab = nullptr;
    eng::Layer* m_pComposeSide = nullptr;
    eng::Layer* m_pCraftSide = nullptr;

    // compose side
    eng::Sprite* m_pComposeBg = nullptr;
    eng::Label* m_pCost = nullptr;
    C_Button* m_pReset = nullptr;
    C_Button* m_pCompose = nullptr;
    std::array<eng::Sprite*, 4> m_marks{};
    std::array<C_Button*, kCategories> m_category{};
    C_Button* m_pSellAll = nullptr;
    eng::ui::ScrollView* m_pEquipList = nullptr;
    eng::Label* m_pCount = nullptr;
    C_Button* m_pExpand = nullptr;
    std::array<eng::Sprite*, kPlaces> m_placeholders{};
    std::array<eng::Sprite*, kPlaces> m_locks{};

    // craft side
    std::array<eng::ui::ScrollView*, kRecipeTabs> m_recipeLists{};
    eng::ui::ScrollView* m_pMaterialList = nullptr;
    std::array<C_Button*, kRecipeTabs> m_stoneTabs{};
    std::array<C_Button*, 5> m_groceryTabs{};
    std::array<C_Craft_Long_Slot*, kRecipes> m_recipes{};
    int m_nCraftRecipe = 0;
};
