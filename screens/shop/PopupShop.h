#pragma once
// The shop: a full-screen popup with the player's gold, diamonds and energy on top, eight tabs on
// the left (the two battle passes, packages, class sets, diamonds, gold, boosters and energy,
// ads) and the selected tab's list in a box. Callers open it with createPopup(25), show it on the
// main scene layer and pick the tab with setTab. It carries out the diamond-paid offers once the
// player confirms them, puts badges on the tabs each second and counts the passes down.
#include <array>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Layer; class Scale9Sprite; class SkeletonNode; }
namespace eng::ui { class ScrollView; }
class C_Button;

class PopupShop : public Custom_Pop {
public:
    static constexpr int kTabCount = 8;
    enum Tab { TAB_PASS_1 = 0, TAB_PASS_2, TAB_PACKAGE, TAB_CLASS_SET, TAB_DIAMOND, TAB_GOLD, TAB_ETC, TAB_AD };

    static PopupShop* create();
    bool onInit() override;
    // Shows tab 0..7 (any other value selects none and hides every list).
    void setTab(int tab) override;
    void setUpdate() override {}
    virtual void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);

    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    using Custom_Pop::initList;
    void initList();
    int initTab(int tab) { return tab; }
    void updateText(float dt);
    void updateTime(float dt);
    void freeGachaTimeSetting(float dt);
    // Works the remaining time of pass 1 (0) or pass 2 (1) out again from the server clock.
    void setPassLimitTime(int which);
    void setTutorial(int step);
    void setPass1();
    void setPass2();

    // --- The diamond-paid offers (gold 301..306, energy 401..403, boosters 501..504)
    // Closes the confirmation and carries out its tag; tag 0 (cancel) and unknown tags only close.
    static void popCallback_Ok(eng::Ref* sender);
    // The confirmation box of an offer: buy button with `tag`, cancel with 0, on the main layer.
    static void openOfferConfirm(const std::string& title, const eng::Color3B& titleColour, const std::string& message,
                                 const std::string& message1, int tag);
    // The 1-second "not enough diamonds" box at the centre of `owner`.
    static void notEnoughDiamonds(eng::Node* owner);

    // --- State, for tests and the harness
    C_Button* getTabButton(int tab) const { return m_tabs[tab]; }
    eng::Label* getTabLabel(int tab) const { return m_tabLabels[tab]; }
    eng::ui::ScrollView* getList(int tab) const { return m_lists[tab]; }
    eng::Label* getGoldLabel() const { return m_pGoldLabel; }
    eng::Label* getDiaLabel() const { return m_pDiaLabel; }
    eng::Label* getEnergyLabel() const { return m_pEnergyLabel; }
    eng::SkeletonNode* getGuideMark() const { return m_pGuideMark; }
    C_Button* getGuideButton() const { return m_pGuideButton; }
    C_Button* getExitButton() const { return m_pExitButton; }
    C_Button* getBackButton() const { return m_pBackButton; }
    int getPassRemaining(int pass) const { return m_passRemaining[pass - 1]; }
    C_Button* getPassGrantButton(int pass) const { return m_passGrant[pass - 1]; }
    eng::Label* getPassGrantLabel(int pass) const { return m_passGrantLabel[pass - 1]; }
    C_Button* getPassClaimButton(int pass) const { return m_passClaim[pass - 1]; }
    eng::Label* getPassCountdown(int pass) const { return m_passCountdown[pass - 1]; }
    eng::Scale9Sprite* getPassFill(int pass) const { return m_passFill[pass - 1]; }
    eng::Node* getPassLight(int pass) const { return m_passLight[pass - 1]; }
    int getPassMarkersReached(int pass) const { return m_passReached[pass - 1]; }
    int getSelectedTab() const { return m_nSelectedTab; }

    int getTabCount() const { return m_nTabCount; }
    bool isPassOnly() const { return m_bPassOnly; }

    // Pass geometry: the fill width for t points into a pass, and whether marker i is reached.
    static float passFillWidth(int pass, int points);
    static bool passMarkerReached(int pass, int points, int marker);
    static float passLightX(int pass, int points);

protected:
    // The stand-alone pass popup is this screen cut down to its two pass tabs.
    explicit PopupShop(bool passOnly = false) : m_bPassOnly(passOnly), m_nTabCount(passOnly ? 2 : kTabCount) {}
    // The result handler setTutorial installs (each screen has its own offer table).
    virtual void tutorialResult(eng::Ref* sender) { popCallback_Ok(sender); }

private:
    void close();
    void buildTopBar();
    void buildTabs();
    void buildGuideMarks();
    void buildPassRows(int tab);
    void setPass(int pass);
    void passCountdown(int pass);
    void onPassClaim(int pass);
    // The grant button grey and untouchable, its label "owned".
    void showPassOwned(int pass);
    std::string passCountdownText(int pass) const;

    eng::Layer* m_pBoxLayer = nullptr;
    eng::Scale9Sprite* m_pBox = nullptr;
    eng::Node* m_pBackground = nullptr;
    eng::Label* m_pEnergyLabel = nullptr;
    eng::Label* m_pDiaLabel = nullptr;
    eng::Label* m_pGoldLabel = nullptr;
    std::array<C_Button*, kTabCount> m_tabs{};
    std::array<eng::Label*, kTabCount> m_tabLabels{};
    std::array<eng::ui::ScrollView*, kTabCount> m_lists{};
    // Per pass (index 0 = pass 1).
    std::array<eng::Label*, 2> m_passAllLabel{};
    std::array<C_Button*, 2> m_passClaim{};
    std::array<C_Button*, 2> m_passGrant{};
    std::array<eng::Label*, 2> m_passGrantLabel{};
    std::array<eng::Label*, 2> m_passCountdown{};
    std::array<eng::Scale9Sprite*, 2> m_passFill{};
    std::array<eng::Node*, 2> m_passLight{};
    std::array<int, 2> m_passReached{};
    std::array<int, 2> m_passRemaining{};
    std::array<int, 2> m_passPeriod{{604800, 1209600}};
    eng::SkeletonNode* m_pGuideMark = nullptr;
    C_Button* m_pGuideButton = nullptr;
    C_Button* m_pExitButton = nullptr;
    C_Button* m_pBackButton = nullptr;
    bool m_bPassOnly = false;
    int m_nTabCount = kTabCount;
    int m_nSelectedTab = -1;
    eng::Size m_visibleSize;
    eng::Vec2 m_visibleOrigin;
};
