#pragma once
// The shop and draw cells as their lists place them, for tests that build one cell alone.
#include "engine/core/Node.h"

namespace screens_test {

// A cell of class T for slot `n`: answering to `owner`, in the middle of the 480 x 270 frame and
// added to `owner`.
template <class T>
T* placeCell(eng::Node* owner, int n) {
    T* c = T::create();
    c->setLayer(owner);
    c->setSlot(n);
    c->setPosition(240, 135);
    owner->addChild(c);
    return c;
}

}  // namespace screens_test
