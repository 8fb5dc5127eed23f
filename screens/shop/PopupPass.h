#pragma once
// The two battle passes on their own (value 158): the shop cut down to its pass tabs, without
// guide marks or badges; its grant button shows the owned look at once. Nothing in the live flow
// opens it.
#include "screens/shop/PopupShop.h"

class PopupPass : public PopupShop {
public:
    static PopupPass* create();
    PopupPass() : PopupShop(true) {}
    // The older offer table: energy 2 and 3 give 800 and 2,000, gold the "shop" table's amount,
    // and nothing is saved or shown.
    static void popCallback_Ok(eng::Ref* sender);

protected:
    void tutorialResult(eng::Ref* sender) override { popCallback_Ok(sender); }
};
