/*
 * Holds the single Ledger, built on first use; a reset assigns over it, so references already
 * handed out stay valid.
 */
#include "items/StoreCalls.h"

namespace store {
Ledger& ledger() {
    static Ledger l;
    return l;
}
void resetLedger() { ledger() = Ledger{}; }
}  // namespace store
