#pragma once
// The week dragon, the boss of the day dungeon (type code 401): built from its row of
// "monster_list_weekdungeon" and the level's row of "monster_stat", it stands where it is
// created, takes the hero's hits (miss, instant kill, defence, critical and element rules, short
// immunities, stun) and dies through Die and Dead. Its shots, skills, minions, colour skins, boss
// bar and rewards are not part of it yet: until they are, it is a standing target whose only
// move is the skill pose of the boss show.
#include "battle/monsters/C_STAGE_ENEMY.h"

class C_MON_WEEK_DRAGON : public C_STAGE_ENEMY {
public:
    C_MON_WEEK_DRAGON();

    bool updateIdleState(float dt) override;
    bool updateSkillAttackState(float dt) override;
    bool update1(float dt) override;
    bool changeState(E_STATE s) override;
    // Layer, position, home point, unit number (row of "monster_list_weekdungeon"), level, -, type
    // code, boss flag (ten times the HP, three times the attacks), the rest unused.
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level, int third,
                 int typeCode, int bossFlag, eng::Rect hitBox, float f1, float f2, bool flag, float f3,
                 float f4) override;
    void setUnitType(int type) override { m_nUnitType = type; }
    int getUnitType() override { return m_nUnitType; }
    eng::Sprite* getSprite() override { return m_pSprite; }
    bool isDie() override { return m_isDie; }

    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int type, float power, int flag, eng::Sprite* skillSprite) override;
    void setSkillHitEffect(int type, float value, int mode, eng::Sprite* skillSprite) override;
    bool setSkillBulletHit(double damage, int kind) override;
    void setOriginalColor() override;

    void attack(int n, eng::Vec2 p) override {}
    bool setIdle() override;
    // The skill pose: the sprite's actions stop, SkillAttack for its time, "sounds/skill_03.mp3".
    bool setSkillAttack() override;
    bool setSkillAttack(C_UNIT* u) override { return false; }
    bool setDie() override;
    bool setDead() override;
    virtual void changeAni(E_STATE s);

    float getSkillTimer() const { return m_fSkillTimer; }

private:
    static int rowInt(int id, int column);
    static float rowFloat(int id, int column);
    // Shakes the skill registry's shake layer after half a second (skill pose, death).
    void shakeSoon();

    float m_fSkillTimer = 10;
};
