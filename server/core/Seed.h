#pragma once
// The project seed fixture (--seed F): content a fresh server starts with. Applying it twice
// changes nothing. Sections the server does not know yet are skipped and reported.
#include <string>
#include <vector>

#include "server/core/Database.h"

namespace srv {

class Seed {
public:
    // Applies the file; returns the names of sections it skipped. Throws std::runtime_error when
    // the file is unreadable or not a JSON object.
    static std::vector<std::string> apply(Database& db, const std::string& path, int64_t now);
};

}  // namespace srv
