#pragma once
// The arena's armature-drawn knights: a body of exported armature animation instead of a
// skeleton, stats from the progress record the server client keeps in its shared root, plain
// blows on what their box touches, the warrior's eight skills at the player's own levels, flashes
// and knock-backs. The opponent's knight (C_PVP_UNIT) and its copy (C_PVP_COPY) differ by the
// traits below; the princess (C_PVP_PRINCESS) keeps the run and the look and brings her own
// attack and hits. No factory type code makes them: a host builds one, calls setUnit and hands
// it to the registry.
#include <string>

#include "battle/units/C_UNIT.h"

namespace eng {
class Armature;
class Label;
}  // namespace eng
class C_TEXTBOX;

class C_ARMATURE_KNIGHT : public C_UNIT {
public:
    struct Traits {
        int typeCode;          // the code the registry's queries see
        bool regenerates;      // HP every 6 s, MP every 0.5 s
        bool triesSkills;      // a skill try every 3 s of Attack
        bool dropsRewards;     // coins and diamonds at death
        bool speaks;           // the text box's lines at Idle and at a cast
        bool mpBar;            // an MP bar under the HP bar, both shown
        bool castsRight;       // the copy's casts and dragon run left to right, the opponent's back
        bool stunsOnSix;       // a type-6 skill hit may knock it down into Stun
        bool hidesAtDeath;     // the hit box goes at once (the copy) or stays through Die
        bool shadow;           // the dust under its feet (unless battery saving)
    };

    bool updateIdleState(float dt) override;
    bool updateRunState(float dt) override;
    bool updateAttackState(float dt) override;
    bool updateSkillAttackState(float dt) override;
    bool updateStunState(float dt) override;
    bool update1(float dt) override;
    bool changeState(E_STATE s) override;
    // Layer, position, rally point, unit number, -, -, type code (ignored), -, hit box, walk and
    // run speed, ranged flag, contact radius, -.
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 rally, int unitNumber, int second, int third,
                 int typeCode, int fifth, eng::Rect hitBox, float walkSpeed, float runSpeed, bool ranged,
                 float contact, float last) override;
    void attack(int, eng::Vec2) override {}

    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int type, float power, int n, eng::Sprite* skillSprite) override;
    bool setTouchHit(double damage) override;
    void setOriginalColor() override;

    bool setAttack(C_UNIT* target) override;
    bool setSkillAttack() override { return false; }
    // Only the pose: enters SkillAttack when the state table allows it.
    bool setSkillAttack(C_UNIT* u) override;
    // Casts warrior skill 0..7 at the player's levels (8..15 only spend their MP).
    bool setSkillAttack(eng::Node* layer, int skill, float power) override;
    // The casting order the other arena fighters take (a level beside): the same cast.
    bool setSkillAttack(eng::Node* layer, int skill, float power, int) override {
        return setSkillAttack(layer, skill, power);
    }
    bool setStun() override;
    bool setDie() override;
    bool setDead() override;
    // The movement of a state; every state change plays it first.
    virtual bool changeAni(E_STATE s);

    // The reward call-backs of the coins and diamonds (each flight pays its own share; nothing
    // calls these but a host that wants the unit's own credit).
    void addGold();
    void addDia();

    // --- Read by the dump and tests
    const Traits& traits() const { return m_traits; }
    const std::string& getArmatureName() const { return m_strArmature; }
    const std::string& getWeaponFrame() const { return m_strWeapon; }
    double getAtkMax() const { return m_dAtkLarge; }
    double getAtkMin() const { return m_dAtkSmall; }
    double getSkillMp(int i) const { return i >= 0 && i < 16 ? m_dSkillMp[i] : 0; }
    float getSkillCool(int i) const { return i >= 0 && i < 16 ? m_fSkillCoolTime[i] : 0; }
    float getAttackInterval() const { return m_fAttackSpeed; }
    float getLuck() const { return m_fLuck; }
    float getSkillTimer() const { return m_fSkillTimer; }
    float getStateDuration(E_STATE s) const { return m_fStateTime[s]; }
    eng::Armature* getDeathBurst() const { return m_pDeathBurst; }
    eng::Armature* getHitArmature() const { return m_pHitArmature; }
    C_TEXTBOX* getSpeech() const { return m_pSpeech; }
    eng::ProgressTimer* getHpBar() const { return m_pHpBar; }
    eng::ProgressTimer* getMpBar() const { return m_pMpBar; }
    void setCoins(double gold, double count) {
        m_dGold = gold;
        m_dCoinCount = count;
    }
    void setIsBoss(bool b) { m_isBoss = b; }

    // The progress record's value of `key` as a whole number (0 when missing or not a number).
    static int recordInt(const char* key);
    // The four item families' levels of slot n: "engel_stone_level_%02d", "ring_", "neck_", "arti_".
    struct Items {
        int engel = 0, ring = 0, neck = 0, arti = 0;
        int others() const { return ring + neck + arti; }
    };
    static Items items(int n);

protected:
    explicit C_ARMATURE_KNIGHT(const Traits& traits);

    // The invisible hit box, the speeds and the rally point.
    void buildHitBox(eng::Vec2 position, eng::Rect hitBox, float walkSpeed, float runSpeed, eng::Vec2 rally);
    // Registers armature files of DIR/NAME with the frame list SHEET (a path without extension)
    // and makes NAME, playing movement 1, facing left.
    void buildBody(const std::string& dir, const std::string& name, const std::string& sheet);
    eng::ProgressTimer* makeBar(const char* picture, eng::Vec2 at);
    void buildTextBox();
    void say(const char* text);
    // The first live hero-side unit other than this one.
    C_UNIT* nearHero();
    // Whether the target is in reach: the two boxes meet (the princess: her contact circle).
    virtual bool touches(C_UNIT* u);
    // Damage of a plain blow on u: the small-target attack (never set: 0) or the large one.
    double blowOn(C_UNIT* u) const;
    // The floating number: scale to 1.5 (2.5 and red when critical), rises, waits `pause`, goes.
    void showNumber(double amount, bool critical, float pause);
    void flash(bool fromNormal);
    void showHitEffect();
    void setBarPercent(eng::ProgressTimer* bar, double value, double max);
    void knockBack(int type);
    void throwRewards();
    static void sound(const char* name);

    Traits m_traits;
    std::string m_strArmature, m_strWeapon;
    eng::Armature* m_pHitArmature = nullptr;
    eng::Armature* m_pDeathBurst = nullptr;
    C_TEXTBOX* m_pSpeech = nullptr;
    float m_fSkillTimer = 1.0f;
    float m_fLuck = 0;
    float m_fContact = 0;
    float m_fCoolReduction = 0;
    float m_fEffectChance = 100;  // percent; a type-6 skill hit's knock-down chance
    float m_fAttackHitTime = 0;
    float m_fGround = 0;     // the line the hit box stands on; knock-backs land on it
    double m_dGold = 0;      // shared by the coins at death
    double m_dCoinCount = 0;
};
