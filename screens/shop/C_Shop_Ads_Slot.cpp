/*
 * Runs a cell that alternates between a countdown and a watch button, with m_nRemaining deciding
 * which one shows. setSlot builds both and starts a one-second tick; updateTime counts down,
 * reveals the button at the end and stops itself. A touch goes to onWatch, which picks a way to
 * the reward and calls startWait to record the time, hide the button and start the tick again. The
 * wait is worked out from the stored watch time and the server's clock, so it carries on when the
 * cell is rebuilt.
 */
#include "screens/shop/C_Shop_Ads_Slot.h"

#include <algorithm>

#include "core/C_JSON_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "core/ClipboardHelper.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "platform/AdMob.h"
#include "platform/UnityAds.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"

namespace {
struct Offer {
    int kind, amount;
    const char* icon;
};
// The index is the offer number, and entry 0 stands in for numbers outside 1..7. Index and kind
// are not the same thing: offers 6 and 7 have kinds 11 and 12.
const Offer kOffers[] = {{0, 0, "09_shop_slot_01.png"},     {1, 500, "09_shop_gold_01.png"}, {2, 20, "09_shop_dia_01.png"},
                         {3, 20, "09_shop_energy_01.png"},  {4, 10, "upgrade_stone.png"},    {5, 5, "03_Lobby_mana_stone.png"},
                         {11, 1, "10_gacha_key_01.png"},    {12, 1, "10_gacha_key_02.png"}};
// Two hours in milliseconds.
constexpr int kRemindMs = 7200000;

void toast(const std::string& text) {
    // When no popup slot is handed out, the message is dropped without a trace.
    if (C_SimplePop_Slot* t = C_SIMPLEPOP_MGR::init()->createSlot())
        t->setSlot(C_DATA_MANAGER::init()->getMainSceneLayer(), "", text, 0, 1, 0, 0);
}
}  // namespace

C_Shop_Ads_Slot* C_Shop_Ads_Slot::create() { return eng::createWithInit<C_Shop_Ads_Slot>(); }

int C_Shop_Ads_Slot::remainingByRule() const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // With no server time to compare against, the whole wait is assumed, so the button can't
    // appear early.
    if (!dm->getIsServerConnect()) return m_nWait;
    // Watched at 1000 with a wait of 600: at server time 1250 this gives 350, and at 1700 the
    // result of -100 is raised to 0.
    return std::max(0, dm->getAdsTime(m_nSlotNum) + m_nWait - dm->getServerTime());
}

// A returned 0 means either that the wait is over or that the server is not connected.
// getRemaining tells them apart, as it holds the whole wait in the second case.
int C_Shop_Ads_Slot::setGetTime() {
    if (!C_DATA_MANAGER::init()->getIsServerConnect()) {
        m_nRemaining = m_nWait;
        return 0;
    }
    m_nRemaining = remainingByRule();
    return m_nRemaining;
}

void C_Shop_Ads_Slot::setSlot(int offer) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_nRemaining = 0;
    m_nSlotNum = offer;
    // Chosen once when the cell is built; a later change of game mode leaves this cell's wait as
    // it was.
    m_nWait = dm->getGameMode() == 1 ? 600 : 60;
    // Only the table lookup falls back to entry 0; m_nSlotNum keeps the number as passed and is
    // used for the stored watch time and the reward.
    const Offer& o = kOffers[offer >= 1 && offer <= 7 ? offer : 0];
    m_nKind = o.kind;
    m_nAmount = o.amount;

    makeRoot("09_shop_slot_01.png");
    const eng::Size s = rootSize();
    makeFramedIcon(o.icon, 0.9f);
    m_pTitleLabel = text(m_pRoot, tx(C_TEXT_FORMAT::format("TEXT_SHOP_ADS_%02d", {offer})), 2,
                         {s.width / 2, s.height / 2 + 34}, eng::Color4B::WHITE, false);
    m_pTitleLabel->setScaleX(dm->getFontScaleX()[2] - 0.1f);
    m_pDescLabel = text(m_pRoot, tx(C_TEXT_FORMAT::format("TEXT_SHOP_ADS_DESC_%02d", {offer})), 2,
                        {s.width / 2, s.height / 2 + 24}, {100, 255, 100, 255});
    m_pAmountLabel = text(m_pRoot, C_TEXT_FORMAT::format("+%d", {m_nAmount}), 2, {s.width / 2 - 1, s.height / 2 - 14});

    m_pWatchButton = C_Button::create("box_select_green_L.png", "", "", eng::ui::TextureResType::PLIST);
    if (m_pWatchButton) {
        m_pWatchButton->setTag(offer);
        m_pWatchButton->setName("shop_ad_watch");
        m_pWatchButton->setPosition(s.width / 2, 17);
        eng::Sprite* ad = eng::Sprite::createWithSpriteFrameName("ad.png");
        ad->setPosition(m_pWatchButton->getContentSize().width / 2, m_pWatchButton->getContentSize().height / 2);
        m_pWatchButton->addChild(ad);
        m_pWatchButton->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
            if (t == eng::ui::TouchEventType::ENDED) onWatch();
        });
        // Starts hidden even when no wait is left, because updateTime is the one place that
        // reveals it, on its first tick.
        m_pWatchButton->setVisible(false);
        m_pWatchButton->setTouchEnabled(false);
        m_pRoot->addChild(m_pWatchButton, 6);
    }
    // Needs m_nSlotNum and m_nWait, both set above.
    m_nRemaining = remainingByRule();
    m_pTimerLabel = text(m_pRoot, C_STATIC_CLASS::init()->intToTimeFormat(m_nRemaining), 2, {s.width / 2, 17});
    schedule(&C_Shop_Ads_Slot::updateTime, 1.0f);
}

void C_Shop_Ads_Slot::updateTime(float) {
    // Tested before the count goes down: with 1 left, this tick shows zero time and the next one
    // swaps the timer for the button.
    if (m_nRemaining < 1) {
        m_nRemaining = 0;
        if (m_pWatchButton) {
            m_pWatchButton->setVisible(true);
            m_pWatchButton->setTouchEnabled(true);
        }
        m_pTimerLabel->setString("");
        m_pTimerLabel->setVisible(false);
        // The tick ends here and runs again only when startWait schedules it.
        unschedule(&C_Shop_Ads_Slot::updateTime);
        return;
    }
    // While this flag is set, the count is taken afresh from the server's clock instead of from
    // the previous tick.
    if (C_DATA_MANAGER::init()->getIsBattle2()) m_nRemaining = remainingByRule();
    --m_nRemaining;
    m_pTimerLabel->setVisible(true);
    m_pTimerLabel->setString(C_STATIC_CLASS::init()->intToTimeFormat(m_nRemaining));
}

// Reached only from onWatch, which only the button's own listener calls, so the button is used
// without a null check.
void C_Shop_Ads_Slot::startWait() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    m_pWatchButton->setTouchEnabled(false);
    m_pWatchButton->setVisible(false);
    // Must come before remainingByRule, which reads this time back. In the other order the old,
    // expired wait would give 0 and the next tick would show the button again.
    dm->setAdsTime(m_nSlotNum, static_cast<unsigned>(dm->getServerTime()));
    m_nRemaining = remainingByRule();
    schedule(&C_Shop_Ads_Slot::updateTime, 1.0f);
    if (C_JSON_MGR::init()->getBoolForKey("push"))
        ClipboardHelper::setLocalPush(tx("TEXT_ALARM_AD_TITLE"), tx("TEXT_ALARM_AD_DESC"), kRemindMs);
    dm->setQuest_Daily_Value(19, 1);
}

void C_Shop_Ads_Slot::onWatch() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (!dm->getIsServerConnect()) {
        toast("Server connect error!");
        return;
    }
    // No video is involved here, so no ad listener will follow and the reward is granted directly.
    if (dm->getRemoveAds()) {
        startWait();
        dm->grantAdOffer(m_nSlotNum);
        return;
    }
    platform::AdMob& admob = platform::AdMob::instance();
    if (admob.isAvailable("rewarded")) {
        // Stored before the video opens, so the offer number is already in place when the ad
        // listener hands out the reward.
        dm->setAdmobRewardType(m_nSlotNum);
        admob.show("rewarded");
        startWait();
        return;
    }
    // Asks for a video for a later touch, while this touch goes on to try the second network.
    admob.cache("rewarded");
    platform::UnityAds& unity = platform::UnityAds::instance();
    if (unity.isReady("Rewarded_Android")) {
        dm->setAdmobRewardType(m_nSlotNum);
        unity.show("Rewarded_Android");
        startWait();
        return;
    }
    // Neither network had a video: no wait was started, so the button stays and can be touched
    // again at once.
    toast("AD Loading Error!");
}
