/*
 * Keeps an automatic fight's figures, names and health bars between the field's top and its bar
 * floor. A unit qualifies when its sprite is a direct child of the marked layer; fit and keep then
 * run the same three steps and differ only in the sway they spare. Boxes are measured in window
 * coordinates, while names and bars move in their parent's own points. The lift and drop stored on
 * the unit let a later pass recover the built position, so the steps can repeat each frame.
 */
#include "battle/units/C_BATTLE_FIELD.h"

#include <algorithm>

#include "battle/units/C_UNIT.h"
#include "engine/core/Director.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

namespace {
// A box in a node's own space, in window coordinates.
eng::Rect toWorld(const eng::Node* node, const eng::Rect& r) {
    // Two opposite corners are converted and then sorted by min and abs, so a node mirrored by a
    // negative scale still yields a box of positive size.
    const eng::Vec2 a = node->convertToWorldSpace(eng::Vec2(r.getMinX(), r.getMinY()));
    const eng::Vec2 b = node->convertToWorldSpace(eng::Vec2(r.getMaxX(), r.getMaxY()));
    return eng::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}
}  // namespace

void C_BATTLE_FIELD::set(eng::Node* layer, float top, float barFloor) {
    // A field measured again on its layer keeps its slide; a new layer starts where it was made.
    if (layer != m_layer.get()) m_slide = 0;
    m_layer = layer;
    m_top = top;
    m_barFloor = barFloor;
}

eng::Vec2 C_BATTLE_FIELD::fieldPoint(const eng::Vec2& window) const {
    // With a slide of 100 and the layer at y -30, window point (200, 500) reads as (300, 530).
    const eng::Node* layer = m_layer.get();
    return {fieldX(window.x), window.y - (layer ? layer->getPositionY() : 0)};
}

void C_BATTLE_FIELD::setSlide(const eng::Node* layer, float slid) {
    // The null test matters once the field has ended: a null layer would otherwise equal the empty
    // handle and store a slide.
    if (layer && layer == m_layer.get()) m_slide = slid;
}

bool C_BATTLE_FIELD::holds(C_UNIT* unit) const {
    eng::Node* layer = m_layer.get();
    return layer && unit && unit->getSprite() && unit->getSprite()->getParent() == layer;
}

eng::Rect C_BATTLE_FIELD::figureBox(C_UNIT* unit) {
    eng::SkeletonNode* look = unit ? unit->getSkeleton() : nullptr;
    if (!look) return eng::Rect();
    const eng::Rect pose = look->getPoseBounds();
    return pose.size.width > 0 || pose.size.height > 0 ? toWorld(look, pose) : eng::Rect();
}

eng::Rect C_BATTLE_FIELD::barBox(C_UNIT* unit) {
    eng::Rect box;
    bool any = false;
    for (eng::Node* part : unit ? unit->healthBarParts() : std::vector<eng::Node*>()) {
        const eng::Rect r = part->getWorldBoundingBox();
        box = any ? box.unionWith(r) : r;
        any = true;
    }
    return box;
}

eng::Rect C_BATTLE_FIELD::shownBox(C_UNIT* unit) {
    eng::Sprite* body = unit ? unit->getSprite() : nullptr;
    if (!body) return eng::Rect();
    eng::Rect box = figureBox(unit);
    // An empty figure box sits at the origin, so it must not enter the union or it would stretch
    // the result to the window's corner.
    bool any = box.size.width > 0;
    for (eng::Node* part : body->getChildren()) {
        if (!part->isVisible() || part->getContentSize().width <= 0) continue;
        box = any ? box.unionWith(part->getWorldBoundingBox()) : part->getWorldBoundingBox();
        any = true;
    }
    return any ? box : body->getWorldBoundingBox();
}

void C_BATTLE_FIELD::fit(C_UNIT* unit) const {
    if (!holds(unit)) return;
    shrinkUnderTop(unit, kSway);
    hangNames(unit);
    hangBar(unit);
}

void C_BATTLE_FIELD::keep(C_UNIT* unit) const {
    if (!holds(unit)) return;
    shrinkUnderTop(unit, 0);
    hangNames(unit);
    hangBar(unit);
}

bool C_BATTLE_FIELD::shows(C_UNIT* unit) const {
    if (!holds(unit)) return true;
    eng::Rect box = figureBox(unit);
    if (box.size.width <= 0) box = unit->getSprite()->getWorldBoundingBox();
    // With the same share to spare for its sway as under the top.
    const float spare = box.size.width * kSway;
    // A figure 200 wide spares 20 on each side: in a window 1000 wide it must lie between x 20 and
    // 980.
    return box.getMinX() >= spare && box.getMaxX() + spare <= eng::Director::getInstance()->getWinSize().width;
}

void C_BATTLE_FIELD::shrinkUnderTop(C_UNIT* unit, float sway) const {
    eng::SkeletonNode* look = unit->getSkeleton();
    if (!look) return;
    const eng::Rect figure = figureBox(unit);
    const float feet = look->getParent()->convertToWorldSpace(look->getPosition()).y;
    // Heights count from the skeleton's origin, not from the lowest point of the pose. With the
    // top at 600, feet at 200 and sway 0.1, the room is 360, so a figure reaching 450 above its
    // feet is given 360 / 450 = 0.8. The ratio passed on is below 1, as only a figure taller than
    // its room gets there.
    const float tall = figure.getMaxY() - feet, room = (m_top - feet) * (1 - sway);
    if (figure.size.height > 0 && room > 0 && tall > room) unit->setDisplayScale(room / tall);
}

void C_BATTLE_FIELD::hangBar(C_UNIT* unit) const {
    const std::vector<eng::Node*> parts = unit->healthBarParts();
    const eng::Rect bar = barBox(unit);
    if (parts.empty() || bar.size.height <= 0) return;
    // Every part hangs on the hit box; the lift is kept in its points.
    eng::Node* box = parts.front()->getParent();
    // Taking off the lift already applied gives the bar's built height. A bottom now at 50 with
    // lift 20 was built at 30; if the floor reads 45, the new lift is 15 and the parts move by -5.
    const float built = box->convertToNodeSpace(eng::Vec2(0, bar.getMinY())).y - unit->getBarLift();
    const float lift = std::max(0.0f, box->convertToNodeSpace(eng::Vec2(0, m_barFloor)).y - built);
    const float rise = lift - unit->getBarLift();
    if (rise == 0) return;
    for (eng::Node* part : parts)
        if (part->getParent() == box) part->setPositionY(part->getPositionY() + rise);
    // Must be stored together with the move, since the next pass subtracts it; a stale lift would
    // make the bar drift frame by frame.
    unit->setBarLift(lift);
}

void C_BATTLE_FIELD::hangNames(C_UNIT* unit) const {
    // Built over the figure at its full size, a name stood past the top bar, or past the window's
    // top once the world has zoomed in: it hangs under the field's top instead, over its shrunk
    // figure's head.
    const std::vector<eng::Node*> parts = unit->nameParts();
    eng::Rect names;
    bool any = false;
    eng::Node* box = nullptr;
    for (eng::Node* part : parts) {
        if (!part->isVisible() || part->getContentSize().height <= 0) continue;
        const eng::Rect r = part->getWorldBoundingBox();
        names = any ? names.unionWith(r) : r;
        any = true;
        box = part->getParent();
    }
    if (!any || !box) return;
    // The mirror of the bar's sum: a top edge now at 300 with drop 40 was built at 340; if the
    // field's top reads 310, the drop becomes 30 and the names rise by 10.
    const float built = box->convertToNodeSpace(eng::Vec2(0, names.getMaxY())).y + unit->getNameDrop();
    const float drop = std::max(0.0f, built - box->convertToNodeSpace(eng::Vec2(0, m_top)).y);
    const float change = drop - unit->getNameDrop();
    if (change == 0) return;
    // Hidden parts were left out of the measuring but move too, so they keep their place beside
    // the shown ones.
    for (eng::Node* part : parts)
        if (part->getParent() == box) part->setPositionY(part->getPositionY() - change);
    unit->setNameDrop(drop);
}
