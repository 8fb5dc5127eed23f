/*
 * Shared steps for the end of a fight, kept as free functions with no state of their own. One
 * stores the currencies through the data manager and JSON save, one puts a self-removing banner on
 * a UI layer, and two fill a message box's texts with fonts taken from the data manager's font
 * list and size slots.
 */
#include "scenes/battle/C_FIGHT_END.h"

#include "core/C_JSON_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_MESSAGE_BOX.h"

namespace C_FIGHT_END {

void storeAndReread() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->saveGold(false);
    dm->saveDia(false);
    // Only a write that reports success is read back; after a failed one the read is skipped.
    if (C_JSON_MGR* json = C_JSON_MGR::init(); json->saveJson()) json->readJson(false);
}

void banner(eng::Node* uiLayer, const char* frame) {
    using namespace eng;
    const Size ui = uiLayer->getContentSize();
    Sprite* b = Sprite::createWithSpriteFrameName(frame);
    if (!b) return;
    b->setName(frame);
    b->setScale(2.5f);
    b->setPosition(ui.width / 2, ui.height / 2 + 40);
    uiLayer->addChild(b);
    // The rise goes from 40 to 90 above the middle. After 1 + 1 + 0.3 = 2.3 seconds the sprite
    // removes itself, so callers have nothing to clean up.
    b->runAction(Sequence::create(EaseOut::create(MoveTo::create(1.0f, Vec2(ui.width / 2, ui.height / 2 + 90)), 3.0f),
                                  DelayTime::create(1.0f), FadeOut::create(0.3f), RemoveSelf::create()));
}

void titleAndMessage(C_MESSAGE_BOX* box, const std::string& title, const std::string& message) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const eng::Color3B grey(166, 161, 139);
    box->setTitleString(title);
    box->setFontName_Title(dm->getFontList());
    box->setFontSize_Title(static_cast<int>(dm->getFontSize()[4]));
    box->setColor_Title(grey);
    box->setMessageString(message);
    box->setFontName_Msg(dm->getFontList());
    box->setFontSize_Msg(static_cast<int>(dm->getFontSize()[3]));
    box->setColor_Msg(grey);
}

void thirdLine(C_MESSAGE_BOX* box, const std::string& line, const eng::Color3B& colour) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    box->setMessageString1(line);
    box->setFontName_Msg1(dm->getFontList());
    box->setFontSize_Msg1(static_cast<int>(dm->getFontSize()[2]));
    box->setColor_Msg1(colour);
}

}  // namespace C_FIGHT_END
