/*
 * Supplies the look and flight values for one arrow type and leaves flight, strikes and ending to
 * the base class.
 */
#include "battle/effects/C_ARCHER_BULLET_01.h"

#include "engine/anim/SkeletonNode.h"

void C_ARCHER_BULLET_01::setBullet(float atk, int prop, int kind) {
    struct Look {
        const char* stem;
        const char* animation;
    };
    static const Look kLooks[4] = {
        {"character/character_02/arrow/archer_arrow", "archer_arrow"},
        {"character/character_02/skin/Light_dragon_archer_arrow", "Light_dragon_archer_arrow"},
        {"character/character_02/skin/Peng_archer_arrow", "Peng_archer_arrow"},
        {"character/character_02/skin/Devil_archer_arrow", "Devil_archer_arrow"}};
    // Kind 1003, for example, picks entry 2, the Peng arrow. The range test guards the table
    // index, and a kind outside it gets the pet's bullet look.
    const Look look = kind >= 1001 && kind <= 1004 ? kLooks[kind - 1001] : Look{"pet/pet_01/pet_01_bullet", "pet_01_bullet"};
    build("11_Battle_boss_hp_reddot.png", 1, look.stem, look.animation, 0.15f);
    keep(atk, prop, kind, 2, 3, 400);
}

void C_ARCHER_BULLET_01::setHitAnimation() {
    if (m_pSkeleton) m_pSkeleton->setVisible(false);
}
