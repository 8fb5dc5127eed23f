#include "scenes/battle/C_FIELD_CAMERA.h"

#include <algorithm>

#include "battle/units/C_UNIT.h"
#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"

namespace {
// The slide keeps at least the backdrop's own scroll speed and takes back a lead faster the
// longer it is, so a running hero never outruns it by much.
constexpr float kLeastSpeed = 210.0f;
constexpr float kCatchUpRate = 6.0f;
}  // namespace

void C_FIELD_CAMERA::set(eng::Node* unitLayer, eng::Node* effectLayer) {
    m_unitLayer = unitLayer;
    m_effectLayer = effectLayer;
    m_slid = 0;
}

void C_FIELD_CAMERA::follow(C_UNIT* hero, float dt) {
    eng::Sprite* body = hero ? hero->getSprite() : nullptr;
    if (!m_unitLayer || !body || !body->getParent() || dt <= 0) return;
    const float middle = eng::Director::getInstance()->getWinSize().width / 2;
    const float lead = body->getParent()->convertToWorldSpace(body->getPosition()).x - middle;
    if (lead <= 0) return;
    const float step = std::min(lead, std::max(kLeastSpeed, lead * kCatchUpRate) * dt);
    // The step in the layers' own parent's points (a zoomed fight draws them smaller).
    eng::Node* parent = m_unitLayer->getParent();
    const float scale =
        parent ? parent->convertToWorldSpace(eng::Vec2(1, 0)).x - parent->convertToWorldSpace(eng::Vec2()).x : 1;
    const float local = scale > 0 ? step / scale : step;
    for (eng::Node* layer : {m_unitLayer, m_effectLayer})
        if (layer) layer->setPositionX(layer->getPositionX() - local);
    m_slid += step;
}

float C_FIELD_CAMERA::fieldX(float windowX) const {
    return m_unitLayer ? m_unitLayer->convertToNodeSpace(eng::Vec2(windowX, 0)).x : windowX;
}
