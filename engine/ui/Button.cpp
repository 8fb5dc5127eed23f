/*
 * Stacks up to three state images and a title on the button's centre, and shows a state by
 * visibility and scale alone. The normal image sets the content size, so loading it recentres the
 * others. The title label is made on first need; until then a font name or size is only kept for
 * it.
 */
#include "engine/ui/Button.h"

#include "engine/visuals/Label.h"
#include "engine/visuals/Program.h"
#include "engine/visuals/Sprite.h"

namespace eng::ui {

Button* Button::create() { return createWithInit<Button>(); }

Button* Button::create(const std::string& normal, const std::string& selected, const std::string& disabled,
                       TextureResType type) {
    auto* b = new Button();
    // The button joins the autorelease pool only once init has succeeded; a failed one is still
    // owned here and deleted directly.
    if (b->init(normal, selected, disabled, type)) {
        b->autorelease();
        return b;
    }
    delete b;
    return nullptr;
}

bool Button::init() {
    Widget::init();
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& selected, const std::string& disabled,
                  TextureResType type) {
    init();
    // An empty name skips its image. The normal one goes first because it sets the size on whose
    // centre the other two are placed.
    if (!normal.empty() && !loadTextureNormal(normal, type)) return false;
    if (!selected.empty() && !loadTexturePressed(selected, type)) return false;
    if (!disabled.empty() && !loadTextureDisabled(disabled, type)) return false;
    onPressStateChangedToNormal();
    return true;
}

Sprite* Button::loadImage(const std::string& name, TextureResType type) const {
    // Missing art never fails a button: the sprite stands in with its labelled placeholder, which
    // is logged once and listed among the missing assets.
    return type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
}

// The callers give the normal image z -3, the pressed one -2 and the disabled one -1, so the title
// at 0 lies over them all.
void Button::place(Sprite* s, int z) {
    s->setPosition(contentSize_.width / 2, contentSize_.height / 2);
    addChild(s, z);
}

bool Button::loadTextureNormal(const std::string& name, TextureResType type) {
    Sprite* s = loadImage(name, type);
    if (!s) return false;
    // The old sprite goes only once the new one exists, so a failed load leaves the button as it
    // was.
    if (normal_) normal_->removeFromParent();
    normal_ = s;
    setContentSize(s->getContentSize());
    place(s, -3);
    // The size may have changed, so what was centred on the old one moves to the new centre.
    for (Sprite* other : {pressed_, disabled_})
        if (other) other->setPosition(contentSize_.width / 2, contentSize_.height / 2);
    layoutTitle();
    // A new normal image brings back the normal look, whichever state was showing.
    onPressStateChangedToNormal();
    return true;
}

bool Button::loadTexturePressed(const std::string& name, TextureResType type) {
    Sprite* s = loadImage(name, type);
    if (!s) return false;
    if (pressed_) pressed_->removeFromParent();
    pressed_ = s;
    place(s, -2);
    // Stays hidden until the pressed state is next entered, even when it replaces an image that
    // was showing.
    s->setVisible(false);
    return true;
}

bool Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    Sprite* s = loadImage(name, type);
    if (!s) return false;
    if (disabled_) disabled_->removeFromParent();
    disabled_ = s;
    place(s, -1);
    s->setVisible(false);
    return true;
}

void Button::onPressStateChangedToNormal() {
    if (normal_) {
        normal_->setVisible(true);
        normal_->setScale(1.0f);
    }
    if (pressed_) {
        pressed_->setVisible(false);
        pressed_->setScale(1.0f);
    }
    if (disabled_) disabled_->setVisible(false);
    if (title_) title_->setScale(1.0f);
}

void Button::onPressStateChangedToPressed() {
    // With the press action on and the default zoomScale_ of 0.1 the scale is 1.1; with it off the
    // pressed state keeps scale 1.
    const float zoom = pressedAction_ ? 1.0f + zoomScale_ : 1.0f;
    if (pressed_) {
        pressed_->setVisible(true);
        pressed_->setScale(zoom);
        if (normal_) normal_->setVisible(false);
    } else if (normal_) {
        // Without a pressed image the normal one stays in view and takes the zoom itself.
        normal_->setVisible(true);
        normal_->setScale(zoom);
    }
    if (disabled_) disabled_->setVisible(false);
    if (title_) title_->setScale(zoom);
}

void Button::onPressStateChangedToDisabled() {
    if (disabled_) {
        disabled_->setVisible(true);
        if (normal_) normal_->setVisible(false);
    } else if (normal_) {
        // Without a disabled image the normal one stands for this state too, so the button does
        // not vanish.
        normal_->setVisible(true);
    }
    if (pressed_) pressed_->setVisible(false);
    if (normal_) normal_->setScale(1.0f);
}

void Button::ensureTitle() {
    if (title_) return;
    // A dot in the name marks a font file, as in "title.ttf"; a name without one is a system font,
    // and an empty name becomes Arial.
    title_ = titleFont_.empty() || titleFont_.find('.') == std::string::npos
                 ? Label::createWithSystemFont("", titleFont_.empty() ? "Arial" : titleFont_, titleSize_)
                 : Label::createWithTTF("", titleFont_, titleSize_);
    title_->setAnchorPoint({0.5f, 0.5f});
    addChild(title_, 0);
    layoutTitle();
}

void Button::layoutTitle() {
    if (title_) title_->setPosition(contentSize_.width / 2, contentSize_.height / 2);
}

void Button::setTitleText(const std::string& text) {
    ensureTitle();
    title_->setString(text);
}

std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }

void Button::setTitleFontName(const std::string& font) {
    // Kept even while there is no label, since ensureTitle reads it when it makes one.
    titleFont_ = font;
    if (!title_) return;
    if (font.find('.') != std::string::npos) title_->setTTFFont(font, titleSize_);
    else title_->setSystemFontName(font);
}

void Button::setTitleFontSize(float size) {
    titleSize_ = size;
    if (!title_) return;
    // The label's own kind decides here, not the stored name. A TTF font is set by name and size
    // together, so the name is read back from the label.
    if (title_->getKind() == Label::Kind::TTF) title_->setTTFFont(title_->getFontName(), size);
    else title_->setSystemFontSize(size);
}

void Button::setTitleColor(const Color3B& c) {
    ensureTitle();
    // Color3B carries no alpha, so the title is made fully opaque.
    title_->setTextColor(Color4B(c, 255));
}

void Button::setTitleAlignment(int hAlign) {
    ensureTitle();
    title_->setHorizontalAlignment(static_cast<TextHAlignment>(hAlign));
}

void Button::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    Widget::describe(out);
    if (normal_) {
        out.emplace_back("image", normal_->getFrameName());
        if (auto* p = normal_->getProgram()) out.emplace_back("shader", p->getName());
    }
    if (title_) out.emplace_back("title", title_->getString());
}

bool Button::drawsThrough(const Node* child) const {
    // The title is not among the three images; for it and other children Widget decides.
    return child == normal_ || child == pressed_ || child == disabled_ || Widget::drawsThrough(child);
}

}  // namespace eng::ui
