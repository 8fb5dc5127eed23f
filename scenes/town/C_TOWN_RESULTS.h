#pragma once
// What follows a town battle, for the town scene and the hub's town mode alike: the reward show,
// the clear records, the princess of every twentieth stage, the clear box or the automatic
// restart, the failure box, the box shown for too little energy, and the card box. The host gives
// its layer, its field, its popup answer and how it starts afresh.
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "ui/Custom_Pop.h"

namespace eng {
class Layer;
class LayerColor;
class Node;
class Ref;
}  // namespace eng
class C_TOWN_FIELD;

class C_TOWN_RESULTS {
public:
    static constexpr double kAutoRestartEnergy = 5;  // a clear's automatic restart takes this
    static constexpr int kLastKingdomStage = 440;
    static constexpr float kPrincessWait = 0.5f;     // from her box's answer to the clear box

    struct Host {
        eng::Layer* layer = nullptr;
        std::function<C_TOWN_FIELD*()> field;
        std::function<void(eng::Ref*)> answer;  // the host's popup results
        std::function<void()> restart;          // tear the battle down and start a fresh town
    };
    explicit C_TOWN_RESULTS(Host host);

    // The clear's reward show (the gathered gold doubles, one diamond), ending in setClearPop.
    void getStageReward();
    void setClearParticle();
    void addGameReward();
    // The hero idles, the copies go, the kingdom stage may advance; then the princess check.
    void setClearPop();
    // Every twentieth stage frees its princess once (her box, whose answer goes on to the clear
    // box half a second later), else the clear box 3 s later.
    void checkPrincessGetText();
    // The records, then the clear box, the automatic restart or the box for too little energy.
    void setClearPop1();
    void setFailedPop();
    void setFailedPop2();
    void showOutOfEnergy();
    // Pauses the battle and offers three cards (tags 20..22).
    void setCardSelectPopup();
    // The control layer parked, the host's ticks, the skills and projectiles paused, its
    // actions stopped.
    void pauseBattle();
    // A pause or card box's answer to go on, for either host: the box closes and the host's
    // ticks, the skills and the projectiles run again.
    static void resumeBattle(eng::Node* host, Custom_Pop* box);
    // Daily quest 7 counts one more town battle while it is below its goal of 3.
    static void countDailyQuest();
    // The selected stage is past 439 or its map table's last row, so "next" has nowhere to go.
    static bool isLastStage();
    void openResult(int value);
    Custom_Pop* getPrincessPopup() const { return m_princess.get(); }
    // The clear box, the failure box or the box for too little energy that the ended battle
    // waits on: their home leaves the battle, where home from any other box only closes it.
    bool isEndBox(const eng::Ref* box) const { return box && box == m_endBox.get(); }

private:
    C_TOWN_FIELD* field() const { return m_host.field ? m_host.field() : nullptr; }
    void showMessage(const std::string& key, float hold);

    Host m_host;
    eng::LayerColor* m_pClearDim = nullptr;
    eng::WeakHandle<Custom_Pop> m_princess;
    eng::WeakHandle<Custom_Pop> m_endBox;
};
