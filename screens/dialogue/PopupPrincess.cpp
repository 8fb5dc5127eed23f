/*
 * Builds the framed screen with its tabs, lists and currency boxes, then keeps the two amounts
 * current from a timer. The lists are made first and the tabs second, because building the tabs
 * also hides the lists that do not belong to the first one. After that a tap goes through setTab,
 * which swaps button pictures and list visibility together. Parts that could not be made stay
 * null, and the methods that run later test for that.
 */
#include "screens/dialogue/PopupPrincess.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "scenes/hub/MainScene.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_SCREEN_PARTS.h"

using namespace C_SCREEN_PARTS;

PopupPrincess* PopupPrincess::create() { return eng::createWithInit<PopupPrincess>(); }

bool PopupPrincess::onInit() {
    setName("PopupPrincess");
    const eng::Size w = winSize();
    m_pFrame = addSprite(this, "popup_bg.png", {w.width / 2, w.height / 2 + 24});
    // Without the frame there is nothing to hang the other parts on: init still succeeds, but no
    // lists, tabs or timer exist and the getters return null.
    if (!m_pFrame) return true;
    m_pFrame->setName("princess_frame");
    const eng::Size f = m_pFrame->getContentSize();
    addLabel(m_pFrame, "", 4, {f.width / 2, f.height - 22}, {166, 161, 139});
    if (C_Button* x = addButton(m_pFrame, "12_map_exit.png", {f.width - 18, f.height - 26}, [this] { closeSelf(); }))
        x->setName("close_button");
    // The plate's top where it stood, under the tabs; below it, nothing but the plate.
    m_pPanel = addPlate(m_pFrame, f.height / 2 + 22, INT_MAX);

    if (eng::Sprite* bar = addSprite(m_pFrame, "popup_top_gold_bg.png", {f.width / 2 - 64, f.height - 50})) {
        const eng::Size b = bar->getContentSize();
        addSprite(bar, "03_Lobby_gold.png", {4, b.height / 2});
        // Between the coin and the "+" (30 right of the box's middle it lay under the "+").
        m_pGoldLabel = addLabel(bar, "", 2, {b.width / 2 + 2, b.height / 2}, eng::Color3B::WHITE, false);
        m_pGoldPlus = addButton(bar, "main_top_plus.png", {b.width - 4, b.height / 2},
                                [] { MainScene::viewPopup(5, 2, true); });
        if (m_pGoldPlus) m_pGoldPlus->setName("gold_plus");
    }
    if (eng::Sprite* bar = addSprite(m_pFrame, "popup_top_diamond_bg.png", {f.width / 2 + 32, f.height - 50})) {
        const eng::Size b = bar->getContentSize();
        addSprite(bar, "popup_top_diamond.png", {4, b.height / 2});
        m_pDiaLabel = addLabel(bar, "", 2, {b.width / 2 + 10, b.height / 2}, eng::Color3B::WHITE, false);
    }
    // Keep this order: initTab hides lists 1 to 4, so with the lists built after it all five would
    // show on top of each other.
    initList();
    initTab();
    // Fills the amounts at once; otherwise both labels would stay empty until the timer's first
    // tick.
    updateText(0);
    schedule([this](float dt) { updateText(dt); }, "update_text", 0.1f);
    return true;
}

void PopupPrincess::initList() {
    if (!m_pPanel) return;
    const eng::Size p = m_pPanel->getContentSize();
    for (int i = 0; i < kTabs; ++i) {
        m_pList[i] = listView(m_pPanel, eng::stringFormat("list_%d", i), eng::Size(p.width - 8, p.height - 20),
                              eng::Vec2(0, 10), p);
        m_pList[i]->setInnerContainerSize(eng::Size(p.width - 8, 300));
    }
}

void PopupPrincess::initTab() {
    if (!m_pFrame) return;
    const eng::Size f = m_pFrame->getContentSize();
    for (int i = 0; i < kTabs; ++i) {
        const char* frame = i == 0 ? "equip_tab_on.png" : "equip_tab_off.png";
        C_Button* tab = addButton(m_pFrame, frame, {0, f.height - 78}, [this, i] {
            setTab(i);
            // Only a tap scrolls the list back to its top. A call to setTab from code keeps the
            // list's scroll position.
            if (m_pList[i]) m_pList[i]->jumpToTop();
        });
        if (!tab) continue;
        tab->setName(eng::stringFormat("tab_%d", i));
        // Placed only now because the step is the button's own width. With a width of 46 the tabs
        // stand at -93, -47, -1, 45 and 91 from the frame's middle.
        tab->setPositionX(f.width / 2 - 93 + i * tab->getContentSize().width);
        tab->setPressedActionEnabled(false);
        addCaption(tab, "", 2, {0, -2});
        m_pTab[i] = tab;
        if (i > 0 && m_pList[i]) m_pList[i]->setVisible(false);
    }
}

// Exactly one tab is lit for 0 to 4. A number outside that range matches no tab, so every button
// goes dark and every list is hidden.
void PopupPrincess::setTab(int tab) {
    for (int i = 0; i < kTabs; ++i) {
        if (m_pTab[i])
            m_pTab[i]->loadTextureNormal(i == tab ? "equip_tab_on.png" : "equip_tab_off.png",
                                         eng::ui::TextureResType::PLIST);
        if (m_pList[i]) m_pList[i]->setVisible(i == tab);
    }
}

void PopupPrincess::updateText(float) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (m_pGoldLabel) m_pGoldLabel->setString(formatAmount(dm->getGold()));
    if (m_pDiaLabel) m_pDiaLabel->setString(formatAmount(dm->getDia()));
}
