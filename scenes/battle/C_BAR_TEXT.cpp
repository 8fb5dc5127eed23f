/*
 * Builds a caption whose font size and horizontal stretch come from the same slot index, which
 * must be valid in both tables.
 */
#include "scenes/battle/C_BAR_TEXT.h"

#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"

eng::Label* C_BAR_TEXT::outlined(const std::string& text, int slot) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    eng::Label* l = eng::Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[slot]);
    l->setScaleX(dm->getFontScaleX()[slot]);
    l->setTextColor(eng::Color4B::WHITE);
    l->enableOutline(eng::Color4B::BLACK, 1);
    return l;
}
