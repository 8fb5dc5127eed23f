#include "screens/mail/C_GIFT_ROW.h"

#include "screens/mail/C_MAIL_ROW.h"

void C_GIFT_ROW::buildRow(int index, const std::string& icon, float iconScale, const char* buttonFrame, float buttonDx,
                          std::function<void()> claim) {
    m_nIndex = index;
    const C_MAIL_ROW::Parts p = C_MAIL_ROW::build(
        this, {icon, iconScale, m_strTitle, m_strDesc, "TEXT_POP_POST_42", buttonFrame, buttonDx, "TEXT_POP_POST_7"},
        std::move(claim));
    m_pBg = p.background;
    m_pIcon = p.icon;
    m_pTitle = p.title;
    m_pText = p.text;
    m_pInfo = p.info;
    m_pButton = p.button;
    m_pCaption = p.caption;
}
