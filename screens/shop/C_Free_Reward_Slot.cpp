/*
 * Runs a claim button that waits out an interval, pays a reward and starts waiting again. setSlot
 * builds the cell and starts a one-second tick; updateTime counts down, enables the button at zero
 * and stops itself; onClaim pays through the subclass, stores the time and restarts the tick. The
 * remaining time is worked out from the stored claim, so it carries over when the cell is built
 * anew.
 */
#include "screens/shop/C_Free_Reward_Slot.h"

#include <algorithm>

#include "core/C_JSON_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/ClipboardHelper.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/ShowCalls.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"

namespace {
constexpr int kRemindMs = 7200000;  // two hours
}

// With a last claim at 1000, an interval of 21600 and server time 5000, 17600 seconds remain; at
// 30000 the result would be negative and becomes 0. Without a server there is no clock to compare
// with, so the full interval is returned.
int C_Free_Reward_Slot::remainingByRule() const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!dm->getIsServerConnect()) return m_nInterval;
    return std::max(0, lastClaim() + m_nInterval - dm->getServerTime());
}

void C_Free_Reward_Slot::setGetTime() { m_nRemaining = remainingByRule(); }

void C_Free_Reward_Slot::setSlot(int n) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_nSlotNum = n;
    m_nRemaining = 0;
    const int mode = dm->getGameMode();
    // In seconds: six hours in mode 1, one second in mode 2 and no wait in other modes.
    m_nInterval = mode == 1 ? 21600 : mode == 2 ? 1 : 0;

    makeRoot("09_shop_slot_01.png");
    const eng::Size s = rootSize();
    makeFramedIcon(m_values.icon, 0.9f);

    if (eng::SkeletonNode* mark = C_POPUP_PARTS::aniIconMark("free", "basic_01", 0.2f)) {
        mark->setPosition(s.width / 2, s.height - 7);
        m_pRoot->addChild(mark, 100);
    }
    m_pTitleLabel = text(m_pRoot, tx(m_values.titleKey), 3, {s.width / 2, s.height / 2 + 34});
    m_pAmountLabel = text(m_pRoot, m_values.amountText, 2, {s.width / 2 - 1, s.height / 2 - 14});

    m_pClaimButton = C_Button::create("box_select_green_L.png", "", "", eng::ui::TextureResType::PLIST);
    if (m_pClaimButton) {
        m_pClaimButton->setTag(n);
        m_pClaimButton->setName("shop_free_claim");
        m_pClaimButton->setPosition(s.width / 2, 17);
        // Starts disabled even when the reward is due; the first tick of updateTime enables it.
        m_pClaimButton->setGray(true);
        m_pRoot->addChild(m_pClaimButton, 6);
        const eng::Size b = m_pClaimButton->getContentSize();
        m_pTimeLabel = text(m_pClaimButton, C_STATIC_CLASS::init()->intToTimeFormat1(0), 2, {b.width / 2, b.height / 2});
        m_pClaimButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) onClaim();
        });
        m_pClaimButton->setTouchEnabled(false);
    }
    setGetTime();
    startTick();
}

void C_Free_Reward_Slot::startTick() { schedule(&C_Free_Reward_Slot::updateTime, 1.0f); }

void C_Free_Reward_Slot::updateTime(float) {
    if (m_nRemaining < 1) {
        m_nRemaining = 0;
        if (m_pClaimButton) {
            m_pClaimButton->setTouchEnabled(true);
            m_pClaimButton->setGray(false);
        }
        if (m_pTimeLabel) m_pTimeLabel->setString(tx("TEXT_SLOT_GET"));
        // The tick has no more to do once the button is ready; onClaim starts it again.
        unschedule(&C_Free_Reward_Slot::updateTime);
        return;
    }
    // After a battle the clock may have run on while the countdown did not.
    if (C_DATA_MANAGER::init()->getIsBattle2()) setGetTime();
    --m_nRemaining;
    if (m_pTimeLabel) m_pTimeLabel->setString(C_STATIC_CLASS::init()->intToTimeFormat1(m_nRemaining));
}

void C_Free_Reward_Slot::onClaim() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Checked before grant, because the claim has to be stamped with the server's time.
    if (!dm->getIsServerConnect()) {
        if (C_SimplePop_Slot* t = C_SIMPLEPOP_MGR::init()->createSlot())
            t->setSlot(dm->getMainSceneLayer(), "", "Server connect error!", 0, 1, 0, 0);
        return;
    }
    grant();
    show::rewardCell(m_values.kind, m_values.amount);
    show::rewardPopup(dm->getMainSceneLayer());
    dm->setQuest_Tutorial_Value(m_values.tutorialQuest, 1);
    // Blocks a second claim until the countdown has run out again.
    m_pClaimButton->setTouchEnabled(false);
    m_pClaimButton->setGray(true);
    // Must come before setGetTime, which reads the claim time back through lastClaim. With the old
    // time the remaining seconds would still be 0 and the button would turn ready at the next
    // tick.
    storeClaim(static_cast<unsigned>(dm->getServerTime()));
    setGetTime();
    startTick();
    if (C_JSON_MGR::init()->getBoolForKey("push"))
        ClipboardHelper::setLocalPush(tx(m_values.alarmTitleKey), tx(m_values.alarmTextKey), kRemindMs);
}
