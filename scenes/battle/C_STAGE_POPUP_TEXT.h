#pragma once
// The kingdom stage popups' texts: a grey title and message, and the green third line under them.
#include <string>

#include "engine/core/Math.h"

class C_MESSAGE_BOX;

class C_STAGE_POPUP_TEXT {
public:
    // Title `titleKey` at font slot 4 and message `messageKey` at slot 3 in grey, and the
    // "TEXT_KINGDOM_STAGE_37" line at slot 2 in `lineColour` (green unless told).
    static void apply(C_MESSAGE_BOX* box, const std::string& titleKey, const std::string& messageKey,
                      const eng::Color3B& lineColour = eng::Color3B(35, 209, 26));
};
