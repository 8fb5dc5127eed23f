/*
 * Keeps a battle's own potion counts and carries out the drinking, whether a hand, the automatic
 * tick or the scene asks for it. Call `load` before `build`, because `build` prints the counts it
 * finds. Both `drinkByHand` and `autoUse` go through `use`, which lowers the count, redraws its
 * label and gives the hero the potion. Kinds 0 and 1 restore HP and MP, and kind j + 2 belongs to
 * buff j, an offset that ties the buttons, icons and times together.
 */
#include "scenes/battle/C_POTION_BAR.h"

#include <climits>

#include "battle/units/C_UNIT.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace eng;

namespace {
const char* const kToasts[C_POTION_BAR::kKinds] = {"TEXT_MAIN_107", "TEXT_MAIN_108", "TEXT_MAIN_109",
                                                   "TEXT_MAIN_110", "TEXT_MAIN_111", "TEXT_MAIN_112"};
// Buff j has the picture of potion button j + 2: buff 0 shows button_02.png, the frame `build`
// also gives to button 2.
const char* const kBuffFrames[C_POTION_BAR::kBuffs] = {"button_02.png", "button_03.png", "button_04.png",
                                                       "button_05.png"};

// Does not check `hero`, so callers test it first. Buff 3 falls to the default, as does any other
// index.
bool buffRuns(C_UNIT* hero, int j) {
    switch (j) {
        case 0: return hero->isAccUp();
        case 1: return hero->isCrtUp();
        case 2: return hero->isSpeedUp();
        default: return hero->isPowerUp();
    }
}

// The cases must keep the order of `buffRuns`, or an icon would show another buff's seconds.
// Without a hero it gives 0, so `build` can write its first texts as 0.0.
float buffLeft(C_UNIT* hero, int j) {
    if (!hero) return 0;
    switch (j) {
        case 0: return hero->getAccUpCoolTime();
        case 1: return hero->getCrtUpCoolTime();
        case 2: return hero->getSpeedUpCoolTime();
        default: return hero->getPowerUpCoolTime();
    }
}
}  // namespace

// Replaces the battle's counts, including what was already drunk. Labels are not redrawn here:
// after `build`, a new count shows at the next `showCount` of that kind.
void C_POTION_BAR::load() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    for (int k = 0; k < kKinds; ++k) {
        m_count[static_cast<size_t>(k)] = dm->getPotionEa(k);
        m_effect[static_cast<size_t>(k)] = dm->getPotionEffectValue(k);
    }
}

void C_POTION_BAR::build(Node* layer, const Layout& layout, std::function<void(int)> onRelease, C_UNIT* hero) {
    for (int k = 0; k < kKinds; ++k) {
        const size_t i = static_cast<size_t>(k);
        Sprite* base = Sprite::createWithSpriteFrameName("main_button_bg.png");
        base->setName(stringFormat("potion_base_%d", k));
        base->setScale(layout.baseScale);
        // The layout is handed the unscaled content size, so a placement that depends on the drawn
        // size has to apply `baseScale` itself.
        base->setPosition(layout.base(k, base->getContentSize()));
        layer->addChild(base);
        // Base, button and count are hidden one by one under `hiddenWithGlow`. Showing the bar
        // later means setting all three visible, since a shown base does not change its children's
        // own flags.
        if (layout.hiddenWithGlow) base->setVisible(false);
        if (layout.hiddenWithGlow || layout.hiddenCovers) {
            Sprite* glow = Sprite::createWithSpriteFrameName("main_button_bg.png");
            glow->setName(stringFormat("potion_cover_%d", k));
            glow->setPosition(base->getPosition());
            glow->setScale(layout.baseScale);
            glow->setOpacity(30);
            glow->setVisible(false);
            // The cover is a child of the layer, not of the base, so it neither follows a moved
            // base nor shows and hides with it.
            layer->addChild(glow, INT_MAX);
            m_cover[i] = glow;
        }
        const Size bs = base->getContentSize();
        C_Button* b = C_Button::create(stringFormat("button_%02d.png", k), "", "", ui::TextureResType::PLIST);
        // A missing frame still leaves a button to press, and the lines below can use `b` without
        // a check.
        if (!b) b = C_Button::create();
        b->setName(stringFormat("potion_button_%d", k));
        b->setPosition(Vec2(bs.width / 2, bs.height / 2));
        if (layout.hiddenWithGlow) b->setVisible(false);
        base->addChild(b);
        Sprite* decor = Sprite::createWithSpriteFrameName("main_button_decor.png");
        decor->setPosition(bs.width / 2, bs.height / 2);
        base->addChild(decor);
        Label* count = Label::createWithBMFont("fonts/font.fnt", "");
        count->setName(stringFormat("potion_count_%d", k));
        count->setPosition(bs.width / 2 - kCountLift, bs.height / 2 + kCountLift);
        if (layout.hiddenWithGlow) count->setVisible(false);
        base->addChild(count);
        m_base[i] = base;
        m_button[i] = b;
        m_label[i] = count;
        // Needs `m_label[i]` and the label's position already set, because the fitting works out
        // the width from that position.
        showCount(i);
        // The listener holds copies of the callback and the kind and not `this`, so a release
        // reaches the scene, which decides whether to call `drinkByHand`.
        b->addTouchEventListener([onRelease, k](Ref*, ui::TouchEventType t) {
            if (t == ui::TouchEventType::ENDED && onRelease) onRelease(k);
        });
    }
    for (int j = 0; j < kBuffs; ++j) {
        const size_t i = static_cast<size_t>(j);
        Sprite* icon = Sprite::createWithSpriteFrameName(kBuffFrames[i]);
        icon->setName(stringFormat("buff_icon_%d", j));
        icon->setScale(0.5f);
        icon->setPosition(layout.buffIcon(j));
        icon->setVisible(false);
        layer->addChild(icon);
        // The buff's seconds are a child of the potion button, so this loop must follow the one
        // that makes the buttons, and a hidden button hides its seconds too.
        C_Button* b = m_button[i + 2];
        Label* l = Label::createWithBMFont("fonts/font.fnt", stringFormat("%.1f", buffLeft(hero, j)));
        l->setName(stringFormat("buff_time_%d", j));
        l->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
        l->setVisible(false);
        b->addChild(l);
        m_buffIcon[i] = icon;
        m_buffTime[i] = l;
        fitBuffTime(i);
    }
}

// The digit font is taller than a button's half: the count in the base's corner and a buff's
// seconds over the button's middle each keep to the band between the two places, the count to
// the corner's width, so neither runs over the other or into the next base.
void C_POTION_BAR::showCount(size_t i) {
    Label* l = m_label[i];
    if (!l) return;
    l->setString(stringFormat("%d", m_count[i]));
    // The label is centred at x, so twice the distance to the base's left edge, less a unit each
    // side, is its room. A base 60 wide puts x at 30 - 12 = 18 and leaves 34 of width and 11 of
    // height.
    C_SCREEN_PARTS::fitInside(l, 2 * (l->getPositionX() - 1), kCountLift - 1);
}

void C_POTION_BAR::fitBuffTime(size_t i) {
    Label* l = m_buffTime[i];
    const C_Button* b = m_button[i + 2];
    if (l && b) C_SCREEN_PARTS::fitInside(l, b->getContentSize().width - 2, kCountLift - 1);
}

// Works before `build` as well: label and button are then null and passed over. Without a hero the
// potion is still taken from the count.
bool C_POTION_BAR::use(int k, C_UNIT* hero) {
    if (k < 0 || k >= kKinds) return false;
    const size_t i = static_cast<size_t>(k);
    if (m_count[i] < 1) return false;
    --m_count[i];
    showCount(i);
    if (hero) hero->setPotion(k);
    sparkle(m_button[i]);
    return true;
}

// A kind out of range ends without a toast; an empty one still shows its message.
bool C_POTION_BAR::drinkByHand(int k, C_UNIT* hero, Node* layer, const Vec2& at) {
    if (k < 0 || k >= kKinds) return false;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const bool used = use(k, hero);
    // A refused use means the count was below 1, so this alters it only when `setCount` had left
    // it negative.
    if (!used) m_count[static_cast<size_t>(k)] = 0;
    dm->setSimplePopup(layer, at, 160, 30, dm->getTextData(used ? kToasts[k] : "TEXT_MAIN_113"), 0.5f, 9, 0);
    return used;
}

// The potion is drunk once its effect would not lift the value past 0.8 of the maximum. With a
// maximum of 1000 and an effect of 300 the limit is just over 500, as 0.8f is slightly more than
// 0.8, so a value of exactly 500 passes. An effect above 0.8 of the maximum gives a negative
// limit, which no value from 0 up can be under.
bool C_POTION_BAR::below(double value, double max, double effect) {
    return value < static_cast<double>(0.8f) * max - effect;
}

// Drinks at most one potion of a kind per call. The answer is taken after the uses, so the call
// that drinks the last potion already returns false. Without a hero nothing is drunk, but the
// answer still tells whether potions remain.
bool C_POTION_BAR::autoUse(C_UNIT* hero, bool hpAllowed, const std::function<void()>& afterBuff) {
    if (hero) {
        if (hpAllowed && m_count[0] >= 1 && below(hero->getHp(), hero->getMaxHp(), m_effect[0])) use(0, hero);
        if (m_count[1] >= 1 && below(hero->getMp(), hero->getMaxMp(), m_effect[1])) use(1, hero);
        for (int j = 0; j < kBuffs; ++j) {
            const int k = j + 2;
            // A running buff is skipped, so a second potion is not spent on it before it ends.
            if (m_count[static_cast<size_t>(k)] < 1 || buffRuns(hero, j)) continue;
            use(k, hero);
            if (afterBuff) afterBuff();
        }
    }
    return anyLeft();
}

// `afterEach` runs for all four buffs, also those not running and also without a hero, who counts
// as having no buff.
void C_POTION_BAR::refreshBuffs(C_UNIT* hero, const std::function<void()>& afterEach) {
    for (int j = 0; j < kBuffs; ++j) {
        const size_t i = static_cast<size_t>(j);
        const bool on = hero && buffRuns(hero, j);
        if (m_buffIcon[i]) m_buffIcon[i]->setVisible(on);
        if (m_buffTime[i]) {
            m_buffTime[i]->setVisible(on);
            if (on) {
                m_buffTime[i]->setString(stringFormat("%.1f", buffLeft(hero, j)));
                // The text has just changed length, for example from 9.9 to 10.0, so it is fitted
                // again after each new string.
                fitBuffTime(i);
            }
        }
        if (afterEach) afterEach();
    }
}

void C_POTION_BAR::sparkle(C_Button* button) {
    if (!button || C_DATA_MANAGER::init()->getIsBatterySaving()) return;
    ParticleSystem* p = ParticleSystem::create("images/effects/level_up.plist");
    if (!p) return;
    p->setName("potion_sparkle");
    p->setScale(0.15f);
    p->setDuration(1);
    p->setSpeed(1);
    // The particle node removes itself after its one second; otherwise every potion drunk would
    // leave one on the button.
    p->setAutoRemoveOnFinish(true);
    p->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(p);
}

bool C_POTION_BAR::anyLeft() const {
    for (int c : m_count)
        if (c >= 1) return true;
    return false;
}

// Stops the hand only: `use` and `autoUse` do not look at the touch state.
void C_POTION_BAR::setTouch(bool on) {
    for (C_Button* b : m_button)
        if (b) b->setTouchEnabled(on);
}
