#include "engine/input/TextInputTarget.h"

namespace eng {

TextInputTarget* TextInputTarget::focused_ = nullptr;

TextInputTarget::~TextInputTarget() {
    // No hook here: the derived part is already gone.
    if (focused_ == this) focused_ = nullptr;
}

void TextInputTarget::takeFocus() {
    if (focused_ == this) return;
    TextInputTarget* old = focused_;
    focused_ = nullptr;
    if (old) old->onFocusLost();
    // The old target's hook may have handed the focus elsewhere; this call still wins.
    focused_ = this;
    onFocusGained();
}

void TextInputTarget::releaseFocus() {
    if (focused_ != this) return;
    focused_ = nullptr;
    onFocusLost();
}

void TextInputTarget::touchesBegan(const std::vector<Vec2>& designPoints) {
    TextInputTarget* target = focused_;
    if (!target) return;
    for (const Vec2& p : designPoints)
        if (target->holdsPoint(p)) return;
    target->releaseFocus();
}

}  // namespace eng
