/*
 * Drops a coin skeleton on the in-game background layer, lets it hop to rest and then marks it for
 * automatic pickup. setGoods has to run first, because update1 drifts and tests the skeleton it
 * makes. When the hero touches the coin, update1 credits the gold itself and ends through collect;
 * setEffect only plays the sound.
 */
#include "battle/effects/C_GOODS_01.h"

#include <climits>

#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "state/C_DATA_MANAGER.h"

void C_GOODS_01::setGoods(int, int value, eng::Vec2 pos) {
    m_nValue = value;
    m_pSkeleton = eng::SkeletonNode::createWithFiles("ui/spine/coin/coin.json", "ui/spine/coin/coin.atlas", 1.0f);
    m_pSkeleton->setTimeScale(1.0f);
    m_pSkeleton->setScale(0);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (eng::Node* layer = dm ? dm->getInGameBgLayer() : nullptr) layer->addChild(m_pSkeleton, INT_MAX);
    m_pSkeleton->setAnimation(0, "animation", true);
    // Whatever the height of the fallen enemy, the coin starts at 126.
    m_pSkeleton->setPosition(pos.x - 20 + eng::crand() % 40, 126);
    // One draw from -40 to 40 feeds all four hops, so the coin keeps one direction with shrinking
    // steps: 40 gives 40, 20, 13.3 and 5.7. The first hop also lowers it by 28, from 126 to 98.
    const float d = static_cast<float>(eng::crand() % 81 - 40);
    const float wait = static_cast<float>(eng::crand() % 30) * 0.01f;
    // setAutoGet runs 1.8 seconds after the random wait. The callback holds a bare this, so the
    // pickup must outlive the skeleton's actions.
    m_pSkeleton->runAction(eng::Sequence::create(
        eng::DelayTime::create(wait),
        eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.3f, 0.15f)), eng::FadeIn::create(0.2f),
                           eng::JumpBy::create(0.8f, eng::Vec2(d, -28), 80, 1)),
        eng::JumpBy::create(0.5f, eng::Vec2(d / 2, 0), 50, 1), eng::JumpBy::create(0.3f, eng::Vec2(d / 3, 0), 20, 1),
        eng::JumpBy::create(0.1f, eng::Vec2(d / 7, 0), 8, 1), eng::DelayTime::create(0.1f),
        eng::CallFunc::create([this] { setAutoGet(true); })));
}

int C_GOODS_01::update1(float dt) {
    drift(dt, m_pSkeleton);
    m_pHitUnit = C_UNITMGR::init()->checkHeroGoods(m_pSkeleton);
    if (!m_pHitUnit) return 1;
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->addInGameGold(m_nValue);
    return collect();
}

void C_GOODS_01::setEffect() { C_SOUND_MGR::getInstance()->playEffect("sounds/ef_getgold.mp3"); }
