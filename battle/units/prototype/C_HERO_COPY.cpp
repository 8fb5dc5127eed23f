#include "battle/units/prototype/C_HERO_COPY.h"

#include <climits>

#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

namespace {
C_TRIAL_FIGHTER::Traits copyTraits() {
    C_TRIAL_FIGHTER::Traits t;
    t.copy = true;
    return t;
}
}  // namespace

C_HERO_COPY::C_HERO_COPY() : C_TRIAL_FIGHTER(copyTraits()) {}

bool C_HERO_COPY::setSkillAttack(eng::Node*, int, float, int) {
    return C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK);
}

bool C_HERO_COPY::setDie() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    m_pSprite->setVisible(false);
    m_pSprite->setOpacity(0);
    if (m_pBgLayer) {
        auto* smoke = eng::SkeletonNode::createWithFiles("images/skill/effect_smoke/skeleton.json",
                                                         "images/skill/effect_smoke/skeleton.atlas", 1.0f);
        if (smoke) {
            smoke->setAnimation(0, "animation", false);
            smoke->setTimeScale(1.0f);
            smoke->setScale(0.15f);
            smoke->setPosition(m_pSprite->getPositionX(), 90);
            smoke->setName("smoke");
            m_pBgLayer->addChild(smoke, INT_MAX);
        }
    }
    changeState(C_UNITSTATE::DIE);
    setTargetUnit(nullptr);
    m_isDie = true;
    return true;
}

bool C_HERO_COPY::setDead() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    changeState(C_UNITSTATE::DEAD);
    return true;
}
