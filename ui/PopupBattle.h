#pragma once
// Message box of the battles (defeat and clear questions): the picture stands a little above
// the middle of the window and carries the texts.
#include "ui/C_MESSAGE_BOX.h"

class PopupBattle : public C_MESSAGE_BOX {
public:
    // Board and picture may each be null; null only when the layer cannot be set up.
    static PopupBattle* create(eng::Sprite* board, eng::Sprite* image);
    // On the picture (on the popup itself, around the box's centre, when there is none).
    void setTextInit() override;

protected:
    eng::Vec2 boxCentre() const override;
};
