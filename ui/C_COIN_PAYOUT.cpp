/*
 * Pays a sale out coin by coin while guaranteeing the full sum. start puts a payout node on the
 * host, launches the coins and schedules settle; each coin that lands calls addGold, which pays
 * its share through pay. settle ends the payout, whether called by the timer or early through
 * settleAll, and pays whatever is missing. Both paths rely on the running paid sum and the landed
 * count, so nothing is paid twice.
 */
#include "ui/C_COIN_PAYOUT.h"

#include <climits>
#include <vector>

#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

namespace {
constexpr const char* kPayoutName = "coin_payout";
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::getInstance(); }
void effect(const char* file) { C_SOUND_MGR::getInstance()->playEffect(file, false, 1.0f, nullptr); }
}  // namespace

C_COIN_PAYOUT::Style C_COIN_PAYOUT::screenStyle() { return Style{}; }

// On a host 480 wide and 320 high the flight ends at (480 / 2 - 110, 320 - 40) = (130, 280).
C_COIN_PAYOUT::Style C_COIN_PAYOUT::windowStyle() {
    Style s;
    s.leadDelay = 0;
    s.leadDelayStep = 0.01f;
    s.burstScale = 1.5f;
    s.pauseStep = 0.05f;
    s.flightTime = 0.5f;
    s.targetFromTopRight = eng::Vec2(110, 40);
    s.centreTargetX = true;
    s.animateGold = true;
    return s;
}

C_COIN_PAYOUT* C_COIN_PAYOUT::start(eng::Node* host, double amount, eng::Sprite* goldIcon, const Style& style,
                                   std::function<void()> onCoin) {
    if (!host) return nullptr;
    auto* payout = eng::createWithInit<C_COIN_PAYOUT>();
    payout->setName(kPayoutName);
    payout->setContentSize(host->getContentSize());
    payout->m_dAmount = amount;
    payout->m_bAnimateGold = style.animateGold;
    payout->m_onCoin = std::move(onCoin);
    host->addChild(payout, INT_MAX - 1);
    if (sdm()) sdm()->setGoldSprite(goldIcon);
    effect("sounds/ef_sell_item.mp3");
    payout->launchCoins(style);
    // With either built-in style the coins land before this fires: the slowest windowed coin needs
    // 0.09 + 0.2 + 0.45 + 0.5 = 1.24 s, so settle then normally has only the saving and clean-up
    // left.
    payout->scheduleOnce([payout](float) { payout->settle(); }, kWriteDelay, "coin_payout_write");
    if (C_DATA_MANAGER* dm = sdm()) {
        const eng::Size s = host->getContentSize();
        dm->setSimplePopup(host, eng::Vec2(s.width / 2, s.height / 2), 200, 40, dm->getTextData("TEXT_POP_FORGE_11"),
                           style.messageSeconds, 8, 0);
    }
    return payout;
}

void C_COIN_PAYOUT::launchCoins(const Style& style) {
    const eng::Size s = getContentSize();
    const eng::Vec2 from(s.width / 2, s.height / 2 + 40);
    const eng::Vec2 to((style.centreTargetX ? s.width / 2 : s.width) - style.targetFromTopRight.x,
                       s.height - style.targetFromTopRight.y);
    for (int n = 0; n < kCoins; ++n) {
        eng::Sprite* coin = eng::Sprite::createWithSpriteFrameName("03_Lobby_gold.png");
        coin->setPosition(from);
        // Zero scale and opacity keep the coin unseen while it waits out its lead time.
        coin->setScale(0);
        coin->setOpacity(0);
        addChild(coin);
        const float lead = style.leadDelay + static_cast<float>(eng::crand() % 10) * style.leadDelayStep;
        // The remainder is 0 to 89, so dx runs from -45 to 44; dy likewise runs from -60 to 59.
        const float dx = static_cast<float>(eng::crand() % 90 - 45);
        const float dy = static_cast<float>(eng::crand() % 120 - 60);
        const float pause = static_cast<float>(eng::crand() % 10) * style.pauseStep;
        coin->runAction(eng::Sequence::create(
            eng::DelayTime::create(lead),
            eng::Spawn::create(eng::EaseOut::create(eng::ScaleTo::create(0.1f, style.burstScale), 3.0f),
                               eng::FadeIn::create(0.2f), eng::MoveBy::create(0.2f, eng::Vec2(dx, dy))),
            eng::DelayTime::create(pause), eng::EaseIn::create(eng::MoveTo::create(style.flightTime, to), 3.0f),
            eng::CallFunc::create([this] { addGold(); }), eng::RemoveSelf::create(true)));
    }
}

void C_COIN_PAYOUT::pay(double amount) {
    if (amount == 0) return;
    // The sum is kept even when there is no store, because the last share is computed from it.
    m_dPaid += amount;
    if (sdm()) sdm()->addGold(amount, m_bAnimateGold);
}

void C_COIN_PAYOUT::addGold() {
    if (m_bSettled || m_nLanded >= kCoins) return;
    ++m_nLanded;
    // A sale of 25 pays 2.5 nine times, and the tenth coin pays 25 - 22.5 = 2.5. Taking the
    // remainder there absorbs any rounding built up in the earlier tenths.
    pay(m_nLanded == kCoins ? m_dAmount - m_dPaid : m_dAmount / kCoins);
    effect("sounds/ef_getgold.mp3");
    if (m_onCoin) m_onCoin();
}

void C_COIN_PAYOUT::saveGold() {
    if (sdm()) sdm()->saveGold(true);
}

void C_COIN_PAYOUT::settle() {
    if (m_bSettled) return;
    // Set before anything else runs, so a host callback that calls settle or addGold again returns
    // at once.
    m_bSettled = true;
    retain();  // leaving the host may free this payout; finish first
    stopAllActions();
    unscheduleAllCallbacks();
    // If three coins of a 100 gold sale have landed, 30 is paid and the other 70 goes out here in
    // one sum, with a single host callback instead of seven.
    if (m_nLanded < kCoins) {
        m_nLanded = kCoins;
        pay(m_dAmount - m_dPaid);
        if (m_onCoin) m_onCoin();
    }
    // Saving comes after the last payment so that the file includes it.
    saveGold();
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
    release();
}

void C_COIN_PAYOUT::settleAll(eng::Node* host) {
    if (!host) return;
    // The payouts are gathered first because settle takes each one out of the host's child list,
    // which must not change while it is being walked. The weak handles cover a payout that
    // disappears while an earlier one is settling.
    std::vector<eng::WeakHandle<C_COIN_PAYOUT>> running;
    for (eng::Node* child : host->getChildren())
        if (auto* p = dynamic_cast<C_COIN_PAYOUT*>(child)) running.emplace_back(p);
    for (auto& h : running)
        if (C_COIN_PAYOUT* p = h.get()) p->settle();
}
