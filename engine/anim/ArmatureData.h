#pragma once
// Description of one armature as read from its ".ExportJson" file (our own small JSON form):
//   {"armatures": [{"name": "boss001",
//                   "bones": [{"name": "body", "parent": "", "x": 0, "y": 0, "z": 0,
//                              "displays": ["boss001_body.png", ...]}, ...],
//                   "movements": [{"name": "idle", "duration": 1.0, "loop": true}, ...]}]}
// A file may also be one armature object at the top level. Durations are in seconds; movements
// keep the file's order (they are played by index).
#include <string>
#include <vector>

namespace eng {

struct ArmatureBoneData {
    std::string name;
    std::string parent;  // "" = the armature itself
    float x = 0, y = 0;
    int z = 0;
    std::vector<std::string> displays;  // sprite frame names
};

struct ArmatureMovementData {
    std::string name;
    float duration = 0;
    bool loop = false;
};

struct ArmatureData {
    std::string name;
    std::string file;
    std::vector<ArmatureBoneData> bones;
    std::vector<ArmatureMovementData> movements;
    int findMovement(const std::string& name) const;
};

// Every armature in the text; empty with a reason when it is not a usable description.
std::vector<ArmatureData> parseArmatureFile(const std::string& text, const std::string& file, std::string& error);

}  // namespace eng
