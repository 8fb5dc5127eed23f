#pragma once
// The restore download: a zip archive holding one entry, "<user_num>.txt", the saved bytes.
#include <string>

namespace srv {

class RestoreZip {
public:
    // Writes the archive to path through a temporary file; false (and no file) on failure.
    static bool write(const std::string& path, const std::string& entryName, const std::string& bytes);
    // Reads one entry back (tests and checks); false when the archive or entry is missing.
    static bool readEntry(const std::string& path, const std::string& entryName, std::string& out);
};

}  // namespace srv
