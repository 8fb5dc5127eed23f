/*
 * Keeps typed settings in one JSON object, values_, that mirrors a file in the writable folder.
 * Work on the settings starts with ensureLoaded, which reads the file on first use and again when
 * its path changes. Setters store through set, which calls flush to rewrite the whole file.
 * Getters check the stored type and fall back to the caller's default.
 */
#include "engine/files/UserDefault.h"

#include <cmath>
#include <sstream>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {

UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    return &instance;
}

std::string UserDefault::getFilePath() const { return FileUtils::getInstance()->getWritablePath() + kFileName; }

void UserDefault::ensureLoaded() {
    const std::string path = getFilePath();
    if (path == loadedFrom_) return;
    // Remembered before the read, so a missing or unreadable file is tried once and not again on
    // each call.
    loadedFrom_ = path;
    // Drops the values of the previous folder, which the next flush would otherwise write into the
    // new one.
    values_ = Json::Value(Json::objectValue);
    auto* fu = FileUtils::getInstance();
    if (!fu->isFileExist(path)) return;
    const std::string text = fu->getStringFromFile(path);
    Json::Value v;
    if (!JsonReader::parseObject(text, v)) {
        // Keep the unreadable file for inspection instead of overwriting it on the next set.
        const std::string aside = path + ".corrupt";
        fu->removeFile(aside);
        fu->renameFile(path, aside);
        log("user defaults: %s is unreadable; moved to %s and starting empty", path.c_str(), aside.c_str());
        return;
    }
    values_ = v;
}

bool UserDefault::hasKey(const std::string& key) {
    ensureLoaded();
    return values_.isMember(key);
}

bool UserDefault::getBoolForKey(const std::string& key, bool def) {
    ensureLoaded();
    const Json::Value& v = values_[key];
    return v.isBool() ? v.asBool() : def;
}

int UserDefault::getIntegerForKey(const std::string& key, int def) {
    ensureLoaded();
    const Json::Value& v = values_[key];
    // isInt also takes a real that is whole and in range: 3.0 reads as 3, while 3.5 gives the
    // default.
    return v.isInt() ? v.asInt() : def;
}

float UserDefault::getFloatForKey(const std::string& key, float def) {
    ensureLoaded();
    const Json::Value& v = values_[key];
    // Integers count as numeric, so a stored 2 reads as 2.0; a stored true gives the default, not
    // 1.
    return v.isNumeric() && !v.isBool() ? static_cast<float>(v.asDouble()) : def;
}

double UserDefault::getDoubleForKey(const std::string& key, double def) {
    ensureLoaded();
    const Json::Value& v = values_[key];
    return v.isNumeric() && !v.isBool() ? v.asDouble() : def;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& def) {
    ensureLoaded();
    const Json::Value& v = values_[key];
    return v.isString() ? v.asString() : def;
}

void UserDefault::set(const std::string& key, Json::Value v) {
    ensureLoaded();
    values_[key] = std::move(v);
    // The result is not passed on: after a failed write the new value still stands in memory, and
    // the next flush that succeeds writes it.
    flush();
}

void UserDefault::setBoolForKey(const std::string& key, bool v) { set(key, v); }
void UserDefault::setIntegerForKey(const std::string& key, int v) { set(key, v); }
// Goes through the double setter to share its check for non-finite values.
void UserDefault::setFloatForKey(const std::string& key, float v) { setDoubleForKey(key, v); }
void UserDefault::setStringForKey(const std::string& key, const std::string& v) { set(key, v); }

void UserDefault::setDoubleForKey(const std::string& key, double v) {
    // JSON has no infinities or NaN; refusing keeps the file readable.
    if (!std::isfinite(v)) {
        log("user defaults: %s = non-finite value refused", key.c_str());
        return;
    }
    set(key, v);
}

void UserDefault::deleteValueForKey(const std::string& key) {
    ensureLoaded();
    // With no such key the file is already right, so no write is made.
    if (!values_.isMember(key)) return;
    values_.removeMember(key);
    flush();
}

bool UserDefault::flush() {
    ensureLoaded();
    Json::StreamWriterBuilder w;
    w["indentation"] = " ";
    // Seventeen significant digits bring each double back exactly; with fewer, two neighbouring
    // values could read back as the same one.
    w["precision"] = 17;
    if (!FileUtils::getInstance()->writeStringAtomically(Json::writeString(w, values_), getFilePath())) {
        log("user defaults: could not write %s", getFilePath().c_str());
        return false;
    }
    return true;
}

}  // namespace eng
