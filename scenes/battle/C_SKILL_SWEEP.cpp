/*
 * Builds and removes the two nodes that cover a cooling skill slot, and writes the seconds left on
 * its label. The sweep's own action sequence keeps the time: when the radial is full, the caller's
 * callback gets that node and can pass it on to the removal step. Both nodes are found again by
 * tags made from the slot number, so start and end need the same layer and number.
 */
#include "scenes/battle/C_SKILL_SWEEP.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace eng;

ProgressTimer* C_SKILL_SWEEP::start(Node* layer, const std::string& frame, const Vec2& at, float scale, int n,
                                    float seconds, std::function<void(Node*)> done, bool early) {
    C_Button* blocker = C_Button::create(frame, "", "", ui::TextureResType::PLIST);
    if (!blocker) blocker = C_Button::create();
    blocker->setIsSound(false);
    blocker->setPosition(at);
    blocker->setOpacity(0);
    blocker->setScale(scale);
    // Slots 1 to 4 give blockers the tags 100 to 400 and radials 1001 to 1004, so the two never
    // meet.
    layer->addChild(blocker, 0, kBlockerTag * n);

    ProgressTimer* radial = ProgressTimer::create(Sprite::createWithSpriteFrameName(frame));
    radial->setType(ProgressTimer::Type::RADIAL);
    radial->setName("skill_sweep");
    radial->setPosition(at);
    radial->setScale(scale);
    layer->addChild(radial, 0, kRadialTag + n);
    blocker->setEarlyPass(early);
    radial->setEarlyPass(early);
    radial->runAction(Sequence::create(ProgressTo::create(seconds, 100),
                                       CallFuncN::create([done](Node* node) {
                                           if (done) done(node);
                                       })));
    return radial;
}

void C_SKILL_SWEEP::end(Node* layer, int n, Node* radial) {
    layer->removeChildByTag(kBlockerTag * n);
    Node* own = layer->getChildByTag(kRadialTag + n);
    // A radial under this tag that is not the one passed in goes too; when both are the same node,
    // only the next line removes it.
    if (own && own != radial) own->removeFromParentAndCleanup(true);
    if (radial) radial->removeFromParentAndCleanup(true);
}

void C_SKILL_SWEEP::showSecondsLeft(Label* label, float seconds, const Node* slot) {
    if (!label) return;
    label->setString(stringFormat("%.1f", static_cast<double>(seconds)));
    if (!slot) return;
    // A point of the slot's edge is left on either side.
    C_SCREEN_PARTS::fitInside(label, slot->getContentSize().width * slot->getScaleX() - 2,
                              slot->getContentSize().height * slot->getScaleY() - 2);
}
