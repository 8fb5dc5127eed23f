/*
 * Runs the monsters' common shot: the kind chooses a skeleton from a table, and the shared
 * shotFrame handles life, hit test and ending. The hit sequence calls setHitAnimation and, a
 * second later, setDie, which gives the shot back to the registry.
 */
#include "battle/effects/C_BULLET_02.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

namespace {
struct ShotLook {
    const char* path;
    const char* animation;
    float scale;
    // Whether the skeleton has a "_die" animation to play at the end.
    bool dies;
};

// By the shooter's unit number; paths under "monster/bullet/" unless whole.
ShotLook lookOf(int kind) {
    switch (kind) {
        case 3: return {"monster/bullet/01/1_wing_slime_bullet", "1_wing_slime_bullet", 0.075f, true};
        case 9: case 10: return {"monster/bullet/01/1_wing_slime_bullet", "1_wing_slime_bullet", 0.05f, true};
        case 16: case 21: case 22: return {"monster/bullet/02/stinger_bullet", "stinger_bullet", 0.5f, true};
        case 26: case 27: case 33: case 34: return {"monster/bullet/03/bat_bullet", "bat_bullet", 0.25f, true};
        case 45: case 46:
            return {"monster/bullet/04/undead_magician_bullet", "undead_magician_bullet", 0.5f, true};
        case 57: case 58: return {"monster/bullet/05/popo_bullet", "popo_bullet", 0.25f, true};
        case 60: return {"monster/bullet/05/biker_bullet", "biker_bullet", 0.2f, true};
        case 900: return {"monster/object/9stage_object_bullet", "9stage_object_bullet", 0.2f, true};
        // Any kind without a row gets this general look, which ends without a die animation.
        default: return {"effect/bullet_01", "bullet_01", 0.2f, false};
    }
}
}  // namespace

void C_BULLET_02::setBullet(float atk, int prop, int kind) {
    makeSprite("monskill_circle.png", 1.0f, false);
    keepArguments(atk, prop, kind);
    m_fLifeTime = 5.2f;
    const ShotLook look = lookOf(kind);
    makeSkeleton(look.path, look.animation, look.scale);
    // makeSkeleton has just stored the flight animation's name, so the clearing must follow it. An
    // empty name makes setHitAnimation do nothing, and the looping animation simply runs on until
    // setDie.
    if (!look.dies) m_strAnimation.clear();
    C_SOUND_MGR::getInstance()->stopEffect(std::string("sounds/magic.mp3"));
}

int C_BULLET_02::update1(float dt) {
    // The move step is empty because the creator moves the sprite; only the hit test, within 10
    // px, is supplied here.
    return shotFrame(dt, [] {}, [this] { return strikeHeroSide(10); });
}

void C_BULLET_02::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }

void C_BULLET_02::setHitAnimation() {
    // The ninth stage's object shot keeps its end playing.
    if (m_pSkeleton && !m_strAnimation.empty())
        m_pSkeleton->setAnimation(0, m_strAnimation + "_die", m_nBulletType == 900);
}
