#include "items/RecordFields.h"

#include "engine/core/Log.h"

int RecordFields::readInt(const Json::Value& v, const std::string& k) {
    return v.isMember(k) && v[k].isNumeric() ? v[k].asInt() : 0;
}

bool RecordFields::readBool(const Json::Value& v, const std::string& k) {
    return v.isMember(k) && (v[k].isBool() || v[k].isNumeric()) ? v[k].asBool() : false;
}

double RecordFields::readReal(const Json::Value& v, const std::string& k) {
    return v.isMember(k) && v[k].isNumeric() ? v[k].asDouble() : 0.0;
}

void RecordFields::writeSlot(Json::Value& v, const char* kind, int n, const Slot& s) {
    v[eng::stringFormat("n%sType_%d", kind, n)] = s.type;
    v[eng::stringFormat("f%sValue_%d", kind, n)] = Json::Value(s.value);
    v[eng::stringFormat("f%sValueBackup_%d", kind, n)] = Json::Value(s.backup);
}

RecordFields::Slot RecordFields::readSlot(const Json::Value& v, const char* kind, int n) {
    Slot s;
    s.type = readInt(v, eng::stringFormat("n%sType_%d", kind, n));
    s.value = readReal(v, eng::stringFormat("f%sValue_%d", kind, n));
    s.backup = readReal(v, eng::stringFormat("f%sValueBackup_%d", kind, n));
    return s;
}
