#pragma once
// The compact JSON text of one flat object of numbers and strings, written straight into a
// string: byte for byte what the server's toJson() (jsoncpp, no indentation, UTF-8 kept) gives
// for the same members, without building a Json::Value or printing through printf. The progress
// sync stores its snapshot with it on every request.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace srv {

class SnapshotText {
public:
    // Room for this many members without regrowing.
    void reserve(size_t members) { members_.reserve(members); }
    // A member; a later one of the same name replaces the earlier one, as in an object.
    void number(std::string_view name, double value);
    void integer(std::string_view name, long long value);
    void text(std::string_view name, std::string_view value);
    // A member's number (the fallback when it is missing or not a number).
    double numberOr(std::string_view name, double fallback) const;
    // The object's text, members sorted by name as the object keeps them.
    std::string str() const;

    // A double as jsoncpp writes it: 17 significant digits, ".0" after a whole number.
    static void appendDouble(std::string& out, double value);
    static void appendQuoted(std::string& out, std::string_view value);

private:
    enum class Kind { Double, Integer, Text };
    struct Member {
        std::string_view name;
        uint64_t hash = 0;
        Kind kind = Kind::Double;
        double d = 0;
        long long i = 0;
        std::string s;
    };
    Member& slot(std::string_view name);
    // The member's place, or the member count when there is none.
    size_t indexOf(std::string_view name, uint64_t hash) const;
    // Names are the caller's (static field names): only views are kept.
    std::vector<Member> members_;
};

}  // namespace srv
