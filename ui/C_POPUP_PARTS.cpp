/*
 * Builds small pieces that popups add to themselves, and ends a popup in one of three ways:
 * reporting to its listener, deleting it through the popup manager, or hiding it in place. The
 * button helpers put copies of their callbacks into touch listeners, so whatever a callback
 * captures must live as long as the button can be touched. holdToRepeat and repeatStepped share a
 * schedule key on one owner node: the touch starts the schedule, and the touch's end or a step
 * that went nowhere stops it.
 */
#include "ui/C_POPUP_PARTS.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/visuals/ParticleSystem.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

C_Button* C_POPUP_PARTS::addCatcher(eng::Node* popup, std::function<void()> onRelease) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    C_Button* catcher = C_Button::create("images/white-128x128.png", "", "", eng::ui::TextureResType::LOCAL);
    // The square is 128 a side, so scale 10 covers 1280 x 1280 units around the window's middle.
    catcher->setScale(10);
    catcher->setOpacity(0);
    catcher->setPosition(win.width / 2, win.height / 2);
    C_POPUP_PARTS::onRelease(catcher, std::move(onRelease));
    popup->addChild(catcher, INT_MIN + 1);
    return catcher;
}

C_Button* C_POPUP_PARTS::clearButton(float scaleX, float scaleY) {
    C_Button* b = C_Button::create("images/white-128x128.png", "", "", eng::ui::TextureResType::LOCAL);
    if (!b) return nullptr;
    b->setScaleX(scaleX);
    b->setScaleY(scaleY);
    b->setCascadeOpacityEnabled(true);
    b->setOpacity(0);
    b->setIsSound(false);
    return b;
}

eng::SkeletonNode* C_POPUP_PARTS::aniIconMark(const char* attachment, const char* animation, float scale) {
    eng::SkeletonNode* mark =
        eng::SkeletonNode::createWithFiles("ui/spine/ani_icon/ani_icon.json", "ui/spine/ani_icon/ani_icon.atlas", 1.0f);
    if (!mark) return nullptr;
    mark->setAttachment("icon", attachment);
    mark->setAnimation(1, animation, true);
    mark->setTimeScale(1.0f);
    mark->setScale(scale);
    return mark;
}

eng::SkeletonNode* C_POPUP_PARTS::guideMark() {
    eng::SkeletonNode* mark =
        eng::SkeletonNode::createWithFiles("ui/spine/mark/btn_mark_01.json", "ui/spine/mark/btn_mark_01.atlas");
    mark->setTimeScale(2);
    mark->setScale(0.2f);
    mark->setAnimation(1, "btn_mark", true);
    return mark;
}

void C_POPUP_PARTS::onRelease(C_Button* button, std::function<void()> fn) {
    button->addTouchEventListener([fn](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) fn();
    });
}

void C_POPUP_PARTS::reportOrClose(Custom_Pop* popup) {
    if (!popup) return;
    // Either callback form counts as a listener. With one bound the popup is not deleted here, so
    // closing it falls to the handler that receives the result.
    if (popup->hasCallBackFunc() || popup->hasCallBackFunc2())
        popup->onCallBackFunc();
    else if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance())
        pm->deletePopup(popup);
}

void C_POPUP_PARTS::hideInPlace(Custom_Pop* popup) {
    if (!popup) return;
    popup->setTouchEnabled(false);
    popup->setKeyboardEnabled(false);
    popup->setVisible(false);
    // A parent layer that is null or no eng::Layer makes the cast null, and no touch is given
    // back.
    if (auto* under = dynamic_cast<eng::Layer*>(popup->getParentLayer())) under->setTouchEnabled(true);
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setStatChange(true);
}

void C_POPUP_PARTS::levelUpSparks(eng::Node* node) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Without a data manager the battery setting cannot be read, and the sparks are shown.
    if (!node || (dm && dm->getIsBatterySaving())) return;
    eng::ParticleSystem* sparks = eng::ParticleSystem::create("images/effects/level_up.plist");
    if (!sparks) return;
    sparks->setScale(0.15f);
    sparks->setSpeed(1.0f);
    sparks->setAutoRemoveOnFinish(true);
    sparks->setPosition(node->getContentSize().width / 2, node->getContentSize().height / 2);
    node->addChild(sparks);
}

void C_POPUP_PARTS::holdToRepeat(C_Button* button, eng::Node* owner, const std::string& key, std::function<bool()> first,
                                 std::function<void(float)> repeat, float delay, float interval) {
    button->addTouchEventListener([owner, key, first, repeat, delay, interval](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::BEGAN) {
            if (first()) owner->schedule(repeat, key, interval, eng::kRepeatForever, delay);
        } else if (t == eng::ui::TouchEventType::ENDED || t == eng::ui::TouchEventType::CANCELED) {
            owner->unschedule(key);
        }
    });
}

void C_POPUP_PARTS::repeatStepped(bool stepped, eng::Node* owner, const std::string& key) {
    if (stepped)
        C_SOUND_MGR::getInstance()->playEffect("sounds/button2.mp3", false, 1.0f, nullptr);
    else
        owner->unschedule(key);
}

void C_POPUP_PARTS::closeChildAndRelay(Custom_Pop* self, eng::Ref* child, int relayTag) {
    // closeChild stands first in the test, so the child is closed whatever its tag and even
    // without `self`. The tag is set before the callback so that the listener finds it in place.
    if (C_POPUP_OWNER::closeChild(child) != relayTag || !self) return;
    self->setTagNum(relayTag);
    self->onCallBackFunc();
}
