#pragma once
// A second copy of the endless-stage reset box, word for word; no popup value makes it.
#include "screens/boss/PopupReset.h"

class PopupRaid01 : public PopupReset {
public:
    static PopupRaid01* create();
    bool onInit() override;
};
