/*
 * Shows the revive offer and runs two timers on it: a one-second tick that lowers the number and a
 * per-frame update that drains the bar. Leaving, reviving and running out of time all end in
 * onBtnClickCallbackFnc, which stores the sender's tag as the popup's result and then calls the
 * opener's callback. A child popup's answer takes a separate way through popCallback_Ok.
 */
#include "screens/boss/PopupYouDie.h"

#include <climits>

#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

using namespace eng;

PopupYouDie* PopupYouDie::create() { return createWithInit<PopupYouDie>(); }

namespace {
// `size` is an index into the data manager's font size table, not a size in points.
Label* languageLabel(const std::string& text, int size) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    return Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[size]);
}
}  // namespace

bool PopupYouDie::onInit() {
    countdown = kSeconds;
    barPercent = 100.0f;
    const Size win = Director::getInstance()->getWinSize();
    winWidth = win.width;
    winHeight = win.height;
    const float w = winWidth, h = winHeight;
    C_SOUND_MGR::getInstance()->playEffect("sounds/InfinityStageFailed.mp3", false, 1.0f);
    const auto frame = ui::TextureResType::PLIST;

    deathArt = Sprite::createWithSpriteFrameName("deafeat_died.png");
    deathArt->setPosition(w / 2, h / 2);
    deathArt->setScale(2.0f);
    addChild(deathArt);

    exitButton = C_Button::create("exit.png", "", "", frame);
    // A plain button stands in when the picture is missing, because the countdown's end also needs
    // this button: timerClosePopup passes it as the sender, and its tag is what gets reported.
    if (!exitButton) exitButton = C_Button::create();
    exitButton->setName("exit_button");
    exitButton->setPosition(w / 2 + 155, h / 2 + 61);
    exitButton->setTag(kLeaveTag);
    // Every touch phase is handed on here; the handler itself drops all but ENDED.
    exitButton->addTouchEventListener([this](Ref* sender, ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); });
    addChild(exitButton);

    Label* description = languageLabel(C_DATA_MANAGER::init()->getTextData("TEXT_STAGE_RESURRECTION_DESC"), 3);
    description->setName("description");
    description->setPosition(w / 2, h / 2 + 17);
    description->setTextColor(Color4B(255, 150, 30, 255));
    addChild(description);

    Sprite* barFrame = Sprite::createWithSpriteFrameName("timebox_01.png");
    barFrame->setPosition(w / 2, h / 2);
    addChild(barFrame);
    timeBar = ProgressTimer::create(Sprite::createWithSpriteFrameName("timebox_02.png"));
    timeBar->setName("time_bar");
    timeBar->setType(ProgressTimer::Type::BAR);
    // The midpoint at the left edge and a change rate of 1 across and 0 down make the bar shrink
    // sideways towards its left end.
    timeBar->setMidpoint(Vec2(0, 0.5f));
    timeBar->setBarChangeRate(Vec2(1, 0));
    timeBar->setPercentage(barPercent);
    timeBar->setPosition(w / 2, h / 2);
    addChild(timeBar, INT_MAX);

    countLabel = languageLabel(stringFormat("%d", countdown), 2);
    countLabel->setName("count");
    countLabel->setTextColor(Color4B(255, 255, 255, 255));
    countLabel->enableOutline(Color4B(0, 0, 0, 255), 1);
    countLabel->setPosition(w / 2, h / 2);
    // Has the same order as the bar but is added after it, so the number is drawn on top.
    addChild(countLabel, INT_MAX);

    reviveButton = C_Button::create("06_inventory_btn_upgrade.png", "", "", frame);
    if (!reviveButton) reviveButton = C_Button::create();
    reviveButton->setName("revive_button");
    reviveButton->setPosition(w / 2, h / 2 - 50);
    reviveButton->setTag(kReviveTag);
    reviveButton->addTouchEventListener([this](Ref* sender, ui::TouchEventType t) {
        if (t == ui::TouchEventType::ENDED) onBtnClickCallbackFnc(sender, ui::TouchEventType::ENDED);
    });
    addChild(reviveButton);
    const Size c = reviveButton->getContentSize();
    reviveLabel = languageLabel(C_DATA_MANAGER::init()->getTextData("TEXT_STAGE_RESURRECTION"), 2);
    reviveLabel->setPosition(c.width / 2 - 12, c.height / 2);
    reviveButton->addChild(reviveLabel);
    Sprite* diamond = Sprite::createWithSpriteFrameName("03_Lobby_diamond.png");
    diamond->setPosition(c.width / 2 + 6, c.height / 2);
    diamond->setScale(0.5f);
    reviveButton->addChild(diamond);
    // The price is fixed text; changing it here alters the label only, not what the opener
    // charges.
    Label* price = languageLabel("x100", 2);
    price->setPosition(c.width / 2 + 18, c.height / 2);
    price->enableOutline(Color4B(0, 0, 0, 255), 1);
    reviveButton->addChild(price);

    // The first tick comes after one second, so the starting 10 stays visible for a full second.
    schedule(&PopupYouDie::updateTime, 1.0f, kSeconds, 1.0f);
    // An interval of 0 runs the update on every frame.
    schedule(&PopupYouDie::updateTimer, 0, kRepeatForever, 0);
    return true;
}

void PopupYouDie::updateTime(float) {
    --countdown;
    if (countLabel) countLabel->setString(stringFormat("%d", countdown));
    // Tests for exactly 0, so the closing is queued by one tick only. The half second lets the
    // player see the 0 first.
    if (countdown != 0) return;
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { timerClosePopup(); })));
}

void PopupYouDie::updateTimer(float dt) {
    // Ten points a second empties the bar in 10 seconds, in step with kSeconds: after 3 seconds 70
    // is left. Changing kSeconds means changing this rate too.
    barPercent -= 10 * dt;
    if (timeBar) timeBar->setPercentage(barPercent);
}

void PopupYouDie::timerClosePopup() { onBtnClickCallbackFnc(exitButton, ui::TouchEventType::ENDED); }

void PopupYouDie::onBtnClickCallbackFnc(Ref* sender, ui::TouchEventType type) {
    if (type != ui::TouchEventType::ENDED) return;
    auto* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    // The tag has to be set before the callback runs, since the opener tells leave from revive by
    // it.
    setTagNum(node->getTag());
    onCallBackFunc();
}

void PopupYouDie::popCallback_Ok(Ref* child) {
    auto* popup = dynamic_cast<Custom_Pop*>(child);
    // The tag is read before deletePopup, after which the child may no longer exist. A sender that
    // is not a popup counts as tag 0 and is not passed on.
    const int tag = popup ? popup->getTagNum() : 0;
    log("TagNum %d", tag);
    if (C_POPUP_MGR* popups = C_POPUP_MGR::getInstance()) popups->deletePopup(popup);
    if (tag != kForwardTag) return;
    // The child's result becomes this popup's own, so the opener can receive 14 besides 101 and
    // 102.
    setTagNum(kForwardTag);
    onCallBackFunc();
}
