/*
 * Runs a free draw row in a cycle: a countdown keeps the button off, the button starts the draw,
 * and the draw restarts the countdown. setSlot stores the intervals, works out the time left and
 * schedules updateTime once a second; at zero updateTime enables the button and stops its own
 * timer. onAction draws directly, or through a rewarded ad for slots 0 and 1 when the gold ticket
 * has no days left, and restart then stamps the server time and schedules the timer again. These
 * steps share m_nRemaining.
 */
#include "screens/craft/C_Free_Gacha_Slot.h"

#include "core/C_JSON_MGR.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_FORMAT.h"
#include "core/ClipboardHelper.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "platform/AdMob.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
constexpr const char* kTick = "free_gacha_tick";
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
std::string clock(int secs) { return C_STATIC_CLASS::init()->intToTimeFormat1(secs); }
}  // namespace

C_Free_Gacha_Slot* C_Free_Gacha_Slot::create() { return eng::createWithInit<C_Free_Gacha_Slot>(); }

// Gives the seconds slot n waits. Mode 2 waits 1 second and mode 3 a sixtieth of the live time, so
// slot 1 waits 360 instead of 21600. Slots 6 and 7 have a wait only in modes 2 and 3.
int C_Free_Gacha_Slot::intervalOf(int mode, int n) {
    static const int kLive[6] = {3600, 21600, 43200, 86400, 172800, 259200};
    static const int kTest[8] = {60, 360, 720, 1440, 2880, 4320, 1, 1};
    if (n < 0 || n > 7) return 0;
    if (mode == 2) return 1;
    if (mode == 3) return kTest[n];
    return n < 6 ? kLive[n] : 0;
}

int C_Free_Gacha_Slot::itemsOf(int n) {
    static const int kItems[6] = {1, 3, 5, 10, 15, 20};
    return n >= 0 && n < 6 ? kItems[n] : 0;
}

// Slots 6 and 7 are not in the item table, so their room is given here; the other slots need one
// place for each item.
int C_Free_Gacha_Slot::roomOf(int n) { return n == 6 ? 1 : n == 7 ? 10 : itemsOf(n); }

void C_Free_Gacha_Slot::setSlot(int n) {
    C_DATA_MANAGER* dm = sdm();
    m_nSlotNum = n;
    m_nRemaining = 0;
    for (int i = 0; i < 8; ++i) m_intervals[static_cast<size_t>(i)] = intervalOf(dm->getGameMode(), i);
    buildOffer(n, offerLook("betting_free.png", n + 56, n + 64, n + 48, key(n + 72), "popup_btn_off.png"));
    if (m_pIcon) {
        const eng::Size i = m_pIcon->getContentSize();
        if (n <= 1)
            if (eng::SkeletonNode* hot = C_POPUP_PARTS::aniIconMark("hot", "basic_01", 0.2f)) {
                hot->setPosition(i.width / 2, i.height / 2 + 16);
                m_pIcon->addChild(hot, 100);
            }
        eng::Label* count = text(m_pIcon, C_TEXT_FORMAT::format("x %d", {itemsOf(n)}), 2, {i.width - 11, i.height / 2 - 8});
        count->setTTFFont(count->getFontName(), static_cast<float>(dm->getFontSize()[2]) + 0.3f * static_cast<float>(n));
    }
    if (m_pActionButton) {
        const eng::Size b = m_pActionButton->getContentSize();
        m_pUpperLabel = text(m_pActionButton, "", 2, {b.width / 2, b.height / 2 + 9});
        m_pTimeLabel = text(m_pActionButton, "", 2, {b.width / 2, b.height / 2});
        m_pActionButton->setTouchEnabled(false);
    }
    // This needs the intervals filled above. Even when the result is 0 the button stays off until
    // the first tick, as only updateTime enables it.
    setFreeGachaTime();
    if (m_pTimeLabel) m_pTimeLabel->setString(clock(m_nRemaining));
    schedule([this](float dt) { updateTime(dt); }, kTick, 1.0f);
}

int C_Free_Gacha_Slot::setFreeGachaTime() {
    C_DATA_MANAGER* dm = sdm();
    const int interval = m_nSlotNum >= 0 && m_nSlotNum < 8 ? m_intervals[static_cast<size_t>(m_nSlotNum)] : 0;
    if (dm->getIsServerConnect()) {
        // A start at 1000 with an interval of 3600, read at server time 2000, leaves 2600; a wait
        // already over gives 0.
        const int left = dm->getFreeGachaTime(m_nSlotNum) + interval - dm->getServerTime();
        m_nRemaining = left > 0 ? left : 0;
    } else {
        m_nRemaining = interval;
    }
    return m_nRemaining;
}

void C_Free_Gacha_Slot::updateTime(float) {
    // A tick that counts from 1 to 0 only shows the zero; the next one falls through and enables
    // the button.
    if (m_nRemaining >= 1) {
        if (sdm()->getIsBattle2()) setFreeGachaTime();
        --m_nRemaining;
        if (m_pTimeLabel) m_pTimeLabel->setString(clock(m_nRemaining));
        return;
    }
    m_nRemaining = 0;
    if (m_pActionButton) {
        const bool unique = m_nSlotNum <= 1;
        m_pActionButton->loadTextureNormal(unique ? "popup_btn_on_blue.png" : "popup_btn_on.png",
                                           eng::ui::TextureResType::PLIST);
        m_pActionButton->setTouchEnabled(true);
        if (unique && m_pUpperLabel) m_pUpperLabel->setString(tx("TEXT_POP_SHOP_77"));
    }
    if (m_pTimeLabel) m_pTimeLabel->setString(key(1));
    unschedule(kTick);
}

void C_Free_Gacha_Slot::onAction() {
    C_DATA_MANAGER* dm = sdm();
    if (m_nRemaining > 0) return;
    if (!dm->getIsServerConnect()) {
        toast(tx("TEXT_MAIN_130"), 9);
        return;
    }
    // Room is tested before the ad or the draw, so a full inventory neither shows an ad nor
    // restarts the wait.
    if (freeItemPlaces() < roomOf(m_nSlotNum)) {
        toast(key(45), 9);
        return;
    }
    const bool unique = m_nSlotNum <= 1;
    if (unique && dm->getGoldticketRemainingDays() < 1) {
        platform::AdMob& admob = platform::AdMob::instance();
        if (!admob.isAvailable("rewarded")) {
            const eng::Size win = eng::Director::getInstance()->getWinSize();
            dm->setSimplePopup(dm->getMainSceneLayer(), {win.width / 2, win.height / 2}, 200, 40, tx("TEXT_MAIN_199"), 1.5f, 8, 0);
            return;
        }
        // The key comes with the completed view, through the store's ad listener.
        dm->setAdmobRewardType(m_nSlotNum == 0 ? 6 : 7);
        // The reward type is set before this call, so it is in place whenever the view ends.
        admob.show("rewarded");
    } else {
        // The draw number is 10 plus the slot, so slot 3 asks for 13.
        dm->freeGacha(10 + m_nSlotNum);
    }
    restart();
    if (unique && m_pUpperLabel) m_pUpperLabel->setString("");
    schedulePush();
}

void C_Free_Gacha_Slot::restart() {
    C_DATA_MANAGER* dm = sdm();
    if (m_pActionButton) {
        m_pActionButton->loadTextureNormal("popup_btn_off.png", eng::ui::TextureResType::PLIST);
        m_pActionButton->setTouchEnabled(false);
    }
    dm->setFreeGachaTime(m_nSlotNum, static_cast<unsigned>(dm->getServerTime()));
    // This reads the stamp written just above; with the old start time the wait would come out as
    // already over and the button would open at the next tick.
    setFreeGachaTime();
    if (m_pTimeLabel) m_pTimeLabel->setString(clock(m_nRemaining));
    schedule([this](float dt) { updateTime(dt); }, kTick, 1.0f);
    dm->setQuest_Story_Value(11, 1);
}

void C_Free_Gacha_Slot::schedulePush() const {
    static const char* const kTexts[6] = {"1회 유니크뽑기가 가능합니다!", "3회 유니크뽑기가 가능합니다!", "5회 무료뽑기가 가능합니다!",
                                          "10회 무료뽑기가 가능합니다!", "15회 무료뽑기가 가능합니다!", "20회 무료뽑기가 가능합니다!"};
    // These repeat the live waits of intervalOf, so a change there is needed here too. Slots 6 and
    // 7 have no entry and return below.
    static const int kSeconds[6] = {3600, 21600, 43200, 86400, 172800, 259200};
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    if (!j || !j->getBoolForKey("push") || m_nSlotNum < 0 || m_nSlotNum > 5) return;
    ClipboardHelper::pushClient(kTexts[m_nSlotNum], kSeconds[m_nSlotNum], m_nSlotNum + 1);
}
