#pragma once
// The project seed fixture (--seed F): content a fresh server starts with. Applying it twice
// changes nothing. Sections the server does not know yet are skipped and reported.
#include <functional>
#include <string>
#include <vector>

#include "server/core/Database.h"

namespace srv {

class Seed {
public:
    // The current name of damage board (kind, type), or empty when there is none: a bot's
    // "boards" go on these.
    using BoardNamer = std::function<std::string(const std::string& kind, int64_t type)>;

    // Applies the file; returns the names of sections it skipped. Throws std::runtime_error when
    // the file is unreadable or not a JSON object. Without a namer bots carry no boards.
    static std::vector<std::string> apply(Database& db, const std::string& path, int64_t now,
                                          const BoardNamer& boards = {});
};

}  // namespace srv
