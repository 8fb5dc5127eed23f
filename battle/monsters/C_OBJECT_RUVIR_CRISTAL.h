#pragma once
// A seal crystal of the Ruvir (type code 304): the sealing stone's build with its own skeleton
// and a ground aura, standing left (side value 0) or right (1) of the Ruvir once it is released.
// Every second it raises the attack and magic attack of every monster within 100 px (itself and
// the Ruvir among them) by 10 % for 5 s. Its side value is its property; it ignores the stunning
// arrow; its death costs the living Ruvir the hand of its side and drops a battle card.
#include "battle/monsters/C_OBJECT_RUVIR_STONE.h"

class C_OBJECT_RUVIR_CRISTAL : public C_OBJECT_RUVIR_STONE {
public:
    // As the stone's; the third argument is the side value.
    void setUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level, int side,
                 int typeCode, int bossFlag, eng::Rect hitBox, float f1, float f2, bool flag, float f3,
                 float sizeScale) override;
    bool setArrowBulletHit(double damage, int kind, bool guard) override;
    bool setDead() override { return C_STAGE_OBJECT::setDead(); }
    eng::SkeletonNode* getAuraEffect() const { return m_pAuraEffect; }

protected:
    Kind kind() const override {
        Kind k = C_OBJECT_RUVIR_STONE::kind();
        k.skeleton = "monster/raid/raid_01/ruvir_seal_01";
        k.skeletonScale = 0.2f;
        return k;
    }
    void buildExtras() override;
    void idleTurn(C_UNIT* target) override;
    void onDie() override;
    // The hand of its side, when the Ruvir lives, and the battle card with it.
    void onDeathStart() override;
    void showElementDamage(double extra) override { showDamage(extra, false, m_nProp); }

private:
    eng::SkeletonNode* m_pAuraEffect = nullptr;
};
