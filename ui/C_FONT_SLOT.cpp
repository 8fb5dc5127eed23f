/*
 * Creates labels from the store's current font, size table and scale table, with the same slot
 * indexing both. The four forms build on each other: label makes the text, outlined adds the edge,
 * and the last two also place it and add it to a parent.
 */
#include "ui/C_FONT_SLOT.h"

#include "engine/core/Node.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"

eng::Label* C_FONT_SLOT::label(const std::string& text, int slot) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The slot is used as an index without a check, so it must exist in both tables.
    eng::Label* l = eng::Label::createWithTTF(text, dm->getFontList(), dm->getFontSize()[slot]);
    l->setScaleX(dm->getFontScaleX()[slot]);
    return l;
}

eng::Label* C_FONT_SLOT::outlined(const std::string& text, int slot) {
    eng::Label* l = label(text, slot);
    l->enableOutline(eng::Color4B::BLACK, 1);
    return l;
}

eng::Label* C_FONT_SLOT::centred(eng::Node* parent, const std::string& text, int slot, bool outline,
                                 const eng::Vec2& offset) {
    eng::Label* l = outline ? outlined(text, slot) : label(text, slot);
    // The centre is taken from the parent's size at this moment; a later resize doesn't move the
    // label.
    const eng::Size s = parent->getContentSize();
    l->setPosition(s.width / 2 + offset.x, s.height / 2 + offset.y);
    parent->addChild(l);
    return l;
}

eng::Label* C_FONT_SLOT::outlinedAt(eng::Node* parent, const std::string& text, int slot, const eng::Vec2& at,
                                    const eng::Color3B& colour, int z) {
    eng::Label* l = outlined(text, slot);
    l->setColor(colour);
    l->setPosition(at);
    parent->addChild(l, z);
    return l;
}
