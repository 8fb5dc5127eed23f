#pragma once
// The older draw and shop popup: five tabs of list cells (free draws, diamond draws, gold,
// diamonds, packages) under the gold and diamond balances, with help, thanks and close buttons.
// Its own logic is the result handler of its cells' confirmations and purchases, and the two
// 1000-diamond draws that wait for the game server's answer before they count anything. Its
// close hides it and leaves it on the popup stack.
#include <array>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Sprite; }
namespace eng::ui { class ScrollView; }
class C_Button;
class C_Dia_Gacha_Slot;
class C_Group_Gacha_Slot;
class C_Shop_Super_Pack_Slot;
class C_Stone_Gacha_Slot;

class PopupGacha : public Custom_Pop, public C_POPUP_OWNER {
public:
    static constexpr int kTabCount = 5;
    static PopupGacha* create();

    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);

    bool onInit() override;
    using Custom_Pop::initList;
    void initList();
    void initTab();
    // Shows tab 0..4 (its first visit opens its tutorial).
    void setTab(int tab) override;
    void setTutorial(int tab);
    // Every second: balances, the thanks button, the cells' level and count texts.
    void updateText(float dt);
    // Every 2 s: the battle-return flag cleared.
    void freeGachaTimeSetting(float dt);
    // The result handler of the cells' boxes and purchase popups (the shop cells bind theirs here
    // through C_POPUP_OWNER, since this popup is the layer they are built on).
    void popCallback_Ok(eng::Ref* child) override;
    // The poll of the server's draw check (0.1 s, 51 checks at the most).
    void checkGacha(float dt);
    void setGoldAni() { setSellEffect(); }
    void setSellEffect();
    void addGold();
    void saveGold();
    // The close button's touch: the popup hides itself and gives the layer beneath its touch back.
    void hide();

    // The confirmation of a 1000-diamond draw, on the main scene layer, its buy button carrying
    // `tag` to the owner's handler (the owner is the cell's layer).
    static void openDrawConfirm(eng::Node* owner, const char* titleKey, const char* messageKey, int tag);

    // --- State, for tests and the harness
    eng::ui::ScrollView* getList(int tab) const { return m_lists[static_cast<size_t>(tab)]; }
    // The cells of a tab's list, top-down.
    const std::vector<eng::Node*>& getCells(int tab) const { return m_cells[static_cast<size_t>(tab)]; }
    C_Button* getTabButton(int tab) const { return m_tabs[static_cast<size_t>(tab)]; }
    C_Button* getThanksButton() const { return m_pThanks; }
    C_Button* getHelpButton() const { return m_pHelp; }
    C_Button* getCloseButton() const { return m_pClose; }
    eng::Node* getBackground() const { return m_pBg; }
    eng::Node* getPanel() const { return m_pPanel; }
    eng::Label* getGoldLabel() const { return m_pGoldLabel; }
    eng::Label* getDiaLabel() const { return m_pDiaLabel; }
    int getPendingDraw() const { return m_nPendingDraw; }
    int getChecksLeft() const { return m_nChecksLeft; }
    void setCoinAmount(double v) { m_dCoinAmount = v; }

private:
    void addRow(int tab, eng::Node* cell, eng::ui::Widget* frame);
    void startServerDraw(int code);
    void stopCheck();
    static std::string balanceText(double v);

    int m_nPendingDraw = 0;
    int m_nChecksLeft = 0;
    double m_dCoinAmount = 0;
    eng::Node* m_pBg = nullptr;
    eng::Node* m_pPanel = nullptr;
    eng::Sprite* m_pGoldIcon = nullptr;
    eng::Label* m_pGoldLabel = nullptr;
    eng::Label* m_pDiaLabel = nullptr;
    C_Button* m_pHelp = nullptr;
    C_Button* m_pClose = nullptr;
    C_Button* m_pThanks = nullptr;
    std::array<C_Button*, kTabCount> m_tabs{};
    std::array<eng::ui::ScrollView*, kTabCount> m_lists{};
    std::array<std::vector<eng::Node*>, kTabCount> m_cells{};
    C_Dia_Gacha_Slot* m_pDiaCell = nullptr;
    std::array<C_Group_Gacha_Slot*, 2> m_groupCells{};
    std::array<C_Stone_Gacha_Slot*, 2> m_stoneCells{};
    std::array<C_Shop_Super_Pack_Slot*, 2> m_superPacks{};
};
