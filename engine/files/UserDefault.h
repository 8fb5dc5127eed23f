#pragma once
// Small typed settings by key, kept as one JSON file in the writable folder. Every set writes
// the file at once (atomically), so a crash never loses or half-writes it.
#include <json/json.h>

#include <string>

namespace eng {

class UserDefault {
public:
    static UserDefault* getInstance();
    static constexpr const char* kFileName = "UserDefault.json";

    // Missing keys, or values of another type, give the default.
    bool getBoolForKey(const std::string& key, bool def = false);
    int getIntegerForKey(const std::string& key, int def = 0);
    float getFloatForKey(const std::string& key, float def = 0);
    double getDoubleForKey(const std::string& key, double def = 0);
    std::string getStringForKey(const std::string& key, const std::string& def = "");

    void setBoolForKey(const std::string& key, bool v);
    void setIntegerForKey(const std::string& key, int v);
    void setFloatForKey(const std::string& key, float v);
    void setDoubleForKey(const std::string& key, double v);
    void setStringForKey(const std::string& key, const std::string& v);
    void deleteValueForKey(const std::string& key);
    bool hasKey(const std::string& key);

    // Writes now; false when the file cannot be written (the old one is kept).
    bool flush();
    std::string getFilePath() const;

private:
    // (Re)loads when the writable folder changed since the last load (tests switch folders).
    void ensureLoaded();
    void set(const std::string& key, Json::Value v);

    Json::Value values_{Json::objectValue};
    std::string loadedFrom_;
};

}  // namespace eng
