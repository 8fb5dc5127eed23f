#pragma once
// The skeleton trial hero: casts the sixteen warrior skills by index, drinks six potions whose
// boosts run out on timers, speaks with its costume's voice and slows the game to half speed
// while it dies.
#include "battle/units/prototype/C_TRIAL_FIGHTER.h"

namespace eng {
class SkeletonNode;
}  // namespace eng

class C_HERO_01 : public C_TRIAL_FIGHTER {
public:
    C_HERO_01();
    bool update1(float dt) override;
    // The skill pose and voice; the state does not change.
    bool setSkillAttack() override;
    // Skill 0..15 onto the layer; skill 3 keeps the state.
    bool setSkillAttack(eng::Node* layer, int skill, float power, int n) override;
    using C_TRIAL_FIGHTER::setSkillAttack;
    // 0 HP, 1 MP, 2 accuracy, 3 critical, 4 speed, 5 power.
    void setPotion(int kind) override;
    bool setDie() override;
    bool setDead() override;
    // The fire burst of skill 15, half way through the dragon's flight.
    void skillDragonEffect();

private:
    // The kept set effect of skill 4, 10, 12 or 13, made on first use.
    void playSetEffect(int slot, const char* animation);
    void flyDragon();

    eng::SkeletonNode* m_pSetEffect[4] = {nullptr, nullptr, nullptr, nullptr};
    eng::SkeletonNode* m_pDragon = nullptr;
};
