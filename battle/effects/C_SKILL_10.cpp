/*
 * Drops a beam on the caster and guards units from its landing until a timer ends the skill.
 * setSkill() schedules collison() on the beam sprite; collison() applies tint and defence and puts
 * a second timer on the same sprite, which calls setDelete() to undo both. The target mode links
 * the three steps, so it must not change between them.
 */
#include "battle/effects/C_SKILL_10.h"

#include <climits>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

void C_SKILL_10::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 p, float delay, int extra, int mode,
                          int level) {
    m_pLayer = layer;
    m_nType = type;
    m_nSpare = extra;
    m_nTargetMode = mode;
    m_nLevel = level;
    m_dDamage = damage;
    // The mode is stored before this return, so the later steps can test it and stop too instead
    // of using a beam that was not made.
    if (mode != 0 && mode != 1) return;
    m_pSprite = eng::Sprite::createWithSpriteFrameName("skill1.jpg");
    // The sprite is fully transparent: it carries the timing, while the effects added at the
    // landing are what is seen.
    m_pSprite->setOpacity(0);
    m_pSprite->setScale(1.75f);
    m_pSprite->setRotation(-25);
    const float h = m_pSprite->getContentSize().height;
    // The opponent's beam falls from the right, the hero's from the left.
    const bool right = mode == 0;
    // With h = 200, an opponent at (500, 100) gets the end (530, 170) and the start (880, 970); a
    // hero there gets (470, 170) and (120, 970).
    const eng::Vec2 end(right ? p.x + 30 : p.x - 30, p.y + h / 2 - 30);
    m_pSprite->setPosition(end + eng::Vec2(right ? 350.0f : -350.0f, 800));
    // The ease-in starts the fall slowly and ends it fast. The callback holds a bare this, so the
    // skill object must outlive the sprite's actions.
    m_pSprite->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                               eng::EaseIn::create(eng::MoveTo::create(0.25f, end), 5.0f),
                                               eng::CallFunc::create([this] { collison(); }),
                                               eng::DelayTime::create(0.5f)));
    if (layer) layer->addChild(m_pSprite);
    // Begins at the cast, before the delay has run; releaseSlowMotion() in collison() is its
    // counterpart.
    C_BATTLE_CLOCK::startHalfSpeed();
    C_SOUND_MGR::getInstance()->playEffect("sounds/beam.mp3");
}

// Collects the guarded units afresh and leaves out null ones. The list may be empty, and the loops
// over it then do nothing.
std::vector<C_UNIT*> C_SKILL_10::guarded() const {
    std::vector<C_UNIT*> out;
    C_UNITMGR* units = C_UNITMGR::init();
    if (m_nTargetMode == 1) {
        if (C_UNIT* hero = units->getHero()) out.push_back(hero);
    } else if (m_nTargetMode == 0) {
        for (C_UNIT* u : {units->getPvp(), units->getPvpInfinity(), units->getMirror()})
            if (u) out.push_back(u);
    }
    return out;
}

void C_SKILL_10::collison() {
    if (m_nTargetMode != 0 && m_nTargetMode != 1) return;
    countStrike();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const bool byHero = m_nTargetMode == 1;
    double seconds = 0;
    if (dm) seconds = byHero ? dm->getSkillEffectValue(0, 9) : dm->getPvpSkillEffectValue(0, 9, m_nLevel);
    // The timer lives on the beam, so the beam has to last as long as the guard. Without a data
    // manager the time is 0 and the removal follows almost at once.
    m_pSprite->runAction(eng::Sequence::create(eng::DelayTime::create(static_cast<float>(seconds)),
                                               eng::CallFunc::create([this] { setDelete(); })));
    const float sx = byHero ? 0.15f : -0.15f;
    for (C_UNIT* u : guarded()) {
        if (u->getSkeleton()) u->getSkeleton()->setColor(eng::Color3B(255, 0, 0));
        u->addDef(100);
        eng::Sprite* box = u->getSprite();
        // A unit without a hit box keeps the tint and the defence and misses just the two effects.
        if (!box) continue;
        const eng::Vec2 mid(box->getContentSize().width / 2, box->getContentSize().height / 2);
        auto* charge = eng::SkeletonNode::createWithFiles("images/skill/skill_evolt_charge/skeleton.json",
                                                          "images/skill/skill_evolt_charge/skeleton.atlas", 1.0f);
        charge->setScale(sx, 0.15f);
        charge->setColor(eng::Color3B(255, 0, 0));
        charge->setPosition(mid);
        charge->setAnimation(0, "animation", false);
        box->addChild(charge, INT_MAX);
        auto* spark = eng::SkeletonNode::createWithFiles("images/skill/effect_spine/skeleton.json",
                                                         "images/skill/effect_spine/skeleton.atlas", 1.0f);
        spark->setScale(sx, 0.15f);
        spark->setPosition(mid);
        spark->setAnimation(0, "animation", false);
        box->addChild(spark, INT_MAX);
    }
    C_SOUND_MGR::getInstance()->playEffect("sounds/boom1.mp3");
    vibrate(0.1f);
    shake(0.75f, 2.5f, 2.5f);
    releaseSlowMotion();
}

void C_SKILL_10::setDelete() {
    if (m_nTargetMode != 0 && m_nTargetMode != 1) return;
    // The units are looked up again, so one that left since the landing is not touched.
    for (C_UNIT* u : guarded()) {
        if (u->getSkeleton()) u->getSkeleton()->setColor(eng::Color3B(255, 255, 255));
        // Rolls back instead of subtracting 100, so a unit that arrived after the landing does not
        // lose a bonus it never had.
        u->setDefRollBack();
    }
    C_HERO_SKILL::setDelete();
}
