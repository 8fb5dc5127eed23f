#pragma once
// The endless stage's setup (popup 49): the climb's figures and the current map's picture, the
// difficulty the hero's level allows, the auto-sell, auto-reset and auto-restart switches with
// their settings, the VIP and experience potions, the upgrade list, the reset and the start. It
// starts and resets nothing itself: the start reports 100 and a confirmed reset 200 to its
// opener.
#include <array>

#include "engine/ui/Widget.h"
#include "ui/Custom_Pop.h"

namespace eng { class Label; class Sprite; }
class C_Button;

class PopupInfinity : public Custom_Pop {
public:
    static constexpr int kStartTag = 100;
    static constexpr int kResetTag = 200;
    // Best and current stage from which the auto-reset settings and the reset open.
    static constexpr int kResetFrom = 30;

    static PopupInfinity* create();
    bool onInit() override;
    // Rewrites the soul-stone figure every frame.
    void draw(eng::DrawContext& ctx) override;
    // The start's report (touch end only).
    void onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type);
    // The reset confirmation's and the upgrade list's answers: the child goes; 200 goes on.
    void popCallback_Ok(eng::Ref* child);
    bool onTouchBegan(eng::Touch*, eng::Event*) override { return true; }
    void onTouchMoved(eng::Touch*, eng::Event*) override {}
    void onTouchEnded(eng::Touch*, eng::Event*) override {}
    void onTouchCancelled(eng::Touch*, eng::Event*) override {}

    // The highest difficulty the up arrow reaches at a hero level; -1 where it does nothing.
    static int highestDifficulty(int level);
    void difficultyUp();
    void difficultyDown();
    // The three switches: 0 auto-sell, 1 auto-reset, 2 auto-restart.
    void flipOption(int k);
    void openOptionSettings(int k);
    void askReset();
    void openUpgrades();
    // The VIP potion (true) or the experience potion (false).
    void usePotion(bool vip);

    eng::Label* getFigure(int k) const { return k >= 0 && k < 6 ? m_figure[static_cast<size_t>(k)] : nullptr; }
    eng::Label* getDifficultyName() const { return m_pDifficulty; }
    C_Button* getCheckBox(int k) const { return k >= 0 && k < 3 ? m_check[static_cast<size_t>(k)] : nullptr; }
    eng::Label* getPotionCount(bool vip) const { return m_count[vip ? 0 : 1]; }

private:
    void showDifficulty();
    void showCheck(int k);
    bool optionOn(int k) const;
    void toast(const char* key, float seconds, float fontSize);

    eng::Node* m_pBg = nullptr;
    std::array<eng::Label*, 6> m_figure{};
    eng::Label* m_pDifficulty = nullptr;
    C_Button* m_pUp = nullptr;
    C_Button* m_pDown = nullptr;
    std::array<C_Button*, 3> m_check{};
    std::array<eng::Sprite*, 2> m_potionIcon{};
    std::array<eng::Label*, 2> m_count{};
};
