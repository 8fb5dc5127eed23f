/*
 * Creates a one-line edit box from a look and hands it back without name, position or parent,
 * which the caller sets.
 */
#include "screens/system/C_CODE_FIELD.h"

namespace C_CODE_FIELD {

eng::ui::EditBox* create(eng::ui::EditBoxDelegate* delegate, eng::ui::EditBox::KeyboardReturnType returnType,
                         const std::string& placeholder, const Look& look) {
    auto* f = eng::ui::EditBox::create(look.size, look.frame, eng::ui::TextureResType::PLIST);
    f->setTextHorizontalAlignment(1);
    f->setReturnType(returnType);
    f->setFont("Arial", look.fontSize);
    f->setFontColor(look.colour);
    f->setPlaceHolder(placeholder);
    // The placeholder takes the font size and colour of typed text, so the two look alike in every
    // look.
    f->setPlaceholderFont("Arial", look.fontSize);
    f->setPlaceholderFontColor(look.colour);
    f->setMaxLength(look.maxLength);
    f->setInputMode(eng::ui::EditBox::InputMode::SINGLE_LINE);
    f->setInputFlag(eng::ui::EditBox::InputFlag::SENSITIVE);
    f->setDelegate(delegate);
    return f;
}

}  // namespace C_CODE_FIELD
