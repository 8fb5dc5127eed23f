#pragma once
// The boss of a story stage (a semi-boss on stages ending in 5): built by the unit registry with
// type code 71 from the same rows as the stage monster, with the boss scaling. It chains up to
// three melee attacks with a parry window in each, dashes, casts the skill patterns of its
// monster id on a 2.0 to 9.9 s cool-down, never flinches from ordinary hits, shows a five-segment
// HP bar on the UI layer, and on death clears the field and pays the boss's reward.
#include <functional>

#include "battle/monsters/C_STAGE_ENEMY.h"

namespace eng {
class Label;
}  // namespace eng

class C_MON_TEST_BOSS : public C_STAGE_ENEMY {
public:
    C_MON_TEST_BOSS();
    ~C_MON_TEST_BOSS() override;

    // Stage type 8's semi-boss and boss (ids 95 and 96) guard their front: a plain blow that meets
    // it keeps this share of itself.
    static bool guardsItsFront(int monsterId) { return monsterId == 95 || monsterId == 96; }
    static constexpr double kFrontBlowShare = 0.2;

    // --- States
    bool updateIdleState(float dt) override;
    bool updateWalkState(float dt) override;
    bool updateRunState(float dt) override;
    bool updateDashState(float dt) override;
    bool updateParringState(float dt) override;
    bool updateAttackState(float dt) override;
    bool updateSkillAttackState(float dt) override;
    // Guards, poison, the skill cool-down, then the current state's update.
    bool update1(float dt) override;
    // Draws the Idle time; a repeated Walk or Run keeps its animation.
    bool changeState(E_STATE s) override;
    // Uses the layer, spawn point, home, monster id, level, type code and boss flag (1 from the
    // stage scene: x20 HP, x4 attack, x5 magic attack, x3 gold).
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 homePosition, int monsterId, int level, int third,
                 int typeCode, int bossFlag, eng::Rect hitBox, float f1, float f2, bool flag, float f3,
                 float f4) override;

    // --- Hits: no state gate, no flinching; a hero skill cancels every pending skill area.
    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int type, float power, int flag, eng::Sprite* skillSprite) override;
    void setSkillHitEffect(int type, float value, int mode, eng::Sprite* skillSprite) override;
    bool setSkillBulletHit(double damage, int kind) override;
    void setOriginalColor() override;

    // --- State entries
    void attack(int n, eng::Vec2 p) override {}
    bool setIdle() override;
    bool setDash() override;
    // The hero's parry caught this boss.
    bool setParring() override;
    bool setTarget(C_UNIT* u) override;
    bool setAttack(C_UNIT* u) override;
    bool setSkillAttack() override;
    bool setSkillAttack(C_UNIT* u) override { return false; }
    // Casts the skill pattern of the monster id and slot (the arguments are not used).
    bool setSkillAttack(eng::Node* layer, int n, float f) override;
    bool setDie() override;
    bool setDead() override;
    virtual void changeAni(E_STATE s);

    // --- Plain operations
    // The ranged shot of the monster id (also fired by some patterns).
    void setBulletAttack(int monsterId);
    // One shot of a volley pattern (ids 108 and 144).
    void setSkillBulletAttack(int monsterId, int slot);
    void setTeleportation(eng::Vec2 p);
    // The five-segment bar: drains emptied segments in 0.5 s, then sets the current one.
    void setHpBar();
    // Callbacks of the trail animations: empty and hide a segment's bar, or set the current one.
    void setHpTimeBar(eng::Node* trail);
    void setHpTimeBarPercent(eng::Node* trail);
    void createItem();
    void createGrocery();
    void createUpgradeStone();
    void createManaStone();

    int getAttackStep() const { return m_nAttackStep; }
    int getSkillSlot() const { return m_nSkillSlot; }
    float getSkillTime() const { return m_fSkillTime; }
    float getSkillRange(int slot) const { return slot >= 0 && slot < 3 ? m_fSkillRange[slot] : 0; }
    float getAttackTime(int step) const { return step >= 0 && step < 3 ? m_fAttackTime[step] : 0; }
    int getHpSegment() const { return m_nHpSegment; }
    int getHpSegmentShown() const { return m_nHpSegmentShown; }
    float getHpSegmentPercent() const { return m_fHpSegmentPercent; }
    // Bar and trail k (0..4) show HP segment 5 - k.
    eng::ProgressTimer* getBossBar(int k) const { return k >= 0 && k < 5 ? m_pBars[k] : nullptr; }
    eng::Sprite* getBossTrail(int k) const { return k >= 0 && k < 5 ? m_pTrails[k] : nullptr; }
    eng::Sprite* getBossFrame() const { return m_pFrame; }
    eng::Label* getBossName() const { return m_pName; }
    bool isDashable() const { return m_isDashable; }

private:
    // Walks or runs (by the row's move mode) to (x, home y).
    void moveToX(float x);
    void pickSkillSlot();
    void chase();
    void resetSkillTime();
    // Starts the skill pattern when the cool-down is over; true when it did.
    bool skillWhenReady();
    bool facesTarget(C_UNIT* t) const;
    void endCombo();
    // The melee blow of an attack.
    void strikeMelee();
    // The pattern tables.
    void layPattern(C_UNIT* target);
    void laySemiBossPattern(C_UNIT* target);
    void layBossPattern(C_UNIT* target);
    // One strike area: a rectangle at (x, y) or a circle, after `delay`, with magic attack x k.
    void area(float x, float y, float w, float h, float delay, double k, bool flipped);
    void circle(float x, float y, float d, float delay, double k, bool flipped);
    void jumpTo(eng::Vec2 p, float delay, float seconds, float height, bool stop);
    void moveAfter(eng::Vec2 p, float delay, float seconds, bool eased);
    void blinkAfter(eng::Vec2 p, float delay);
    // Calls `fn` on the hit box after `delay` seconds.
    void later(float delay, std::function<void()> fn);
    void summonGuards();
    void rockFall();
    void stepAway(C_UNIT* target);
    void specialEffect();
    // The hit reactions of a hero skill (not while casting).
    void reactToSkill(int type, float power, eng::Sprite* skillSprite);
    void pushTo(float dx, float y, float seconds);
    void showHpChange() override { setHpBar(); }
    void dashAttackBlow(C_UNIT* target) override;
    void makeBossBar();
    void drainTrail(int segment, float delay, float seconds);
    void setTrail(int segment, float delay, float scale);

    bool m_isDashable = false;
    float m_fSkillTime = 10;
    int m_nHpSegment = 1, m_nHpSegmentShown = 1;
    float m_fHpSegmentPercent = 0;
    int m_nAttackStep = 0;
    int m_nSkillSlot = 0;
    int m_nVolleyCount = 0;
    float m_fSkillRange[3] = {150, 160, 160};
    float m_fAttackTime[3] = {0.75f, 0.75f, 1.5f};
    float m_fWalkAniSpeed = 1, m_fRunAniSpeed = 1;
    eng::SkeletonNode* m_pSkillEffect = nullptr;
    eng::Sprite* m_pFrame = nullptr;
    eng::ProgressTimer* m_pBars[5] = {};
    eng::Sprite* m_pTrails[5] = {};
    eng::Label* m_pName = nullptr;
};
