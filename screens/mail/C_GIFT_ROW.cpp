#include "screens/mail/C_GIFT_ROW.h"


void C_GIFT_ROW::buildRow(int index, const std::string& icon, float iconScale, const char* buttonFrame, float buttonDx,
                          std::function<void()> claim) {
    m_nIndex = index;
    m_row = C_MAIL_ROW::build(
        this, {icon, iconScale, m_strTitle, m_strDesc, "TEXT_POP_POST_42", buttonFrame, buttonDx, "TEXT_POP_POST_7"},
        std::move(claim));
}
