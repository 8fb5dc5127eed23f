/*
 * Animates a menu item's scale on press and release. Both animations carry the same tag, so each
 * one replaces the other, and both aim at a multiple of the stored rest scale instead of the
 * current scale.
 */
#include "ui/CustomMenuSprite.h"

#include "engine/actions/Actions.h"

namespace {
constexpr int kPressTag = 1;
}

CustomMenuSprite* CustomMenuSprite::create(eng::Node* normal, Callback callback) {
    auto* item = new CustomMenuSprite();
    if (!item->init() || !item->initWithNormalSprite(normal, std::move(callback))) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}

// A null image is accepted; the item then keeps its size and skips the press animations.
bool CustomMenuSprite::initWithNormalSprite(eng::Node* normal, Callback callback) {
    setCallback(std::move(callback));
    setNormalImage(normal);
    if (normal) setContentSize(normal->getContentSize());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void CustomMenuSprite::selected() {
    eng::MenuItemSprite::selected();
    if (!getNormalImage()) return;
    // The scale is read as the rest scale only when no animation is running. A press at 1.05
    // during the spring back from 1.1 to 1 still grows to 1.1, not to 1.155, so quick taps do not
    // enlarge the item step by step.
    if (getActionByTag(kPressTag)) stopActionByTag(kPressTag);
    else m_fRestScale = getScale();
    eng::Action* grow = eng::EaseElasticOut::create(eng::ScaleTo::create(0.5f, m_fRestScale * 1.1f), 0.3f);
    grow->setTag(kPressTag);
    runAction(grow);
}

void CustomMenuSprite::unselected() {
    eng::MenuItemSprite::unselected();
    if (!getNormalImage()) return;
    stopActionByTag(kPressTag);
    eng::Action* back = eng::EaseElasticOut::create(eng::ScaleTo::create(0.5f, m_fRestScale), 0.3f);
    back->setTag(kPressTag);
    runAction(back);
}
