/*
 * Makes the runes first and then plays the result as a chain of delayed callbacks on the popup
 * itself. setGacha fills m_cells with hidden slots and m_nCount with their number; setGachaIntro
 * then starts the chain that runs through setGachaAni and setGachaInventory to setSlotEffect and
 * setDescriptionPop. The later steps draw nothing new, they only read those two members, so the
 * draw has to be complete before the intro starts. The show is timed by the constants below rather
 * than by animation events, so a change to one delay can shift its step against the others.
 */
#include "screens/runes/PopupStoneGachaAni.h"

#include <climits>

#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_STONE_MGR.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER_SERVER_LINK.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
C_STONE_MGR* sm() { return C_STONE_MGR::init(); }

constexpr int kRuneDrawEvent = 3;
constexpr int kFrames = 5;
constexpr int kTestDraws = 5000;

// The steps' delays on the popup, from the moment it is shown.
constexpr float kBoxAt = 1.4f;
// Counted from the start of setGachaAni. With kBoxAt added, the flash, the cells and the idle loop
// fall 3.1, 3.2 and 3.4 seconds after the intro starts.
constexpr float kFlashAfterBox = 1.7f, kCellsAfterBox = 1.8f, kIdleAfterBox = 2.0f;
constexpr float kCellStep = 0.3f, kLastCellExtra = 0.5f, kCloseAfterCells = 0.5f, kDetailAfterLast = 0.2f;

// Each call starts its own sequence, so several calls in a row run side by side and every delay
// counts from the moment of its call, not from the end of the one before.
void after(eng::Node* node, float seconds, std::function<void()> fn) {
    node->runAction(eng::Sequence::create(eng::DelayTime::create(seconds), eng::CallFunc::create(std::move(fn))));
}

// Grade thresholds from the top: {grade 0 from, grade 1 from, grade 2 from}, else grade 3.
int gradeBy(int c, const int (&from)[3]) {
    // The first match wins, so the thresholds must be in descending order.
    if (c >= from[0]) return 0;
    if (c >= from[1]) return 1;
    if (c >= from[2]) return 2;
    return 3;
}
}  // namespace

PopupStoneGachaAni* PopupStoneGachaAni::create() { return eng::createWithInit<PopupStoneGachaAni>(); }

int PopupStoneGachaAni::countOf(int type) {
    switch (type) {
        case 1: case 3: case 5: case 7: case 10: case 20: return 1;
        case 2: case 4: case 6: case 8: case 11: case 21: return 5;
        // Zero also keeps the box shut, since opensBox and idlesBox both ask this function.
        default: return 0;
    }
}

int PopupStoneGachaAni::gradeOf(int type) {
    // Integer division pairs the types: 5 and 6 give 4 / 2 and 5 / 2, both grade 2.
    if (type >= 1 && type <= 8) return (type - 1) / 2;
    if (type == 10 || type == 11) return -1;
    if (type == 20 || type == 21) return 4;
    // setGacha would take any negative grade as rolled, but the types that end here are the ones
    // countOf answers with 0, so its loop never runs for them.
    return -2;
}

// Out of the 1000 values of c, the plain table gives 840 to grade 0, 100 to grade 1, 40 to grade 2
// and 20 to grade 3. The event table gives 760, 150, 60 and 30. For example, c = 200 is grade 0 on
// a plain day and grade 1 during the event.
int PopupStoneGachaAni::rolledGrade(int c, bool event) {
    static const int kPlain[3] = {161, 61, 21}, kEvent[3] = {241, 91, 31};
    return gradeBy(c, event ? kEvent : kPlain);
}

// A table of its own, used by the bulk draw alone: 900, 60, 30 and 10 values for grades 0 to 3, or
// 850, 90, 45 and 15 during the event.
int PopupStoneGachaAni::testRolledGrade(int c, bool event) {
    static const int kPlain[3] = {101, 41, 11}, kEvent[3] = {151, 61, 16};
    return gradeBy(c, event ? kEvent : kPlain);
}

// The array holds weak handles, so callers check for null even when the index is below m_nCount.
C_Inventory_Slot* PopupStoneGachaAni::getCell(int index) const {
    return (index >= 0 && index < kFrames) ? m_cells[index].get() : nullptr;
}

// Shared by the frames and by the cells' flight, so a cell lands exactly on its frame. The x
// offsets from the centre are -90, -44, 2, 48 and 94.
eng::Vec2 PopupStoneGachaAni::framePosition(int index) const {
    return eng::Vec2(m_win.width / 2 - 90 + 46.0f * index, m_win.height / 2 - 70);
}

bool PopupStoneGachaAni::onInit() {
    sdm()->setBackKeyLock(true);
    m_win = eng::Director::getInstance()->getWinSize();
    // The lowest z order but one keeps this dimming layer behind everything added later.
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 50), m_win.width, m_win.height), INT_MIN + 1);
    setGacha();
    setGachaIntro();
    return true;
}

void PopupStoneGachaAni::setGacha() {
    C_DATA_MANAGER* dm = sdm();
    m_nType = dm->getGachaType();
    const int wanted = countOf(m_nType);
    const int fixedGrade = gradeOf(m_nType);
    // Read once before the loop, so all runes of one draw are rolled on the same table.
    const bool event = dm->getEventInfo(kRuneDrawEvent);
    m_nCount = 0;
    for (int i = 0; i < wanted; ++i) {
        // The remainder plus 1 gives 1 to 1000, the range the thresholds are written for. Nothing
        // is rolled when the type fixes the grade.
        const int grade = fixedGrade >= 0 ? fixedGrade : rolledGrade(eng::crand() % 1000 + 1, event);
        const int colour = eng::crand() % 5 + 1;
        C_STONE* rune = sm()->createGachaStone(colour, grade);
        // A full rune inventory refuses the rest: only the runes made get a cell.
        if (!rune) break;
        C_Inventory_Slot* cell = C_INVENTORY_MGR::init()->createStoneGachaSlot(rune, this);
        cell->setVisible(false);
        cell->setName(eng::stringFormat("rune_draw_%d", m_nCount));
        addChild(cell, INT_MAX);
        // m_nCount is both the next free index and the number of cells so far. countOf never
        // exceeds 5, the size of the array.
        m_cells[m_nCount++] = cell;
    }
    if (C_JSON_MGR* j = C_JSON_MGR::getInstance()) {
        // The save and the upload run even when no rune was made.
        j->saveAndKeep();
    }
    dm->getServerLink()->onHttpPostUserDataAutoSave();
}

void PopupStoneGachaAni::setGachaIntro() {
    eng::Sprite* flash = eng::Sprite::createWithSpriteFrameName("purchase_gacha.png");
    flash->setPosition(m_win.width / 2, m_win.height / 2);
    flash->setScale(3);
    flash->setOpacity(0);
    addChild(flash, INT_MAX);
    // The flash takes 0.3 + 0.5 + 0.5 = 1.3 seconds, which ends it just before the box appears at
    // kBoxAt.
    flash->runAction(eng::Sequence::create(
        eng::FadeIn::create(0.3f), eng::DelayTime::create(0.5f),
        eng::Spawn::create(eng::EaseIn::create(eng::ScaleTo::create(0.5f, 3.5f), 3.0f), eng::FadeOut::create(0.3f))));
    m_pIntro = eng::SkeletonNode::createWithFiles("ui/spine/gacha_effect/effect_01.json",
                                                  "ui/spine/gacha_effect/effect_01.atlas", 1.0f);
    m_pIntro->setTimeScale(1);
    m_pIntro->setScale(0.3f);
    m_pIntro->setPosition(m_win.width / 2, m_win.height / 2);
    addChild(m_pIntro, INT_MAX);
    m_pIntro->setAnimation(1, "idle", false);
    setGachaEffect();
    setGachaEffect1();
    const int type = m_nType;
    after(this, kBoxAt, [this, type] { setGachaAni(type); });
}

void PopupStoneGachaAni::setGachaAni(int type) {
    C_SOUND_MGR::getInstance()->playEffect("sounds/gacha.mp3", false, 1.0f, nullptr);
    m_pBox = eng::SkeletonNode::createWithFiles("ui/spine/gacha/box.json", "ui/spine/gacha/box.atlas", 1.0f);
    m_pBox->setTimeScale(1);
    m_pBox->setScale(0.3f);
    m_pBox->setPosition(m_win.width / 2, m_win.height / 2);
    m_pBox->setName("rune_draw_box");
    addChild(m_pBox);
    if (opensBox(type)) m_pBox->setAnimation(1, "open_stone", false);
    // All three delays start together here. The idle loop replaces the opening animation on the
    // same track, so kIdleAfterBox has to leave the opening time to play.
    after(this, kFlashAfterBox, [this] { setBgEffect(); });
    after(this, kCellsAfterBox, [this] { setGachaInventory(); });
    after(this, kIdleAfterBox, [this, type] { setGachaAni_Idle(type); });
}

void PopupStoneGachaAni::setGachaAni_Idle(int type) {
    if (m_pBox && idlesBox(type)) m_pBox->setAnimation(1, "idle_stone", true);
}

void PopupStoneGachaAni::setBgEffect() {
    eng::LayerColor* white = eng::LayerColor::create(eng::Color4B(255, 255, 255, 255), m_win.width, m_win.height);
    addChild(white, INT_MAX);
    white->runAction(eng::Sequence::create(eng::EaseOut::create(eng::FadeIn::create(0.1f), 5.0f),
                                           eng::FadeOut::create(0.1f), eng::RemoveSelf::create(true)));
}

void PopupStoneGachaAni::setGachaInventory() {
    // All five frames are drawn even for a single rune; the empty ones stay as background.
    for (int j = 0; j < kFrames; ++j) {
        eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("item_bg.png");
        eng::Sprite* line = eng::Sprite::createWithSpriteFrameName("item_line_ee.png");
        line->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
        frame->addChild(line);
        frame->setPosition(framePosition(j));
        frame->setScale(1.1f);
        addChild(frame);
    }
    for (int i = 0; i < m_nCount; ++i) {
        C_Inventory_Slot* cell = getCell(i);
        if (!cell) continue;
        cell->setPopupType(11);
        cell->setPosition(m_win.width / 2, m_win.height / 2 + 75);
        cell->setScale(0);
        // Without the cascade, the fade would touch the cell itself but not its children.
        cell->setCascadeOpacityEnabled(true);
        cell->setOpacity(0);
        // The last cell waits half a second longer. With five runes the delays are 0, 0.3, 0.6,
        // 0.9 and 1.7 seconds; a single rune is also the last one and waits 0.5.
        const float delay = kCellStep * i + (i == m_nCount - 1 ? kLastCellExtra : 0);
        cell->runAction(eng::Sequence::create(
            eng::DelayTime::create(delay), eng::CallFunc::create([this, i] { setSlotVisible(i); }),
            eng::Spawn::create(eng::EaseIn::create(eng::MoveTo::create(0.3f, framePosition(i)), 5.0f),
                               eng::ScaleTo::create(0.3f, 1.0f), eng::FadeIn::create(0.3f)),
            eng::CallFunc::create([this, i] { setSlotEffect(i); })));
    }
    // This matches the landing of the last cell: for five runes 0.5 + 1.5 = 2.0 seconds, the same
    // as its delay of 1.7 plus 0.3 of flight. With no runes the button still comes, after 0.5
    // seconds.
    after(this, kCloseAfterCells + kCellStep * m_nCount, [this] { setCloseBtn(); });
}

void PopupStoneGachaAni::setSlotVisible(int index) {
    if (C_Inventory_Slot* cell = getCell(index)) cell->setVisible(true);
}

void PopupStoneGachaAni::setSlotEffect(int index) {
    C_Inventory_Slot* cell = getCell(index);
    if (!cell) return;
    cell->setEquipEffect(0);
    // Only the last cell leads on to the detail, so it opens once per draw, after the other cells
    // have started their effects.
    if (index == m_nCount - 1) after(this, kDetailAfterLast, [this, index] { setDescriptionPop(index); });
}

void PopupStoneGachaAni::setDescriptionPop(int index) {
    if (C_Inventory_Slot* cell = getCell(index)) {
        sm()->setSelectStoneNum(cell->getItemUniqueNum());
        cell->setDescriptionPopup();
    }
    // Outside the check on purpose of the lock: the back key is freed even if the cell no longer
    // exists.
    sdm()->setBackKeyLock(false);
}

void PopupStoneGachaAni::setCloseBtn() {
    m_pClose = C_ITEM_PANEL::captioned("06_inventory_popup_square_01.png", "TEXT_POP_GACHA_ANI_2");
    m_pClose->setPosition(m_win.width / 2, m_win.height / 2 - 150);
    m_pClose->setName("rune_draw_close");
    C_POPUP_PARTS::onRelease(m_pClose, [this] {
        C_INVENTORY_MGR::init()->removeStoneGachaAll();
        // Needed here as well, because the button appears about 0.2 seconds before the detail
        // opens, and in a draw without runes no detail opens at all.
        sdm()->setBackKeyLock(false);
        if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
    });
    addChild(m_pClose, INT_MAX);
}

void PopupStoneGachaAni::setGacha_test() {
    C_DATA_MANAGER* dm = sdm();
    if (dm->getGachaType() == 11) {
        m_nCount = kTestDraws;
        const bool event = dm->getEventInfo(kRuneDrawEvent);
        for (int i = 0; i < kTestDraws; ++i) {
            const int grade = testRolledGrade(eng::crand() % 1000 + 1, event);
            if (!sm()->createGachaStone(eng::crand() % 5 + 1, grade)) break;
        }
        sm()->saveGachaTestData();
    }
    dm->setBackKeyLock(false);
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}

void PopupStoneGachaAni::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
