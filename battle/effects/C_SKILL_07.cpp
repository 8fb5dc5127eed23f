/*
 * Drops an invisible sprite onto a point and, where it lands, creates a temporary double of a
 * hero, on the hero side or as a monster depending on the mode. The mode chosen at the cast steers
 * everything: the side of the fall, the double's code, the source of its lifetime and which unit
 * setDelete ends. Half speed begins at the cast and is released on landing, so the two belong
 * together.
 */
#include "battle/effects/C_SKILL_07.h"

#include <climits>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

// 0 stands for a mode outside 0 to 6 and makes collison create no double; modes 0 and 3 share the
// code 16.
int C_SKILL_07::copyType(int mode) {
    static const int types[7] = {16, 1, 3, 16, 51, 41, 63};
    return mode >= 0 && mode <= 6 ? types[mode] : 0;
}

void C_SKILL_07::setSkill(eng::Node* layer, int type, double damage, eng::Vec2 p, float delay, int mode, int level) {
    m_pLayer = layer;
    m_nType = type;
    m_dDamage = damage;
    m_nMode = mode;
    m_nLevel = level;
    // Past this point the table and the switch in setDelete both know the mode; any other creates
    // no sprite and starts no slow motion.
    if (mode < 0 || mode > 6) return;
    m_pSprite = eng::Sprite::createWithSpriteFrameName("skill1.jpg");
    m_pSprite->setOpacity(0);
    m_pSprite->setScale(1.75f);
    m_pSprite->setRotation(-25);
    const float h = m_pSprite->getContentSize().height;
    const bool right = mode == 0 || mode == 2;
    const eng::Vec2 end(right ? p.x + 30 : p.x - 30, p.y + h / 2 - 30);
    // The fall starts 800 px up and 350 px to the side: in mode 0 with p.x = 400 it runs from x =
    // 780 to 430, in mode 1 from 20 to 370.
    m_pSprite->setPosition(end + eng::Vec2(right ? 350.0f : -350.0f, 800));
    m_pSprite->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                               eng::EaseIn::create(eng::MoveTo::create(0.25f, end), 5.0f),
                                               eng::CallFunc::create([this] { collison(); }),
                                               eng::DelayTime::create(0.5f)));
    if (layer) layer->addChild(m_pSprite);
    C_BATTLE_CLOCK::startHalfSpeed();
    C_SOUND_MGR::getInstance()->playEffect("sounds/beam.mp3");
}

void C_SKILL_07::collison() {
    const int code = copyType(m_nMode);
    if (code && m_pSprite) {
        countStrike();
        C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
        // The lifetime stays 0 without a data manager, so the double is then ended almost at once.
        double seconds = 0;
        if (dm) seconds = byHero(m_nMode) ? dm->getSkillEffectValue(0, 6) : dm->getPvpSkillEffectValue(0, 6, m_nLevel);
        // The countdown runs on the sprite that fell, which therefore has to stay until the
        // double's time is up.
        m_pSprite->runAction(eng::Sequence::create(eng::DelayTime::create(static_cast<float>(seconds)),
                                                   eng::CallFunc::create([this] { setDelete(); })));
        const eng::Size w = eng::Director::getInstance()->getWinSize();
        const float x = m_pSprite->getPositionX();
        const bool hero = byHero(m_nMode);
        const eng::Vec2 at(hero ? x - 50 : x + 50, 120);
        C_UNITMGR* units = C_UNITMGR::init();
        // The post is a place in the window, converted to field coordinates; mode 1 stands 60 px
        // left of the centre.
        const eng::Vec2 to(units->fieldX(m_nMode == 1 ? w.width / 2 - 60 : w.width / 2), 120);
        if (hero) {
            C_UNIT* copy =
                units->createHero(m_pLayer, at, to, 0, 0, 0, code, 0, eng::Rect(0, 0, 130, 100), 1.5f, 1.5f, false, 0, 0);
            // The archer's double has no stick to follow and, unlike the arena doubles, never
            // heads for its post by itself: it is sent there.
            if (copy && m_nMode == 1) copy->setRun(copy->getMoveTarget());
        } else
            units->createMon(m_pLayer, at, to, 0, 0, 0, code, 0, eng::Rect(0, 0, 130, 100), 1.5f, 1.5f, false, 0, 0);
        auto* fx = eng::SkeletonNode::createWithFiles("images/skill/skill_08/skeleton.json",
                                                      "images/skill/skill_08/skeleton.atlas", 1.0f);
        fx->setTimeScale(1);
        fx->setScale(hero ? 0.25f : -0.25f, 0.25f);
        fx->setPosition(at.x, 80);
        fx->setAnimation(0, "animation", false);
        if (m_pLayer) m_pLayer->addChild(fx, INT_MAX);
    }
    // The sound, the shake and the end of the slow motion sit outside the check above, so they
    // happen even when no double was made.
    C_SOUND_MGR::getInstance()->playEffect("sounds/boom1.mp3");
    vibrate(0.1f);
    shake(0.75f, 2.5f, 2.5f);
    releaseSlowMotion();
}

// Ends the double together with the skill. Each mode has its own lookup, done now because no
// pointer was kept from the creation; a double that is already gone is skipped. The base call
// comes last, since it gives the skill up for removal and m_nMode is still needed before that.
void C_SKILL_07::setDelete() {
    C_UNITMGR* units = C_UNITMGR::init();
    C_UNIT* copy = nullptr;
    switch (m_nMode) {
        case 0: copy = units->getMonCopy(); break;
        case 1:
        case 2: copy = units->getHeroCopy(); break;
        case 3: copy = units->getPvpCopy(); break;
        case 4: copy = units->getPvpInfinityCopy(); break;
        case 5: copy = units->getMirrorCopy(); break;
        case 6: copy = units->getMonTowerHeroCopy(); break;
        default: break;
    }
    if (copy) copy->setDie();
    C_HERO_SKILL::setDelete();
}
