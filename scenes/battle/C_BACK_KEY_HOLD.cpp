#include "scenes/battle/C_BACK_KEY_HOLD.h"

#include "state/C_DATA_MANAGER.h"

namespace {
// The fight whose entry took the back key, while it holds it.
const C_BACK_KEY_HOLD* gHolder = nullptr;
}  // namespace

C_BACK_KEY_HOLD::~C_BACK_KEY_HOLD() {
    // A later fight at the same address must not find itself the holder.
    if (gHolder == this) gHolder = nullptr;
}

void C_BACK_KEY_HOLD::take() {
    if (m_bFreed) return;
    C_DATA_MANAGER::init()->setBackKeyLock(true);
    gHolder = this;
}

void C_BACK_KEY_HOLD::free() {
    m_bFreed = true;
    if (gHolder == this) gHolder = nullptr;
    C_DATA_MANAGER::init()->setBackKeyLock(false);
}

void C_BACK_KEY_HOLD::leave() {
    if (gHolder != this) return;
    gHolder = nullptr;
    // A fight retired as the game shuts down may outlive the store.
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setBackKeyLock(false);
}
