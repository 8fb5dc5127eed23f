/*
 * Builds the nodes that fighters hang on their hit box: the box itself, the HP bar, the hit spark
 * and the damage numbers. Everything but the box is added as its child and placed from its content
 * size, so it moves with the fighter.
 */
#include "battle/units/C_FIGHTER_PARTS.h"

#include <climits>

#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace C_FIGHTER_PARTS {

eng::Sprite* hitBox(const eng::Rect& box, const eng::Vec2& position) {
    auto* sprite = eng::Sprite::create("images/white-128x128.png", box);
    // Made transparent rather than hidden, because the figure and bar are its children and have to
    // stay visible.
    sprite->setOpacity(0);
    sprite->setPosition(position);
    sprite->setScale(1.0f);
    return sprite;
}

eng::ProgressTimer* addMonsterBar(eng::Sprite* box, float below, int z, eng::Sprite*& gauge) {
    const eng::Size size = box->getContentSize();
    const eng::Vec2 at(size.width * 0.5f, size.height * 0.5f - below);
    auto* frame = eng::Sprite::createWithSpriteFrameName("monster_bar.png");
    frame->setPosition(at);
    frame->setName("hp_frame");
    box->addChild(frame, z);
    gauge = eng::Sprite::createWithSpriteFrameName("monster_gauge.png");
    auto* bar = eng::ProgressTimer::create(gauge);
    bar->setType(eng::ProgressTimer::Type::BAR);
    bar->setPercentage(100);
    // Midpoint x 0 with a change rate of (1, 0) pins the left edge and varies only the width: at
    // 50 percent the left half remains.
    bar->setMidpoint(eng::Vec2(0, 0.5f));
    bar->setBarChangeRate(eng::Vec2(1, 0));
    bar->setPosition(at);
    box->addChild(bar, z);
    return bar;
}

eng::SkeletonNode* addHitSpark(eng::Sprite* box) {
    auto* spark = eng::SkeletonNode::createWithFiles("images/effects/effect_hit_basic/skeleton.json",
                                                     "images/effects/effect_hit_basic/skeleton.atlas", 1.0f);
    if (!spark) return nullptr;
    const eng::Size size = box->getContentSize();
    spark->setAnimation(0, "animation", false);
    spark->setTimeScale(1.5f);
    spark->setScale(0.1f);
    spark->setVisible(false);
    spark->setPosition(size.width * 0.5f, size.height * 0.5f + 40);
    box->addChild(spark, INT_MAX);
    return spark;
}

void showDamageNumber(eng::Sprite* box, double amount, bool critical, float pause) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const eng::Size size = box->getContentSize();
    // Without the data manager the label is empty but still runs its actions and removes itself.
    eng::Label* n = eng::Label::createWithBMFont("fonts/font.fnt", dm ? dm->setBigNum2(amount) : "");
    n->setScale(0);
    n->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    n->setPosition(size.width / 2, size.height);
    n->setName("damage");
    if (critical) n->setColor(eng::Color3B(255, 0, 0));
    // The steps run in turn: 0.2 s of growing, 0.5 s of rising, then the pause. With a pause of
    // 0.3 the label lives 1.0 s. RemoveSelf must stay last, as nothing else here takes the label
    // off the box.
    n->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::EaseBackOut::create(eng::ScaleTo::create(0.2f, critical ? 2.5f : 1.5f)),
                           eng::FadeIn::create(0.2f)),
        eng::EaseOut::create(eng::MoveTo::create(0.5f, eng::Vec2(size.width / 2, size.height + 100)), 4.0f),
        eng::DelayTime::create(pause), eng::RemoveSelf::create()));
    box->addChild(n, 1000);
}

// A line below 150 gives a negative lift and lowers the script: 120 gives -30.
float scriptLift(float line) { return line - 150; }

}  // namespace C_FIGHTER_PARTS
