#pragma once
// The warrior, the hero the player steers when the selected character is 0 (type codes 0 and 9
// of the unit registry). Its blows strike the monsters in the reach circle ahead (with the
// poison and extra-hit cards), it casts the eighteen sword skills, and in the first-run tutorial
// battle it fights with fixed stats.
#include "battle/units/C_PLAYER_HERO.h"

class C_TEST_HERO : public C_PLAYER_HERO {
public:
    C_TEST_HERO() : C_PLAYER_HERO(0) {}


protected:
    void castSkill(eng::Node* layer, int skill) override;
    std::string castSound(int skill) const override;
    void landGroundBlow(int s, double damage) override;
    void landAirBlow(int s, double damage) override;
    std::string swingSound(int s) const override;
    void changeSkillAni() override;
    C_UNIT* pickIdleTarget() override;
    std::string startAnimationName() const override { return "start"; }
    std::string victorySound() const override;
    std::string deathSound() const override;
    float hitPauseScale() const override { return 0.1f; }
    void applyTutorialStats() override;
    // Shake and hit pause of a blow that struck something: the last step shakes harder.
    void blowFeedback(int s, const float* stepTimes);

private:
    // A bought costume whose figure has a girl's voice.
    bool girlVoice() const;
};
