/*
 * Builds a popup with a scrolling column of kingdom cells and two currency amounts that keep
 * refreshing. onInit lays everything out from the sizes of the background and the panel, stores
 * the cells and labels in members, and then schedules updateText. Both labels have to exist before
 * the first updateText call, because it uses them unchecked.
 */
#include "screens/maps/PopupKingdomCopy.h"

#include <climits>
#include <functional>

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "scenes/hub/MainScene.h"
#include "screens/maps/C_Kingdom_Slot.h"
#include "screens/stages/C_STAGE_PARTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_POPUP_PARTS.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_STAGE_PARTS;

namespace {
// Fills one currency box with an icon, an empty amount label and a plus button that runs `plus`.
// The label is returned because its text comes later, from updateText. The button is named after
// the label, so "gold_label" gives "gold_label_plus".
eng::Label* amountIn(eng::Sprite* box, const char* icon, float labelDx, const char* name, std::function<void()> plus) {
    const eng::Size s = box->getContentSize();
    addSprite(box, icon, eng::Vec2(4, s.height / 2), INT_MAX);
    eng::Label* l = C_STAGE_PARTS::label("", 2, 0, 2);
    l->setName(name);
    // The centre anchor lets the amount grow evenly to both sides as it gains digits.
    l->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    l->setPosition(s.width / 2 + labelDx, s.height / 2);
    box->addChild(l);
    addButton(box, "main_top_plus.png", eng::Vec2(s.width - 4, s.height / 2), std::string(name) + "_plus", std::move(plus));
    return l;
}
}  // namespace

PopupKingdomCopy* PopupKingdomCopy::create() { return eng::createWithInit<PopupKingdomCopy>(); }

bool PopupKingdomCopy::onInit() {
    setName("PopupKingdomCopy");
    const eng::Size win = winSize();
    eng::Sprite* bg = addSprite(this, "popup_bg.png", eng::Vec2(win.width / 2, win.height / 2 + 24));
    bg->setName("background");
    const eng::Size b = bg->getContentSize();
    addLabel(bg, text("TEXT_POP_KINGDOM_1"), 4, eng::Vec2(b.width / 2, b.height - 22), eng::Color3B(166, 161, 139))
        ->setName("title");
    addButton(bg, "12_map_exit.png", eng::Vec2(b.width - 18, b.height - 26), "exit_button",
              [this] { C_POPUP_PARTS::hideInPlace(this); });

    // The plate's top where it stood, under the currency boxes; below it, nothing but the plate.
    eng::Node* panel = C_SCREEN_PARTS::addPlate(bg, b.height / 2 + 44);
    panel->setName("panel");
    const eng::Size p = panel->getContentSize();
    m_pList = eng::ui::ScrollView::create();
    m_pList->setName("kingdom_list");
    m_pList->setDirection(eng::ui::ScrollView::Direction::VERTICAL);
    m_pList->setContentSize(eng::Size(p.width - 8, p.height - 20));
    m_pList->setPosition(eng::Vec2(0, 10));
    m_pList->addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), p.width, p.height));
    m_pList->setScrollBarWidth(4);
    m_pList->setScrollBarPositionFromCorner(eng::Vec2(2, 2));
    m_pList->setScrollBarColor(eng::Color3B::WHITE);
    panel->addChild(m_pList);
    eng::log("%f, %f", m_pList->getPositionX(), m_pList->getPositionY());
    const float width = m_pList->getContentSize().width;
    // The inner height is the same constant the cells are measured down from, so the two have to
    // change together.
    m_pList->setInnerContainerSize(eng::Size(width, kListHeight));
    for (int k = 0; k < kKingdoms; ++k) {
        C_Kingdom_Slot* cell = C_Kingdom_Slot::create();
        // A cell that fails to create leaves its entry in m_cells null, so getCell can return
        // null. Its row stays empty, since the others are placed by k.
        if (!cell) continue;
        cell->setSlot(k);
        cell->setName(numbered("kingdom_%d", k));
        const float h = cell->getSlot()->getContentSize().height;
        // y grows upwards, so rows are subtracted from the top, each h + 2 high, with h / 2
        // reaching the cell's middle. With h = 47, cell 0 sits at 964.5 and cell 1 at 915.5.
        cell->setPosition(eng::Vec2(4 + width / 2, kListHeight - ((h + 2) * k + h / 2)));
        m_pList->addChild(cell);
        m_cells[k] = cell;
    }

    eng::Sprite* gold = addSprite(bg, "popup_top_gold_bg.png", eng::Vec2(b.width / 2 - 64, b.height - 50));
    gold->setName("gold_box");
    // The amount between its coin and its "+" (30 right of the box's middle it lay under the "+").
    m_pGold = amountIn(gold, "03_Lobby_gold.png", 2, "gold_label", [] { MainScene::viewPopup(5, 2, true); });
    eng::Sprite* dia = addSprite(bg, "popup_top_diamond_bg.png", eng::Vec2(b.width / 2 + 32, b.height - 50));
    dia->setName("diamond_box");
    m_pDia = amountIn(dia, "popup_top_diamond.png", 15, "diamond_label", [] {});
    // Called once by hand so the amounts don't stay blank until the timer first fires.
    updateText(0);
    schedule(&PopupKingdomCopy::updateText, 1.0f);
    return true;
}

// Reads the store afresh on each call, so a change made elsewhere shows at the next tick without
// any notification.
void PopupKingdomCopy::updateText(float) {
    C_DATA_MANAGER* dm = store();
    m_pGold->setString(formatAmount(dm->getGold()));
    m_pDia->setString(formatAmount(dm->getDia()));
}

void PopupKingdomCopy::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    // Reacting to ENDED alone gives one report per completed touch, not one for each phase.
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
