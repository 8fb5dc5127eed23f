/*
 * Runs the prize wheel as a cycle of states: spin() spends a spin and goes from IDLE to ROLLING, a
 * tap on stop or a 10 s timer draws the prize and goes to STOPPING, and setReward() pays it and
 * returns to IDLE. The prize is fixed before the wheel's final animation, which only displays it.
 * closePopup() uses the same state to settle a spin that is cut short. Separately, a one-second
 * tick runs the cool-down of the video button, which earns further spins.
 */
#include "screens/rewards/PopupRoulette.h"

#include <algorithm>

#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "core/ClipboardHelper.h"
#include "engine/core/Log.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "platform/AdMob.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr const char* kCasino = "sounds/casino.mp3";
constexpr const char* kPlacement = "rewarded";
constexpr const char* kTick = "roulette_cool_down";
constexpr int kEnergyAdReward = 3;
constexpr int kRollTag = 7001;

// A function-local static, so one number source is shared by all popups of this type and stays set
// after a popup closes.
PopupRoulette::Source& source() {
    static PopupRoulette::Source s;
    return s;
}
// With no source set, the numbers come from the engine's generator.
int nextDraw() { return source() ? source()() : eng::crand(); }

C_SOUND_MGR* sound() { return CSingletonBase<C_SOUND_MGR>::getInstance(); }
}  // namespace

PopupRoulette* PopupRoulette::create() { return eng::createWithInit<PopupRoulette>(); }

void PopupRoulette::setSource(Source s) { source() = std::move(s); }

// The first number decides the jackpot at 5 in 100. Otherwise a second picks 1 to 8, and if that
// lands on the jackpot a third picks 1 to 6 instead, so the second draw adds nothing to the
// jackpot's chance. Numbers 42 and 10 give no jackpot and then 10 % 8 + 1 = 3. The source must not
// return negative numbers: -7 % 100 is -7, which would pass the test for below 5.
int PopupRoulette::drawPrize(const Source& next) {
    if (next() % 100 < 5) return kJackpot;
    int p = next() % 8 + 1;
    if (p == kJackpot) p = next() % 6 + 1;
    return p;
}

void PopupRoulette::setButton(C_Button* b, bool on) {
    if (!b) return;
    b->setTouchEnabled(on);
    b->setGray(!on);
}

bool PopupRoulette::onInit() {
    setName("PopupRoulette");
    m_nCoolDown = 0;
    m_nAdPeriod = kAdPeriod;
    m_strName = "pop_roulette";
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Size win = winSize();
    m_pPanel = addSprite(this, "popup_bg.png", {win.width / 2, win.height / 2});
    m_pPanel->setName("roulette_panel");
    const eng::Size p = m_pPanel->getContentSize();
    addLabel(m_pPanel, text("TEXT_POP_ROULETTE_1"), 3, {p.width / 2, p.height - 22}, {166, 161, 139});
    if (C_Button* c = addButton(m_pPanel, "12_map_exit.png", {p.width - 18, p.height - 26}, [this] { closeSelf(); }))
        c->setName("close_button");
    if (dm->getGameMode() == 2)
        if (C_Button* t = addButton(m_pPanel, "12_map_exit.png", {p.width - 58, p.height - 66},
                                    [] { C_DATA_MANAGER::init()->setRouletteCountNow(10); }))
            t->setName("test_spins_button");

    m_pWheel = eng::SkeletonNode::createWithFiles("ui/spine/roulette/gacha.json", "ui/spine/roulette/gacha.atlas");
    m_pWheel->setName("roulette_wheel");
    m_pWheel->setPosition(eng::Vec2(p.width / 2, p.height / 2 + 70));
    m_pWheel->setScale(0.26f);
    m_pWheel->setTimeScale(0.8f);
    m_pWheel->setAnimation(1, "idle", true);
    m_pPanel->addChild(m_pWheel);

    if (eng::Sprite* coin = addSprite(m_pPanel, "k_coin.png", {p.width / 2 - 15, p.height / 2 - 50})) coin->setScale(1.25f);
    m_pSpins = addLabel(m_pPanel, "", 5, {p.width / 2 + 15, p.height / 2 - 50}, {200, 200, 200});
    m_pSpins->setName("spins_label");

    m_pSpin = addButton(m_pPanel, "06_inventory_popup_square_01.png", {p.width / 2 - 70, p.height / 2 - 82}, [this] { spin(); }, 300);
    if (m_pSpin) {
        m_pSpin->setName("spin_button");
        m_pSpin->setScale(1.25f);
        addCaption(m_pSpin, text("TEXT_POP_ROULETTE_4"), 3, {0, -1});
    }
    m_pStop = addButton(m_pPanel, "06_inventory_popup_square_01.png", {p.width / 2, p.height / 2 - 82}, [this] { stop(); });
    if (m_pStop) {
        m_pStop->setName("stop_button");
        m_pStop->setScale(1.25f);
        addCaption(m_pStop, text("TEXT_POP_ROULETTE_5"), 3, {0, -1});
        // There is nothing to stop until setRouletteReady() starts the wheel.
        setButton(m_pStop, false);
    }
    m_pVideo = addButton(m_pPanel, "button_short_on_blue.png", {p.width / 2 + 70, p.height / 2 - 82}, [this] { video(); }, 400);
    if (m_pVideo) {
        m_pVideo->setName("video_button");
        m_pVideo->setScale(1.25f);
        addCaption(m_pVideo, text("TEXT_POP_ROULETTE_7"), 2, {0, -2});
        m_pAdSpins = addCaption(m_pVideo, "", 1, {0, 6});
        m_pAdSpins->setName("ad_spins_label");
        m_pCoolDownLabel = addCaption(m_pVideo, C_STATIC_CLASS::getInstance()->intToTimeFormat(0), 2, {0, -15});
        m_pCoolDownLabel->setName("cool_down_label");
        m_pCoolDownLabel->setAnchorPoint({0.5f, 0.5f});
        // Starts disabled even when no cool-down is left; the first tick of updateAds() then
        // enables it, a second after opening.
        setButton(m_pVideo, false);
    }
    addLabel(m_pPanel, text("TEXT_POP_ROULETTE_2"), 2, {p.width / 2, p.height / 2 - 120});
    addLabel(m_pPanel, text("TEXT_POP_ROULETTE_3"), 2, {p.width / 2, p.height / 2 - 170}, {255, 200, 0});
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pPanel));

    // The time left is the last video's time plus the period, minus the server's time, and not
    // below zero. A video 100 seconds ago leaves kAdPeriod - 100. Without a connection the full
    // period is used.
    m_nCoolDown = dm->getIsServerConnect() ? std::max(0, dm->getAdmobAdsTime() + kAdPeriod - dm->getServerTime()) : kAdPeriod;
    if (m_pCoolDownLabel) m_pCoolDownLabel->setString(C_STATIC_CLASS::getInstance()->intToTimeFormat(m_nCoolDown));
    startCoolDownTick();
    refreshCounters();
    return true;
}

// Works out the remaining time as onInit() does, except that without a connection it gives 0
// instead of the full period. It changes only the number, not the label or the button.
int PopupRoulette::setAdsTimeCheck() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_nCoolDown = dm->getIsServerConnect() ? std::max(0, dm->getAdmobAdsTime() + kAdPeriod - dm->getServerTime()) : 0;
    return m_nCoolDown;
}

void PopupRoulette::startCoolDownTick() { schedule([this](float dt) { updateAds(dt); }, kTick, 1.0f); }

// The button opens on the tick after zero was shown: from 2 the ticks show 1, then 0, and the
// third enables the button, hides the time and ends the schedule. video() has to start the
// schedule again.
void PopupRoulette::updateAds(float) {
    if (m_nCoolDown >= 1) {
        --m_nCoolDown;
        if (m_pCoolDownLabel) m_pCoolDownLabel->setString(C_STATIC_CLASS::getInstance()->intToTimeFormat(m_nCoolDown));
        return;
    }
    m_nCoolDown = 0;
    setButton(m_pVideo, true);
    if (m_pCoolDownLabel) m_pCoolDownLabel->setVisible(false);
    unschedule(kTick);
}

void PopupRoulette::spin() {
    // The state test stops a second spin from being spent while one is still running.
    if (C_DATA_MANAGER::init()->getRouletteCountNow() <= 0 || m_state != State::IDLE) return;
    setButton(m_pSpin, false);
    setRouletteReady();
}

// Spends the spin at the start, not at the payout, which is why closePopup() has to pay for a
// wheel left early.
void PopupRoulette::setRouletteReady() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Tested before the spin is taken off, so the back key is locked for the last spin too.
    if (dm->getRouletteCountNow() > 0) dm->setBackKeyLock(true);
    // This sound loops until setReward() or closePopup() stops it.
    sound()->playEffect(kCasino, true);
    dm->setRouletteCountNow(-1);
    m_state = State::ROLLING;
    m_nPrize = 0;
    m_pWheel->setAnimation(1, "idle_rolling", true);
    setButton(m_pStop, true);
    setButton(m_pVideo, false);
    // Stops the wheel by itself after 10 s if the player does not tap stop.
    eng::Action* roll = eng::Sequence::create(eng::DelayTime::create(10.0f), eng::CallFunc::create([this] { setRouletteStart(); }));
    roll->setTag(kRollTag);
    runAction(roll);
    if (C_JSON_MGR::init()->getBoolForKey("push"))
        ClipboardHelper::pushClient(text("TEXT_MAIN_326"), 86400, 7);
}

void PopupRoulette::stop() {
    if (m_state != State::ROLLING) return;
    setButton(m_pStop, false);
    setRouletteStart();
}

// Reached from the stop button or from the 10 s timer.
void PopupRoulette::setRouletteStart() {
    setButton(m_pStop, false);
    // Cancels the timer when stop was tapped early; a tap after 4 s would otherwise be followed by
    // a second draw at 10 s. It must stay ahead of the runAction() below, or it would cancel the
    // payout as well.
    stopAllActions();
    // Drawn before the animation is chosen, since the number selects it: prize 3 plays "gacha_3".
    // The member also lets closePopup() pay this same prize.
    m_nPrize = drawPrize(nextDraw);
    m_state = State::STOPPING;
    m_pWheel->setAnimation(1, eng::stringFormat("gacha_%d", m_nPrize), false);
    const int prize = m_nPrize;
    runAction(eng::Sequence::create(eng::DelayTime::create(11.0f), eng::CallFunc::create([this, prize] { setReward(prize); })));
}

// Pays one prize and stores the result. Prize 7 is the bundle of several goods; a number outside 1
// to 8 returns before anything is saved.
void PopupRoulette::grant(int prize) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    switch (prize) {
        case 1: dm->addDia(100, false); break;
        case 2: dm->addVipPotionValue(4); break;
        case 3: dm->addExpPotionValue(2); break;
        case 4: dm->addEnhanceRoll(200, false); break;
        case 5: dm->setGroceryValue(1, 200); break;
        case 6: dm->setGroceryValue(9, 50); break;
        case 7:
            dm->addDia(300, false);
            dm->addVipPotionValue(5);
            dm->addExpPotionValue(5);
            dm->addEnhanceRoll(500, false);
            dm->setGroceryValue(1, 200);
            dm->setGroceryValue(9, 100);
            break;
        case 8: dm->setGroceryValue(8, 100); break;
        default: return;
    }
    // The saves are shared by all the cases, so they run whichever goods the prize changed.
    dm->saveDia(false);
    dm->saveEnhanceRoll(false);
    C_JSON_MGR* j = C_JSON_MGR::init();
    j->saveAndKeep();
}

void PopupRoulette::setReward(int prize) {
    sound()->stopEffect(kCasino);
    // Enabled without looking at the spins left, because spin() checks the count itself.
    setButton(m_pSpin, true);
    // Back to IDLE before the payment, so a later closePopup() does not pay the same spin again.
    m_state = State::IDLE;
    sound()->playEffect(prize == kJackpot ? "sounds/quest_complete_01.mp3" : "sounds/quest_complete_02.mp3");
    grant(prize);
    // The prize texts start at key 9: prize 1 reads TEXT_POP_ROULETTE_9 and prize 8 reads
    // TEXT_POP_ROULETTE_16.
    eng::Device::showMessageBox(text(eng::stringFormat("TEXT_POP_ROULETTE_%d", prize + 8)), text("TEXT_POP_ROULETTE_8"));
    runAction(eng::Sequence::create(eng::DelayTime::create(0.5f), eng::CallFunc::create([this] { setJackpotParticle(); })));
}

// Ends the cycle half a second after the payout. The burst sits on the wheel's own position, and
// the back key is released here.
void PopupRoulette::setJackpotParticle() {
    const eng::Size p = m_pPanel->getContentSize();
    levelUpBurst(m_pPanel, {p.width / 2, p.height / 2 + 70}, 0.75f, 0.5f);
    // The video button comes back only if its cool-down is over; otherwise updateAds() enables it
    // later.
    if (m_nCoolDown < 1) setButton(m_pVideo, true);
    C_DATA_MANAGER::init()->setBackKeyLock(false);
}

void PopupRoulette::video() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getRouletteAdsCount() < 1) return;
    if (!dm->getIsServerConnect() || m_nCoolDown > 0) return;
    // A running gold ticket gives the spin at once without a video. The other branch adds no spin
    // here; it only sets the reward type and starts the video.
    if (dm->getGoldticketRemainingDays() >= 1) {
        dm->setRouletteAdsCount(-1);
        dm->setRouletteCountNow(1);
    } else {
        platform::AdMob& ads = platform::AdMob::instance();
        if (!ads.isAvailable(kPlacement)) {
            eng::Device::showMessageBox(text("TEXT_MAIN_214"), text("TEXT_MAIN_213"));
            // Leaves before the cool-down is set, so a missing video costs no waiting time.
            return;
        }
        dm->setAdmobRewardType(kEnergyAdReward);
        ads.show(kPlacement);
        if (dm->getGameMode() == 2) eng::Device::showMessageBox("로딩 완료", "로딩OK");
    }
    dm->setAdmobAdsTime(dm->getServerTime());
    m_nCoolDown = std::max(0, dm->getAdmobAdsTime() + kAdPeriod - dm->getServerTime());
    // Needed because updateAds() ended its own schedule when the previous cool-down ran out.
    startCoolDownTick();
    setButton(m_pVideo, false);
    if (m_pCoolDownLabel) {
        m_pCoolDownLabel->setString(C_STATIC_CLASS::getInstance()->intToTimeFormat(m_nCoolDown));
        m_pCoolDownLabel->setVisible(true);
    }
}

// Rewrites both counters on each draw, so a count changed outside this popup shows up without a
// call to it.
void PopupRoulette::draw(eng::DrawContext&) { refreshCounters(); }

void PopupRoulette::refreshCounters() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    if (m_pSpins) m_pSpins->setString(eng::stringFormat("x %d", dm->getRouletteCountNow()));
    if (m_pAdSpins) m_pAdSpins->setString(C_TEXT_FORMAT::format(text("TEXT_POP_ROULETTE_6"), {dm->getRouletteAdsCount()}));
}

void PopupRoulette::closePopup() {
    // The spin was spent when it started: its prize is paid even when the wheel is left early.
    if (m_state != State::IDLE) {
        // While STOPPING the prize is already drawn and the wheel is showing it, so that one is
        // paid. While ROLLING nothing is drawn yet, so the draw happens now.
        const int prize = m_state == State::STOPPING ? m_nPrize : drawPrize(nextDraw);
        // Set before paying, so that a repeated call finds IDLE and pays nothing more.
        m_state = State::IDLE;
        grant(prize);
    }
    sound()->stopEffect(kCasino);
    // Covers a close before setJackpotParticle() has released the back key.
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setBackKeyLock(false);
    C_PLAIN_POP::closePopup();
}
