/*
 * Holds the one set of sinks, built on first use.
 */
#include "engine/render/WindowInput.h"

namespace eng {

WindowInput& WindowInput::instance() {
    static WindowInput w;
    return w;
}

}  // namespace eng
