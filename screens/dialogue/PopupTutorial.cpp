/*
 * Runs one tutorial step as a guide's talk with a typed line, a speaker name and a pointer mark
 * placed from the "tutorial" table. The step picks a range of rows, and taps on the screen or the
 * arrow both go through advance, which completes a line, moves to the next row or finishes. The
 * back key is locked from opening until the box reports its result. The ending differs by source:
 * a screen tap reports at once, while the arrow only uncovers the close button, which then
 * reports.
 */
#include "screens/dialogue/PopupTutorial.h"

#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::init(); }
// Table cells are text; one that does not start with a number reads as 0.
int cellInt(int row, int col) { return std::atoi(store()->getXmlGameData("tutorial", row, col)); }
float cellReal(int row, int col) { return static_cast<float>(std::atof(store()->getXmlGameData("tutorial", row, col))); }
// A kind of box with no lines of its own still has the guide say something: a box the player must
// tap through empty reads as broken. The endless climb's two teaching runs name what their
// markers point at.
std::string lineOf(int row, int step) {
    // Row 3 gives the key "TEXT_LOBBY_TUTORIAL_3". Row 0 means that the step has no rows, and the
    // line is then chosen by the step.
    if (row > 0) return text(eng::stringFormat("TEXT_LOBBY_TUTORIAL_%d", row));
    switch (step) {
        case 6: return text("TEXT_LOBBY_TUTORIAL_ENDLESS_1");
        case 28: return text("TEXT_LOBBY_TUTORIAL_ENDLESS_2");
        default: return text("TEXT_LOBBY_TUTORIAL_HINT");
    }
}
}  // namespace

// First row, last row and the result reported to the opener. Step 2, for example, plays rows 8 to
// 12 and reports 1001.
PopupTutorial::Sequence PopupTutorial::sequenceOf(int step) {
    switch (step) {
        case 1: return {1, 7, 1000};
        case 2: return {8, 12, 1001};
        default: return {0, 0, 0};  // no sequence: the first tap finishes the box
    }
}

PopupTutorial* PopupTutorial::create() { return eng::createWithInit<PopupTutorial>(); }

bool PopupTutorial::onInit() {
    setName("PopupTutorial");
    C_DATA_MANAGER* dm = store();
    // Every ending that reports must release this lock: finishLastRow does so for a screen tap,
    // onBtnClickCallbackFnc for the close button.
    dm->setBackKeyLock(true);
    m_strName.clear();
    m_nStep = dm->getTutorialPopNow();
    const Sequence seq = sequenceOf(m_nStep);
    m_nRow = seq.firstRow;
    m_nLastRow = seq.lastRow;
    m_nResult = seq.result;

    const eng::Size win = winSize();
    const float mid = win.width / 2;
    m_pVeil = eng::Sprite::create("images/black-100x100.png");
    if (m_pVeil) {
        m_pVeil->setTextureRect(eng::Rect(0, 0, win.width, win.height));
        m_pVeil->setPosition(eng::Vec2(mid, win.height / 2));
        m_pVeil->setOpacity(100);
        addChild(m_pVeil);
    }
    m_strName = m_nRow > 0 ? speakerOf(m_nRow, true) : text("TEXT_NPC_METIS");
    m_pNameLabel = addLabel(this, m_strName, 4, {mid - 120, 95}, {255, 200, 100});
    m_pNameLabel->setName("name_label");
    m_pNameLabel->setAnchorPoint({0, 0.5f});
    if (eng::Sprite* box = addSprite(this, "linebox.png", {mid, 50})) box->setScale(2);
    addSprite(this, "npc_art.png", {mid - 180, 80});

    C_DATA_MANAGER* fonts = dm;
    m_pCloseButton = addButton(this, "blank1.png", {mid + 190, 95}, nullptr, m_nResult, 2);
    if (m_pCloseButton) {
        m_pCloseButton->setName("close_button");
        m_pCloseButton->addTouchEventListener(
            [this](eng::Ref* s, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(s, t); });
        m_pCloseButton->setTitleText(text("TEXT_MAIN_91"));
        m_pCloseButton->setTitleFontName(fonts->getFontList());
        m_pCloseButton->setTitleFontSize(fonts->getFontSize()[3]);
        m_pCloseButton->setScaleX(fonts->getFontScaleX()[3]);
        // Hidden until finishLastRow shows it, so the talk cannot be left by this button halfway.
        m_pCloseButton->setVisible(false);
    }
    m_pArrowButton = addButton(this, "text_box_arrow.png", {mid + 190, 45}, [this] { advance(true); }, kArrowTag, 2);
    if (m_pArrowButton) {
        m_pArrowButton->setName("arrow_button");
        // The resting place is read once and both moves aim at fixed points around it, so the
        // endless bounce does not drift.
        const eng::Vec2 at = m_pArrowButton->getPosition();
        m_pArrowButton->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveTo::create(0.2f, at + eng::Vec2(3, 0)), eng::MoveTo::create(0.5f, at))));
    }
    m_writer.setFullText(lineOf(m_nRow, m_nStep));
    m_pTextLabel = addLabel(this, "", 3, {mid - 120, 45});
    m_pTextLabel->setName("text_label");
    m_pTextLabel->setAnchorPoint({0, 0.5f});
    m_pTextLabel->setLineSpacing(2);
    m_pTextLabel->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    // The writer needs its owner before start, because the timer is scheduled on that node;
    // without one, start returns with no timer running.
    m_writer.attach(this, m_pTextLabel);
    m_writer.start(m_writer.getFullText(), 0.01f, 0.5f);

    m_pMark = eng::SkeletonNode::createWithFiles("ui/spine/mark/btn_mark.json", "ui/spine/mark/btn_mark.atlas");
    if (m_pMark) {
        m_pMark->setName("pointer_mark");
        m_pMark->setTimeScale(1);
        m_pMark->setScale(0.3f);
        m_pMark->setAnimation(0, "idle", true);
        addChild(m_pMark, 3);
        setEffectSkeleton(m_pMark);
        // Without a row there are no table cells to read, so the mark is not placed.
        if (m_nRow > 0) {
            m_bPointer = cellInt(m_nRow, 6) != 0;
            placeMark(m_nRow);
        }
        m_pMark->setVisible(m_bPointer);
    }
    return true;
}

std::string PopupTutorial::speakerOf(int row, bool firstRow) const {
    // The player speaks unnamed on the first row of a sequence, by nickname afterwards.
    if (cellInt(row, 4) == 4) return firstRow ? "" : store()->getUserName();
    return text("TEXT_NPC_METIS");
}

// Column 7 chooses the point that the offsets in columns 8 and 9 count from: centre, top middle,
// bottom middle, top left, bottom left or top right. In a 480 by 320 window, kind 1 with offsets
// 10 and -40 puts the mark at (250, 280).
void PopupTutorial::placeMark(int row) {
    if (!m_pMark) return;
    const eng::Size w = winSize();
    const float x = cellReal(row, 8), y = cellReal(row, 9);
    switch (cellInt(row, 7)) {
        case 0: m_pMark->setPosition(eng::Vec2(w.width / 2 + x, w.height / 2 + y)); break;
        case 1: m_pMark->setPosition(eng::Vec2(w.width / 2 + x, w.height + y)); break;
        case 2: m_pMark->setPosition(eng::Vec2(w.width / 2 + x, y)); break;
        case 3: m_pMark->setPosition(eng::Vec2(x, w.height + y)); break;
        case 4: m_pMark->setPosition(eng::Vec2(x, y)); break;
        case 5: m_pMark->setPosition(eng::Vec2(w.width + x, w.height + y)); break;
        default: break;  // the mark stays where it was
    }
}

void PopupTutorial::writeLetter(float) { m_writer.writeLetter(); }

void PopupTutorial::viewAllText() { m_writer.viewAllText(); }

void PopupTutorial::viewNextText() {
    // Stops at the last row, so a call too many repeats that row instead of reading past the
    // sequence.
    if (m_nRow < m_nLastRow) ++m_nRow;
    m_bPointer = cellInt(m_nRow, 6) != 0;
    // When the row has no pointer the mark is only hidden and keeps its old place.
    if (m_bPointer) placeMark(m_nRow);
    if (m_pMark) m_pMark->setVisible(m_bPointer);
    m_strName = speakerOf(m_nRow, false);
    if (m_pNameLabel) m_pNameLabel->setString(m_strName);
    m_writer.start(lineOf(m_nRow, m_nStep), 0.02f, 0.3f);
}

// On a row before the last, a tap during typing shows the whole line and marks it complete, and
// the next tap moves on. A line typed to its end is already complete, so one tap is enough. On the
// last row, or with no rows at all, the first tap finishes, even in the middle of typing.
void PopupTutorial::advance(bool fromArrow) {
    if (m_nRow < m_nLastRow) {
        if (m_writer.isComplete()) {
            // Cleared here because starting a line does not clear it; left set, a tap during the
            // next line's typing would jump over that line.
            m_writer.setComplete(false);
            viewNextText();
        } else {
            m_writer.setComplete(true);
            viewAllText();
        }
        return;
    }
    finishLastRow(!fromArrow);
}

void PopupTutorial::finishLastRow(bool report) {
    viewAllText();
    if (m_pCloseButton) m_pCloseButton->setVisible(true);
    if (m_pArrowButton) m_pArrowButton->setVisible(false);
    C_DATA_MANAGER* dm = store();
    // The step is stored as done in both endings, even when the close button has yet to be tapped.
    dm->setIsTutorialPop(true, m_nStep);
    // After the arrow the box stays open with the back key still locked; the close button releases
    // it.
    if (!report) return;
    dm->setBackKeyLock(false);
    // The tag carries the result, so it has to be set before the callback that reports it.
    setTagNum(m_nResult);
    onCallBackFunc();
}

void PopupTutorial::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    store()->setBackKeyLock(false);
    C_PLAIN_POP::onBtnClickCallbackFnc(sender, type);
}

void PopupTutorial::closeAsTapped() {
    // Reporting the tap can lead the opener to destroy this box, so the weak handle is taken first
    // and asked afterwards; the base method runs only if the box still exists.
    const eng::WeakHandle<Custom_Pop> self(this);
    setTagNum(m_nResult);
    onBtnClickCallbackFnc(m_pCloseButton, eng::ui::TouchEventType::ENDED);
    if (self.get()) Custom_Pop::closeAsTapped();
}

bool PopupTutorial::onTouchBegan(eng::Touch*, eng::Event*) {
    eng::log("touch");
    return true;
}

void PopupTutorial::onTouchEnded(eng::Touch*, eng::Event*) { advance(false); }
