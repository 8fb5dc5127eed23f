#pragma once
// Buying a paid costume for diamonds, shared by the paid-costume cells and the screens that
// list them (the preparation and pet screens): the cell asks with a confirmation box whose buy
// button reports tag 100 + costume, and the screen's result handler completes the purchase for
// that tag. Owning is recorded in the store; the cell notices it on its next one-second check.
namespace eng { class Node; }
class Custom_Pop;

class C_COSTUME_PURCHASE {
public:
    static constexpr int kFirstTag = 100;
    static constexpr int kLastTag = 120;
    static bool isPurchaseTag(int tag) { return tag >= kFirstTag && tag <= kLastTag; }

    // The confirmation of costume n on the main scene layer, its result bound to `owner` (a
    // C_POPUP_OWNER: the screen that made the cell). Null when the factory builds no box.
    static Custom_Pop* confirm(int costume, eng::Node* owner);
    // For a purchase tag: costume tag - 100 bought (C_DATA_MANAGER::buyPurchaseCostume) and
    // "TEXT_MAIN_123" shown on the main scene layer. False, and nothing done, for other tags.
    static bool complete(int tag);
};
