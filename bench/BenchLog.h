#pragma once
// The log as a long session leaves it: at the game's own limit, every line taken, so each new
// line drops the oldest (what a screen that logs a line a row pays late in a session).
#include <string>

#include "engine/core/Log.h"

namespace bench {

inline void fillLogToItsLimit() {
    eng::LogCapture& log = eng::LogCapture::instance();
    log.setLimit(eng::LogCapture::kDefaultLimit);
    for (size_t i = 0; i < eng::LogCapture::kDefaultLimit; ++i)
        log.append("filler line " + std::to_string(i) + " of a long session");
}

}  // namespace bench
