#pragma once
// A failed database operation; the HTTP layer turns it into a 500 so the client changes nothing.
#include <stdexcept>
#include <string>

namespace srv {

class DbError : public std::runtime_error {
public:
    explicit DbError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace srv
