/*
 * Falls through the shared fallOnHero and, when it dies, leaves a monster on the ground below it.
 * The boss week picks both the tint and the table that the monster's level is read from.
 */
#include "battle/effects/C_BULLET_WEEK_DRAGON_SUMMON.h"

#include <cstdio>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

void C_BULLET_WEEK_DRAGON_SUMMON::setBullet(float atk, int prop, int kind) {
    makeSprite("11_Battle_boss_hp_reddot.png", 3.0f, false);
    makeSkeleton("monster/week_boss/weekdungeon_skill_02_bullet", "bullet", 0.04f);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    static const eng::Color3B tints[] = {{200, 255, 200}, {200, 200, 255}, {255, 200, 200}, {255, 255, 200},
                                         {255, 200, 255}};
    const int week = dm ? dm->getBossWeekNum() : 0;
    // The check guards the five-entry table; a week outside 0 to 4 keeps the skeleton's own
    // colours.
    if (week >= 0 && week < 5) m_pSkeleton->setColor(tints[week]);
    keepArguments(atk, prop, kind);
}

int C_BULLET_WEEK_DRAGON_SUMMON::update1(float dt) { return fallOnHero(dt, 110, "bullet_02"); }

void C_BULLET_WEEK_DRAGON_SUMMON::setDie() {
    C_UNITMGR* units = C_UNITMGR::init();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Once the boss is gone, or without a data manager, the bullet dies without leaving a monster.
    if (units->getMonBoss() && dm) {
        const int week = dm->getBossWeekNum();
        char table[48];
        // Weeks count from 0 but table names from 1, so week 2 reads the table ending in 03.
        std::snprintf(table, sizeof table, "thorn_wick_stage_weekdungeon_%02d", week + 1);
        const int level = C_BLOW_ROLLS::whole(dm->getXmlGameDouble(table, dm->getBossWeekDifficulty(week), 15));
        // Keeps the bullet's x but fixes y at 90, so the monster stands at the same height
        // wherever the fall ended.
        const eng::Vec2 ground(m_pSprite->getPositionX(), 90);
        units->createMon(dm->getInGameBgLayer(), ground, ground, 1, level, 0, 402, 0, eng::Rect(0, 0, 80, 60), 1.0f,
                         1.0f, false, 0, 0);
    }
    if (m_pSkeleton) m_pSkeleton->setVisible(false);
    // Comes last because the code above still reads the sprite's position.
    C_BULLETMGR::getInstance()->deleteBullet(this);
}
