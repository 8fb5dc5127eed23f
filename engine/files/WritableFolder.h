#pragma once
// The folder a run writes its save into: where it is by default, and the start-up proof that it
// exists and takes writes, so a run that could never save stops before play instead of losing it.
#include <string>

namespace eng {

class WritableFolder {
public:
    // ${XDG_DATA_HOME:-$HOME/.local/share}/<app>/; "" when neither variable gives an absolute path.
    static std::string defaultFor(const std::string& app);
    // Creates `dir` when missing (the folder itself 0700: it holds one player's progress), removes
    // probe files that dead processes left, writes, syncs and removes a probe file of its own, and
    // checks that every file in it reads. False with the reason when any step fails.
    static bool prepare(const std::string& dir, std::string& error);
};

}  // namespace eng
