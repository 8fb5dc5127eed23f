#pragma once
// The full-screen craft page of the hub: gold, diamonds and mana stones along the top, a recipe
// panel with two tabs (equipment, empty; runes, five recipe rows) and a panel of the materials
// held. A recipe row opens the recipe detail, a material cell the material detail; both report
// here: a material sale pays its gold with the reward popup, anything else rebuilds the
// materials and re-decides the recipe rows.
#include <array>

#include "engine/ui/Widget.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

namespace eng {
class Layer;
class Scale9Sprite;
class Sprite;
namespace ui { class ScrollView; }
}  // namespace eng
class C_Button;
class C_Craft_Long_Slot;

class PopupCraft : public Custom_Pop, public C_POPUP_OWNER {
public:
    static PopupCraft* create();

    // --- Custom_Pop hooks
    bool onInit() override;
    // Rebuilds the material grid (the argument is not read) and the currency amounts.
    void setInventory(int) override;
    // Three sub-tab buttons no screen builds: only the tab is kept.
    void setTab(int tab) override;
    // Bound to no control.
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // --- The recipe and material details' results.
    void popCallback_Ok(eng::Ref* popup) override;

    void initInventory();
    void setCraftLayer_Equip();
    void setCraftLayer_Equip_Tab();
    // 0 the equipment list, 1 the rune list; any other value shows neither.
    void setTab_Equip(int tab);
    void setRefreshText();
    // The coin payout of the kept sale gold (no flow calls it).
    void setSellEffect();
    // The craft tutorial box, once (no flow calls it).
    void setTutorial1();
    void setCraftLayer_Rune() {}
    void setCraftLayer_Rune_Tab(int) {}
    void setCraftLayer_Etc() {}
    void setCraftLayer_Etc_Tab(int) {}

    // --- State, for tests.
    static constexpr int kRuneRecipes = 5;
    int getCraftTab() const { return m_nCraftTab; }
    int getSubTab() const { return m_nSubTab; }
    double getSaleGold() const { return m_dSaleGold; }
    const C_CURRENCY_BAR& getCurrencyBar() const { return m_currency; }
    eng::ui::ScrollView* getMaterialList() const { return m_pMaterialList; }
    eng::ui::ScrollView* getEquipList() const { return m_pEquipList; }
    eng::ui::ScrollView* getRuneList() const { return m_pRuneList; }
    C_Craft_Long_Slot* getRecipeCell(int i) const { return m_recipes[i]; }
    C_Button* getCraftTabButton(int tab) const { return m_tabButton[tab]; }
    eng::Sprite* getCraftTabIcon(int tab) const { return m_tabIcon[tab]; }
    C_Button* getMaterialTabButton() const { return m_pMaterialTab; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getBackButton() const { return m_pBack; }

private:
    void buildFrame();
    void buildMaterialBox();
    // Exit and back: the material cells go, the hub shows again, the screen closes.
    void closeToLobby();
    void materialSale();
    void refreshAfterChild();
    eng::ui::ScrollView* makeList(eng::Node* box, float innerHeight, const char* name);

    int m_nCraftTab = 1;
    int m_nSubTab = 0;
    double m_dSaleGold = 0;
    C_CURRENCY_BAR m_currency;
    eng::Layer* m_pContent = nullptr;
    eng::Scale9Sprite* m_pCraftBox = nullptr;
    std::array<C_Button*, 2> m_tabButton{};
    std::array<eng::Sprite*, 2> m_tabIcon{};
    eng::ui::ScrollView* m_pEquipList = nullptr;
    eng::ui::ScrollView* m_pRuneList = nullptr;
    std::array<C_Craft_Long_Slot*, kRuneRecipes> m_recipes{};
    eng::Scale9Sprite* m_pMaterialBox = nullptr;
    C_Button* m_pMaterialTab = nullptr;
    eng::ui::ScrollView* m_pMaterialList = nullptr;
    C_Button* m_pExit = nullptr;
    C_Button* m_pBack = nullptr;
};
