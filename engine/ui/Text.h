/*
 * Presents a Label as a widget whose content size follows the label, so hit tests cover the text's
 * area or the wrap area set for it.
 */
#pragma once
// A text widget: a label with a font name or file, size, colour, outline and alignment.
#include <string>

#include "engine/ui/Widget.h"

namespace eng {

class Label;

namespace ui {

class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& font, float size);
    bool init() override;
    void setString(const std::string& text);
    const std::string& getString() const;
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return font_; }
    void setFontSize(float size);
    float getFontSize() const { return size_; }
    void setTextColor(const Color4B& c);
    void enableOutline(const Color4B& c, int width = 1);
    void setTextHorizontalAlignment(int hAlign);
    void setTextVerticalAlignment(int vAlign);
    void setTextAreaSize(const Size& s);
    // Ask again after setFontName() or setFontSize(): both replace the label, so a pointer kept
    // from before no longer refers to the one shown.
    Label* getVirtualRenderer() const { return label_; }
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

private:
    void rebuild();
    void fit();
    // Null until init() builds it; owned as a child of this node.
    Label* label_ = nullptr;
    std::string font_ = "Arial";
    float size_ = 10;
};

}  // namespace ui
}  // namespace eng
