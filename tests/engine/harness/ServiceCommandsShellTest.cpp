// The audio, device and skeleton state as an outside checker sees it through the executable.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <sstream>

#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace {

// Runs the demo once with the given script and returns one parsed value for each output line. The
// temp folder is removed on return, when the program has already ended. The replies have to be
// picked by index, in the order of the commands.
std::vector<Json::Value> run(const std::string& script) {
    testing_support::TempDir dir;
    std::ofstream(dir.file("cmds.txt")) << script;
    const std::string cmd = testing_support::gameExecutable() + " --headless --demo --writable " + dir.path() +
                            " --language ko-KR --commands " + dir.file("cmds.txt") + " 2>/dev/null";
    std::vector<Json::Value> out;
    Json::CharReaderBuilder b;
    for (const std::string& line : testing_support::splitLines(testing_support::runShell(cmd).out)) {
        Json::Value v;
        std::string errs;
        std::istringstream l(line);
        EXPECT_TRUE(Json::parseFromStream(b, l, &v, &errs)) << line;
        out.push_back(v);
    }
    return out;
}

// Searches depth first, the node itself before its children. The result points into the tree that
// was passed in, so that tree must outlive it; null means that no node has the name.
const Json::Value* findNode(const Json::Value& node, const std::string& name) {
    if (node["name"].asString() == name) return &node;
    for (const auto& c : node["children"])
        if (const Json::Value* f = findNode(c, name)) return f;
    return nullptr;
}

TEST(ServiceCommandsShellTest, DumpShowsSkeletonTracksAudioAndDevice) {
    auto r = run("step 10\ndump-json\naudio\naudio louder\ndevice\ndevice now\nquit\n");
    ASSERT_EQ(r.size(), 8u) << "seven replies and the exit line";
    const Json::Value& dump = r[1]["dump"];
    const Json::Value* skeleton = findNode(dump["scene"], "skeleton");
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ((*skeleton)["extra"]["skeleton"].asString(), "engine/placeholder/placeholder.json");
    // Only a part of the text is compared, so the rest of the track entry may change freely.
    EXPECT_NE((*skeleton)["extra"]["track0"].asString().find(" once"), std::string::npos);
    EXPECT_EQ((*skeleton)["extra"]["track1"].asString(), "-");
    EXPECT_EQ((*skeleton)["extra"]["timeScale"].asString(), "1");
    EXPECT_TRUE(dump["sections"].isMember("audio"));
    EXPECT_TRUE(dump["sections"].isMember("device"));
    EXPECT_TRUE(dump["sections"].isMember("missing_assets"));

    EXPECT_TRUE(r[2]["ok"].asBool());
    EXPECT_EQ(r[2]["audio"]["device"].asString(), "null") << "headless runs never open the sound card";
    // Replies 3 and 5 answer the commands with a stray word, louder and now, which must be refused
    // and not ignored.
    EXPECT_FALSE(r[3]["ok"].asBool());
    EXPECT_TRUE(r[4]["ok"].asBool());
    // The run was started with ko-KR, so the region part has been cut off.
    EXPECT_EQ(r[4]["device"]["language"].asString(), "ko");
    EXPECT_FALSE(r[5]["ok"].asBool());
}

}  // namespace
