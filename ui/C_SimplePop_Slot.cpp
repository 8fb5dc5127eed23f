/*
 * Builds a centred message bar and runs two sets of actions on its parts at once: an unfold that
 * changes only the scale, and the shared exit, which changes only position and opacity, so neither
 * disturbs the other. The shorter setSlot works out a bar size and passes on to the longer one,
 * which does the building. The exit finally calls removeSlot, and the manager drops the toast.
 */
#include "ui/C_SimplePop_Slot.h"

#include <climits>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_TOAST_PARTS.h"

C_SimplePop_Slot* C_SimplePop_Slot::create() { return eng::createWithInit<C_SimplePop_Slot>(); }

bool C_SimplePop_Slot::init() { return true; }

void C_SimplePop_Slot::setSlot(eng::Node* layer, const std::string& icon, const std::string& text, float delay,
                               float stay, float dx, float dy) {
    // Leaves 30 free on each side when the bar is centred in the window: a window 480 wide gives a
    // bar of 420.
    const float width = eng::Director::getInstance()->getWinSize().width - 60;
    setSlot(layer, icon, text, delay, stay, dx, dy, width, 30);
}

void C_SimplePop_Slot::setSlot(eng::Node* layer, const std::string& icon, const std::string& text, float delay,
                               float stay, float dx, float dy, float width, float height) {
    m_pLayer = layer;
    if (!layer) return;
    const eng::Size area = layer->getContentSize();
    m_pBar = eng::Sprite::create("images/black-100x100.png", eng::Rect(0, 0, width, height));
    m_pBar->setAnchorPoint({0.5f, 0.5f});
    m_pBar->setPosition(area.width / 2 + dx, area.height / 2 + dy);
    addChild(m_pBar);
    layer->addChild(this, INT_MAX);

    m_pLabel = C_TOAST_PARTS::makeLabel(text, 2, 0, 2);
    m_pLabel->setAnchorPoint({0.5f, 0.5f});
    m_pLabel->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    m_pLabel->setTextColor(eng::Color4B::WHITE);
    // The bar fades out before the letters do: the dark edge keeps them readable on a light sky
    // for those last moments, as over any other backdrop.
    m_pLabel->enableOutline(eng::Color4B::BLACK, 1);
    m_pLabel->setPosition(m_pBar->getContentSize().width / 2, m_pBar->getContentSize().height / 2);
    m_pBar->addChild(m_pLabel);

    if (!icon.empty()) {
        m_pIcon = eng::Sprite::createWithSpriteFrameName(icon);
        m_pIcon->setScale(0.75f);
        m_pIcon->setAnchorPoint({0, 0.5f});
        m_pIcon->setPosition(-(m_pIcon->getContentSize().width / 2) - 15, m_pLabel->getContentSize().height / 2);
        m_pLabel->addChild(m_pIcon);
    }

    // Unfolds vertically; the horizontal scales (the language's label scale) stay.
    for (eng::Node* n : {static_cast<eng::Node*>(m_pBar), static_cast<eng::Node*>(m_pLabel), static_cast<eng::Node*>(m_pIcon)}) {
        // Without an icon name the third entry is null.
        if (!n) continue;
        // The scales must be read before the height is set to 0, or the action would have 0 as its
        // target. For the icon both are 0.75.
        const float sx = n->getScaleX(), sy = n->getScaleY();
        // The parts are nested, so their heights multiply while unfolding: halfway, the bar is at
        // 0.5 and the text on it at 0.25 of full height.
        n->setScaleY(0);
        n->runAction(eng::ScaleTo::create(0.2f, sx, sy));
    }
    // The unfold above starts at once and does not wait for `delay`; only the exit steps do.
    setMoveTo(delay, stay);
}

void C_SimplePop_Slot::setMoveTo(float delay, float stay) {
    if (!m_pBar) return;
    C_TOAST_PARTS::runExit(m_pBar, {m_pLabel, m_pIcon}, delay, stay, {0, 10}, [this] { removeSlot(); });
}

void C_SimplePop_Slot::removeSlot() {
    if (C_SIMPLEPOP_MGR* mgr = C_SIMPLEPOP_MGR::getInstance()) mgr->deleteSlot(this);
}
