#pragma once
// The skeleton-drawn trial heroes: the player's costume and the selected character's stats from
// the store, a run to a post while watching the first live monster, and plain blows whenever
// their boxes touch. C_HERO_01 (the hero) also casts the sixteen warrior skills by index,
// drinks six potions and slows the game while it dies; C_HERO_COPY (its black double) does
// none of that, may be killed outright and leaves smoke. One body; each class fills the table
// of its differences. No factory type code makes them: a host builds one, calls setUnit and
// hands it to the registry, which drives update1.
#include "battle/units/C_UNIT.h"

class C_TRIAL_FIGHTER : public C_UNIT {
public:
    // What the double does differently.
    struct Traits {
        bool copy = false;  // black, larger, a monster bar; no skills, potions, voice or flags
    };
    explicit C_TRIAL_FIGHTER(const Traits& traits);

    // --- Frame and states
    bool update1(float dt) override;
    bool changeState(E_STATE s) override;
    bool updateIdleState(float dt) override;
    bool updateRunState(float dt) override;
    bool updateAttackState(float dt) override;
    bool updateSkillAttackState(float dt) override;
    bool updateStunState(float dt) override;
    // Layer, position, post, unit number, -, -, type code, extra, hit box, walk and run speed,
    // ranged flag, reach, -.
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 post, int unitNumber, int second, int third,
                 int typeCode, int extra, eng::Rect hitBox, float walkSpeed, float runSpeed, bool ranged,
                 float reach, float last) override;

    // --- Hits
    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int kind, float power, int n, eng::Sprite* skillSprite) override;
    // A hit with no attacker: the unit's own target stands in for its penetration.
    bool setTouchHit(double damage) override;
    // The figures have no armature to flash.
    void setOriginalColor() override {}

    // --- Orders
    void attack(int, eng::Vec2) override {}
    bool setAttack(C_UNIT* target) override;
    bool setSkillAttack(C_UNIT*) override { return false; }
    using C_UNIT::setSkillAttack;
    bool setStun() override;

    virtual void changeAni(E_STATE s);
    virtual void setHpbar(bool visible);

    // --- Read back by the dump and tests
    const Traits& traits() const { return m_traits; }
    int getExtra() const { return m_nExtra; }
    float getHitTime() const { return m_fHitTime; }
    float getSoundTime() const { return m_fSoundTime; }
    float getStunChance() const { return m_fStunChance; }
    double getSkillMp(int i) const { return i >= 0 && i < 16 ? m_dSkillMp[i] : 0; }
    float getSkillCool(int i) const { return i >= 0 && i < 16 ? m_fSkillCoolTime[i] : 0; }
    eng::Node* getHitEffect() const { return m_pHitEffect; }
    const std::string& getAnimationName() const { return m_strAnimation; }
    // The HP bar's fill in percent (the hero has no bar: -1).
    float hpPercent() const;

protected:
    // Whether the costume worn has a girl's voice.
    static bool girlVoice();
    static void sound(const char* name);
    void showHitSpark();
    bool touches(C_UNIT* u);
    void play(const char* name, bool loop);

    Traits m_traits;
    int m_nExtra = 0;
    float m_fHitTime = 0;
    float m_fSoundTime = 0;
    float m_fStunChance = 0;
    eng::Node* m_pHitEffect = nullptr;
    std::string m_strAnimation;
};
