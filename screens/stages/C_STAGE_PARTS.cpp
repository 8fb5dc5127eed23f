/*
 * Gives the stage screens their common labels, buttons and top row, and holds the rules for
 * entering a stage and for buying and recharging energy. The functions keep no state of their own:
 * balances, clocks and quest progress live in the C_DATA_MANAGER store. A stage entry's result
 * goes through answerStageEntry, which either checks the conditions and runs the caller's
 * callbacks or calls buyEnergy. Purchase and recharge share one charge time, so each moves the
 * point from which the next recharge counts.
 */
#include "screens/stages/C_STAGE_PARTS.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "core/C_JSON_MGR.h"

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "scenes/SceneMakers.h"
#include "scenes/battle/Stage_Loading_Scene.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_PLAIN_POP.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"
#include "ui/C_TOAST_PARTS.h"

namespace C_STAGE_PARTS {

namespace {
// The kingdom battle's class in the scene-maker table.
constexpr const char* kKingdomBattle = "KINGDOM_SCENE";
}  // namespace

C_DATA_MANAGER* store() { return C_DATA_MANAGER::init(); }

// The format must take exactly one int: "MAP_TITLE_%02d" with 3 gives "MAP_TITLE_03". A result
// longer than 127 characters is cut, not overrun.
std::string numbered(const char* format, int n) {
    char out[128];
    std::snprintf(out, sizeof out, format, n);
    return out;
}

eng::Label* label(const std::string& text, int slot, float delta, int scaleSlot) {
    // A negative scale slot is no valid index, so slot 0 stands in for the call and its x-scale is
    // reset to 1 afterwards.
    eng::Label* l = C_TOAST_PARTS::makeLabel(text, slot, delta, scaleSlot < 0 ? 0 : scaleSlot);
    if (scaleSlot < 0) l->setScaleX(1);
    return l;
}

eng::Label* addLabel(eng::Node* parent, const std::string& text, int slot, const eng::Vec2& pos,
                     const eng::Color3B& colour, float delta, int scaleSlot) {
    eng::Label* l = label(text, slot, delta, scaleSlot);
    l->setTextColor(eng::Color4B(colour.r, colour.g, colour.b, 255));
    l->enableOutline(eng::Color4B::BLACK, 1);
    l->setPosition(pos);
    // Without a parent the label comes back unattached, and the caller has to add it.
    if (parent) parent->addChild(l);
    return l;
}

C_Button* addButton(eng::Node* parent, const std::string& frame, const eng::Vec2& pos, const std::string& name,
                    std::function<void()> ended, int z) {
    C_Button* b = frameButton(frame);
    b->setName(name);
    b->setPosition(pos);
    // An empty callback isn't hooked up, so the button is then added without an action.
    if (ended) onEnded(b, std::move(ended));
    if (parent) parent->addChild(b, z);
    return b;
}

void toast(const std::string& text) { C_SCREEN_PARTS::messageToast(C_SCREEN_PARTS::mainLayer(), text, 0, 1); }

void wideToast(const std::string& text) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // When no slot is to be had, the message is dropped silently.
    if (C_SimplePop_Slot* slot = C_SIMPLEPOP_MGR::init()->createSlot())
        slot->setSlot(dm->getMainSceneLayer(), "", text, 1, 1, 0, 0, 420, 50);
}

void refusalBox(eng::Node* layer, const std::string& text) { centreBox(layer, text, 8, 1.5f); }

void buyEnergy(eng::Node* refusalLayer) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Exactly 300 diamonds are enough; the refusal returns before the balance, energy or clock
    // changes.
    if (dm->getDia() < 300) {
        refusalBox(refusalLayer, text("TEXT_KINGDOM_STAGE_43"));
        return;
    }
    dm->minDia(300, true);
    dm->addPowerRoll(100);
    // rechargeEnergy counts from this time, so seconds already run towards the next 10 energy are
    // given up.
    dm->setPowerChargeTime(static_cast<unsigned>(dm->getServerTime()));
}

void addTopRow(eng::Node* screen, const std::string& title, int slot, int scaleSlot, std::function<void()> close) {
    const eng::Size win = winSize();
    eng::Sprite* plate = addSprite(screen, "12_map_title.png", eng::Vec2(100, win.height - 15));
    plate->setName("title_plate");
    const eng::Size p = plate->getContentSize();
    eng::Label* caption = addLabel(plate, title, slot, eng::Vec2(p.width / 2, p.height / 2 - 2), eng::Color3B::WHITE, 0,
                                   scaleSlot);
    caption->setName("title");
    addButton(screen, "12_map_exit.png", eng::Vec2(win.width - 20, win.height - 15), "exit_button", close);
    addButton(screen, "12_map_back.png", eng::Vec2(20, win.height - 15), "back_button", close);
}

void closeChild(eng::Ref* child, Custom_Pop* owner, int passOn) {
    auto* popup = dynamic_cast<Custom_Pop*>(child);
    // The result is read before the popup is deleted, as it can't be relied on afterwards. A null
    // child or one of another type counts as 0 and nothing is deleted.
    const int tag = popup ? popup->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    if (popup) C_POPUP_MGR::init()->deletePopup(popup);
    if (owner && passOn >= 0 && tag == passOn) {
        // The owner's tag is set before its callback runs, so whoever is called finds the result
        // there. The default passOn of -1 never gets here.
        owner->setTagNum(passOn);
        owner->onCallBackFunc();
    }
}

void answerStageEntry(eng::Ref* child, eng::Node* screen, const std::function<void()>& recharge,
                      const std::function<void()>& start) {
    auto* popup = dynamic_cast<Custom_Pop*>(child);
    const int tag = popup ? popup->getTagNum() : 0;
    eng::log("TagNum %d", tag);
    C_DATA_MANAGER* dm = store();
    if (tag == 10) {
        // Both refusals return early and so skip the deletion at the end, which is what leaves the
        // entry open. Exactly 10 energy passes.
        if (!dm->isBattleOk()) return refusalBox(dm->getMainSceneLayer(), text("TEXT_MAIN_41"));
        if (dm->getPowerRoll() < 10) return refusalBox(dm->getMainSceneLayer(), text("TEXT_KINGDOM_STAGE_36"));
        if (dm->getIsPowerCharge()) {
            dm->restartPowerChargeClock();
            recharge();
        }
        start();
        // Counts only while the quest's value is 2 or less; from 3 on, further starts leave it
        // alone.
        if (dm->getQuest_Daily_Value(7) <= 2) dm->setQuest_Daily_Value(7, 1);
    } else if (tag == 20) {
        // The entry closes after this whether the purchase went through or was refused.
        buyEnergy(screen);
    }
    if (popup) C_POPUP_MGR::init()->deletePopup(popup);
}

void openTutorialOnce(int type, eng::Node* owner, std::function<void(eng::Ref*)> result) {
    C_PLAIN_POP::openTutorialOnceFor(type, owner, [result](eng::Node*, eng::Ref* box) {
        if (result) result(box);
    });
}

void pushStageLoading() {
    eng::Director::getInstance()->pushSceneWithFade(Stage_Loading_Scene::scene(), 0.1f, eng::Color3B::BLACK);
}

// Also returns false when the maker is registered but yields no scene; its error text is then
// logged.
bool pushKingdomBattle() {
    SceneMakers& makers = SceneMakers::instance();
    if (!makers.has(kKingdomBattle)) {
        eng::log("no %s to play kingdom stage %d", kKingdomBattle, C_DATA_MANAGER::init()->getSelectKnigdomStageNum());
        return false;
    }
    std::string error;
    eng::Scene* scene = makers.make(kKingdomBattle, "", error);
    if (!scene) {
        eng::log("%s: %s", kKingdomBattle, error.c_str());
        return false;
    }
    eng::Director::getInstance()->pushSceneWithFade(scene, 1.0f, eng::Color3B::BLACK);
    return true;
}

// With an interval of 60 and 185 s elapsed, 185 / 60 = 3 whole steps give 30 energy: 50 becomes 80
// and the odd 5 s are dropped. Starting from 75 the sum would be 105, so the energy stops at 100
// and full is set.
Recharge rechargeEnergy(int interval, bool flagWhenAbove) {
    constexpr double kStep = 10, kCap = 100;
    Recharge r;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The interval test also guards the division below; a zero or negative one is reported as not
    // connected.
    if (!dm->getIsServerConnect() || interval <= 0) return r;
    r.connected = true;
    // Both clocks are whole seconds; the difference is taken in 64 bits so a wild charge time
    // cannot overflow, then kept to the signed 32-bit range the save holds.
    const long long diff = static_cast<long long>(dm->getServerTime()) - static_cast<long long>(dm->getPowerChargeTime());
    r.elapsed = static_cast<int>(std::clamp<long long>(diff, INT_MIN, INT_MAX));
    const double energy = dm->getPowerRoll();
    if (energy >= kCap && !flagWhenAbove) return r;
    // Integer division drops the part step. A charge time ahead of the server gives a negative
    // gain, such as -90 / 60 = -1 and so -10, which fails the test for at least one step and takes
    // no energy away.
    const double gain = kStep * (r.elapsed / interval);
    const unsigned now = static_cast<unsigned>(dm->getServerTime());
    if (energy + gain >= kCap) {
        // Energy bought above the cap is kept: with flagWhenAbove, 150 stays 150 while the clock
        // and the flag are still set.
        if (energy < kCap) {
            C_JSON_MGR::getInstance()->setDoubleForKey("power_roll", kCap, false);
            dm->initPowerRoll();
        }
        dm->setPowerChargeTime(now);
        dm->setIsPowerCharge(true);
        // Below one whole step the charge time stays as it is, so short waits add up over several
        // calls.
        r.full = true;
    } else if (gain >= kStep) {
        dm->addPowerRoll(gain);
        dm->setPowerChargeTime(now);
    }
    return r;
}

// Any guide number other than 28 and 8 gives false.
bool storyGuideDue() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int guide = dm->getQuest_Tutorial_AchieveNum();
    if (guide == 28) return !dm->getIsReward_Quest_Tutorial(28);
    if (guide == 8) return !dm->getIsReward_Quest_Tutorial(8) && !dm->getIsClearStageStarMission01(1, 0, 1);
    return false;
}

// The mark comes back without a parent or position; the caller sets both.
eng::SkeletonNode* guideMark(int track) {
    eng::SkeletonNode* m = eng::SkeletonNode::createWithFiles("ui/spine/mark/btn_mark_01.json",
                                                              "ui/spine/mark/btn_mark_01.atlas");
    m->setName("guide_mark");
    m->setTimeScale(2);
    m->setScale(0.2f);
    m->setAnimation(track, "btn_mark", true);
    return m;
}

}  // namespace C_STAGE_PARTS
