// The project's sources speak of the game itself: no comment, test or script names the design
// document the game was planned in, its sections or their numbers.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BuildPaths.h"

namespace {

namespace fs = std::filesystem;

// The words are put together here so that this file does not name them itself.
std::vector<std::regex> forbidden() {
    const std::string section = std::string("P") + "art";
    return {
        std::regex("\\b" + section + "'s\\b"),
        std::regex("\\b(the|its|this|that|each|every) " + section + "s?\\b"),
        std::regex("\\b(" + section + "|" + section + "s) [0-9]{1,2}\\.[0-9]{1,3}\\b", std::regex::icase),
        std::regex(std::string("\\bspec") + "ification\\b", std::regex::icase),
        std::regex(std::string("pie") + "ce-[0-9]{2}"),
    };
}

// Every forbidden form holds one of these letters' runs: lines without any skip the regular
// expressions, which are slow over the whole tree (most of all in the sanitizer build).
bool mayMatch(const std::string& line) {
    std::string lower(line);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("art") != std::string::npos || lower.find("spec") != std::string::npos ||
           lower.find("iece-") != std::string::npos;
}

bool isSource(const fs::path& p) {
    static const std::vector<std::string> kinds = {".h", ".cpp", ".py", ".js", ".sh", ".md", ".txt", ".cmake"};
    const std::string ext = p.extension().string();
    for (const std::string& k : kinds)
        if (ext == k) return true;
    return p.filename() == "CMakeLists.txt";
}

TEST(SourceWords, NoSourceNamesTheDesignDocument) {
    const fs::path root = testing_support::sourceDir();
    const std::vector<std::regex> words = forbidden();
    std::vector<std::string> hits;
    for (const char* top : {"app", "battle", "bench", "core", "engine", "items", "net", "platform", "scenes", "screens",
                            "scripts", "server", "state", "tests", "tools", "ui", "cmake", "data/tools"}) {
        const fs::path dir = root / top;
        if (!fs::is_directory(dir)) continue;
        for (auto it = fs::recursive_directory_iterator(dir); it != fs::recursive_directory_iterator(); ++it) {
            if (it->is_directory() && it->path().filename() == "node_modules") {
                it.disable_recursion_pending();
                continue;
            }
            if (!it->is_regular_file() || !isSource(it->path())) continue;
            std::ifstream in(it->path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n)
                for (const std::regex& w : words)
                    if (mayMatch(line) && std::regex_search(line, w)) {
                        hits.push_back(fs::relative(it->path(), root).string() + ":" + std::to_string(n) + ": " + line);
                        break;
                    }
        }
    }
    for (const char* file : {"README.md", "CMakeLists.txt", "run.sh", "test.sh"}) {
        std::ifstream in(root / file);
        std::string line;
        for (int n = 1; std::getline(in, line); ++n)
            for (const std::regex& w : words)
                if (mayMatch(line) && std::regex_search(line, w)) hits.push_back(std::string(file) + ":" + std::to_string(n) + ": " + line);
    }
    std::ostringstream all;
    for (const std::string& h : hits) all << h << "\n";
    EXPECT_TRUE(hits.empty()) << all.str();
}

}  // namespace
