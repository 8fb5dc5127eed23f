/*
 * Creates a popup through the manager, shows it, and only then selects the requested tab.
 */
#include "ui/PopupOpen.h"

#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

Custom_Pop* openPopupOn(int value, eng::Node* parent, int tab) {
    Custom_Pop* popup = C_POPUP_MGR::init()->createPopup(value);
    if (!popup) return nullptr;
    popup->showPopup(parent);
    if (tab >= 0) popup->setTab(tab);
    return popup;
}
