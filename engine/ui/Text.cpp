/*
 * Keeps one Label child showing the widget's text and keeps the widget's own size equal to that
 * label's. A change of font name or size goes through rebuild(), which replaces the label, while
 * the other setters act on the label in place. Whatever may alter the label's extent ends in
 * fit(). Apart from getFontName() and getFontSize(), the methods use label_ unchecked, so init()
 * must have run first; create() sees to that.
 */
#include "engine/ui/Text.h"

#include "engine/visuals/Label.h"

namespace eng::ui {

Text* Text::create() { return createWithInit<Text>(); }

Text* Text::create(const std::string& text, const std::string& font, float size) {
    Text* t = create();
    t->font_ = font;
    t->size_ = size;
    t->rebuild();
    t->setString(text);
    return t;
}

bool Text::init() {
    Widget::init();
    rebuild();
    return true;
}

// The text is copied out of the old label before it is replaced, so a font change keeps it.
void Text::rebuild() {
    Label* old = label_;
    std::string text = old ? old->getString() : std::string();
    // A name with an extension is a font file; anything else is a system font name.
    label_ = font_.find('.') != std::string::npos ? Label::createWithTTF(text, font_, size_)
                                                   : Label::createWithSystemFont(text, font_, size_);
    // A new font or size keeps the wrap width, alignment, colour and outline set before it.
    if (old) {
        // Must come before the removal, which may drop the last reference to the old label.
        label_->copyLookFrom(*old);
        old->removeFromParent();
    }
    label_->setAnchorPoint({0.5f, 0.5f});
    addChild(label_, -1);
    fit();
}

// The label's anchor is its middle, so half the size centres it: an 80 by 20 label sits at (40,
// 10).
void Text::fit() {
    setContentSize(label_->getContentSize());
    label_->setPosition(contentSize_.width / 2, contentSize_.height / 2);
}

void Text::setString(const std::string& text) {
    label_->setString(text);
    fit();
}

const std::string& Text::getString() const { return label_->getString(); }

void Text::setFontName(const std::string& font) {
    font_ = font;
    rebuild();
}

void Text::setFontSize(float size) {
    size_ = size;
    rebuild();
}

void Text::setTextColor(const Color4B& c) { label_->setTextColor(c); }
void Text::enableOutline(const Color4B& c, int width) {
    label_->enableOutline(c, width);
    fit();
}
void Text::setTextHorizontalAlignment(int h) { label_->setHorizontalAlignment(static_cast<TextHAlignment>(h)); }
void Text::setTextVerticalAlignment(int v) { label_->setVerticalAlignment(static_cast<TextVAlignment>(v)); }
void Text::setTextAreaSize(const Size& s) {
    label_->setDimensions(s.width, s.height);
    fit();
}

void Text::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    Widget::describe(out);
    out.emplace_back("text", label_->getString());
}

}  // namespace eng::ui
