#pragma once
// A remembered unit (a target, an aim, a homing arrow's prey) that reads as no unit once the
// unit registry has removed it, so nothing ever reaches a unit that is gone. A removed unit
// counts as dying.
#include "battle/units/C_UNIT.h"
#include "engine/core/Ref.h"

class C_UNIT_HANDLE {
public:
    C_UNIT_HANDLE() = default;
    C_UNIT_HANDLE(C_UNIT* unit) { reset(unit); }
    C_UNIT_HANDLE& operator=(C_UNIT* unit) {
        reset(unit);
        return *this;
    }
    void reset(C_UNIT* unit = nullptr) { m_handle.reset(unit); }
    // The unit, or null once it was removed from the registry (or destroyed).
    C_UNIT* get() const {
        C_UNIT* u = m_handle.get();
        return u && !u->isRemoved() ? u : nullptr;
    }
    C_UNIT* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Dying, dead or removed.
    bool isDying() const {
        C_UNIT* u = get();
        return !u || u->isDie();
    }

private:
    eng::WeakHandle<C_UNIT> m_handle;
};
