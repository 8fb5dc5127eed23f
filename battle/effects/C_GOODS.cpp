#include "battle/effects/C_GOODS.h"

#include <algorithm>
#include <climits>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

C_GOODS::C_GOODS() { C_UNITMGR::init(); }

eng::Vec2 C_GOODS::getVisualPosition() {
    if (m_pSprite) return m_pSprite->getPosition();
    if (m_pSkeleton) return m_pSkeleton->getPosition();
    return {};
}

void C_GOODS::setGoods(int kind, int value, eng::Vec2 pos) {
    m_pSprite = eng::Sprite::createWithSpriteFrameName(kind == 0 ? "03_Lobby_gold.png" : "03_Lobby_diamond.png");
    m_pSprite->setScale(0);
    m_pSprite->setPosition(pos.x - 20 + eng::crand() % 40, 126);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (eng::Node* layer = dm ? dm->getInGameBgLayer() : nullptr) layer->addChild(m_pSprite, INT_MIN);
    const float d = static_cast<float>(eng::crand() % 90 - 20);
    const float wait = static_cast<float>(eng::crand() % 50) * 0.01f;
    m_pSprite->runAction(eng::Sequence::create(
        eng::DelayTime::create(wait),
        eng::Spawn::create(eng::ScaleTo::create(0.3f, 1.0f), eng::JumpBy::create(0.8f, eng::Vec2(d, -30), 80, 1)),
        eng::JumpBy::create(0.5f, eng::Vec2(d / 2, 0), 50, 1), eng::JumpBy::create(0.3f, eng::Vec2(d / 3, 0), 20, 1),
        eng::JumpBy::create(0.1f, eng::Vec2(d / 7, 0), 8, 1)));
}

void C_GOODS::drift(float dt, eng::Node* visual) {
    if (!m_isAutoGet || !visual) return;
    C_UNITMGR* units = C_UNITMGR::getInstance();
    C_UNIT* hero = units ? units->getHero() : nullptr;
    if (!hero || !hero->getSprite()) return;
    m_fMoveTime += dt;
    const float t = m_fMoveTime;
    const eng::Vec2 p = visual->getPosition();
    const eng::Vec2 h = hero->getSprite()->getPosition();
    const float step = std::min(t * 30.0f, 30.0f);
    visual->setPosition(h.x > p.x ? p.x + step : p.x - step, p.y < h.y ? p.y + t * 5.0f : p.y - t * 5.0f);
}
