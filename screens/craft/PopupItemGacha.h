#pragma once
// The draw shop: a full-screen popup over the hub with five tabs (weapon, armour, accessory,
// card, rune). Each tab shows a silver and a gold box; each box sells one or ten draws for
// diamonds or for keys of its colour, and the silver boxes of the first four tabs offer one free
// draw each, once per save. A draw checks room and price, takes the price, writes the draw
// request into the store and opens the draw result popup (144) over this screen, which stays
// open beneath it. Key draw buttons lie over the diamond ones and show only while the keys pay
// for them; a free button lies over both until its draw is taken. Only the top one of a place
// is shown.
#include <array>
#include <string>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Layer; class Sprite; }
class C_Button;

class PopupItemGacha : public Custom_Pop {
public:
    static constexpr int kTabCount = 5;
    static constexpr int kFreeCount = 4;
    enum Box { SILVER = 0, GOLD = 1 };
    enum Currency { DIAMONDS = 0, KEYS = 1 };

    static PopupItemGacha* create();
    ~PopupItemGacha() override;

    // The screen takes every touch that reaches it; its buttons act on their own.
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    bool onInit() override;
    using Custom_Pop::initList;
    // The panel, the five tab layers and every box, draw and free button.
    void initList();
    // Shows tab 0..4, its tab button lit and caption white; the others dimmed.
    void setTab(int tab) override;
    // Shows or hides the key draw buttons by the key counts (after every key draw), and the
    // diamond buttons they cover.
    void setUpdate() override;
    // The 0.1-second refresh of the header amounts and the tab badges.
    void updateText(float dt);
    // Free button t is there exactly while its draw has not been taken; the paid buttons beneath
    // follow.
    void setFreeGachaBtnUpdate();
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // Logs the child's tag and closes it (nothing here installs it).
    void popCallback_Ok(eng::Ref* child);
    void initTab(int) {}
    void setTutorial(int) {}

    // --- The draws behind the buttons
    // One paid button: draw type tab + 1, box grade box + 1, amount 1 or 10, paid in diamonds or keys.
    void onPaidDraw(int tab, int box, int amount, int currency);
    // Free button t (tabs 0..3).
    void onFreeDraw(int t);
    // The price of a paid button (diamonds or keys) and the room its draw type needs checked.
    static int priceOf(int tab, int box, int amount, int currency);
    static bool needsEquipmentRoom(int tab) { return tab <= 2; }
    static bool needsRuneRoom(int tab) { return tab == 4; }

    // --- What the screen shows, for tests and the harness
    eng::Layer* getTabLayer(int tab) const { return m_tabLayer[tab]; }
    C_Button* getTabButton(int tab) const { return m_tabBtn[tab]; }
    eng::Label* getTabLabel(int tab) const { return m_tabLabel[tab]; }
    int getTabCount() const { return m_nTabCount; }
    // The draw button of a tab, box, currency and amount (1 or 10).
    C_Button* getDrawButton(int tab, int box, int currency, int amount) const;
    C_Button* getFreeButton(int t) const { return m_freeGachaBtn[t]; }
    eng::Label* getDiaLabel() const { return m_pDiaLabel; }
    eng::Label* getKeySilverLabel() const { return m_pKeySilverLabel; }
    eng::Label* getKeyGoldLabel() const { return m_pKeyGoldLabel; }
    C_Button* getKeyPlus() const { return m_pKeyPlus; }
    C_Button* getDiaPlus() const { return m_pDiaPlus; }
    C_Button* getExitButton() const { return m_pExit; }
    C_Button* getBackButton() const { return m_pBack; }
    C_Button* getRateButton(int i) const { return m_rateBtn[i]; }
    eng::SkeletonNode* getTutorialMark() const { return getEffectSkeleton(); }

    // The text of an amount on the header ("%.0f" or "%d" with a comma every three digits).
    static std::string amountText(double v);

private:
    void buildHeader();
    void buildTabs();
    void buildBox(int tab, int box);
    C_Button* makeDrawButton(eng::Node* boxNode, int tab, int box, int currency, int amount);
    void buildFreeButton(int t, eng::Node* boxNode);
    void buildRateButtons();
    // Each x1 and x10 place shows one button: the free draw while it is open, else the key draw
    // while the keys pay for it, else the diamond draw. The ones beneath are hidden, since the
    // smaller free button would leave a paid button's edges showing and taking taps.
    void showTopOfEachSpot();
    void placeTutorialMarks();
    // Shows only tab `tab`'s layer and selects it (the tutorial's opening tab).
    void openOnTab(int tab);
    // A mark on `parent` at `at`, at the top z, kept as the screen's tutorial mark.
    void putMark(eng::Node* parent, const eng::Vec2& at);
    void close();
    // The one-second message toast on the main scene layer.
    static void toast(const std::string& key);
    // Opens the draw result popup over the main scene layer.
    static void openDraw(int type, int grade, int amount);

    std::array<eng::Layer*, kTabCount> m_tabLayer{};
    std::array<C_Button*, kTabCount> m_tabBtn{};
    std::array<eng::Label*, kTabCount> m_tabLabel{};
    int m_nTabCount = 0;
    eng::Label* m_pDiaLabel = nullptr;
    eng::Label* m_pKeySilverLabel = nullptr;
    eng::Label* m_pKeyGoldLabel = nullptr;
    // [tab][box][currency][x1, x10]
    C_Button* m_drawBtn[kTabCount][2][2][2] = {};
    std::array<C_Button*, kFreeCount> m_freeGachaBtn{};
    std::array<eng::Label*, kFreeCount> m_freeGachaLabel{};
    std::array<eng::Node*, kFreeCount> m_freeBox{};
    std::array<C_Button*, 2> m_rateBtn{};
    C_Button* m_pKeyPlus = nullptr;
    C_Button* m_pDiaPlus = nullptr;
    C_Button* m_pExit = nullptr;
    C_Button* m_pBack = nullptr;
    float m_fW = 0, m_fH = 0;
};
