/*
 * Shows one sprite as a child and gives the widget that sprite's size. The factory that takes an
 * image and later changes of image both go through loadTexture.
 */
#include "engine/ui/ImageView.h"

#include "engine/visuals/Sprite.h"

namespace eng::ui {

ImageView* ImageView::create() { return createWithInit<ImageView>(); }

ImageView* ImageView::create(const std::string& image, TextureResType type) {
    auto* v = new ImageView();
    if (v->init(image, type)) {
        v->autorelease();
        return v;
    }
    delete v;
    return nullptr;
}

bool ImageView::init() { return Widget::init(); }

bool ImageView::init(const std::string& image, TextureResType type) {
    Widget::init();
    loadTexture(image, type);
    return true;
}

void ImageView::loadTexture(const std::string& image, TextureResType type) {
    // The old sprite leaves first, so a second load replaces the picture instead of stacking on
    // it. image_ is still null before the first load, as after create() without arguments.
    if (image_) image_->removeFromParent();
    // Missing art still gives a placeholder of the right size.
    image_ = type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(image) : Sprite::create(image);
    setContentSize(image_->getContentSize());
    image_->setPosition(contentSize_.width / 2, contentSize_.height / 2);
    // At -1 the image lies behind children added at z 0 or above.
    addChild(image_, -1);
}

void ImageView::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    Widget::describe(out);
    if (image_) out.emplace_back("image", image_->getFrameName());
}

bool ImageView::drawsThrough(const Node* child) const {
    return child == image_ || Widget::drawsThrough(child);
}

}  // namespace eng::ui
