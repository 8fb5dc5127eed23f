/*
 * Builds short-lived marks as children of a hit box, so they move with it and use its coordinates.
 * A mark is placed, given one action sequence that pops, raises and removes it, and then left
 * alone. The heights are first corrected through C_DAMAGE for the room above the box and, in show,
 * below it. Callers should not keep the returned node, since it removes itself after about a
 * second or less.
 */
#include "battle/effects/C_FLOATING_MARK.h"

#include <algorithm>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "ui/C_DAMAGE.h"

namespace {
// Heights are offsets from the top edge of the box, and pop and settle are scales: the first is
// reached in popTime, the second is held until the end.
struct Row {
    const char* frame;  // null: a number
    int z;
    float startDy;      // from h
    float pop, popTime, settle;
    float endDy;        // from h
    float delay;        // before everything
    bool hasColour;
    eng::Color3B colour;
};
// The rows must stay in the order of the Mark enum, because show picks one by the mark's number.
const Row kRows[C_FLOATING_MARK::MARK_COUNT] = {
    {nullptr, 1000, -30, 1.5f, 0.1f, 1.0f, 50, 0, false, {}},
    {nullptr, 1000, -30, 2.0f, 0.1f, 1.5f, 50, 0, true, {255, 0, 0}},
    {nullptr, 1000, -30, 1.5f, 0.1f, 1.0f, 50, 0.2f, false, {}},
    {nullptr, 1000, -30, 2.0f, 0.1f, 1.5f, 50, 0.2f, false, {}},
    {nullptr, 1000, -30, 2.0f, 0.1f, 1.5f, 50, 0, true, {255, 0, 255}},
    {"one_kill.png", 1001, -10, 2.0f, 0.1f, 1.0f, 70, 0, false, {}},
    {"text_miss.png", 1001, -30, 2.5f, 0.2f, 2.0f, 10, 0, false, {}},
    {nullptr, 1000, -30, 1.5f, 0.1f, 1.0f, 50, 0, false, {}},
};
}  // namespace

// Property 1 reads the first entry and 5 the last. For any other value `out` is left untouched, so
// the result has to be checked before using it.
bool C_FLOATING_MARK::propertyColour(int property, eng::Color3B& out) {
    static const eng::Color3B colours[5] = {{255, 0, 0}, {30, 255, 0}, {0, 150, 255}, {120, 0, 120}, {255, 200, 0}};
    if (property < 1 || property > 5) return false;
    out = colours[property - 1];
    return true;
}

eng::Node* C_FLOATING_MARK::showStageMiss(eng::Node* box, float peak, float settle, bool fromClear) {
    if (!box) return nullptr;
    const eng::Size& size = box->getContentSize();
    eng::Sprite* miss = eng::Sprite::createWithSpriteFrameName("11_battle_damage_miss.png");
    // The last argument is half the picture's height at its settled scale: a picture 40 high with
    // settle 1.5 reaches 30 above its centre. The same lowering is taken off start and end, so the
    // length of the rise stays the same.
    const float lower =
        C_DAMAGE::lowering(box, {size.width / 2, size.height + 10}, miss->getContentSize().height * settle / 2);
    miss->setPosition(size.width / 2, size.height - 30 - lower);
    miss->setScale(0);
    if (fromClear) miss->setOpacity(0);
    miss->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.2f, peak)), eng::FadeIn::create(0.2f)),
        eng::Spawn::create(eng::ScaleTo::create(0.1f, settle),
                           eng::EaseOut::create(eng::MoveTo::create(0.5f, {size.width / 2, size.height + 10 - lower}), 4.0f)),
        eng::DelayTime::create(0.1f), eng::RemoveSelf::create()));
    box->addChild(miss, 1001);
    return miss;
}

eng::Node* C_FLOATING_MARK::show(eng::Node* box, Mark mark, double amount, int property) {
    if (!box || mark < 0 || mark >= MARK_COUNT) return nullptr;
    const Row& row = kRows[mark];
    const eng::Size& size = box->getContentSize();
    eng::Node* node = nullptr;
    if (row.frame) {
        node = eng::Sprite::createWithSpriteFrameName(row.frame);
    } else {
        // The digit sheet has cells of 40 by 57 starting at '0'. The amount is rounded to a whole
        // number, so 12.6 shows as 13.
        eng::Label* label = eng::Label::createWithCharMap("ui/battle/font_number_02.png", 40, 57, '0');
        char text[64];
        std::snprintf(text, sizeof text, "%.0f", amount);
        label->setString(text);
        label->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        eng::Color3B c;
        // A row's fixed colour wins. The element colour is looked up for the two property marks
        // alone, and the remaining numbers keep the font's own colour.
        if (row.hasColour)
            label->setColor(row.colour);
        else if ((mark == PROPERTY || mark == PROPERTY_CRITICAL) && propertyColour(property, c))
            label->setColor(c);
        node = label;
    }
    // Over a box that reaches the top bar (or the window's top) the whole rise starts lower, so
    // the mark ends with its top under it; in a fight whose field is lower than the rise, it
    // starts no lower than the field's foot, over the controls there, and rises the less.
    const float x = size.width / 2;
    const float half = node->getContentSize().height * row.settle / 2;
    const float lower = C_DAMAGE::lowering(box, {x, size.height + row.endDy}, half);
    // For a DAMAGE mark on a box 100 high with no lowering, the mark rises from 70 to 150. A
    // lowering of 20 makes that 50 to 130, unless the floor rule lifts the start.
    const eng::Vec2 end(x, size.height + row.endDy - lower);
    const float start = C_DAMAGE::overFloor(box, {x, size.height + row.startDy - lower}, half);
    // If the floor rule puts the start above the end, the mark starts at its end height, so it
    // never sinks.
    node->setPosition(x, std::min(start, end.y));
    node->setScale(0);
    // The first step lasts as long as its longer part, the fade of 0.2 s. With the rise of 0.5 s
    // and the wait of 0.1 s a mark lives 0.8 s, plus its row's delay.
    auto* life = eng::Sequence::create(
        eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(row.popTime, row.pop)),
                           eng::FadeIn::create(0.2f)),
        eng::Spawn::create(eng::ScaleTo::create(0.1f, row.settle),
                           eng::EaseOut::create(eng::MoveTo::create(0.5f, end), 4.0f)),
        eng::DelayTime::create(0.1f), eng::RemoveSelf::create());
    // During the delay the mark is already in the box but unseen, because its scale is still 0.
    if (row.delay > 0)
        node->runAction(eng::Sequence::create(eng::DelayTime::create(row.delay), life));
    else
        node->runAction(life);
    box->addChild(node, row.z);
    C_DAMAGE::keepUnderCeiling(node, node);
    return node;
}
