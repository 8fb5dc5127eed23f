/*
 * Builds one row of the kingdom list and keeps it in step with the data store, which owns the
 * level, gold and timers. setSlot creates the nodes and then schedules update, which copies the
 * remaining time into the countdown and bar frame by frame. upgrade spends gold through the store
 * and rewrites the texts that depend on the level. The kingdom index is 0-based here, while the
 * icon names and the "kingdom" table count from 1.
 */
#include "screens/maps/C_Kingdom_Slot.h"

#include <cstdio>
#include <new>

#include "core/C_STATIC_CLASS.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_STAGE_PARTS;

namespace {
// The remaining time under which the interval counts as ended for the coin.
constexpr float kPayNear = 0.1f;

// The anchor decides which way a text grows: the income uses (0, 0.5) and extends to the right of
// its coin, the cost uses (1, 0.5) and extends left from a fixed right edge.
eng::Label* cellLabel(eng::Node* parent, const std::string& s, const eng::Vec2& at, const eng::Vec2& anchor) {
    eng::Label* l = C_STAGE_PARTS::label(s, 2, 0, 2);
    l->enableOutline(eng::Color4B::BLACK, 1);
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    parent->addChild(l);
    return l;
}
}  // namespace

// A cell that fails to initialise is deleted here and null is returned; a good one is
// autoreleased, so the caller must add it to a parent or retain it.
C_Kingdom_Slot* C_Kingdom_Slot::create() {
    auto* cell = new (std::nothrow) C_Kingdom_Slot();
    if (cell && cell->init()) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

C_Kingdom_Slot::~C_Kingdom_Slot() = default;

bool C_Kingdom_Slot::init() {
    C_Growth_Slot::init();
    return true;
}

eng::Node* C_Kingdom_Slot::goldEffectHost() const { return m_pRoot; }

void C_Kingdom_Slot::setSlot(int k) {
    C_DATA_MANAGER* dm = store();
    // Set before refreshTexts and update run, since both ask the store by this index. Call setSlot
    // once per cell: it adds new nodes without removing earlier ones.
    m_nKingdom = k;
    setLayer(dm->getMainSceneLayer());
    m_pRoot = addSprite(this, "popup_back_a.png", eng::Vec2(0, 0));
    m_pRoot->setName("cell");
    const eng::Size r = m_pRoot->getContentSize();

    m_pIcon = eng::Sprite::createWithSpriteFrameName(numbered("popup_kingdom_icon_%02d.png", k + 1));
    const eng::Size ic = m_pIcon->getContentSize();
    m_pIcon->setPosition(1 + ic.width / 2, r.height / 2);
    m_pRoot->addChild(m_pIcon);
    m_pLevel = cellLabel(m_pIcon, "", eng::Vec2(ic.width / 2, ic.height / 2 - 18), eng::Vec2(0.5f, 0.5f));
    m_pLevel->setName("level_label");
    m_pLevel->setTextColor(eng::Color4B(150, 255, 150, 255));

    m_pBar = C_SCREEN_PARTS::addBar(m_pRoot, "popup_back_bg.png", "popup_back_gage.png", eng::Vec2(r.width / 2 - 5, 8));
    m_pBar->setPercentage(0);
    m_fInterval = static_cast<float>(dm->getXmlGameInt("kingdom", k + 1, 4));
    m_pCountdown = cellLabel(m_pRoot, C_STATIC_CLASS::init()->intToTimeFormat(static_cast<int>(m_fInterval)),
                             eng::Vec2(r.width / 2 + 38, 8), eng::Vec2(0.5f, 0.5f));
    m_pCountdown->setName("countdown_label");

    eng::Sprite* coin = addSprite(m_pRoot, "03_Lobby_gold.png", eng::Vec2(r.width / 2 - 52, 8));
    coin->setScale(0.75f);
    const eng::Size cs = coin->getContentSize();
    m_pIncome = cellLabel(coin, "", eng::Vec2(cs.width + 5, cs.height / 2), eng::Vec2(0, 0.5f));
    m_pIncome->setName("income_label");

    m_pUpgrade = addButton(m_pRoot, "popup_btn_on.png", eng::Vec2(r.width / 2 + 81, r.height / 2), "upgrade_button",
                           [this] { upgrade(); });
    m_pUpgrade->setGray(false);
    const eng::Size bs = m_pUpgrade->getContentSize();
    // The coin is a mark beside the price, sized to the button, not a picture over it.
    if (eng::Sprite* price = addSprite(m_pUpgrade, "03_Lobby_gold.png", eng::Vec2(bs.width / 2 - 16, bs.height / 2))) {
        price->setName("cost_coin");
        // Leaves 4 units free above and below the coin: on a button 24 high, a coin picture 40
        // high is scaled by 16 / 40 = 0.4.
        price->setScale((bs.height - 8) / price->getContentSize().height);
    }
    m_pCost = cellLabel(m_pUpgrade, "", eng::Vec2(bs.width / 2 + 18, bs.height / 2 - 1), eng::Vec2(1, 0.5f));
    m_pCost->setName("cost_label");
    refreshTexts();
    // Comes last because update writes to the countdown and the bar without checking that they
    // exist.
    scheduleUpdate();
}

void C_Kingdom_Slot::refreshTexts() {
    C_DATA_MANAGER* dm = store();
    m_pLevel->setString(numbered("Lv.%03d", dm->getKingdomLevel(m_nKingdom)));
    m_pIncome->setString("+ " + dm->setBigNum1(dm->getKingdomGetGoldSum(m_nKingdom)));
    m_pCost->setString(dm->setBigNum1(dm->getKingdomUpgradeCost(m_nKingdom)));
}

void C_Kingdom_Slot::update(float) {
    C_DATA_MANAGER* dm = store();
    const float remaining = dm->getKingdomIntervalTime(m_nKingdom);
    // The remaining time can stay under the limit for several frames, so the running check keeps a
    // second coin from starting while one is in flight.
    if (remaining <= kPayNear && !isEffectRunning()) setGoldEffect();
    m_pCountdown->setString(C_STATIC_CLASS::init()->intToTimeFormat(static_cast<int>(remaining)));
    // A zero interval would divide by zero, so the bar then stays at 0. A check time of 3 in an
    // interval of 12 gives 25 percent.
    if (m_fInterval > 0) m_pBar->setPercentage(dm->getKingdomCheckTime(m_nKingdom) * 100 / m_fInterval);
}

void C_Kingdom_Slot::upgrade() {
    C_DATA_MANAGER* dm = store();
    // Read once, before the level changes, so the amount tested is the amount taken. Gold exactly
    // equal to the cost is enough.
    const double cost = dm->getKingdomUpgradeCost(m_nKingdom);
    if (dm->getGold() < cost) {
        const eng::Size win = winSize();
        dm->setSimplePopup(dm->getMainSceneLayer(), eng::Vec2(win.width / 2, win.height / 2), 200, 50,
                           text("TEXT_MAIN_42"), text("TEXT_MAIN_43"), 2, 9);
        return;
    }
    dm->minGold(cost);
    dm->setKingdomLevel(m_nKingdom, 1);
    refreshTexts();
    // Battery saving drops the burst; the rising label is still shown.
    if (!dm->getIsBatterySaving()) C_SCREEN_PARTS::levelUpBurst(m_pIcon, eng::Vec2(m_pIcon->getContentSize().width / 2, m_pIcon->getContentSize().height / 2), 0.15f, 1, 1);
    setLevelupEvvect();
}

void C_Kingdom_Slot::setLevelupEvvect() { showLevelUpLabel(m_pIcon); }
