/*
 * Runs a princess's four rows as an endless talk on the shared dialogue layout. Each skip tap goes
 * to the shared row stepping; when that reports the last row, this box shows the line whole and
 * rewinds the row instead of ending.
 */
#include "screens/dialogue/PopupPrincessText.h"

#include "engine/anim/SkeletonNode.h"
#include "screens/dialogue/PopupPrincessGet.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

PopupPrincessText* PopupPrincessText::create() { return eng::createWithInit<PopupPrincessText>(); }

bool PopupPrincessText::onInit() {
    setName("PopupPrincessText");
    m_strName.clear();
    const int t = C_DATA_MANAGER::init()->getPrincessType();
    if (t >= 0 && t < PopupPrincessGet::kPrincesses) {
        m_nResult = 2000 + t;
        // For t = 2 the rows are 9 to 12 and the result is 2002; the loop row is the first row, 9.
        m_nFirstRow = m_nLoopRow = m_nRow = 4 * t + 1;
        m_nLastRow = 4 * t + 4;
    }
    const eng::Size w = winSize();
    Look look;
    look.upperAt = {w.width / 2, w.height / 2};
    look.closeAt = {270 - 20, -14};
    look.princessAt = {w.width / 2, w.height / 2 - 190};
    look.lowerAt = {w.width / 2, w.height / 2 - 10};
    look.centredText = true;
    look.nameSlot = 3;
    look.nameByLowerBox = true;
    buildLayout(look, m_nResult, [this] { closeSelf(); });
    dressPrincess(kTable, m_nRow);
    m_writer.start("", kLetterInterval, kFirstLetterDelay);
    return true;
}

void PopupPrincessText::viewAllText() {
    if (m_pPrincess && m_nRow > 0) m_pPrincess->setAttachment("tutorial", cell(kTable, m_nRow, 2));
    C_DIALOGUE_BOX::viewAllText();
}

void PopupPrincessText::skip() {
    if (!advancePrincessRows(kTable)) return;
    // Must come before the rewind below, because it picks the princess's look from the current
    // row.
    viewAllText();
    // The talk starts over; the first row is the greeting, so it goes on from the second.
    m_writer.setComplete(true);
    // With rows 9 to 12, the tap on 12 sets the row back to 9 with the line marked complete, so
    // the next tap moves straight on to 10.
    m_nRow = m_nLoopRow;
}
