#pragma once
// What a player name may be, and the key that makes names unique regardless of ASCII case.
#include <string>
#include <string_view>
#include <vector>

namespace srv {

class NameRules {
public:
    enum class Verdict { Possible, Invalid, Reserved };

    explicit NameRules(std::vector<std::string> reservedWords = {});

    // Valid UTF-8 of 5..30 bytes made of ASCII letters, digits, "_" and letters of other scripts;
    // anything else (spaces, punctuation, symbols, controls, invisible marks) is Invalid. Names
    // holding a reserved word, or shaped like the generated "Player<number>", are Reserved.
    Verdict judge(std::string_view name) const;

    // ASCII case-folded form used by the unique index.
    static std::string key(std::string_view name);

private:
    std::vector<std::string> reserved_;  // stored as keys
};

}  // namespace srv
