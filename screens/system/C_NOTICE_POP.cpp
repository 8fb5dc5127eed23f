/*
 * Builds a notice from its texts and look, and keeps the pieces in fields so that a subclass can
 * rewrite them afterwards.
 */
#include "screens/system/C_NOTICE_POP.h"

#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

void C_NOTICE_POP::buildNotice(const Texts& t, std::function<void()> pressed, const Look& look) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setBackKeyLock(true);
    const eng::Size win = winSize();
    m_pBox = addSprite(this, look.box, {win.width / 2, win.height / 2});
    m_pBox->setName("notice_box");
    const eng::Size b = m_pBox->getContentSize();
    m_pTitle = addLabel(m_pBox, text(t.title), look.titleSlot, {b.width / 2, b.height - look.titleFromTop}, look.titleColour);
    m_pButton = addButton(m_pBox, look.button, {b.width / 2, look.buttonY}, std::move(pressed), 200);
    if (m_pButton) {
        m_pButton->setName("notice_button");
        addCaption(m_pButton, text(t.caption), 2);
    }
    // The label is made even without a message, so a subclass can set its text later.
    m_pMessage = addLabel(m_pBox, t.message ? text(t.message) : "", 3, {b.width / 2, b.height / 2 + 4}, {230, 230, 230});
    m_pMessage->setName("notice_message");
    m_pMessage->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    if (t.second) {
        // With the default look and a box 200 high this is 200 / 2 - 32 = 68.
        m_fSecondY = b.height / 2 - look.secondBelowMiddle;
        m_pSecond = addLabel(m_pBox, text(t.second), 2, {b.width / 2, m_fSecondY}, {0, 168, 255});
        placeSecondLine();
    }
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pBox));
}

void C_NOTICE_POP::placeSecondLine() {
    if (!m_pSecond) return;
    // Back to the look's height first: the line may have been moved by an earlier call, and the
    // new shift has to start from the same place.
    m_pSecond->setPositionY(m_fSecondY);
    keepAboveButtons(m_pSecond, m_pMessage, {m_pButton});
}

