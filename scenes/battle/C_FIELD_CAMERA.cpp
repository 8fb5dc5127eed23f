#include "scenes/battle/C_FIELD_CAMERA.h"

#include <algorithm>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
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
    m_slidLocal = 0;
}

void C_FIELD_CAMERA::follow(C_UNIT* hero, float dt) {
    eng::Sprite* body = hero ? hero->getSprite() : nullptr;
    if (!m_unitLayer || !body || !body->getParent() || dt <= 0) return;
    const float middle = eng::Director::getInstance()->getWinSize().width / 2;
    const float at = body->getParent()->convertToWorldSpace(body->getPosition()).x;
    auto taken = [dt](float gap) { return std::min(gap, std::max(kLeastSpeed, gap * kCatchUpRate) * dt); };
    // Left for a lead past the middle; right (negative) for a lag behind the post, only as far
    // as the layers have slid.
    float step = 0;
    if (at > middle)
        step = taken(at - middle);
    else if (at < middle - kPostShort && m_slid > 0)
        step = -std::min(taken(middle - kPostShort - at), m_slid);
    if (step != 0) {
        // The step in the layers' own parent's points (a zoomed fight draws them smaller).
        eng::Node* parent = m_unitLayer->getParent();
        const float scale =
            parent ? parent->convertToWorldSpace(eng::Vec2(1, 0)).x - parent->convertToWorldSpace(eng::Vec2()).x : 1;
        const float local = scale > 0 ? step / scale : step;
        for (eng::Node* layer : {m_unitLayer, m_effectLayer})
            if (layer) layer->setPositionX(layer->getPositionX() - local);
        m_slid += step;
        m_slidLocal += local;
        // Given back in full, the layers stand exactly where they started.
        if (m_slid <= 0) {
            for (eng::Node* layer : {m_unitLayer, m_effectLayer})
                if (layer) layer->setPositionX(layer->getPositionX() + m_slidLocal);
            m_slid = m_slidLocal = 0;
        }
    }
    C_UNITMGR::init()->slideField(m_unitLayer, m_slidLocal);
}

float C_FIELD_CAMERA::fieldX(float windowX) const {
    return m_unitLayer ? m_unitLayer->convertToNodeSpace(eng::Vec2(windowX, 0)).x : windowX;
}
