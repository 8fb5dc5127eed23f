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

}  // namespace eng
