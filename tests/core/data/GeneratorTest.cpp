// The committed data files are exactly what the generators write.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps line ends as they are, so the comparison is byte for byte. A file that cannot
// be opened reads as an empty string, not as an error, which is why the caller checks that the
// committed file exists first.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(DataGeneratorTest, RegeneratedFilesEqualTheCommittedOnes) {
    testing_support::TempDir out;
    const fs::path data = fs::path(testing_support::sourceDir()) / "data";
    // The single quotes keep a path with spaces in one piece, and --out points at the temporary
    // directory, whose content is then compared.
    const std::string cmd = "python3 '" + (data / "tools" / "generate.py").string() + "' --tables-only --out '" + out.path() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    int files = 0;
    // The walk goes over the generated side, so a committed file that this run does not write is
    // not compared.
    for (const auto& e : fs::recursive_directory_iterator(out.path())) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), out.path());
        const fs::path committed = data / rel;
        ASSERT_TRUE(fs::exists(committed)) << rel << " is generated but not committed";
        // Comparing inside EXPECT_TRUE makes a failure print the file's name instead of the whole
        // content of both files.
        EXPECT_TRUE(readAll(e.path()) == readAll(committed)) << rel << " differs from its generator's output";
        ++files;
    }
    // An empty output directory would pass the loop without a single comparison; this floor
    // catches that.
    EXPECT_GE(files, 3);
}

// A name x in the list needs game_data/x.xml and must have no tables/x.py. Blank lines and lines
// starting with # are skipped.
TEST(DataGeneratorTest, HandWrittenTablesExist) {
    const fs::path tools = fs::path(testing_support::sourceDir()) / "data" / "tools";
    std::ifstream in(tools / "handwritten.txt");
    for (std::string name; std::getline(in, name);) {
        if (name.empty() || name[0] == '#') continue;
        EXPECT_TRUE(fs::exists(tools.parent_path() / "game_data" / (name + ".xml"))) << name;
        EXPECT_FALSE(fs::exists(tools / "tables" / (name + ".py"))) << name << " is both hand-written and generated";
    }
}

}  // namespace

TEST(DataGeneratorTest, EquipmentCardAndMaterialNamesAreNamesNotNumberedPlaceholders) {
    // "Warrior weapon 12", "Common card 1", "Material 7": a family's word and a number.
    const std::regex placeholder(R"(^[A-Za-z]+( [A-Za-z]+)* \d+$)");
    const std::regex row(R"(<r><c>([A-Z0-9_]+)</c><c>([^<]*)</c>)");
    const std::regex named(R"(^(ITEM_(WARRIOR|ARCHER)_[A-Z]+_\d+|CARD_[A-Z]+_TITLE_\d+|TEXT_GROCERY_(01_)?\d+)$)");
    int checked = 0;
    for (const char* table : {"thornwick_text_all_1", "thornwick_text_all_2"}) {
        std::ifstream in(testing_support::sourceDir() + "/data/game_text/" + table + ".xml");
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            // The first row found on a line is the one looked at. The key must match as a whole:
            // ITEM_ARCHER_BOW_3 would be taken, ITEM_ARCHER_BOW would not.
            if (!std::regex_search(line, m, row) || !std::regex_match(m[1].str(), named)) continue;
            ++checked;
            EXPECT_FALSE(std::regex_match(m[2].str(), placeholder)) << m[1] << ": " << m[2];
        }
    }
    // Guards against the row or key pattern matching nothing, which would leave no name checked.
    EXPECT_GT(checked, 2000);
}
