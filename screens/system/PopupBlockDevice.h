#pragma once
// An older form of the block notice for timed and permanent blocks only; nothing opens it.
#include "screens/system/PopupBlock.h"

class PopupBlockDevice : public PopupBlock {
public:
    static PopupBlockDevice* create();
    bool onInit() override;
};
