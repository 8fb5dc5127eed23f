#pragma once
// What the two heroes the player steers share: the set-up from the player's progress, the looks
// (equipment attachments or a bought skin) and effect nodes, the per-frame timers, the jumps,
// dash, parry and its counter, the queued ground combo and the jump-attack chain with their hit
// pause and screen shake, battle cards and potions, every hit entry with its knock-backs, stuns,
// freezing and death, and the revival. The warrior (C_TEST_HERO) and the archer (C_ARCHER_HERO)
// fill in how a blow lands (sword strikes or arrows), their skills, voices and animation names.
//
// Slow motion always goes back to the battle's normal speed (C_BATTLE_CLOCK), never to a fixed
// 1.0, so a battle played at the game speed keeps it after a hit pause, a parry or a revival.
#include <functional>
#include <string>

#include "battle/units/C_UNIT.h"

namespace eng { class SkeletonData; }

class C_PLAYER_HERO : public C_UNIT {
public:
    // `character` is 0 for the warrior and 1 for the archer: it picks the look and the skins.
    explicit C_PLAYER_HERO(int character);

    // --- Per-state updates
    bool updateIdleState(float dt) override;
    bool updateRunState(float dt) override;
    bool updateJumpState(float dt) override;
    bool updateJump2State(float dt) override;
    bool updateJumpAttackState(float dt) override;
    bool updateJumpDownState(float dt) override;
    bool updateDashState(float dt) override;
    bool updateParringState(float dt) override;
    bool updateAttackState(float dt) override;
    bool updateSkillAttackState(float dt) override;
    bool updateParringAttackState(float dt) override;
    bool updateHitState(float dt) override;
    bool updateStunState(float dt) override;
    bool updateFreezingState(float dt) override;
    bool updateDieState(float dt) override;
    bool updateDeadState(float dt) override;

    // --- Core
    bool update1(float dt) override;
    // Switches the animation, then stores the state; never consults the transition table.
    bool changeState(E_STATE s) override;
    // The battle scenes pass pos (100, 120), the character type as type code, Rect(0, 0, 10, 30).
    void setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 pos2, int unitNum, int level, int third, int typeCode,
                 int fifth, eng::Rect hitRect, float f1, float f2, bool ranged, float f3, float f4) override;

    // --- Hit entries
    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int variant, float power, int monsterId, eng::Sprite* sprite) override;
    bool setBulletHit(double damage, int kind) override;
    bool setTouchHit(double damage) override;
    bool setPoisonHit(double damage) override;
    bool setThornHit(double damage) override;
    // What reached the hero so far, by road (the battle dump shows it): melee blows that landed,
    // those whose cut left only the 1 % floor, those that missed, skills, projectiles and touches,
    // poison ticks; and the HP each road took.
    struct HitsTaken {
        int melee = 0, meleeAtFloor = 0, meleeMissed = 0, skill = 0, flat = 0, poison = 0;
        double meleeDamage = 0, skillDamage = 0, flatDamage = 0, poisonDamage = 0;
    };
    const HitsTaken& hitsTaken() const { return m_hitsTaken; }

    void setOriginalColor() override;
    void attack(int n, eng::Vec2 p) override {}

    // --- Actions the battle scene triggers
    bool setIdle() override;
    bool setJump() override;
    bool setJump2() override;
    bool setJumpAttack() override;
    bool setJumpDown() override;
    bool setDash() override;
    bool setParring() override;
    bool setParringAttack(C_UNIT* u) override;
    bool setAttack(C_UNIT* target) override;
    void setAttackCount(int n) override;
    int getAttackCount() override { return attackCount; }
    void setJumpAttackCount(int n) override;
    int getJumpAttackCount() override { return jumpAttackCount; }
    // Casts skill `skill` (0..17) onto `layer` from a skill button; MP is neither tested nor
    // spent here (the scenes check it). A number above 17 only plays its sound.
    bool setSkillAttack(eng::Node* layer, int skill, float f, int n) override;
    // The victory pose at a won battle.
    bool setSkillAttack() override;
    bool setSkillAttack(C_UNIT* u) override { return false; }
    using C_UNIT::setSkillAttack;
    bool setStun() override;
    bool setStun1(float seconds) override;
    bool setFreezing() override;
    bool setFreezing1(float seconds) override;
    bool setDie() override;
    bool setDead() override;
    void setPotion(int potion) override;
    void setPoisonTime(float t) override;
    // A battle card picked in the card popup: rarity 0 common .. 3 legendary.
    void setCard(int rarity, int index) override;
    // The revive after a defeat, offered by the battle scene.
    void setResurrection() override;
    void setSwordWing() override;
    void setAngelShieldOff() override;
    void setStartAnimation() override;
    // Never below kMinAttackInterval: animation speeds divide by it.
    void setAttackSpeed(float v) override;

    // --- Added virtuals
    virtual void changeAni(E_STATE s);
    // The next combo step straight from the end of the previous one (no transition check).
    virtual bool setAttackRelay(C_UNIT* target);
    virtual void setHpbar(bool visible);

    // --- Helpers of the actions
    void setAttackStopMotionPause();
    void setAttackStopMotionResume();
    bool setJumpAttackRelay(C_UNIT* target);
    void setJumpAttackEnd();
    void setKnockBack(float delay, float distance);
    void setSkillKnockBack(float delay, float distance);
    void setSkillPull(float delay, float dx);
    void setLifeOn();
    void setCardEffectParticle(int rarity);

    // For the scenes, the dump and tests.
    int getCharacter() const { return m_nCharacter; }
    eng::SkeletonNode* getHitEffect() const { return m_pHitEffect; }
    eng::SkeletonNode* getFrozenEffect() const { return frozenEffect; }
    eng::SkeletonNode* getAngelShieldEffect() const { return angelShieldEffect; }
    eng::SkeletonNode* getSwordWingEffect() const { return swordWingEffect; }
    eng::SkeletonNode* getLifeOnEffect() const { return lifeOnEffect; }
    float getExtraHitPercent() const { return m_fExtraHitPercent; }
    float getPoisonAttackChance() const { return m_fPoisonAttackChance; }
    float getAttackAreaBase() const { return m_fAttackAreaBase; }
    double getMaxHpBase() const { return m_dMaxHpBase; }
    float getMoveSpeedBase() const { return m_fMoveSpeedBase; }
    float getAttackSpeedBase() const { return m_fAttackSpeedBase; }

    // Tag of the screen shakes the hero's blows run on the shake layer.
    static constexpr int kShakeTag = 4701;
    // The shortest attack interval a hero can reach (cards and potions stack).
    static constexpr float kMinAttackInterval = 0.05f;
    // The line the story's hero stands on, for which its skills' cast heights are set.
    static constexpr float kStoryLine = 120;

    // Ground combo and jump-attack chain (names as the battle design has them).
    int comboStep = 0;
    int attackCount = 0;
    int comboEndCount = 0;
    int jumpAttackStep = 0;
    int skillNum = 0;
    float comboStepTime[7] = {0.25f, 0.3f, 0.5f, 0.3f, 0.35f, 0.55f, 0.8f};
    float jumpAttackStepTime[4] = {0.3f, 0.3f, 0.45f, 0.7f};
    float parryAttackTime = 1.0f;
    float comboWindowTime = 0.9f;
    float footstepTime = 0.333f;
    bool isComboWindow = false;
    bool isAttackCountFull = false;
    float poisonAttackTime = 10.0f;
    int jumpAttackCount = 0;
    int jumpEndCount = 0;
    float jumpWindowTime = 0.6f;
    bool isJumpWindow = false;
    bool isJumpAttackCountFull = false;
    bool isBossParrySuccess = false;
    bool isBulletParried = false;
    bool isDoubleAttack = false, isGuard = false;
    float doubleAttackTime = 0, guardTime = 0;
    bool isHpLinkedDamage = false, isHpLinkedSpeed = false, isHpLinkedCrt = false, isHpLinkedDie = false,
         isHpLinkedDef = false, isHpLinkedRegen = false;
    float hpLinkedDamage = 0, hpLinkedSpeed = 0, hpLinkedCrt = 0, hpLinkedDie = 0, hpLinkedDef = 0, hpLinkedRegen = 0;
    bool isResurrectionReady = false;
    float resurrectionHpRate = 0;
    float eyesSightTime = 5.0f;

protected:
    HitsTaken m_hitsTaken;

    // --- What the two heroes do differently
    // The skill node of number 0..17, the hero's own part of the cast and the camera zoom.
    virtual void castSkill(eng::Node* layer, int skill) = 0;
    virtual std::string castSound(int skill) const = 0;
    // Where a ground step's blow lands once its hit countdown runs out (s = the advanced step).
    virtual void landGroundBlow(int s, double damage) = 0;
    // The same for a jump attack (s = the advanced jump step, 0 after the fourth).
    virtual void landAirBlow(int s, double damage) = 0;
    // The swing sound of step s (7 for the last).
    virtual std::string swingSound(int s) const = 0;
    // SkillAttack's animation, voice and duration.
    virtual void changeSkillAni() = 0;
    // The monster the hero aims at while idle.
    virtual C_UNIT* pickIdleTarget() = 0;
    virtual float footstepInterval() { return 0.333f; }
    // False while an aura (the archer's hawk eye) keeps the tint on a return to Idle.
    virtual bool restoresColorOnIdle() { return true; }
    virtual std::string startAnimationName() const = 0;
    virtual std::string victorySound() const = 0;
    virtual std::string deathSound() const = 0;
    // Global time scale of the hit pause.
    virtual float hitPauseScale() const = 0;
    // How long the ground combo and the jump-attack chain stay open after a step starts.
    virtual float comboWindow() const { return 0.9f; }
    virtual float jumpWindow() const { return 0.6f; }
    // Extra look nodes after the shared ones (the archer's hawk-eye aura).
    virtual void buildExtraEffects() {}
    // The tutorial battle's fixed stats (the warrior's).
    virtual void applyTutorialStats() {}
    // Before the death or revival is decided (the archer ends its hawk eye).
    virtual void beforeDie() {}

    // --- Shared pieces
    // A plain blow's roll of the attacks (the blow rules'), the swing gauge, then the HP-linked
    // damage bonus.
    double rollDamage(bool swingGauge);
    double hpLinkedFactor(float v) const;
    void refreshHpLinkedAttack();
    void refreshHpLinkedDef();
    void refreshHpLinkedRegen();
    // Step timing: hit countdown, sound countdown and state duration from base length T.
    void startGroundStep(C_UNIT* target);
    void startJumpStep();
    // One frame of a blow's countdowns: it lands when the hit countdown runs out; the swing of
    // step s sounds on every frame from the end of its own countdown up to the blow.
    void countDownBlow(float dt, bool& pending, float& hitTime, float& soundTime, int s,
                       const std::function<void()>& land);
    // The queue after a step ends: one fewer queued (the new count); while the window is open
    // an end beyond the `ends`-th opens a full queue again.
    int endStep(int& queued, bool window, int& endCount, int ends, bool& full);
    // Moves the hero 20 px (and the view) while the stick is held, within the stage's rooms.
    virtual void forwardStep();
    void shakeScreen(float duration, float sx, float sy);
    // Hit pause of `delay` scheduler seconds on the battle layer (stop-motion option only).
    void hitPause(float delay);
    // The three view layers the scene moves together: parallax node, character, background.
    void forEachViewLayer(const std::function<void(eng::Node*, int)>& fn);
    // Scales the skill registry's shake layer to `scale` and back, `duration` each way.
    void zoomShakeLayer(float duration, float scale);
    // A skill's power g: (1 + rune stat 20 basic % + option %) x effect value %, in single
    // precision as the skill table is tuned; and A, the magic attack times g.
    float skillFactor(int skill);
    double skillPower(int skill) { return m_dAtkMagic * static_cast<double>(skillFactor(skill)); }
    // The skills' cast heights are the story's, whose hero stands on y 120 over its foes' 90; a
    // hero fighting on another line (the automatic fights' 260, the timing-bar battle's 45) casts
    // them as much higher or lower, so that they land where its own foes stand.
    float castLift() const { return m_homePosition.y - kStoryLine; }
    bool resisted();
    void showHitEffect();
    // A projectile or touch hit: (1 - (defence - penetration) %) of it, at least 0 and 1 when
    // the share turns negative; false when Hit may not follow.
    bool takeFlatHit(double damage, float defence, float penetration);
    void showDamage(double damage, bool critical);
    void flashWhite();
    void applyCommonCard(int index, float v);
    void applyRareCard(int index, float v);
    void applyEpicCard(int index, float v);
    void applyLegendaryCard(int index, float v);
    // HP falls by that share of max HP, to 1 when it is not above it.
    void loseHpShare(double share);
    // Minimum, maximum and magic attack grow by that share of their bases.
    void raiseAttacks(double share);
    void applySkillReaction(int monsterId, int variant);
    void stunFromSkill(float seconds);
    // The stars, the purple tint and the Stun state.
    void showStunned();
    void slowDown(float seconds);
    // Knock-back steps shared by the three movers; `right` pushes toward larger x.
    void pushSideways(bool right, float delay, float distance, float heroTime, float viewTime, bool resetViewY);
    eng::SkeletonNode* makeEffectNode(const std::string& path, float timeScale, float scale, eng::Vec2 pos, int z);
    eng::SkeletonNode* makeDataNode(eng::SkeletonData* data, float scale, eng::Vec2 pos, int z);
    void playParticle(const std::string& file, float scale, float duration, eng::Vec2 pos);
    void dressLooks();
    eng::Node* characterLayer() const;
    int facingFlag() { return facesRight() ? 1 : 0; }
    bool targetTouches(C_UNIT* t);

    const int m_nCharacter;
    eng::SkeletonNode* startEffect = nullptr;
    eng::SkeletonNode* vempireEffect = nullptr;
    eng::SkeletonNode* lifeOnEffect = nullptr;
    eng::SkeletonNode* godBlessEffect = nullptr;
    eng::SkeletonNode* devilEffect = nullptr;
    eng::SkeletonNode* swordWingEffect = nullptr;
    eng::SkeletonNode* angelShieldEffect = nullptr;
    eng::SkeletonNode* frozenEffect = nullptr;
    eng::SkeletonNode* m_pHitEffect = nullptr;

    // Countdowns of the running blow: ground, jump and parry-counter hits and their sounds.
    float m_fAttackHitTime = 0, m_fAttackSoundTime = 0;
    float m_fJumpHitTime = 0, m_fJumpSoundTime = 0;
    float m_fParryHitTime = 0, m_fParrySoundTime = 0;
    float m_fPoisonTickTime = 0;
    float m_fExtraHitPercent = 0;
    float m_fPoisonAttackChance = 0;
    float m_fAttackAreaBase = 40;
    double m_dMaxHpBase = 0, m_dMaxMpBase = 0;
    float m_fMpRevivalBase = 0;
    // Where setUnit sends the hero: its height is the line the hero fights on.
    eng::Vec2 m_homePosition;
    // What else setUnit hands the base and the hero never reads.
    float m_fSetupF1 = 0, m_fSetupF2 = 0, m_fSetupLast = 0;
    int m_nSetupFifth = 0;
};
