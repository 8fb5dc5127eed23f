/*
 * Makes the inherited craft animation finish on the rune result popup every time.
 */
#include "screens/runes/PopupStoneResetAni.h"

#include "ui/C_POPUP_MGR.h"

PopupStoneResetAni* PopupStoneResetAni::create() { return eng::createWithInit<PopupStoneResetAni>(); }

int PopupStoneResetAni::resultPopup() const { return C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT; }
