/*
 * Builds a shot whose look depends on the shooter's number and whose flight and strike are passed
 * to the shared shot frame as two small functions. setBullet must run before the first update1,
 * since it makes the sprite and sets the speed and life that the flight uses. A hit plays the end
 * animation through setHitAnimation, while setDie is the step that gives the bullet back to the
 * manager.
 */
#include "battle/effects/C_BULLET_04.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/visuals/Sprite.h"

namespace {
// By the shooter's unit number; paths under "monster/bullet/" unless whole.
C_BULLET::Look lookOf(int kind) {
    // Each row gives the skeleton path, its name and its size. Kinds grouped on one row are drawn
    // identically.
    switch (kind) {
        case 16: case 21: case 22: return {"monster/bullet/02/stinger_bullet", "stinger_bullet", 0.4f};
        case 45: case 46: return {"monster/bullet/04/undead_magician_bullet", "undead_magician_bullet", 0.25f};
        case 48: return {"monster/stage_04/skill/04_10_skill_01", "04_10_skill_01", 0.1f};
        case 50: return {"monster/bullet/05/biker_bullet", "biker_bullet", 0.25f};
        case 59: return {"monster/bullet/05/big_rat_man_bullet", "big_rat_man_bullet", 0.25f};
        // Shares its art with kind 50 but at 0.1 instead of 0.25, so the two rows can't be merged.
        case 60: return {"monster/bullet/05/biker_bullet", "biker_bullet", 0.1f};
        case 61: case 62: case 69: case 70: return {"monster/bullet/06/pelican_bullet", "pelican_bullet", 0.25f};
        case 73: return {"monster/bullet/07/papa_bullet", "papa_bullet", 0.25f};
        case 77: case 78: return {"monster/bullet/07/poison_nepenthes_bullet", "poison_nepenthes_bullet", 0.25f};
        case 79: return {"monster/bullet/07/yaya_bullet", "yaya_bullet", 0.25f};
        case 81: case 82: return {"monster/bullet/07/halpas_bullet", "halpas_bullet", 0.25f};
        case 91: case 92: case 93: case 94: return {"monster/bullet/08/tree_soul_bullet", "tree_soul_bullet", 0.25f};
        case 105: case 106: return {"monster/bullet/09/toma_bullet", "toma_bullet", 0.25f};
        case 108: return {"monster/bullet/09/winter_queen_bullet", "winter_queen_bullet", 0.25f};
        case 112: case 113: return {"monster/bullet/10/prison_magician_bullet", "prison_magician_bullet", 0.4f};
        case 117: case 118: return {"monster/bullet/10/observer_bullet", "observer_bullet", 0.3f};
        case 121: case 122: case 129: case 130:
            return {"monster/bullet/11/fire_elimental_bullet", "fire_elimental_bullet", 0.25f};
        case 133: case 134: return {"monster/bullet/12/crystal_guard_bullet", "crystal_guard_bullet", 0.25f};
        case 141: case 142: return {"monster/bullet/12/harpy_dragon_bullet", "harpy_dragon_bullet", 0.25f};
        case 300: return {"monster/bullet/12/ruvir_stone_soul_bullet", "ruvir_stone_soul_bullet", 0.25f};
        case 1081: return {"monster/stage_09/skill/09_10_skill_02", "09_10_skill_02", 0.125f};
        // Unlisted kinds get the bat shot, so a new shooter is still drawn; 47, for example, ends
        // here.
        default: return {"monster/bullet/03/bat_bullet", "bat_bullet", 0.25f};
    }
}
}  // namespace

void C_BULLET_04::setBullet(float atk, int prop, int kind) {
    // Kind 1081 gets twice the sprite factor of the others, so keep this in step with its own row
    // in lookOf.
    makeSprite("monskill_circle.png", kind == 1081 ? 2.0f : 1.0f, false);
    m_fSpeed = 90;
    keepArguments(atk, prop, kind);
    makeSkeleton(lookOf(kind));
    m_fLifeTime = 5.2f;
}

int C_BULLET_04::update1(float dt) {
    // The first function moves the shot, the second looks for a victim and returns it, which is
    // how the shared frame learns of a hit. dt is captured because the move function takes no
    // arguments.
    return shotFrame(dt, [this, dt] { flyByAngle(dt); }, [this] { return strikeHeroSide(10); });
}

void C_BULLET_04::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }

void C_BULLET_04::setHitAnimation() { playDieAnimation(); }
