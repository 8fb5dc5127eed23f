/*
 * Turns a reward into one sprite that carries its whole life as a single action sequence: a wait,
 * a pop with the first jump, three smaller bounces, a pause, the flight, the payment and its own
 * removal. throwOne translates a kind into a Throw through the kLooks table, and throwWith does
 * the work for any Throw. Nothing tracks the sprite afterwards, so whatever the payment needs must
 * be inside the callback.
 */
#include "battle/effects/C_REWARD_FLIGHT.h"

#include <climits>

#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/Texture.h"

namespace {
// Rows are read by Kind value, so their order must follow the enum.
struct Look {
    const char* frame;
    float grow;    // the pop's scale-up
    float flight;  // the final move to the counter
    float dx, dy;  // the counter from (W/2, H)
};
// Coins and diamonds go to the purse row, stones to the row below it.
const Look kLooks[C_REWARD_FLIGHT::KIND_COUNT] = {
    {"03_Lobby_gold.png", 0.3f, 0.7f, -60, -40},
    {"popup_diamond.png", 0.5f, 1.0f, 32, -40},
    {"upgrade_stone.png", 0.3f, 0.7f, -15, -80},
    {"stone.png", 0.3f, 0.7f, 25, -80},
};
}  // namespace

const char* C_REWARD_FLIGHT::frameOf(Kind kind) { return kLooks[kind].frame; }

// The offsets count from the middle of the top edge: in an 800 x 480 window a coin goes to (400 -
// 60, 480 - 40) = (340, 440).
eng::Vec2 C_REWARD_FLIGHT::purseOf(Kind kind, const eng::Size& win) {
    return {win.width * 0.5f + kLooks[kind].dx, win.height + kLooks[kind].dy};
}

eng::Sprite* C_REWARD_FLIGHT::throwOne(Kind kind, eng::Node* layer, float x, bool boss, const eng::Size& win,
                                       std::function<void()> pay) {
    // This check guards the table reads below; a rejected kind drops the callback unpaid.
    if (kind < 0 || kind >= KIND_COUNT) return nullptr;
    Throw t;
    t.frame = kLooks[kind].frame;
    t.grow = kLooks[kind].grow;
    t.flight = kLooks[kind].flight;
    t.purse = purseOf(kind, win);
    return throwWith(t, layer, x, boss, std::move(pay));
}

eng::Sprite* C_REWARD_FLIGHT::throwWith(const Throw& t, eng::Node* layer, float x, bool boss,
                                        std::function<void()> pay) {
    if (!layer) return nullptr;
    // The counter is a window place: on the field as it has slid and been lowered.
    const eng::Vec2 purse = C_UNITMGR::init()->fieldPoint(t.purse);
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(t.frame);
    // The default jitter of 20 gives a width of 40 and starts from x - 20 to x + 19; a width of 0
    // skips the draw, as a remainder by zero is undefined.
    const int width = static_cast<int>(2 * t.jitter);
    s->setPosition(x - t.jitter + (width > 0 ? eng::crand() % width : 0), boss ? 142.0f : 136.0f);
    s->setScale(0);
    if (t.aliased)
        if (eng::Texture* tex = s->getTexture()) tex->setAliasTexParameters();
    if (t.tag >= 0) s->setTag(t.tag);
    // Separate statements fix the order of the random draws, which C++ leaves open among call
    // arguments. The spread must not be 0; the defaults give -20 to 69.
    const float v = static_cast<float>(eng::crand() % t.spread + t.spreadFrom);
    const float wait = (eng::crand() % 50) * 0.01f;
    const float pause = (eng::crand() % 10) * t.pauseStep;
    // Each bounce covers a smaller share of v: 42 moves 42, 21, 14 and then 6 px. The callback
    // comes after the flight and before the removal.
    s->runAction(eng::Sequence::create(
        eng::DelayTime::create(wait),
        eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(t.grow, boss ? t.bossScale : t.scale)),
                           eng::FadeIn::create(0.2f), eng::JumpBy::create(0.8f, eng::Vec2(v, t.firstDy), 80, 1)),
        eng::JumpBy::create(0.5f, eng::Vec2(v * 0.5f, 0), 50, 1), eng::JumpBy::create(0.3f, eng::Vec2(v / 3, 0), 20, 1),
        eng::JumpBy::create(0.1f, eng::Vec2(v / 7, 0), 8, 1), eng::DelayTime::create(pause),
        eng::EaseIn::create(eng::MoveTo::create(t.flight, purse), 3.0f), eng::CallFunc::create(std::move(pay)),
        eng::RemoveSelf::create()));
    layer->addChild(s, INT_MIN);
    return s;
}
