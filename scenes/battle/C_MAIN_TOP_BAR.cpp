/*
 * Builds the battle's top bar with its boosts, currencies, level and experience, and keeps the
 * figures on it current. build hangs every node under one bar sprite, hands the pointers back in
 * Parts and gives the four currency icons to the data manager. After that the owner works through
 * Parts: showValues rereads the figures, showBoosts the boosts' visibility, and tickBoosts counts
 * down two times that the owner keeps. Whenever these rewrite a text they call fitTexts, which
 * narrows the labels against their neighbours so that long numbers don't run into them.
 */
#include "scenes/battle/C_MAIN_TOP_BAR.h"

#include <algorithm>
#include <climits>

#include "core/C_STATIC_CLASS.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_SCREEN_PARTS.h"
#include "ui/C_Button.h"

using namespace eng;
using C_SCREEN_PARTS::frameButton;

namespace {
using Phase = ui::TouchEventType;
// How high the counts' row stands over the bar's foot, and the boost times' x-scale.
constexpr float kCountsY = 5;
constexpr float kTimeScaleX = 0.9f;

// The bar's plain white captions in a font slot.
Label* barLabel(const std::string& text, int size, bool scaled = true) {
    return C_SCREEN_PARTS::slotLabel(text, size, Color3B::WHITE, false, scaled);
}

// Narrows `label` (written at x-scale `fullScaleX`) so it stays clear, by a point, of the nearest
// shown parts of `bar` either side of it whose height meets its row.
void fitInRow(Label* label, float fullScaleX, const Node* bar) {
    if (!label || !bar || !label->getParent()) return;
    // Measuring starts from the full scale each time, so a label narrowed for a long number widens
    // again when the number gets shorter.
    label->setScaleX(fullScaleX);
    const Rect own = label->getWorldBoundingBox();
    // An empty text has no width; there is nothing to fit, and the scale worked out below would
    // divide by zero.
    if (own.size.width <= 0) return;
    // The anchor is the point that stays put while the label is scaled, so the room is measured
    // from it to either side.
    const Vec2 anchor = label->getParent()->convertToWorldSpace(label->getPosition());
    float left = -1e9f, right = 1e9f;
    for (const Node* n : bar->getChildren()) {
        // Hidden parts take no room, so a boost that is off leaves its place to the labels beside
        // it.
        if (!n->isVisible() || n->getContentSize().width <= 0) continue;
        bool holds = false;  // the label's own icon
        // Climbs from the label through its parents, so both the label itself and an icon that
        // carries it are left out as neighbours.
        for (const Node* p = label; p && !holds; p = p->getParent()) holds = p == n;
        if (holds) continue;
        const Rect r = n->getWorldBoundingBox();
        // Parts that only touch the label's row from above or below don't count as being in it.
        if (r.getMaxY() <= own.getMinY() || r.getMinY() >= own.getMaxY()) continue;
        // Only a part lying wholly to one side of the anchor sets a limit; one that reaches across
        // the anchor sets none.
        if (r.getMaxX() <= anchor.x) left = std::max(left, r.getMaxX());
        if (r.getMinX() >= anchor.x) right = std::min(right, r.getMinX());
    }
    const float a = label->getAnchorPoint().x;
    float room = 1e9f;
    // The label spreads from its anchor by the share a to the left and 1 - a to the right, and the
    // tighter side decides. With a = 0.5, the anchor at 200 and neighbours ending at 150 and
    // starting at 230, the sides allow 98 and 58, so the label gets 58 and spans 171 to 229. The
    // two tests skip a side the label doesn't reach, which would divide by zero.
    if (a > 0) room = std::min(room, (anchor.x - left - 1) / a);
    if (a < 1) room = std::min(room, (right - anchor.x - 1) / (1 - a));
    // The label's own width in the bar's points (its parents' scale as drawn).
    const float toWorld = own.size.width / (label->getContentSize().width * fullScaleX);
    // Room is in world points while the label is scaled inside its parents, so 58 points under
    // parents drawn at half size become 116. Neighbours closer than the one point of gap would
    // give a negative room, which is raised to 0.
    C_SCREEN_PARTS::fitWidth(label, std::max(0.0f, room / toWorld), fullScaleX);
}

// The glow is a child of the button, so it is shown, hidden and scaled with it. Its duration of -1
// keeps it running without end; battery saving or a particle file that fails to load just leaves
// the button without one.
void boostGlow(C_Button* on) {
    if (C_DATA_MANAGER::init()->getIsBatterySaving()) return;
    ParticleSystem* p = ParticleSystem::create("images/effects/particle/particle_white.plist");
    if (!p) return;
    p->setScale(0.2f);
    p->setDuration(-1);
    p->setAutoRemoveOnFinish(true);
    p->setPosition(on->getContentSize().width / 2, on->getContentSize().height / 2);
    on->addChild(p, INT_MAX);
}
}  // namespace

// Children are placed in the bar's own space, measured mostly from its middle at w / 2 and h / 2,
// so the bar can be moved as one piece. All nodes must be in place before the fitting at the end.
C_MAIN_TOP_BAR::Parts C_MAIN_TOP_BAR::build(Node* layer, const Setup& setup) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const Director* d = Director::getInstance();
    const Vec2 origin = d->getVisibleOrigin();
    const Size visible = d->getVisibleSize();
    Parts p;
    Sprite* bar = Sprite::createWithSpriteFrameName("main_top_bg.png");
    bar->setName("top_bar");
    const float w = bar->getContentSize().width, h = bar->getContentSize().height;
    bar->setPosition(origin.x + visible.width / 2, origin.y + visible.height - h / 2);
    layer->addChild(bar);
    p.bar = bar;

    Sprite* decor = Sprite::createWithSpriteFrameName("main_top_character_decor.png");
    decor->setPosition(w / 2 - 106, h / 2 + 10);
    bar->addChild(decor);

    // One row for each boost, so that both go through the same loop; button and label point at the
    // fields of Parts that the loop fills.
    struct Boost {
        const char* frame;
        float x, labelX;
        bool on;
        int secondsLeft;
        C_Button** button;
        Label** label;
        const char* name;
        const char* hint;
    };
    const Boost boosts[2] = {
        {"vip_potion_01.png", -121, -100, dm->getIsVip(), setup.vipSecondsLeft, &p.vipButton, &p.vipTimeLabel, "vip", "TEXT_MAIN_88"},
        {"exp_potion_01.png", -80, -60, dm->getIsExp(), setup.expSecondsLeft, &p.expButton, &p.expTimeLabel, "exp", "TEXT_MAIN_310"},
    };
    for (const Boost& b : boosts) {
        C_Button* button = frameButton(b.frame);
        button->setName(stringFormat("%s_potion_button", b.name));
        button->setPosition(Vec2(w / 2 + b.x, h / 2 - 11));
        button->setScale(0.3f);
        bar->addChild(button);
        const std::string hint = b.hint;
        // The callback is copied into the listener because presses come long after build has
        // returned, when setup may be gone. An empty callback is allowed and the press then does
        // nothing.
        button->addTouchEventListener([onHint = setup.onBoostHint, hint](Ref*, Phase t) {
            if (t == Phase::ENDED && onHint) onHint(hint);
        });
        // Both boosts are built even when they are off, so that later changes only have to switch
        // their visibility.
        button->setVisible(b.on);
        boostGlow(button);
        Label* l = barLabel(C_STATIC_CLASS::init()->intToTimeFormat1(b.secondsLeft), 1, false);
        l->setName(stringFormat("%s_time_label", b.name));
        l->setPosition(w / 2 + b.labelX, h / 2 - 11);
        l->setScaleX(kTimeScaleX);
        l->setVisible(b.on);
        bar->addChild(l);
        *b.button = button;
        *b.label = l;
    }

    p.goldLabel = barLabel(C_STATIC_CLASS::grouped(dm->getGold()), 2);
    p.goldLabel->setName("gold_label");
    p.goldLabel->setPosition(w / 2 + 5, h / 2 + 7.5f);
    bar->addChild(p.goldLabel);
    p.goldIcon = Sprite::createWithSpriteFrameName("popup_top_gold.png");
    p.goldIcon->setPosition(w / 2 - 70, h / 2 + 8);
    bar->addChild(p.goldIcon);
    p.diaLabel = barLabel(C_STATIC_CLASS::grouped(dm->getDia()), 2);
    p.diaLabel->setName("dia_label");
    p.diaLabel->setPosition(w / 2 + 73, h / 2 + 7.5f);
    bar->addChild(p.diaLabel);
    p.diaIcon = Sprite::createWithSpriteFrameName("popup_top_diamond.png");
    p.diaIcon->setPosition(w / 2 + 35, h / 2 + 8);
    bar->addChild(p.diaIcon);
    p.pauseButton = frameButton("main_top_pause.png");
    p.pauseButton->setName("pause_button");
    p.pauseButton->setPosition(Vec2(w - p.pauseButton->getContentSize().width / 2 - 11, h / 2 + 4));
    p.pauseButton->addTouchEventListener([onPause = setup.onPause](Ref*, Phase t) {
        if (t == Phase::ENDED && onPause) onPause();
    });
    bar->addChild(p.pauseButton);
    // The button stays in view when it may not be touched.
    if (!setup.pauseTouchable) p.pauseButton->setTouchEnabled(false);

    const int c = dm->getCharacterType();
    p.levelLabel = barLabel(stringFormat("Lv.%d", dm->getLevel(c)), 2, false);
    p.levelLabel->setName("level_label");
    // Anchored at its left edge, the level grows to the right as it gains digits.
    p.levelLabel->setAnchorPoint(Vec2(0, 0.5f));
    p.levelLabel->setPosition(w / 2 - 118, h / 2 + 5);
    p.levelLabel->setTextColor(Color4B(0, 240, 255, 255));
    bar->addChild(p.levelLabel);
    Sprite* expBg = Sprite::createWithSpriteFrameName("main_top_exp_bg.png");
    expBg->setPosition(w / 2 + 31, static_cast<float>(h / 2 - 4.4));
    bar->addChild(expBg);
    // The midpoint at the left and a change rate along x alone make the bar fill from left to
    // right. It stands full until the first showValues sets the real share.
    p.expBar = ProgressTimer::create(Sprite::createWithSpriteFrameName("main_top_exp.png"));
    p.expBar->setType(ProgressTimer::Type::BAR);
    p.expBar->setPercentage(100);
    p.expBar->setMidpoint(Vec2(0, 0.5f));
    p.expBar->setBarChangeRate(Vec2(1, 0));
    p.expBar->setPosition(w / 2 + 31, static_cast<float>(h / 2 - 4.4));
    p.expBar->setName("exp_bar");
    bar->addChild(p.expBar);
    p.expLabel = barLabel(setup.expText, 0);
    p.expLabel->setName("exp_label");
    p.expLabel->setPosition(w / 2 + 31, static_cast<float>(h / 2 - 4.8));
    bar->addChild(p.expLabel);
    // The lower edge of the experience bar is the ceiling for the row of counts below.
    const float expFoot = expBg->getPositionY() - expBg->getContentSize().height / 2;

    struct Count {
        const char* frame;
        float x;
        double value;
        Sprite** icon;
        Label** label;
        const char* name;
    };
    const Count counts[2] = {{"upgrade.png", -20, dm->getEnhanceRoll(), &p.enhanceRollIcon, &p.enhanceRollLabel, "enhance_roll"},
                             {"stone.png", 40, dm->getSoulStone(), &p.soulStoneIcon, &p.soulStoneLabel, "soul_stone"}};
    // The counts stand 5 over the bar's foot, under the experience bar: the icons are drawn
    // small enough for that row (their pictures are taller than it, and hung lower they lay over
    // the fighters' field), their counts at the language's size all the same.
    const float row = std::min(kCountsY, expFoot - kCountsY) - 0.5f;
    for (const Count& k : counts) {
        Sprite* icon = Sprite::createWithSpriteFrameName(k.frame);
        icon->setName(stringFormat("%s_icon", k.name));
        const float tall = icon->getContentSize().height;
        // row is half the height the icon may take. With the experience bar's foot at 10 or higher
        // it is 4.5, so an icon 18 tall is drawn at 9 / 18 = 0.5. A row of zero or less leaves the
        // icon at full size instead of giving a useless scale.
        const float shrink = tall > 2 * row && row > 0 ? 2 * row / tall : 1.0f;
        icon->setScale(shrink);
        icon->setPosition(w / 2 + k.x, kCountsY);
        bar->addChild(icon);
        Label* l = barLabel(stringFormat("x %.0f", k.value), 2);
        l->setName(stringFormat("%s_label", k.name));
        l->setAnchorPoint(Vec2(0, 0.5f));
        l->setAlignment(TextHAlignment::LEFT);
        l->enableOutline(Color4B::BLACK, 1);
        // The label is a child of the icon, so this place is in the icon's unscaled points and the
        // gap of 3 shrinks with the icon.
        l->setPosition(icon->getContentSize().width + 3, icon->getContentSize().height / 2);
        // Undoes the icon's shrink in height, a scale of 2 for an icon at 0.5; the width is set by
        // fitTexts.
        l->setScaleY(1 / shrink);
        icon->addChild(l);
        *k.icon = icon;
        *k.label = l;
    }
    dm->setGoldSprite(p.goldIcon);
    dm->setDiaSprite(p.diaIcon);
    dm->setEnhanceRollSprite(p.enhanceRollIcon);
    dm->setSoulStoneSprite(p.soulStoneIcon);
    // fitTexts reads this scale, so it has to be set before the call below.
    p.goldScaleX = dm->getFontScaleX()[2];
    p.fitTexts();
    return p;
}

// Labels are fitted one after another, and each is measured against the others as they stand at
// that moment: the diamonds see the gold already narrowed. The level and experience texts keep
// their scale and act only as neighbours.
void C_MAIN_TOP_BAR::Parts::fitTexts() const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const float slot = dm->getFontScaleX()[2];
    fitInRow(goldLabel, goldScaleX, bar);
    fitInRow(diaLabel, slot, bar);
    for (Sprite* icon : {enhanceRollIcon, soulStoneIcon}) {
        if (!icon) continue;
        // The count keeps the language's size against its icon's shrink.
        Label* count = icon == enhanceRollIcon ? enhanceRollLabel : soulStoneLabel;
        // Dividing by the icon's scale cancels its shrink: a slot scale of 0.8 on an icon at 0.5
        // becomes 1.6 on the label and is drawn as 0.8.
        fitInRow(count, slot / icon->getScaleX(), bar);
    }
    fitInRow(vipTimeLabel, kTimeScaleX, bar);
    fitInRow(expTimeLabel, kTimeScaleX, bar);
}

// Level and experience belong to the character chosen at the time of the call. Parts that were not
// built are skipped, and the fitting comes last because it needs the new texts' widths.
void C_MAIN_TOP_BAR::Parts::showValues() const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int c = dm->getCharacterType();
    if (goldLabel) goldLabel->setString(C_STATIC_CLASS::grouped(dm->getGold()));
    if (diaLabel) diaLabel->setString(C_STATIC_CLASS::grouped(dm->getDia()));
    if (levelLabel) levelLabel->setString(stringFormat("Lv.%d", dm->getLevel(c)));
    if (expLabel)
        expLabel->setString(stringFormat("%s / %s (%.2f%%)", C_STATIC_CLASS::grouped(dm->getNowExp(c)).c_str(),
                                         C_STATIC_CLASS::grouped(dm->getMaxExp(c)).c_str(), static_cast<double>(dm->getExpPercent(c))));
    if (soulStoneLabel) soulStoneLabel->setString("x " + C_STATIC_CLASS::grouped(dm->getSoulStone()));
    if (enhanceRollLabel) enhanceRollLabel->setString("x " + C_STATIC_CLASS::grouped(dm->getEnhanceRoll()));
    if (expBar) expBar->setPercentage(dm->getExpPercent(c));
    fitTexts();
}

// Takes over the data manager's state without touching the times or telling anyone of a change,
// unlike tickBoosts.
void C_MAIN_TOP_BAR::Parts::showBoosts() const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const bool vip = dm->getIsVip(), exp = dm->getIsExp();
    if (vipButton) vipButton->setVisible(vip);
    if (vipTimeLabel) vipTimeLabel->setVisible(vip);
    if (expButton) expButton->setVisible(exp);
    if (expTimeLabel) expTimeLabel->setVisible(exp);
}

// Each call takes one unit off a running boost, so the caller sets the pace. A boost that has time
// but is off is switched on first, and that call takes nothing: from 3 the calls leave 3, 2, 1 and
// 0, and the fifth switches it off. changed gets 0 for vip or 1 for exp, and is called only when a
// boost really starts or ends.
void C_MAIN_TOP_BAR::Parts::tickBoosts(int& vipLeft, int& expLeft,
                                       const std::function<void(int boost, bool started)>& changed) const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // left is a reference, so the countdown reaches the caller's own variable. The member pointers
    // let one loop read and set either boost's flag.
    struct Boost {
        int& left;
        bool (C_DATA_MANAGER::*on)() const;
        void (C_DATA_MANAGER::*set)(bool);
        C_Button* button;
        Label* label;
    };
    const Boost boosts[2] = {{vipLeft, &C_DATA_MANAGER::getIsVip, &C_DATA_MANAGER::setIsVip, vipButton, vipTimeLabel},
                             {expLeft, &C_DATA_MANAGER::getIsExp, &C_DATA_MANAGER::setIsExp, expButton, expTimeLabel}};
    for (int k = 0; k < 2; ++k) {
        const Boost& b = boosts[k];
        auto show = [&b](bool on) {
            if (b.button) b.button->setVisible(on);
            if (b.label) b.label->setVisible(on);
        };
        // A time above the limit is treated as spent, just like one that has run out, and is put
        // back to 0.
        if (b.left < 1 || b.left > kBoostLimit) {
            b.left = 0;
            if ((dm->*b.on)()) {
                (dm->*b.set)(false);
                show(false);
                if (changed) changed(k, false);
            }
        } else if ((dm->*b.on)()) {
            // The last step shows a time of 0 while the boost is still on; the next call ends it.
            --b.left;
            if (b.label) b.label->setString(C_STATIC_CLASS::init()->intToTimeFormat1(b.left));
            fitTexts();
        } else {
            (dm->*b.set)(true);
            // The time label comes into view with the text it had before, and the next call writes
            // the running time.
            show(true);
            if (changed) changed(k, true);
        }
    }
}
