/*
 * Moves a battle pickup from its drop to its collection. The drop is an action sequence on the
 * visual; for boxes and stones its last step switches on the drift, and updateBox then moves the
 * visual towards the hero and tests for contact each frame. A contact leads to collect, which
 * plays the kind's feedback and gives the pickup back to the registry. The feedback nodes go on
 * other layers, so they do not depend on the pickup staying alive.
 */
#include "battle/effects/C_GOODS.h"

#include <algorithm>
#include <cstdio>
#include <climits>
#include <vector>

#include "battle/effects/C_GOODS_MGR.h"
#include "battle/units/C_UNIT.h"
#include "core/C_SOUND_MGR.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"
#include "engine/core/Director.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimpleItem_Slot.h"

C_GOODS::C_GOODS() { C_UNITMGR::init(); }

// Gives the origin when the pickup has no visual yet.
eng::Vec2 C_GOODS::getVisualPosition() {
    if (m_pSprite) return m_pSprite->getPosition();
    if (m_pSkeleton) return m_pSkeleton->getPosition();
    return {};
}

void C_GOODS::setGoods(int kind, int value, eng::Vec2 pos) {
    m_pSprite = eng::Sprite::createWithSpriteFrameName(kind == 0 ? "03_Lobby_gold.png" : "03_Lobby_diamond.png");
    m_pSprite->setScale(0);
    // Only the x of pos is used, shifted by -20 to 19; the coin starts at the fixed height 126.
    m_pSprite->setPosition(pos.x - 20 + eng::crand() % 40, 126);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (eng::Node* layer = dm ? dm->getInGameBgLayer() : nullptr) layer->addChild(m_pSprite, INT_MIN);
    // The sideways throw is -20 to 69 px, so coins tend to the right, and the wait of up to 0.49 s
    // staggers coins dropped together. The bounces carry d, d/2, d/3 and d/7: with d = 42 the coin
    // travels 42 + 21 + 14 + 6 = 83 px.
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
    // The sideways step grows with the drift time up to 30 px per call: 15 px after 0.5 s, the
    // full 30 from 1 s on. It is a distance per call, not scaled by dt. The vertical step, 5 px
    // per second of drifting, has no limit.
    const float step = std::min(t * 30.0f, 30.0f);
    visual->setPosition(h.x > p.x ? p.x + step : p.x - step, p.y < h.y ? p.y + t * 5.0f : p.y - t * 5.0f);
}

void C_GOODS::dropBox(const std::string& frame, float scale, eng::Vec2 pos) {
    m_pSprite = eng::Sprite::createWithSpriteFrameName(frame);
    m_pSprite->setPosition(pos.x, pos.y - 15);
    if (eng::Texture* t = m_pSprite->getTexture()) t->setAliasTexParameters();
    m_pSprite->setScale(scale);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (eng::Node* layer = dm ? dm->getInGameBgLayer() : nullptr) layer->addChild(m_pSprite, INT_MIN);
    const float d = static_cast<float>(eng::crand() % 81 - 40);
    std::vector<eng::FiniteTimeAction*> steps;
    steps.push_back(eng::DelayTime::create(0.1f));
    // A box dropped at pos.y = 200 starts at 185 and falls 80 to 105. At 120 or lower there is no
    // fall, and this optional step is why the sequence is built from a vector.
    if (pos.y > 120) steps.push_back(eng::EaseIn::create(eng::MoveBy::create(0.7f, eng::Vec2(0, -(pos.y - 120))), 3.0f));
    steps.push_back(eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.5f, scale)),
                                       eng::FadeIn::create(0.2f), eng::JumpBy::create(0.7f, eng::Vec2(d, 0), 60, 1)));
    steps.push_back(eng::JumpBy::create(0.4f, eng::Vec2(d / 2, 0), 40, 1));
    steps.push_back(eng::JumpBy::create(0.2f, eng::Vec2(d / 3, 0), 15, 1));
    steps.push_back(eng::JumpBy::create(0.1f, eng::Vec2(d / 7, 0), 8, 1));
    steps.push_back(eng::DelayTime::create(0.1f));
    // The drift waits for the last bounce, because both set the sprite's position and would
    // disturb each other. The callback holds a plain pointer to the pickup; collect stops the
    // sprite's actions before the pickup is removed.
    steps.push_back(eng::CallFunc::create([this] { setAutoGet(true); }));
    m_pSprite->runAction(eng::Sequence::createWithVector(steps));
}

int C_GOODS::updateBox(float dt) {
    // Drifting first lets the contact test see this frame's position.
    drift(dt, m_pSprite);
    m_pHitUnit = C_UNITMGR::init()->checkHeroBullet(m_pSprite, 10);
    return m_pHitUnit ? collect() : 1;
}

int C_GOODS::collect() {
    m_isAutoGet = false;
    // The feedback comes before the visual is stopped and hidden, while its position can still be
    // read. The removal is the last step, so no member is touched after the registry has taken the
    // pickup.
    setEffect();
    for (eng::Node* n : {static_cast<eng::Node*>(m_pSprite), static_cast<eng::Node*>(m_pSkeleton)}) {
        if (!n) continue;
        n->stopAllActions();
        n->setVisible(false);
    }
    if (C_GOODS_MGR* mgr = C_GOODS_MGR::getInstance()) mgr->deleteGoods(this);
    return 0;
}

void C_GOODS::burst() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    eng::Node* layer = dm ? dm->getInGameBgLayer() : nullptr;
    if (!layer) return;
    auto* effect =
        eng::SkeletonNode::createWithFiles("ui/spine/level_up/effect_02.json", "ui/spine/level_up/effect_02.atlas", 1.0f);
    // Double speed makes the burst last half its normal time. It is added to the battle layer, not
    // to the pickup's visual, which is about to be hidden.
    effect->setTimeScale(2.0f);
    effect->setScale(0.15f);
    effect->setPosition(getVisualPosition());
    effect->setAnimation(1, "idle", false);
    layer->addChild(effect);
}

void C_GOODS::toast(const std::string& icon, const std::string& text, const eng::Color3B& colour) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    eng::Node* ui = dm ? dm->getUILayer() : nullptr;
    C_SimpleItem_Slot* slot = C_SIMPLEPOP_MGR::init()->createItemSlot();
    // No slot means no toast, and the collection goes on regardless.
    if (!slot) return;
    const float h = eng::Director::getInstance()->getWinSize().height;
    slot->setSlot(ui, eng::Vec2(100, 15), eng::Vec2(55, h - 70), icon, text, colour, 0, 1.0f);
}

void C_GOODS::stoneFeedback(const std::string& icon, const std::string& nameKey, int count) {
    burst();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    char text[256];
    // Text beyond 255 characters is cut off. Without a data manager the name is empty, so a count
    // of 3 reads " : 3".
    std::snprintf(text, sizeof text, "%s : %d", dm ? dm->getTextData(nameKey).c_str() : "", count);
    toast(icon, text, eng::Color3B(255, 255, 255));
    C_SOUND_MGR::getInstance()->playEffect("sounds/getitem.mp3");
}
