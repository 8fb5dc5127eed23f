/*
 * Forwards the store's screen requests to the singleton managers: toasts and reward cells take a
 * slot from createSlot and fill it, popups are created by type and then shown on the layer. A
 * toast, popup or cell that meets a null on the way is dropped, and the caller is not told.
 */
#include "state/C_DATA_MANAGER_UI_LINK.h"

#include "core/C_SOUND_MGR.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"
#include "ui/C_SIMPLEPOP_MGR.h"
#include "ui/C_SimplePop_Slot.h"
#include "ui/Custom_Pop.h"

void C_DATA_MANAGER_UI_LINK::showToast(eng::Node* layer, const std::string& icon, const std::string& text, float t1,
                                       float t2, const eng::Vec2& offset) {
    C_SIMPLEPOP_MGR* toasts = C_SIMPLEPOP_MGR::getInstance();
    if (!toasts || !layer) return;
    if (C_SimplePop_Slot* slot = toasts->createSlot()) slot->setSlot(layer, icon, text, t1, t2, offset.x, offset.y);
}

void C_DATA_MANAGER_UI_LINK::openPopup(eng::Node* layer, int type) {
    C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
    if (!popups || !layer) return;
    if (Custom_Pop* pop = popups->createPopup(type)) pop->showPopup(layer);
}

void C_DATA_MANAGER_UI_LINK::playEffect(const std::string& file) {
    C_SOUND_MGR::getInstance()->playEffect(file, false, 1.0f, nullptr);
}

// The cell takes a whole number, so the fraction is cut: 12.9 shows as 12.
void C_DATA_MANAGER_UI_LINK::addRewardCell(int kind, double amount) {
    C_REWARD_MGR* cells = C_REWARD_MGR::getInstance();
    if (!cells) return;
    if (C_Reward_Slot* slot = cells->createSlot()) slot->setSlot(kind, static_cast<int>(amount), false);
}
