/*
 * Builds one tier cell and keeps three results in members: threshold, percent and reached flag.
 * updateData() computes them from the "thanks_point" table and the purchase points, and
 * setBarPercent() and updateBtn() then copy them to the gauge and the button. A refresh therefore
 * has to call updateData() first. The points text is the exception, as it is written only while
 * the cell is built.
 */
#include "screens/rewards/C_ThanksPoint_Slot.h"

#include <algorithm>

#include "core/C_XML_MGR.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

C_ThanksPoint_Slot* C_ThanksPoint_Slot::create() { return eng::createWithInit<C_ThanksPoint_Slot>(); }

// Call it once per cell, because each call adds a new background with its children and removes
// nothing. Index 0 becomes "thanks_tier_01" and shows tier number 1.
void C_ThanksPoint_Slot::setSlot(int n) {
    m_nIndex = n;
    setName(eng::stringFormat("thanks_tier_%02d", n + 1));
    m_pBg = eng::ui::ImageView::create("popup_back_a.png", eng::ui::TextureResType::PLIST);
    addChild(m_pBg);
    // Runs before the widgets are made, since the points text below prints m_nThreshold.
    updateData();
    const eng::Size s = m_pBg->getContentSize();
    m_pButton = addButton(m_pBg, "popup_btn_basic.png", {s.width / 2 + 81, s.height / 2}, [this] { claim(); });
    if (m_pButton) {
        m_pButton->setName("claim_button");
        m_pButtonLabel = addCaption(m_pButton, text("TEXT_POP_THANKS_3"), 3);
        m_pButtonLabel->setName("claim_caption");
    }

    m_pTierIcon = addSprite(m_pBg, "tpoint_icon.png", {24, s.height / 2});
    if (m_pTierIcon) {
        const eng::Size i = m_pTierIcon->getContentSize();
        m_pTierNumber = addLabel(m_pTierIcon, eng::stringFormat("%d", n + 1), 3, {i.width / 2, i.height / 2});
    }
    // The gift texts start at key 11, so index 0 reads TEXT_POP_THANKS_11 and index 12 reads
    // TEXT_POP_THANKS_23.
    m_pGiftText = addLabel(m_pBg, text(eng::stringFormat("TEXT_POP_THANKS_%d", n + 11)), 1,
                           {s.width / 2 - 58, s.height / 2 + 6}, {255, 156, 0}, false);
    m_pGiftText->setAnchorPoint({0, 0.5f});
    m_pNameBar = addSprite(m_pBg, "popup_name_bar.png", {24, s.height / 2 - 18});
    if (m_pNameBar) {
        const eng::Size b = m_pNameBar->getContentSize();
        m_pTierName = addLabel(m_pNameBar, eng::stringFormat("%d 단계", n + 1), 2, {b.width / 2, b.height / 2});
    }

    m_pGauge = addBar(m_pBg, "popup_back_bg.png", "popup_back_gage.png", {s.width / 2 - 5, 8});
    m_pGauge->setName("gauge");
    m_pPointsText = addLabel(m_pBg,
                             eng::stringFormat("%dp / %dp", C_DATA_MANAGER::init()->getPurchasePoint(), m_nThreshold),
                             2, {s.width / 2, 8});
    m_pPointsText->setName("points_text");
    setBarPercent();
    updateBtn();
}

void C_ThanksPoint_Slot::updateData() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // A tier past the table's rows has no threshold (a read past the end would give the last row's).
    C_XML_MGR* x = C_XML_MGR::getInstance();
    // The threshold is in column 2, so the row needs at least three cells.
    const bool listed = x && x->cellCount(x->getXmlGameDataFileName("thanks_point"), m_nIndex + 1) > 2;
    m_nThreshold = listed ? dm->getXmlGameInt("thanks_point", m_nIndex + 1, 2) : 0;
    // Worked out in 64 bits: points x 100 passes 32 bits above 21,474,836 points.
    const long long points = dm->getPurchasePoint();
    // The division is done in whole numbers and drops the remainder: 199 of 200 points gives 19900
    // / 200 = 99, which is not above 99, while 200 points gives 100 and counts as reached.
    m_fPercent = m_nThreshold > 0 ? static_cast<float>(points * 100 / m_nThreshold) : 0.0f;
    m_bReached = m_fPercent > 99;
}

void C_ThanksPoint_Slot::setBarPercent() {
    // The stored percent may exceed 100 (300 of 200 points gives 150), so only the value given to
    // the bar is limited.
    if (m_pGauge) m_pGauge->setPercentage(std::clamp(m_fPercent, 0.0f, 100.0f));
}

void C_ThanksPoint_Slot::updateBtn() {
    if (!m_pButton) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const char* frame = "popup_btn_off.png";
    const char* key = "TEXT_POP_THANKS_4";
    bool touch = false;
    // The taken check comes first, because a taken tier is normally still reached and would
    // otherwise offer its button again.
    if (dm->getIsGetThanksPointGift(m_nIndex + 1)) {
        key = "TEXT_POP_THANKS_5";
    } else if (m_bReached) {
        frame = "popup_btn_on.png";
        key = "TEXT_POP_THANKS_3";
        touch = true;
    }
    m_pButton->loadTextureNormal(frame, eng::ui::TextureResType::PLIST);
    m_pButton->setTouchEnabled(touch);
    if (m_pButtonLabel) m_pButtonLabel->setString(text(key));
}

// The redraw does not wait for a reply. It shows the taken flag as it stands when the request call
// returns, together with the m_bReached of the last updateData().
void C_ThanksPoint_Slot::claim() {
    C_SERVER_DATA_MANAGER::init()->onPostThanksPointReward(C_DATA_MANAGER::init()->getMainSceneLayer(), m_nIndex);
    updateBtn();
}
