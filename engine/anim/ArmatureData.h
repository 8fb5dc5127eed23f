#pragma once
// Description of one armature as read from its ".ExportJson" file (our own small JSON form):
//   {"armatures": [{"name": "boss001",
//                   "bones": [{"name": "body", "parent": "", "x": 0, "y": 0, "z": 0,
//                              "displays": ["boss001_body.png", ...]}, ...],
//                   "movements": [{"name": "idle", "duration": 1.0, "loop": true}, ...]}]}
// A file may also be one armature object at the top level. Durations are in seconds; movements
// keep the file's order (they are played by index). A movement may key its bones:
//   "keys": {"spark": [{"t": 0, "frame": 0, "scale": 0.4, "alpha": 255, "rotation": 0}, ...]}
// Each key has its time and any of the four values; a value runs from key to key of those that
// name it (scale, alpha and rotation in a straight line, the frame, a display index or -1 for
// none, held until the next), and holds before its first key and after its last. A value no key
// names stays as the bone has it.
#include <optional>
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

// A bone's keyed values at one time; unset where no key names the value.
struct ArmaturePose {
    std::optional<int> frame;
    std::optional<float> scale, alpha, rotation;
};

// The values a key names, at its time.
struct ArmatureKey : ArmaturePose {
    float time = 0;
};

// One bone's keys in one movement, by time.
struct ArmatureBoneTrack {
    std::string bone;
    std::vector<ArmatureKey> keys;
};

struct ArmatureMovementData {
    std::string name;
    float duration = 0;
    bool loop = false;
    std::vector<ArmatureBoneTrack> tracks;
};

// The pose the track gives at `time` (seconds from the movement's start).
ArmaturePose poseAt(const ArmatureBoneTrack& track, double time);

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
