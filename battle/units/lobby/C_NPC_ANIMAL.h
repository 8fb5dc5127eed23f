#pragma once
// An animal of the walkable town (type code 101 of the lobby list): built as a townsperson, it
// rests, then walks to a random point of its line (number 16 flies on y 230..249), and so on. A
// blow only flashes it; only touch hits and poison ticks cost it HP.
#include "battle/units/lobby/C_NPC_UNIT.h"

class C_NPC_ANIMAL : public C_NPC_UNIT {
public:
    C_NPC_ANIMAL();

    bool updateIdleState(float dt) override;
    bool updateWalkState(float dt) override;
    bool updateRunState(float dt) override;
    bool changeState(E_STATE s) override;
    void setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 pos2, int npcNum, int level, int boss, int typeCode,
                 int fifth, eng::Rect hitRect, float f1, float f2, bool flag, float f3, float f4) override;
    bool setHit(double damage, C_UNIT* attacker, int n) override;
    bool setSkillHit(double damage, int type, float power, int flag, eng::Sprite* skillSprite) override;
    bool setSkillBulletHit(double, int) override { return false; }
    bool setArrowBulletHit(double damage, int kind, bool pierce) override;
    void setVisibleName(bool) override {}
    void setRandomNpcText() override {}
    void setCloseTextBox() override {}

    eng::Vec2 getWanderPoint() const { return m_wanderPoint; }

private:
    eng::Vec2 m_wanderPoint;
};
