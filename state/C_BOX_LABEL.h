#pragma once
// A text or icon line of a timed message box. It keeps what it shows (text, font, size, frame)
// so the scene dump and tests can read it; it becomes an engine text label and sprite once the
// engine's visuals exist.
#include <string>

#include "engine/core/Node.h"

class C_BOX_LABEL : public eng::Node {
public:
    static C_BOX_LABEL* createText(const std::string& text, const std::string& font, float fontSize);
    static C_BOX_LABEL* createIcon(const std::string& frameName);
    const std::string& getText() const { return text_; }
    const std::string& getFont() const { return font_; }
    float getFontSize() const { return fontSize_; }
    bool isIcon() const { return icon_; }
    void describe(std::vector<std::pair<std::string, std::string>>& out) const override;

private:
    std::string text_, font_;
    float fontSize_ = 0;
    bool icon_ = false;
};
