#pragma once
// The kingdom screen: the 440 kingdom stages on five scrolling maps behind five tabs (a tab opens
// once the map before it is cleared), the count cleared, the energy with its countdown to the
// next 10, the diamonds, and the start of a kingdom battle for 10 energy through the entry popup.
// Exit and start only hide the screen; it stays on the popup stack.
#include <array>

#include "engine/ui/Widget.h"
#include "screens/maps/C_KINGDOM_MAPS.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Sprite; namespace ui { class ScrollView; } }
class C_Button;

class PopupKingdom : public Custom_Pop {
public:
    static constexpr int kMaps = C_KINGDOM_MAPS::kMaps;
    static constexpr int kChargeInterval = 600;
    static constexpr int kStartCost = 10;
    // The kingdom count from which tab i reacts.
    static constexpr std::array<int, kMaps> kTabOpensAt = {0, 240, 320, 400, 420};

    static PopupKingdom* create();
    bool onInit() override;
    // The frame and its five scroll views.
    using Custom_Pop::initList;
    void initList();
    // The tabs, the map of the stored count opened.
    void initTab();
    void setKingdomMap_01() { buildMap(0); }
    void setKingdomMap_02() { buildMap(1); }
    void setKingdomMap_03() { buildMap(2); }
    void setKingdomMap_04() { buildMap(3); }
    void setKingdomMap_05() { buildMap(4); }
    // Opens map `map` (the first map also offers its tutorial once).
    void setTab(int map) override;
    // The catch-up recharge from the charge time, and the countdown it leaves.
    void checkChargeTime();
    // The countdown, its grant, the refresh after a clear and the catch-up after a battle.
    void updateTime(float);
    // The maps again for the stored count; a later map's clear opens its tab.
    void updateKingdomStage();
    // 10 starts the chosen stage, 20 buys energy, anything else closes the child.
    void popCallback_Ok(eng::Ref* sender);
    void setTutorial1();
    void draw(eng::DrawContext& ctx) override;
    void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // The energy "+": the offer box under 10 energy, else a note that there is enough.
    void offerEnergy();
    // The map the screen opens for kingdom count `n`.
    static int firstMapFor(int n);

    // What tests and the command channel look at.
    int getRemainingSeconds() const { return m_nRemain; }
    int getOpenMap() const { return m_nOpenMap; }
    const C_KINGDOM_MAPS& getMaps() const { return m_maps; }
    C_Button* getTab(int m) const { return m_tab[m]; }
    eng::Label* getCounterLabel() const { return m_pCounter; }
    eng::Label* getEnergyLabel() const { return m_pEnergy; }
    eng::Label* getCountdownLabel() const { return m_pCountdown; }
    eng::Label* getDiamondLabel() const { return m_pDia; }
    eng::Sprite* getBackground() const { return m_pBackground; }

private:
    void buildMap(int m);
    void enterStage(int n);
    void tapTab(int m);
    void showTab(int m);
    void refreshEnergy();
    void refreshCountdown();
    // Hides the screen in place and gives the hub its default view back.
    void leave();

    int m_nMapCount = 0;
    int m_nOpenMap = 0;
    int m_nRemain = 0;
    int m_nChargeInterval = 0;
    eng::Label* m_pCounter = nullptr;
    eng::Label* m_pEnergy = nullptr;
    eng::Label* m_pCountdown = nullptr;
    eng::Label* m_pDia = nullptr;
    C_KINGDOM_MAPS m_maps;
    std::array<C_Button*, kMaps> m_tab{};
    eng::Sprite* m_pBackground = nullptr;
    eng::Sprite* m_pFrame = nullptr;
    std::array<eng::ui::ScrollView*, kMaps> m_view{};
};
