#pragma once
// The row shape the mailbox's cells share: the post-box frame at scale 1.1, an icon at the left,
// a title line, a text line and an info line left-aligned 110 points left of the middle, and one
// captioned button at the right.
#include <functional>
#include <string>

namespace eng { class Label; class Sprite; namespace ui { class ImageView; class Layout; } }
class C_Button;

namespace C_MAIL_ROW {

struct Look {
    std::string icon;
    float iconScale;
    std::string title;
    std::string text;
    const char* infoKey;
    const char* buttonFrame;
    float buttonDx;  // from the middle
    const char* captionKey;
};

struct Parts {
    eng::ui::ImageView* background = nullptr;
    eng::Sprite* icon = nullptr;
    eng::Label* title = nullptr;
    eng::Label* text = nullptr;
    eng::Label* info = nullptr;
    C_Button* button = nullptr;
    eng::Label* caption = nullptr;
};

// Builds the row on `cell`; `pressed` runs at the end of a touch on the button.
Parts build(eng::ui::Layout* cell, const Look& look, std::function<void()> pressed);

}  // namespace C_MAIL_ROW
