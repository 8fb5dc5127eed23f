#pragma once
// The archer, the hero the player steers when the selected character is 1 (type code 1 of the
// unit registry). It takes the warrior's inputs, queues and chains its combo and jump attacks
// the same way, but its blows are arrows: aimed or straight shots, a fan on the seventh step and
// a ring with an area strike on the fourth jump attack. Skill 14 puts it into the hawk-eye state.
#include "battle/units/C_PLAYER_HERO.h"

class C_ARCHER_HERO : public C_PLAYER_HERO {
public:
    C_ARCHER_HERO() : C_PLAYER_HERO(1) {}

    // Ends the hawk-eye state: the tint goes, the aura plays its end and hides 0.5 s later.
    void setHawkEyeOff() override;
    // Shows or hides the hawk-eye aura; its visibility marks the state.
    void isHawkEye(bool visible);
    eng::SkeletonNode* getHawkEyeEffect() const { return hawkEyeEffect; }

    // One arrow of damage `damage` flying at `direction` degrees with the sprite turned by `rotation`.
    void shootArrow(double damage, float direction, float rotation);

protected:
    void castSkill(eng::Node* layer, int skill) override;
    std::string castSound(int skill) const override;
    void landGroundBlow(int s, double damage) override;
    void landAirBlow(int s, double damage) override;
    std::string swingSound(int s) const override;
    void changeSkillAni() override;
    C_UNIT* pickIdleTarget() override;
    float footstepInterval() override;
    bool restoresColorOnIdle() override;
    std::string startAnimationName() const override { return "start_01"; }
    std::string victorySound() const override { return "sounds/clear_voice_girl.mp3"; }
    std::string deathSound() const override { return "sounds/character_die_girl.mp3"; }
    float hitPauseScale() const override { return 0.05f; }
    void buildExtraEffects() override;
    void beforeDie() override { setHawkEyeOff(); }

private:
    // The aimed or straight arrow of one step; `minAhead` px ahead at least, `ground` also
    // needs the target below y 140.
    void shootAt(double damage, float minAhead, bool ground);
    void startHawkEye(float percent);

    eng::SkeletonNode* hawkEyeEffect = nullptr;
};
