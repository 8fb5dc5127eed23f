#pragma once
// A minimal menu: a layer of items that answers one touch at a time. An item is selected while
// the finger is on it and activates (target callback) when the finger lifts on it.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace eng {

class Sprite;
class Touch;

class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;
    void setCallback(Callback cb) { callback_ = std::move(cb); }
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    // The item's box in world points.
    Rect rect() const { return getWorldBoundingBox(); }

protected:
    Callback callback_;
    bool selected_ = false, enabled_ = true;
};

// Normal, selected and disabled images as children; the one matching the state shows.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Callback cb = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Callback cb) { return create(normal, selected, nullptr, std::move(cb)); }
    bool init() override;
    void setNormalImage(Node* n);
    void setSelectedImage(Node* n);
    void setDisabledImage(Node* n);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_img_; }
    void selected() override;
    void unselected() override;

protected:
    void swapImage(Node*& slot, Node* n);
    void showState();
    Node* normal_ = nullptr;
    Node* selected_img_ = nullptr;
    Node* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected, Callback cb = nullptr);
    static MenuItemImage* create(const std::string& normal, const std::string& selected, const std::string& disabled,
                                 Callback cb = nullptr);
};

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* create(std::initializer_list<MenuItem*> items) { return createWithArray(items); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);

private:
    MenuItem* itemAt(const Vec2& world) const;
    bool enabled_ = true;
    MenuItem* active_ = nullptr;
    void* listener_ = nullptr;
};

}  // namespace eng
