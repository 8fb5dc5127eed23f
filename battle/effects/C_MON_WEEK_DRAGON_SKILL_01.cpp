/*
 * Lays the week dragon's area with a visible warning and turns it into a single coloured blow.
 * setSkill starts the shared timetable, whose end calls collison; that hides the warning, shows
 * the impact, strikes and schedules the removal through setDelete.
 */
#include "battle/effects/C_MON_WEEK_DRAGON_SKILL_01.h"

#include "battle/effects/C_WEEK_DRAGON_SHOT.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

void C_MON_WEEK_DRAGON_SKILL_01::setSkill(float damage, eng::Sprite*) {
    m_dDamage = damage;
    collison();
}

void C_MON_WEEK_DRAGON_SKILL_01::setSkill(eng::Node* layer, int monsterId, int hitType, double damage,
                                          eng::Vec2 position, float delay, int hitMode, bool isRect, float width,
                                          float height, float diameter, bool facingRight) {
    m_isFacingRight = facingRight;
    const eng::Vec2 target =
        layArea(layer, monsterId, hitType, damage, position, delay, hitMode, isRect, width, height, diameter, false);
    // The warning needs the layer stored by layArea, and its height is measured from the returned
    // target, 60 below it.
    makeAlert(eng::Vec2(target.x, target.y - 60), delay, true);
}

void C_MON_WEEK_DRAGON_SKILL_01::setDelete() { deleteThroughRegistry(); }

void C_MON_WEEK_DRAGON_SKILL_01::collison() {
    // Scheduled on the box, which therefore stays alive, with the impact skeleton, for 2.5 s after
    // the strike.
    m_pSprite->runAction(
        eng::Sequence::create(eng::DelayTime::create(2.5f), eng::CallFunc::create([this] { setDelete(); })));
    if (m_pAlertSkeleton) m_pAlertSkeleton->setVisible(false);
    makeEffect("monster/week_boss/weekdungeon_skill", eng::Vec2(m_pSprite->getPositionX(), 90), false);
    m_pSkeleton->setScale(0.3f);
    // Set after setScale, which would reset the mirroring.
    if (m_isFacingRight) m_pSkeleton->setScaleX(-0.3f);
    eng::log("skill img position x = %.0f", m_pSprite->getPositionX());
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const std::string colour = C_WEEK_DRAGON_SHOT::colourOf(dm ? dm->getBossWeekNum() : 0);
    // Without a data manager week number 0 is looked up. An empty colour name leaves the impact
    // without an animation, but the strike still lands.
    if (!colour.empty()) m_pSkeleton->setAnimation(0, colour, false);
    strike();
    C_SOUND_MGR::getInstance()->playEffect("sounds/boom1.mp3");
    vibrate(0.1f);
    shake(0.3f, 1.5f, 2.0f);
}

void C_MON_WEEK_DRAGON_SKILL_01::setViewClose() {
    if (m_pSkeleton) m_pSkeleton->setVisible(false);
}
