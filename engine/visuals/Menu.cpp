/*
 * Lays out clickable items and turns touches into selecting and activating them. While the menu is
 * entered it holds one touch listener, whose handlers share active_, the item under the finger.
 * Each press or move looks the item up again with itemAt and swaps selected() and unselected() as
 * it changes; lifting the finger runs the callback of the item still held. Image items redraw
 * themselves through showState, which picks one child picture from the item's flags.
 */
#include "engine/visuals/Menu.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/visuals/Sprite.h"

namespace eng {

void MenuItem::activate() {
    if (enabled_ && callback_) callback_(this);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback cb) {
    MenuItemSprite* m = createWithInit<MenuItemSprite>();
    m->setNormalImage(normal);
    m->setSelectedImage(selected);
    m->setDisabledImage(disabled);
    m->setCallback(std::move(cb));
    return m;
}

bool MenuItemSprite::init() {
    anchor_ = {0.5f, 0.5f};
    return true;
}

// slot refers to one of the three image members, so the old child is detached before the member is
// overwritten. The early return keeps an image that is set twice from being removed with cleanup.
// A null n just empties the slot.
void MenuItemSprite::swapImage(Node*& slot, Node* n) {
    if (slot == n) return;
    if (slot) removeChild(slot, true);
    slot = n;
    if (n) {
        n->setAnchorPoint({0, 0});
        n->setPosition(0, 0);
        addChild(n);
    }
    showState();
}

void MenuItemSprite::setNormalImage(Node* n) {
    swapImage(normal_, n);
    // The item takes its size from the normal image alone; clearing that image keeps the last
    // size.
    if (n) setContentSize(n->getContentSize());
}
void MenuItemSprite::setSelectedImage(Node* n) { swapImage(selected_img_, n); }
void MenuItemSprite::setDisabledImage(Node* n) { swapImage(disabled_, n); }

void MenuItemSprite::showState() {
    // Disabled wins over selected, and a state without its own picture falls back to the normal
    // one.
    const bool useSel = selected_ && selected_img_, useDis = !enabled_ && disabled_;
    if (normal_) normal_->setVisible(!useSel && !useDis);
    if (selected_img_) selected_img_->setVisible(useSel && !useDis);
    if (disabled_) disabled_->setVisible(useDis);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showState();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showState();
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Callback cb) {
    return create(normal, selected, "", std::move(cb));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                     Callback cb) {
    MenuItemImage* m = createWithInit<MenuItemImage>();
    m->setNormalImage(Sprite::create(normal));
    if (!selected.empty()) m->setSelectedImage(Sprite::create(selected));
    if (!disabled.empty()) m->setDisabledImage(Sprite::create(disabled));
    m->setCallback(std::move(cb));
    return m;
}

Menu* Menu::create() { return createWithInit<Menu>(); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    Menu* m = create();
    for (MenuItem* i : items)
        if (i) m->addChild(i);
    return m;
}

bool Menu::init() {
    Layer::init();
    // Full screen with its origin at the position (the middle): items placed at (0, 0) are
    // centred.
    ignoreAnchor_ = true;
    anchor_ = {0.5f, 0.5f};
    Size win = Director::getInstance()->getWinSize();
    setContentSize(win);
    setPosition(win.width / 2, win.height / 2);
    return true;
}

MenuItem* Menu::itemAt(const Vec2& world) const {
    // Goes from the last child to the first, so of two overlapping items the later one gets the
    // touch.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && item->rect().containsPoint(world)) return item;
    }
    return nullptr;
}

void Menu::onEnter() {
    Layer::onEnter();
    if (listener_) return;
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(true);
    l->onTouchBegan = [this](Touch* t, Event*) {
        // A second finger is refused while an item is held, because active_ can follow just one
        // touch.
        if (!enabled_ || !isVisible() || active_) return false;
        // An ancestor may be hidden while this node's own flag is still on, so the whole chain is
        // checked.
        for (const Node* n = this; n; n = n->getParent())
            if (!n->isVisible()) return false;
        active_ = itemAt(t->getLocation());
        if (active_) active_->selected();
        return active_ != nullptr;
    };
    l->onTouchMoved = [this](Touch* t, Event*) {
        MenuItem* now = itemAt(t->getLocation());
        if (now == active_) return;
        if (active_) active_->unselected();
        active_ = now;
        if (active_) active_->selected();
    };
    l->onTouchEnded = [this](Touch*, Event*) {
        MenuItem* item = active_;
        // Cleared before the callback runs, so the menu holds no pointer to an item that the
        // callback may remove.
        active_ = nullptr;
        if (!item) return;
        item->unselected();
        // Keeps the item, and the callback stored in it, alive if the callback removes it from the
        // menu.
        item->retain();
        item->activate();
        item->release();
    };
    l->onTouchCancelled = [this](Touch*, Event*) {
        if (active_) active_->unselected();
        active_ = nullptr;
    };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, this);
    listener_ = l;
}

void Menu::onExit() {
    if (listener_) {
        Director::getInstance()->getEventDispatcher()->removeEventListener(static_cast<EventListener*>(listener_));
        listener_ = nullptr;
    }
    active_ = nullptr;
    Layer::onExit();
}

void Menu::alignItemsVertically(float padding) {
    // Starts at -padding because the loop adds one gap too many. Heights 40 and 20 with padding 5
    // give 65, so the centres land at 12.5 and -22.5 and the column is centred on 0.
    float height = -padding;
    for (Node* c : children_) height += c->getContentSize().height * c->getScaleY() + padding;
    float y = height / 2;
    for (Node* c : children_) {
        float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (Node* c : children_) width += c->getContentSize().width * c->getScaleX() + padding;
    // Widths 60 and 40 with padding 10 total 110: x starts at -55 and the centres land at -25 and
    // 35.
    float x = -width / 2;
    for (Node* c : children_) {
        float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

}  // namespace eng
