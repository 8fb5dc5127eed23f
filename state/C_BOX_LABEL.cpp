/*
 * Builds the text and icon lines of a message box and lists what each shows as name and value
 * pairs.
 */
#include "state/C_BOX_LABEL.h"

C_BOX_LABEL* C_BOX_LABEL::createText(const std::string& text, const std::string& font, float fontSize) {
    auto* l = eng::createWithInit<C_BOX_LABEL>();
    if (!l) return nullptr;
    l->text_ = text;
    l->font_ = font;
    l->fontSize_ = fontSize;
    l->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    l->setCascadeOpacityEnabled(true);
    return l;
}

C_BOX_LABEL* C_BOX_LABEL::createIcon(const std::string& frameName) {
    auto* l = eng::createWithInit<C_BOX_LABEL>();
    if (!l) return nullptr;
    l->text_ = frameName;
    l->icon_ = true;
    l->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    return l;
}

void C_BOX_LABEL::describe(std::vector<std::pair<std::string, std::string>>& out) const {
    out.emplace_back(icon_ ? "frame" : "text", text_);
    // An icon has no font, so it gives one pair; a text gives two, its size with six decimals: 12
    // becomes "12.000000".
    if (!icon_) out.emplace_back("font_size", std::to_string(fontSize_));
}
