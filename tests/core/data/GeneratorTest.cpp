// The committed data files are exactly what the generators write.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(DataGeneratorTest, RegeneratedFilesEqualTheCommittedOnes) {
    testing_support::TempDir out;
    const fs::path data = fs::path(testing_support::sourceDir()) / "data";
    const std::string cmd = "python3 '" + (data / "tools" / "generate.py").string() + "' --tables-only --out '" + out.path() + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    int files = 0;
    for (const auto& e : fs::recursive_directory_iterator(out.path())) {
        if (!e.is_regular_file()) continue;
        const fs::path rel = fs::relative(e.path(), out.path());
        const fs::path committed = data / rel;
        ASSERT_TRUE(fs::exists(committed)) << rel << " is generated but not committed";
        EXPECT_TRUE(readAll(e.path()) == readAll(committed)) << rel << " differs from its generator's output";
        ++files;
    }
    EXPECT_GE(files, 3);
}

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
