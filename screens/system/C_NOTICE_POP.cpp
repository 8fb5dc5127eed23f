#include "screens/system/C_NOTICE_POP.h"

#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

void C_NOTICE_POP::buildNotice(const Texts& t, void (*pressed)(C_NOTICE_POP*)) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setBackKeyLock(true);
    const eng::Size win = winSize();
    m_pBox = addSprite(this, "00_box_L.png", {win.width / 2, win.height / 2});
    m_pBox->setName("notice_box");
    const eng::Size b = m_pBox->getContentSize();
    m_pTitle = addLabel(m_pBox, text(t.title), 3, {b.width / 2, b.height - 35}, {166, 161, 139});
    m_pButton = addButton(m_pBox, "00_box01.png", {b.width / 2, 35}, [this, pressed] { pressed(this); }, 200);
    if (m_pButton) {
        m_pButton->setName("notice_button");
        addCaption(m_pButton, text(t.caption), 2);
    }
    m_pMessage = addLabel(m_pBox, text(t.message), 3, {b.width / 2, b.height / 2 + 4}, {230, 230, 230});
    m_pMessage->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    if (t.second) m_pSecond = addLabel(m_pBox, text(t.second), 2, {b.width / 2, b.height / 2 - 32}, {0, 168, 255});
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pBox));
}
