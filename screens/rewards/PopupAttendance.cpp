/*
 * Shows the 28-day board and claims at most one day per opening. Building the grid reads the
 * attended and claimed counts from the data manager, and if a day is open, a delayed step ticks
 * it, updates the claimed count and then sends the reward request. The countdown runs beside this
 * on its own one-second schedule. The server's remaining time reaches it through a value and a
 * changed flag in the data manager, not through a direct call.
 */
#include "screens/rewards/PopupAttendance.h"

#include <algorithm>
#include <climits>

#include "core/C_SOUND_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Log.h"
#include "engine/actions/Actions.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr int kAttendanceQuest = 20;
constexpr const char* kTable = "attendance";
constexpr const char* kCellFrame = "06_itemlevel_00.png";
constexpr const char* kClaimFrame = "06_itemlevel_04.png";
constexpr const char* kCountdown = "attendance_countdown";
}  // namespace

PopupAttendance* PopupAttendance::create() { return eng::createWithInit<PopupAttendance>(); }

bool PopupAttendance::onInit() {
    setName("PopupAttendance");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setQuest_Tutorial_Value(kAttendanceQuest, 1);
    // Sent before the board is built. The answer is picked up later by update1(), once the changed
    // flag is set.
    C_SERVER_DATA_MANAGER::init()->onPostAttendanceRemainingTime(dm->getMainSceneLayer());
    const eng::Size win = winSize();
    m_pOuter = eng::Scale9Sprite::createWithSpriteFrameName("attendance_box_01.png");
    m_pOuter->setName("attendance_outer");
    m_pOuter->setContentSize(eng::Size(280, 210));
    m_pOuter->setPosition(eng::Vec2(win.width / 2, win.height / 2));
    addChild(m_pOuter, INT_MAX);
    m_pInner = eng::Scale9Sprite::createWithSpriteFrameName("attendance_box_02.png");
    m_pInner->setName("attendance_inner");
    m_pInner->setContentSize(eng::Size(250, 146));
    m_pInner->setPosition(eng::Vec2(win.width / 2, win.height / 2 + 4));
    addChild(m_pInner, INT_MAX);

    const eng::Size o = m_pOuter->getContentSize();
    addLabel(m_pOuter, text("TEXT_ATTENDANCE_TITLE"), 3, {o.width / 2, o.height - 15});
    addSprite(m_pOuter, "attendance_line.png", {o.width / 2, o.height - 24});
    m_pClose = addButton(m_pOuter, "12_map_exit.png", {o.width - 15, o.height - 15}, [this] { closeSelf(); });
    if (m_pClose) m_pClose->setName("close_button");

    eng::Label* desc = eng::Label::createWithTTF(text("TEXT_ATTENDANCE_DESC"), dm->getFontList(), dm->getFontSize()[1] + 1);
    desc->setScaleX(dm->getFontScaleX()[2]);
    // Anchored at its top left corner, so a longer text grows to the right and downwards from this
    // point.
    desc->setAnchorPoint({0, 1});
    desc->setVerticalAlignment(eng::TextVAlignment::TOP);
    desc->setLineSpacing(1);
    desc->setTextColor(eng::Color4B(200, 200, 200, 255));
    desc->enableOutline(eng::Color4B::BLACK, 1);
    desc->setPosition(o.width / 2 - 120, o.height / 2 - 72);
    m_pOuter->addChild(desc);

    // A full day in seconds (24 x 3600) stands in until the server's remaining time arrives.
    m_nCountdown = 86400;
    m_pTimer = addLabel(m_pOuter, "", 2, {o.width / 2 + 105, o.height / 2 - 75});
    m_pTimer->setName("attendance_timer");
    // Fills the label that was just created empty, so the timer shows a value before the first
    // tick a second later.
    showCountdown();
    // Needs m_pInner, whose size and node carry the grid.
    setAttendanceList();
    schedule([this](float dt) { update1(dt); }, kCountdown, 1.0f);
    dm->setPopupAnimation(static_cast<eng::Layer*>(this));
    return true;
}

// Array index i stands for day i + 1, and that day number is also the table row. Both counts are
// copied into members here, and m_nClaimed keeps this value through the later claim step.
void PopupAttendance::setAttendanceList() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_nAttended = dm->getAttendanceValue();
    m_nClaimed = dm->getAttendanceRewardValue();
    const eng::Size in = m_pInner->getContentSize();
    for (int i = 0; i < kDays; ++i) {
        const int r = i / 7, c = i % 7;
        // Seven columns and four rows, 34 apart and centred on the inner box: x runs from -102 to
        // +102 and y from +51 to -51. For i = 9, row 1 and column 2 give an offset of (-34, +17).
        eng::Sprite* cell = addSprite(m_pInner, kCellFrame, {in.width / 2 - 102 + 34.0f * c, in.height / 2 + 51 - 34.0f * r});
        cell->setName(eng::stringFormat("day_%02d", i + 1));
        cell->setTag(i + 1);
        cell->setScale(0.75f);
        const eng::Size cs = cell->getContentSize();
        const eng::Vec2 mid(cs.width / 2, cs.height / 2);
        m_icons[i] = addSprite(cell, dm->getXmlGameData(kTable, i + 1, 4), mid);
        if (m_icons[i]) m_icons[i]->setScale(0.8f);
        m_amounts[i] = addLabel(cell, eng::stringFormat("%d", dm->getXmlGameInt(kTable, i + 1, 3)), 2,
                                {cs.width / 2, cs.height / 2 - 14});
        m_dayLabels[i] = addLabel(cell, C_TEXT_FORMAT::format(text("TEXT_ATTENDANCE_37"), {i + 1}), 2,
                                  {cs.width / 2, cs.height / 2 + 14});
        m_checks[i] = addSprite(cell, "attendance_check.png", mid);
        m_checks[i]->setName(eng::stringFormat("day_%02d_check", i + 1));
        m_checks[i]->setScale(1.5f);
        // With 3 days claimed, indices 0 to 2 (days 1 to 3) are ticked.
        m_checks[i]->setVisible(i < m_nClaimed);
        m_cells[i] = cell;
    }
    // The claimed count doubles as the index of the oldest open day: 3 claimed and 5 attended
    // highlights index 3, which is day 4. Day 5 is left for another opening. The second test keeps
    // the index inside the array when all 28 are claimed.
    if (m_nClaimed < m_nAttended && m_nClaimed < kDays) {
        m_cells[m_nClaimed]->setSpriteFrame(kClaimFrame);
        runAction(eng::Sequence::create(eng::DelayTime::create(0.2f),
                                        eng::CallFunc::create([this] { setAttendanceRewardAni(); })));
    }
}

// Ticks the open day at once, without waiting for the server. The cell index comes from
// m_nClaimed, which is still the count from before this claim.
void PopupAttendance::setAttendanceRewardAni() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int k = m_nClaimed;
    if (k < 0 || k >= kDays) return;
    if (dm->getAttendanceRewardValue() <= kDays - 1) {
        // This has to come before setReward(), which reads the count back from the data manager to
        // find the day it asks for.
        dm->setAttendanceRewardValue(1);
        m_cells[k]->setSpriteFrame(kCellFrame);
        m_checks[k]->setVisible(true);
    }
    eng::Sprite* check = m_checks[k];
    const eng::Vec2 at = check->getPosition();
    check->setScale(1.75f);
    // The request is the first step of the sequence, so it does not wait for the half second of
    // animation. The move ends where the mark already stands, so the visible change is the fade
    // and the shrink from 1.75 to the grid's 1.5.
    check->runAction(eng::Sequence::create(
        eng::CallFunc::create([this] { setReward(); }),
        eng::Spawn::create(eng::FadeIn::create(0.5f), eng::EaseIn::create(eng::MoveTo::create(0.5f, at), 5),
                           eng::ScaleTo::create(0.5f, 1.5f))));
    CSingletonBase<C_SOUND_MGR>::getInstance()->playEffect("sounds/equipment.mp3");
    messageToast(dm->getMainSceneLayer(), text("TEXT_POP_PACKAGE_112"), 1.0f, 0.5f);
}

void PopupAttendance::setReward() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The day is used as a table row, so it is held between 1 and 28: a count of 0 reads row 1 and
    // a count above 28 reads row 28.
    const int day = std::clamp(dm->getAttendanceRewardValue(), 1, kDays);
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::init();
    client->onPostAttendanceReward(dm->getMainSceneLayer(), dm->getXmlGameInt(kTable, day, 6),
                                   dm->getXmlGameInt(kTable, day, 7));
    client->onPostAttendanceUpdate(this);
}

// Unlike setAttendanceRewardAni(), this neither ticks the mark nor touches the claimed count. It
// plays a burst on the cell and sends the request 0.1 s later.
void PopupAttendance::setSlotEffect() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    CSingletonBase<C_SOUND_MGR>::getInstance()->playEffect("sounds/equipment.mp3");
    // With all 28 days claimed the index would be 28, so it is held at the last cell, 27.
    const int k = std::clamp(m_nClaimed, 0, kDays - 1);
    // Battery saving drops only the burst; the sound and the request still follow.
    if (!dm->getIsBatterySaving()) {
        const eng::Size cs = m_cells[k]->getContentSize();
        levelUpBurst(m_cells[k], {cs.width / 2, cs.height / 2}, 0.15f, 2, 0.7f);
    }
    runAction(eng::Sequence::create(eng::DelayTime::create(0.1f), eng::CallFunc::create([this] { setReward(); })));
}

// Counts down locally and takes over the server's time whenever the flag reports a new one. A new
// value of 3600 is shown as 3599, because this tick's second is already taken off.
void PopupAttendance::update1(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getIsAttendanceRemainingTimeChanged()) {
        m_nCountdown = dm->getAttendanceRemainingTime() - 1;
        // Clearing the flag marks the value as used. Left set, each tick would load the same
        // number again and the display would stand still.
        dm->setIsAttendanceRemainingTimeChanged(false);
    } else {
        m_nCountdown -= 1;
    }
    // Past the day boundary it waits at zero for the next reply rather than counting below it.
    m_nCountdown = std::max(0, m_nCountdown);
    showCountdown();
}

void PopupAttendance::showCountdown() {
    if (m_pTimer) m_pTimer->setString(C_STATIC_CLASS::getInstance()->intToTimeFormat1(m_nCountdown));
}
