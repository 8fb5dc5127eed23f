/*
 * Reads and writes members of stored JSON records, building each slot's three keys with slotKey so
 * that reading and writing agree on the names.
 */
#include "items/RecordFields.h"

#include "engine/core/JsonNumber.h"

namespace {
// One look-up per member (screens reload hundreds of records at a time).
const Json::Value* member(const Json::Value& v, const std::string& k) {
    // find adds nothing to the record and gives null for a missing key; it must not be called on
    // an array or a string, hence the isObject test.
    return v.isObject() ? v.find(k.data(), k.data() + k.size()) : nullptr;
}
// "<prefix><kind><suffix><n>" for the slot members, n being 1..4.
std::string slotKey(const char* prefix, const char* kind, const char* suffix, int n) {
    // For example "n", "Basic", "Type_" and 1 give "nBasicType_1".
    std::string k;
    k.reserve(24);
    k.append(prefix).append(kind).append(suffix).append(std::to_string(n));
    return k;
}
}  // namespace

int RecordFields::readInt(const Json::Value& v, const std::string& k) {
    const Json::Value* m = member(v, k);
    return m ? eng::JsonNumber::truncToInt(*m, 0) : 0;
}

bool RecordFields::readBool(const Json::Value& v, const std::string& k) {
    const Json::Value* m = member(v, k);
    // A number counts too: 0 reads as false and 1 as true, while a string reads as false.
    return m && (m->isBool() || m->isNumeric()) ? m->asBool() : false;
}

double RecordFields::readReal(const Json::Value& v, const std::string& k) {
    const Json::Value* m = member(v, k);
    return m && m->isNumeric() ? m->asDouble() : 0.0;
}

void RecordFields::writeSlot(Json::Value& v, const char* kind, int n, const Slot& s) {
    v[slotKey("n", kind, "Type_", n)] = s.type;
    v[slotKey("f", kind, "Value_", n)] = Json::Value(s.value);
    v[slotKey("f", kind, "ValueBackup_", n)] = Json::Value(s.backup);
}

RecordFields::Slot RecordFields::readSlot(const Json::Value& v, const char* kind, int n) {
    Slot s;
    s.type = readInt(v, slotKey("n", kind, "Type_", n));
    s.value = readReal(v, slotKey("f", kind, "Value_", n));
    s.backup = readReal(v, slotKey("f", kind, "ValueBackup_", n));
    return s;
}
