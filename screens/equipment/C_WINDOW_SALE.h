#pragma once
// The equipment sales of the older windowed popups (the equipment popup and the smithy): one
// selected item or the bulk-sale group, with their refunds (enhance rolls back, refine stones
// for grade-7 pieces, each announced). The popup pays the returned gold with its coin payout and
// rebuilds its lists.
namespace eng { class Node; }
class C_ITEM;

class C_WINDOW_SALE {
public:
    // One item's enhance rolls back: nLv x e, from e 25 on times (1 + 0.04 e), in single precision.
    static int saleRolls(const C_ITEM& item);
    // Sells the selected item and returns its price. A report without a selected record, or for a
    // worn or locked one (the details never offer their sale), sells nothing and returns -1.
    static double sellSelected();
    // Sells the bulk-sale group at the stored sale level and returns its price; a group worth
    // nothing shows "TEXT_POP_FORGE_16" on `host`, sells nothing and returns 0. Without
    // `refunds` the sale pays its gold only (the older craft popup's).
    static double sellGroup(eng::Node* host, bool refunds = true);
};
