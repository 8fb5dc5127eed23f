#pragma once
// The read-only detail of one of the battle's finds, as PopupGachaItem shows a drawn item; its
// lock rewrites the inventory record the find was given when the clear was recorded.
#include "screens/equipment/PopupGachaItem.h"

class PopupInGameItem : public PopupGachaItem {
public:
    // Null while the selected number is not among the battle's finds.
    static PopupInGameItem* create();
    // A confirmation's answer (no control opens one): tag 14 is passed on as this popup's result.
    void popCallback_Ok(eng::Ref* popup);

protected:
    C_ITEM* shownItem() const override;
};
