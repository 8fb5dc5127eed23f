/*
 * Keeps the typed text as UTF-8 and rewrites one label from it after each change, so the password
 * stars and the placeholder never touch the text itself. A release on an enabled box takes the
 * focus, and gaining or losing the focus is what tells the delegate that editing began or ended.
 * Typing and deleting go through changed(), which redraws first and then reports the text.
 */
#include "engine/ui/EditBox.h"

#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"

namespace eng::ui {

size_t EditBox::utf8Length(const std::string& s) {
    size_t n = 0;
    // Continuation bytes look like 10xxxxxx and are skipped, so "é" (C3 A9) counts once.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

namespace {
// The first `count` UTF-8 characters of s.
std::string utf8Prefix(const std::string& s, size_t count) {
    size_t chars = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            // Stops at the first byte of the character after the last wanted one, so no character
            // is cut in half. For "aéb" and a count of 2 it passes 61 C3 A9 and stops at 62,
            // keeping three bytes.
            if (chars == count) break;
            ++chars;
        }
    }
    return s.substr(0, i);
}
}  // namespace

EditBox* EditBox::create(const Size& size, const std::string& background, TextureResType type) {
    auto* e = new EditBox();
    if (e->initWithSize(size, background, type)) {
        e->autorelease();
        return e;
    }
    delete e;
    return nullptr;
}

bool EditBox::initWithSize(const Size& size, const std::string& background, TextureResType type) {
    Widget::init();
    setContentSize(size);
    if (!background.empty()) {
        background_ = type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(background) : Sprite::create(background);
        Size bs = background_->getContentSize();
        // Each axis is scaled by itself to fill the box; an image without a size is left alone, as
        // it would divide by zero.
        if (bs.width > 0 && bs.height > 0) background_->setScale(size.width / bs.width, size.height / bs.height);
        background_->setPosition(size.width / 2, size.height / 2);
        addChild(background_, -2);
    }
    label_ = Label::createWithSystemFont("", font_, fontSize_);
    // Anchored at the middle of its left edge, the text starts 4 points in and grows to the right.
    label_->setAnchorPoint({0, 0.5f});
    label_->setPosition(4, size.height / 2);
    addChild(label_, -1);
    setTouchEnabled(true);
    // Needs label_, so it comes after the label is made.
    refresh();
    return true;
}

EditBox::~EditBox() {
    delegate_ = nullptr;  // no callbacks while going away
}

void EditBox::refresh() {
    const bool showPlaceholder = text_.empty();
    std::string shown = text_;
    // One star for each character, not each byte, so "é" shows a single star.
    if (inputFlag_ == InputFlag::PASSWORD) shown = std::string(utf8Length(text_), '*');
    label_->setString(showPlaceholder ? placeholder_ : shown);
    label_->setTextColor(Color4B(showPlaceholder ? placeholderColor_ : fontColor_, 255));
}

void EditBox::setText(const std::string& text) {
    // A limit of 0 or less means none. Text set here is cut to the limit but not reported to the
    // delegate, unlike typed text.
    text_ = maxLength_ > 0 && utf8Length(text) > static_cast<size_t>(maxLength_) ? utf8Prefix(text, maxLength_) : text;
    refresh();
}

void EditBox::setFont(const std::string& font, float size) {
    font_ = font;
    fontSize_ = size;
    // As with a button's title, a dot in the name means a font file; a system font takes its name
    // and size separately.
    if (font.find('.') != std::string::npos) label_->setTTFFont(font, size);
    else {
        label_->setSystemFontName(font);
        label_->setSystemFontSize(size);
    }
}
void EditBox::setFontName(const std::string& font) { setFont(font, fontSize_); }
void EditBox::setFontSize(float size) { setFont(font_, size); }
void EditBox::setFontColor(const Color3B& c) {
    fontColor_ = c;
    refresh();
}
void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refresh();
}
void EditBox::setPlaceholderFont(const std::string&, float) {}
void EditBox::setPlaceholderFontColor(const Color3B& c) {
    placeholderColor_ = c;
    refresh();
}
void EditBox::setInputFlag(InputFlag f) {
    inputFlag_ = f;
    refresh();
}
void EditBox::setTextHorizontalAlignment(int h) { label_->setHorizontalAlignment(static_cast<TextHAlignment>(h)); }

void EditBox::openKeyboard() {
    if (!hasFocus()) takeFocus();
}

void EditBox::closeKeyboard() { releaseFocus(); }

void EditBox::releaseUpEvent() {
    Widget::releaseUpEvent();
    // Asked after Widget's own handling, so a box disabled by then does not take the focus.
    if (enabled_) openKeyboard();
}

void EditBox::onFocusGained() {
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::onFocusLost() {
    if (!delegate_) return;
    delegate_->editBoxEditingDidEnd(this);
    // Checked again because the callback just made may have cleared the delegate.
    if (delegate_) delegate_->editBoxReturn(this);
}

void EditBox::changed() {
    refresh();
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::insertText(const std::string& utf8) {
    std::string add = utf8;
    // Line breaks go before the limit is applied, so they use up none of the room.
    if (inputMode_ == InputMode::SINGLE_LINE) {
        std::string flat;
        for (char c : add)
            if (c != '\n' && c != '\r') flat += c;
        add = flat;
    }
    if (maxLength_ > 0) {
        // With a limit of 10 and 8 characters held, "abc" goes in as "ab". Text already over the
        // limit leaves no room; the comparison keeps the unsigned subtraction from wrapping round
        // to a huge number.
        size_t room = static_cast<size_t>(maxLength_) > utf8Length(text_) ? maxLength_ - utf8Length(text_) : 0;
        add = utf8Prefix(add, room);
    }
    // Nothing left to add is no change, so the delegate is not called.
    if (add.empty()) return;
    text_ += add;
    changed();
}

void EditBox::deleteBackward() {
    if (text_.empty()) return;
    // Walks back from the last byte to the first byte of its character, so deleting "€" (E2 82 AC)
    // removes all three bytes at once.
    size_t i = text_.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) --i;
    text_.erase(i);
    changed();
}

void EditBox::insertReturn() {
    if (inputMode_ == InputMode::ANY) {
        // Goes through insertText so that the line break counts against the limit and reaches the
        // delegate.
        insertText("\n");
        return;
    }
    releaseFocus();  // ends editing: ended, then return
}

bool EditBox::holdsPoint(const Vec2& designPoint) const {
    // A part of the box that is clipped away does not count as the box.
    return hitTest(designPoint) && !isClippedOut(designPoint);
}

void EditBox::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    Widget::describe(out);
    // Masked here as on screen: a password's description gives its length but not its characters.
    out.emplace_back("text", inputFlag_ == InputFlag::PASSWORD ? std::string(utf8Length(text_), '*') : text_);
    out.emplace_back("editing", hasFocus() ? "1" : "0");
}

}  // namespace eng::ui
