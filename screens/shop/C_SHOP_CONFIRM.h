#pragma once
// The confirmation box the older shop screens open before they spend: the small board, a buy
// and a cancel button with their tags at (-30, -58) and (30, -58) from the centre, a title and
// two message lines in their colours. A pressed button's tag goes to `onResult` with the box;
// the handler closes the box and acts on the tag.
#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace eng { class Node; class Ref; }
class Custom_Pop;

class C_SHOP_CONFIRM {
public:
    struct Button {
        const char* image;
        std::string label;
        int tag;
    };
    struct Line {
        std::string text;
        eng::Color3B colour;
    };
    // Shown on `layer`; null when the factory cannot build the box. The title is in font slot
    // `titleSlot`, the messages in slots 3 and 2.
    static Custom_Pop* open(eng::Node* layer, const Button& buy, const Button& cancel, const Line& title,
                            const Line& message, const Line& message1, std::function<void(eng::Ref*)> onResult,
                            int titleSlot = 4);
};
