/*
 * Plays four table rows for the princess the data manager names as just freed. Taps on the skip
 * button go through the shared row stepping, and only the tap on the last row stores the rescue
 * and reveals the close button, so the talk cannot be closed by that button earlier.
 */
#include "screens/dialogue/PopupPrincessGet.h"

#include "engine/anim/SkeletonNode.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

PopupPrincessGet* PopupPrincessGet::create() { return eng::createWithInit<PopupPrincessGet>(); }

bool PopupPrincessGet::onInit() {
    setName("PopupPrincessGet");
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_strName.clear();
    const int n = dm->getPrincessGetNow();
    // Rows are numbered from 1, four to a princess: n = 0 gives rows 1 to 4, n = 21 gives rows 85
    // to 88 and result 2021. Any other n leaves the rows at 0 and the number at -1.
    if (n >= 0 && n < kPrincesses) {
        m_nPrincess = n;
        m_nFirstRow = m_nRow = 4 * n + 1;
        m_nLastRow = 4 * n + 4;
        m_nResult = 2000 + n;
    }
    const eng::Size w = winSize();
    Look look;
    look.upperAt = {w.width / 2, w.height / 2 - 140};
    look.closeAt = {270 - 20, -15};
    look.closeShown = false;
    look.princessAt = {w.width / 2 - 100, w.height / 2 - 330};
    look.lowerAt = {w.width / 2, w.height / 2 - 150};
    look.textX = -100;
    // The result must be set by now, since it becomes the close button's tag.
    buildLayout(look, m_nResult, nullptr);
    if (m_pCloseButton)
        m_pCloseButton->addTouchEventListener(
            [this](eng::Ref* s, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(s, t); });
    dressPrincess(kTable, m_nRow);
    // A negative x-scale mirrors the skeleton without changing its size.
    if (m_pPrincess)
        m_pPrincess->setScale(dm->getKingdomStageNum() == kMirroredStage ? -0.4f : 0.4f, 0.4f);
    m_writer.start("", kLetterInterval, kFirstLetterDelay);
    return true;
}

void PopupPrincessGet::viewAllText() {
    if (m_pPrincess && m_nRow > 0) m_pPrincess->setAttachment("tutorial", cell(kTable, m_nRow, 2));
    C_DIALOGUE_BOX::viewAllText();
}

void PopupPrincessGet::skip() {
    if (!advancePrincessRows(kTable)) return;
    viewAllText();
    if (m_pCloseButton) m_pCloseButton->setVisible(true);
    // With no valid princess the close button still appears, but nothing is stored.
    if (m_nPrincess < 0) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setIsPrincessGet(true, m_nPrincess);
    const eng::Size w = winSize();
    dm->setSimplePopup(this, eng::Vec2(w.width / 2, w.height / 2), 200, 40, text("TEXT_MAIN_114"), 2.0f, 8, 0);
}
