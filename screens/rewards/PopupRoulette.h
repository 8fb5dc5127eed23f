#pragma once
// The daily prize wheel. A spin rolls the wheel for at most 10 s (the stop button ends it
// sooner), then the wheel shows one of eight prizes for 11 s and the prize is granted; prize 7
// is the jackpot. The video button turns one of three daily ad spins into a spin while a gold
// ticket runs, or plays a rewarded video, then waits 600 s. Closing during a spin still grants
// that spin's prize: the spin is already spent.
#include <functional>

#include "ui/C_PLAIN_POP.h"

namespace eng { class Label; class Sprite; class SkeletonNode; }
class C_Button;

class PopupRoulette : public C_PLAIN_POP {
public:
    enum class State { IDLE, ROLLING, STOPPING };
    // A source of fresh non-negative integers (the platform's pseudo-random generator).
    using Source = std::function<int()>;
    static constexpr int kAdPeriod = 600;
    static constexpr int kJackpot = 7;

    static PopupRoulette* create();
    bool onInit() override;
    // Grants a prize the spin has not paid yet, writes the save, stops the wheel's sound and
    // frees the back key; then closes.
    void closePopup() override;
    // The cool-down worked out again (0 without a server connection); nothing calls it.
    int setAdsTimeCheck();
    // The cool-down tick, every second.
    void updateAds(float dt);
    // Starts a spin.
    void setRouletteReady();
    // Stops the wheel and draws the prize.
    void setRouletteStart();
    // Grants prize 1 to 8.
    void setReward(int prize);
    void setJackpotParticle();
    // Rewrites the spin counters every frame.
    void draw(eng::DrawContext& ctx) override;

    // Button actions.
    void spin();
    void stop();
    void video();

    // The prize rule: the jackpot for r mod 100 below 5, else (r mod 8) + 1 with a new r, a 7
    // there being replaced by (r mod 6) + 1 with another new r.
    static int drawPrize(const Source& next);
    // The generator spins draw from (tests script it; empty restores the platform's).
    static void setSource(Source s);

    State getState() const { return m_state; }
    int getPrize() const { return m_nPrize; }
    int getCoolDown() const { return m_nCoolDown; }
    C_Button* getSpinButton() const { return m_pSpin; }
    C_Button* getStopButton() const { return m_pStop; }
    C_Button* getVideoButton() const { return m_pVideo; }
    eng::Label* getSpinsLabel() const { return m_pSpins; }
    eng::Label* getAdSpinsLabel() const { return m_pAdSpins; }
    eng::Label* getCoolDownLabel() const { return m_pCoolDownLabel; }
    eng::SkeletonNode* getWheel() const { return m_pWheel; }

private:
    static void grant(int prize);
    void refreshCounters();
    void setButton(C_Button* b, bool on);
    void startCoolDownTick();

    int m_nCoolDown = 0;
    int m_nAdPeriod = kAdPeriod;
    const char* m_strName = "pop_roulette";
    State m_state = State::IDLE;
    int m_nPrize = 0;
    eng::Sprite* m_pPanel = nullptr;
    eng::SkeletonNode* m_pWheel = nullptr;
    C_Button* m_pSpin = nullptr;
    C_Button* m_pStop = nullptr;
    C_Button* m_pVideo = nullptr;
    eng::Label* m_pSpins = nullptr;
    eng::Label* m_pAdSpins = nullptr;
    eng::Label* m_pCoolDownLabel = nullptr;
};
