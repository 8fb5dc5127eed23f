#pragma once
// Armatures registered by their (image, frame list, description) files, then created by name.
#include <map>
#include <set>
#include <string>

#include "engine/anim/ArmatureData.h"

namespace eng {

class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();
    // Reads the description and loads the frame list onto the image. A description already
    // registered is not read again (true), but a frame list not loaded yet is (a second sheet).
    // False, registering nothing, when it is missing or broken; a later call tries again.
    bool addArmatureFileInfo(const std::string& image, const std::string& frameList, const std::string& description);
    void removeArmatureFileInfo(const std::string& description);
    const ArmatureData* getArmatureData(const std::string& name) const;
    bool isRegistered(const std::string& description) const { return files_.count(description) > 0; }
    // How many times a description was actually read (tests check idempotence with it).
    int readCount() const { return reads_; }
    void clear();

private:
    std::map<std::string, ArmatureData> armatures_;
    std::map<std::string, std::set<std::string>> files_;  // description -> armature names
    int reads_ = 0;
};

}  // namespace eng
