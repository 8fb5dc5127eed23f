#pragma once
// The hero's stat totals under the member names a stored copy of a player gives them: the arena's
// fighters read "hp", "atk_min", "def" and the rest one to one from a copy, so the game reports
// its own hero under the same names.
#include <json/json.h>

#include <span>
#include <string>

class C_DATA_MANAGER;

class C_HERO_TOTALS {
public:
    using Getter = double (C_DATA_MANAGER::*)(int) const;
    struct Member {
        const char* name;
        Getter get;
    };
    // The totals a copy's fighters read, then the further ones the attack power counts (the
    // element attacks, which have no source, aside).
    static std::span<const Member> members();

    // Every member of hero c, as a JSON object.
    static Json::Value of(const C_DATA_MANAGER& dm, int c);
    // Whether the save member `name` is one the totals are made of: a hero's level, spent points
    // or equipped slots, an item or rune record, a pet's level or pick, a skin, the guild level
    // or a collection mark.
    static bool readsKey(const std::string& name);
};
