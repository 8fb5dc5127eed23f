/*
 * Offers the experience and gold for the time away through two buttons. grant() pays the amounts
 * held by the data manager times a factor, while takeSingle() and takeDouble() decide the factor
 * and what happens around it. The back key is locked when the popup is built and released in
 * closePopup(), so a way of closing that skips closePopup() would leave it locked.
 */
#include "screens/rewards/PopupOfflineReward.h"

#include "core/C_JSON_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/device/Device.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "platform/AdMob.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

namespace {
constexpr const char* kPlacement = "rewarded";
constexpr int kGoldAdReward = 1;

// The message goes on the main layer, not on the popup, because the popup is closed right after
// it. Without a main layer no message is shown.
void doneBox(const char* key) {
    if (eng::Node* main = mainLayer()) centreBox(main, text(key), 8, 1.5f, 0.5f);
}
}  // namespace

PopupOfflineReward* PopupOfflineReward::create() { return eng::createWithInit<PopupOfflineReward>(); }

bool PopupOfflineReward::onInit() {
    setName("PopupOfflineReward");
    m_strName = "main";
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setBackKeyLock(true);
    const eng::Size win = winSize();
    m_pPanel = addSprite(this, "00_box_L.png", {win.width / 2, win.height / 2 + 24});
    m_pPanel->setName("offline_panel");
    const eng::Size p = m_pPanel->getContentSize();
    addLabel(m_pPanel, text("TEXT_MAIN_250"), 3, {p.width / 2, p.height - 30}, {166, 161, 139});
    m_pSingle = addButton(m_pPanel, "00_box01.png", {p.width / 2 - 42, 37}, [this] { takeSingle(); }, 300);
    if (m_pSingle) {
        m_pSingle->setName("single_button");
        addCaption(m_pSingle, text("TEXT_MAIN_252"), 2);
    }
    m_pDouble = addButton(m_pPanel, "00_box01.png", {p.width / 2 + 42, 37}, [this] { takeDouble(); }, 400);
    if (m_pDouble) {
        m_pDouble->setName("double_button");
        addCaption(m_pDouble, text("TEXT_MAIN_254"), 2, {0, -2});
        addCaption(m_pDouble, text("TEXT_MAIN_253"), 1, {0, 6});
    }
    // Whole minutes only: 150 seconds gives 2, and anything under 60 gives 0. The text takes the
    // value twice.
    const int minutes = dm->getOfflineTurm() / 60;
    m_pDescription = addLabel(m_pPanel,
                              C_TEXT_FORMAT::format(text("TEXT_MAIN_251"), {dm->getUserName(), minutes, minutes,
                                                                            dm->getOfflineRewardExp(),
                                                                            dm->getOfflineRewardGold()}),
                              2, {p.width / 2, p.height / 2 + 4}, {230, 230, 230}, true, false);
    m_pDescription->setName("offline_description");
    m_pDescription->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    addLabel(m_pPanel, text("TEXT_MAIN_255"), 2, {p.width / 2, 5}, {0, 168, 255});
    dm->setPopupAnimation(static_cast<eng::Node*>(m_pPanel));
    return true;
}

// Scales both amounts alike, so 500 experience and 300 gold with factor 2 pay 1000 and 600. It
// does not check for an earlier payment; the callers have to prevent a repeat.
void PopupOfflineReward::grant(double factor) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->AddExpOfflineReward(dm->getCharacterType(), factor * dm->getOfflineRewardExp());
    dm->addGold(factor * dm->getOfflineRewardGold(), false);
    dm->saveGold(false);
}

void PopupOfflineReward::takeSingle() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->setOffLineRewardCount(1);
    grant(1);
    // Cleared after grant(), which still needs the amounts for the time away.
    dm->setOfflineTurm(0);
    doneBox("TEXT_MAIN_215");
    closeSelf();
}

// Has three outcomes: a running gold ticket pays double at once, an available video pays the
// single amounts and starts, and with no video nothing is paid.
void PopupOfflineReward::takeDouble() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getGoldticketRemainingDays() >= 1) {
        dm->setOffLineReward_AdMobCount(1);
        grant(2);
        dm->setOfflineTurm(0);
        doneBox("TEXT_MAIN_282");
        C_JSON_MGR* j = C_JSON_MGR::init();
        j->saveAndKeep();
        closeSelf();
        return;
    }
    platform::AdMob& ads = platform::AdMob::instance();
    if (!ads.isAvailable(kPlacement)) {
        eng::Device::showMessageBox(text("TEXT_MAIN_214"), text("TEXT_MAIN_213"));
        // The popup stays open here, so the player can still take the single reward or try again.
        return;
    }
    // Switched off before paying, so that a second tap on this button cannot run grant() again.
    if (m_pDouble) m_pDouble->setTouchEnabled(false);
    // Stored before show(), so the kind of reward is already known when the video runs.
    dm->setAdmobRewardType(kGoldAdReward);
    // The single amounts come first, so a video left early still leaves them granted.
    grant(1);
    ads.show(kPlacement);
    if (dm->getGameMode() == 2) eng::Device::showMessageBox("로딩 완료", "로딩OK");
    closeSelf();
}

void PopupOfflineReward::closePopup() {
    // Uses getInstance() with a null test where the other methods use init(), so closing also
    // works when there is no data manager.
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setBackKeyLock(false);
    C_PLAIN_POP::closePopup();
}
