#pragma once
// The one-line code fields of the account, coupon and referral boxes: a 9-slice field frame,
// centred Arial text, a length limit, no suggestions. The default look is the backup and
// nickname field (100 x 20, size 10 in (242, 164, 0), at most 10 characters).
#include <string>

#include "engine/ui/EditBox.h"

namespace C_CODE_FIELD {

struct Look {
    eng::Size size{100, 20};
    const char* frame = "04_character_post_box_04.png";
    float fontSize = 10;
    eng::Color3B colour{242, 164, 0};
    int maxLength = 10;
};

eng::ui::EditBox* create(eng::ui::EditBoxDelegate* delegate, eng::ui::EditBox::KeyboardReturnType returnType,
                         const std::string& placeholder, const Look& look = Look());

}  // namespace C_CODE_FIELD
