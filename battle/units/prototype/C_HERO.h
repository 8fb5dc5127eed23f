#pragma once
// The armature-drawn trial hero: fixed stats (200 HP, 100 MP, blows of 20..30), an HP bar under
// its feet, a run to its post whenever it idles, and hit reactions that push it back, bounce it
// or knock it down, with a white flash. It deals no damage itself: whoever hosts it feeds its
// attacks, skills and target. No factory type code makes it; a host builds it, calls setUnit
// and hands it to the registry, which drives update1.
#include "battle/units/C_UNIT.h"

class C_HERO : public C_UNIT {
public:
    C_HERO();

    // --- Frame and states
    bool update1(float dt) override;
    bool changeState(E_STATE s) override;
    // Heads for the post every frame; it stays in Run once there.
    bool updateIdleState(float dt) override;
    bool updateStunState(float dt) override;
    // Layer, position, post, unit number (3: invulnerable), -, -, type code (ignored: 0), extra,
    // hit box, walk and run speed, ranged flag, reach, -.
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 post, int unitNumber, int second, int third,
                 int typeCode, int extra, eng::Rect hitBox, float walkSpeed, float runSpeed, bool ranged,
                 float reach, float last) override;

    // --- Hits
    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int kind, float power, int n, eng::Sprite* skillSprite) override;
    void setOriginalColor() override;

    // --- Orders: only the state changes; the host does the rest.
    void attack(int, eng::Vec2) override {}
    void setPotion(int) override {}
    bool setAttack(C_UNIT* target) override;
    bool setSkillAttack() override { return false; }
    bool setSkillAttack(C_UNIT*) override { return false; }
    bool setSkillAttack(eng::Node* layer, int skill, float power, int n) override;
    using C_UNIT::setSkillAttack;
    bool setStun() override;
    bool setDie() override;
    bool setDead() override;

    // The movement of a state: 0 stand (also hit, stun, die), 1 move, 3 attack.
    virtual void changeAni(E_STATE s);
    virtual void setHpbar(bool visible);

    // --- Read back by the dump and tests
    int getExtra() const { return m_nExtra; }
    float getReach() const { return m_fReach; }
    float getGround() const { return m_fGround; }
    // A host may give it the hit spark it plays on every blow that does not kill.
    void setHitArmature(eng::Armature* a) { m_pHitArmature = a; }
    float getHitTime() const { return m_fHitTime; }
    float getSoundTime() const { return m_fSoundTime; }
    // The HP bar's fill in percent.
    float hpPercent() const;

private:
    void showNumber(double amount, bool critical, float pause);
    void knockBack(int kind);
    static void sound(const char* name);

    int m_nExtra = 0;
    float m_fGround = 0;  // the y its pushes land on
    int m_nStunChance = 0;  // percent a knock-down skill floors it; the trial hero has none
    float m_fReach = 0;
    float m_fHitTime = 0;
    float m_fSoundTime = 0;
    eng::Armature* m_pHitArmature = nullptr;  // attached by a host; the hero makes none
};
