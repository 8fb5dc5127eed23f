// The smithy's compose panel: two to four listed items, their diamond price, the compose report
// and the poll that composes once the game server confirms it.
//
// The confirmation may come seconds after the check: the list may have been emptied or changed
// and the diamonds spent meanwhile. The poll composes only a list of two to four items whose
// price the diamonds still cover, so nothing is composed below its price and no animation or
// result opens for a compose that did not happen.
#include <cstdlib>

#include "core/C_SOUND_MGR.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/craft/PopupForge.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
constexpr int kMinItems = 2;
constexpr int kMaxItems = 4;
// The compose places on the compose background, from its centre.
const eng::Vec2 kComposePlaces[kMaxItems] = {{0, 39}, {-60, -20}, {0, -20}, {60, -20}};
}  // namespace

double PopupForge::composePrice(int count) { return std::atof(sdm()->getXmlGameData("item_compose_dia", count, 2)); }

bool PopupForge::isComposing() const { return isScheduled(&PopupForge::checkCompose); }

void PopupForge::setComposeLayer() {
    // The compose panel at the top of the left column, the list in the right one.
    m_pComposeBg = eng::Sprite::createWithSpriteFrameName("smith_reinforce_bg.png");
    m_pComposeBg->setPosition(kLeftColumn, kColumnsTop - m_pComposeBg->getContentSize().height / 2);
    m_pComposeBg->setName("forge_compose_bg");
    m_pComposeSide->addChild(m_pComposeBg);
    const eng::Size b = m_pComposeBg->getContentSize();

    eng::Sprite* cost = eng::Sprite::createWithSpriteFrameName("04_character_skill_index_02.png");
    cost->setPosition(b.width / 2, b.height / 2 - 53);
    m_pComposeBg->addChild(cost);
    const eng::Size p = cost->getContentSize();
    eng::Sprite* diamond = eng::Sprite::createWithSpriteFrameName("popup_diamond.png");
    diamond->setScale(0.9f);
    diamond->setPosition(6, p.height / 2);
    cost->addChild(diamond);
    m_pCost = C_ITEM_PANEL::label(eng::stringFormat("%.0f", 0.0), 2, eng::Color3B(255, 255, 255));
    m_pCost->setAnchorPoint(eng::Vec2(1, 0.5f));
    m_pCost->setPosition(p.width / 2 + 32, p.height / 2 - 0.5f);
    cost->addChild(m_pCost);

    m_pReset = C_Button::create("smith_reset.png", "", "", eng::ui::TextureResType::PLIST);
    m_pReset->setScale(0.75f);
    m_pReset->setPosition(b.width - 37, b.height - 44);
    m_pReset->setName("forge_reset");
    C_POPUP_PARTS::onRelease(m_pReset, [this] { setComposeRefresh(); });
    m_pComposeBg->addChild(m_pReset);

    m_pCompose = C_ITEM_PANEL::captioned("smith_compose_btn.png", "TEXT_POP_FORGE_3");
    // Under the panel: on its foot it covered the price strip.
    m_pCompose->setPosition(b.width / 2, -4 - m_pCompose->getContentSize().height / 2);
    m_pCompose->setName("forge_compose");
    C_POPUP_PARTS::onRelease(m_pCompose, [this] { composeRequest(); });
    m_pComposeBg->addChild(m_pCompose);

    for (int i = 0; i < kMaxItems; ++i) {
        m_marks[i] = eng::Sprite::createWithSpriteFrameName("smith_reinforce_deco.png");
        m_marks[i]->setPosition(eng::Vec2(b.width / 2, b.height / 2) + kComposePlaces[i]);
        m_marks[i]->setVisible(false);
        m_marks[i]->setName(eng::stringFormat("forge_compose_mark_%d", i));
        m_pComposeBg->addChild(m_marks[i]);
    }
    m_pCompose->setGray(true);
    m_pCompose->setTouchEnabled(false);

    buildCategories(m_pComposeSide);
    setInventory(0);
}

void PopupForge::setComposeRefresh() {
    if (C_INVENTORY_MGR* cells = C_INVENTORY_MGR::getInstance()) cells->removeComposeAll();
    if (m_pCompose) {
        m_pCompose->setGray(true);
        m_pCompose->setTouchEnabled(false);
    }
    if (m_pCost) m_pCost->setString(eng::stringFormat("%.0f", 0.0));
    for (eng::Sprite* m : m_marks)
        if (m) m->setVisible(false);
}

void PopupForge::addComposeItem() {
    C_INVENTORY_MGR* cells = C_INVENTORY_MGR::init();
    const int n = cells->getComposeSlotCount();
    if (n > kMaxItems - 1) {
        setComposeRefresh();
        eng::log("compose item max!!!");
        return;
    }
    C_ITEM* item = C_ITEM_MGR::init()->getSelectItemFromNum();
    C_Inventory_Slot* cell = cells->createComposeSlot(item, this);
    if (!cell) {
        setComposeRefresh();
        return;
    }
    const eng::Size b = m_pComposeBg->getContentSize();
    cell->setPosition(eng::Vec2(b.width / 2, b.height / 2) + kComposePlaces[n]);
    m_pComposeBg->addChild(cell);
    m_marks[n]->setVisible(true);
    if (n >= 1) {
        m_pCompose->setTouchEnabled(true);
        m_pCompose->setGray(false);
        m_pCost->setString(eng::stringFormat("%.0f", composePrice(n + 1)));
    }
    cell->setEquipEffect(0);
    if (C_Inventory_Slot* listed = cells->getSlot(item)) listed->setSelectItem(true);
}

void PopupForge::composeRequest() {
    unschedule(&PopupForge::checkCompose);
    C_INVENTORY_MGR* cells = C_INVENTORY_MGR::init();
    const int n = cells->getComposeSlotCount();
    const int price = static_cast<int>(composePrice(n));
    if (static_cast<int>(sdm()->getDia()) < price) {
        C_ITEM_PANEL::textBox(this, "TEXT_POP_FORGE_18");
        return;
    }
    C_SERVER_DATA_MANAGER::init()->onPostCheckCompose(this, cells->getComposeSlotType(),
                                                      static_cast<float>(cells->getComposingItemAVGLevel()), n);
    schedule(&PopupForge::checkCompose, 0.1f, 50, 0);
}

void PopupForge::checkCompose(float) {
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::getInstance();
    if (!client || !client->getIsCompose()) return;
    client->setIsCompose(false);
    unschedule(&PopupForge::checkCompose);
    C_INVENTORY_MGR* cells = C_INVENTORY_MGR::init();
    const int n = cells->getComposeSlotCount();
    if (n < kMinItems || n > kMaxItems) return;
    if (static_cast<int>(sdm()->getDia()) < static_cast<int>(composePrice(n))) {
        C_ITEM_PANEL::textBox(this, "TEXT_POP_FORGE_18");
        return;
    }
    cells->setComposing();
    setComposeRefresh();
    setRefreshText();
    setInventory(m_nCategory);
    setTab(m_nCategory);
    if (Custom_Pop* ani = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_ITEM_COMPOSE_ANI)) ani->showPopup(this);
    scheduleOnce([this](float) { setComposePopup(); }, 1.5f, "forge_compose_result");
}

void PopupForge::setComposePopup() {
    if (Custom_Pop* result = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_COMPOSE_RESULT)) result->showPopup(this);
}
