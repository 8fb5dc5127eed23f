/*
 * Shows a hit as a number that pops, climbs, fades and removes itself, and keeps it between a
 * ceiling and a floor measured in window units. One shared record holds the limits of the current
 * fight; numbers whose parent lies outside that fight fall back to the window's own edges.
 * setDamage picks a start height with underTop, then keepUnderCeiling corrects the drawn box while
 * the number lives, since the parent's scale may change after the start.
 */
#include "ui/C_DAMAGE.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/visuals/Label.h"

namespace {
// The fight that gave a ceiling, its window y and the floor under it.
struct Ceiling {
    eng::WeakHandle<eng::Node> fight;
    float y = 0;
    float floor = 0;
};
// One record serves every number, so a later setCeiling replaces the limits of the earlier fight.
Ceiling& ceilingGiven() {
    static Ceiling c;
    return c;
}
// Whether `parent` is drawn in the fight that gave the ceiling.
bool inFight(const eng::Node* parent) {
    const eng::Node* fight = ceilingGiven().fight.get();
    if (!fight) return false;
    // The walk starts at `parent` itself, so a number added straight to the fight node counts as
    // inside it.
    for (const eng::Node* n = parent; n; n = n->getParent())
        if (n == fight) return true;
    return false;
}
}  // namespace

C_DAMAGE* C_DAMAGE::create() { return eng::createWithInit<C_DAMAGE>(); }

void C_DAMAGE::setCeiling(eng::Node* fight, float y, float floor) {
    // With a null fight, inFight fails for every parent, so the y and floor stored beside it have
    // no effect.
    ceilingGiven().fight = fight;
    ceilingGiven().y = y;
    ceilingGiven().floor = floor;
}

float C_DAMAGE::ceilingOver(const eng::Node* parent) {
    const float top = eng::Director::getInstance()->getWinSize().height;
    const Ceiling& c = ceilingGiven();
    if (c.y >= top || !inFight(parent)) return top;
    return c.y;
}

float C_DAMAGE::floorUnder(const eng::Node* parent) { return inFight(parent) ? ceilingGiven().floor : 0; }

float C_DAMAGE::overFloor(const eng::Node* parent, const eng::Vec2& at, float reach) {
    const eng::Vec2 from = parent->convertToWorldSpace(at);
    // `reach` is measured in window units by converting both ends. With a parent scale of 2, a
    // point at window y 30 and a reach of 10, the foot lies at 10; a floor of 25 leaves it 15
    // under, and the result is 15 * 10 / 20 = 7.5 higher on the parent.
    const float scale = from.y - parent->convertToWorldSpace({at.x, at.y - reach}).y;
    const float under = floorUnder(parent) - (from.y - scale);
    if (under <= 0 || scale <= 0) return at.y;
    return at.y + under * reach / scale;
}

eng::Color3B C_DAMAGE::tintFor(bool critical, int hitType) {
    if (critical) return {255, 0, 0};
    switch (hitType) {
        case 1: return {255, 0, 0};
        case 2: return {30, 255, 0};
        case 3: return {0, 150, 255};
        case 4: return {120, 0, 120};
        case 5: return {255, 200, 0};
        default: return {255, 255, 255};
    }
}

float C_DAMAGE::underTop(const eng::Node* parent, const eng::Vec2& at, float reach) {
    const eng::Vec2 from = parent->convertToWorldSpace(at);
    const float scale = parent->convertToWorldSpace({at.x, at.y + reach}).y - from.y;
    const float over = from.y + scale - ceilingOver(parent);
    // A parent scaled to 0 gives a `scale` of 0; returning here avoids dividing by it.
    if (over <= 0 || scale <= 0) return at.y;
    return at.y - over * reach / scale;
}

float C_DAMAGE::lowering(const eng::Node* parent, const eng::Vec2& end, float reach) {
    return end.y - underTop(parent, end, reach);
}

void C_DAMAGE::keepUnderCeiling(eng::Node* mover, const eng::Node* shown) {
    // Both nodes are captured as bare pointers, so `shown` must live as long as this schedule on
    // `mover` does; a child of `mover` or `mover` itself fits.
    mover->schedule(
        [mover, shown](float) {
            const eng::Node* parent = mover->getParent();
            if (!parent) return;
            const eng::Rect drawn = shown->getWorldBoundingBox();
            const float ceiling = ceilingOver(parent);
            // Over the ceiling it goes down; under the floor up, as far as the ceiling leaves room.
            float by = std::min(0.0f, ceiling - drawn.getMaxY());
            // The ceiling wins over the floor. With a floor of 40, a ceiling of 100 and a box from
            // 30 to 95, the floor asks for 10 but only 5 are left above, so it rises 5.
            if (by == 0) by = std::max(0.0f, std::min(floorUnder(parent) - drawn.getMinY(), ceiling - drawn.getMaxY()));
            if (by == 0) return;
            // Subtracting the converted origin cancels the parent's position and leaves its scale:
            // 10 window units become 5 on a parent scaled by 2.
            const float shift = parent->convertToNodeSpace({0, by}).y - parent->convertToNodeSpace({0, 0}).y;
            mover->setPositionY(mover->getPositionY() + shift);
        },
        "keep_under_ceiling");
}

void C_DAMAGE::setDamage(double damage, const eng::Vec2& position, eng::Node* layer, bool critical, int hitType) {
    if (!layer) return;
    setPosition(position);
    layer->addChild(this, INT_MAX);

    char text[64];
    // Rounds to a whole number, as the character map below starts at '0' and the text should hold
    // digits without a decimal point.
    std::snprintf(text, sizeof text, "%.0f", damage);
    m_pLabel = eng::Label::createWithCharMap("ui/battle/11_battle_damage_number_white.png", 39, 56, '0');
    m_pLabel->setString(text);
    m_pLabel->setAnchorPoint({0.5f, 0.5f});
    m_pLabel->setColor(tintFor(critical, hitType));
    addChild(m_pLabel);
    setCascadeOpacityEnabled(true);
    setScale(0);

    // The number's top at the end of its rise: a tall unit's (a dragon's box ends 30 under the
    // window's top, a fighter's box reaches the top bar) would carry it off the window or into
    // the bar, so it starts lower.
    const float x = position.x,
                y = underTop(layer, position, kRise + m_pLabel->getContentSize().height * kShownScale / 2);
    setPositionY(y);
    // The moves have absolute targets, so each is built from the lowered y. The steps take 0.1 +
    // 0.5 + 0.5 + 0.2 + 0.1 = 1.4 s, the spawn lasting as long as its fade; the fade reaches the
    // label through the cascading opacity set above.
    runAction(eng::Sequence::create(
        eng::EaseInOut::create(eng::ScaleTo::create(0.1f, kShownScale), 3),
        eng::EaseOut::create(eng::MoveTo::create(0.5f, {x, y + 25}), 3), eng::MoveTo::create(0.5f, {x, y + 50}),
        eng::Spawn::create(eng::MoveTo::create(0.1f, {x, y + kRise}), eng::FadeOut::create(0.2f)),
        eng::DelayTime::create(0.1f), eng::RemoveSelf::create()));
    keepUnderCeiling(this, m_pLabel);
}
