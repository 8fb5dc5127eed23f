#include "server/http/ScriptTable.h"

#include <stdexcept>

namespace srv {

void ScriptTable::add(const std::string& script, ScriptHandler handler, size_t capBytes, std::string rawLastField) {
    if (!entries_.emplace(script, Entry{capBytes, std::move(rawLastField), std::move(handler)}).second)
        throw std::logic_error("script registered twice: " + script);
}

const ScriptTable::Entry* ScriptTable::find(const std::string& script) const {
    auto it = entries_.find(script);
    return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace srv
