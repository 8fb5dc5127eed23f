// The bare fight of the command channel: where it stands its fighters.
#include <gtest/gtest.h>
#include <json/json.h>

#include "battle/units/C_UNITMGR.h"
#include "engine/harness/CommandChannel.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/C_BATTLE_PARTY.h"
#include "scenes/battle/FightCommands.h"
#include "tests/scenes/StageFixture.h"

namespace scenes_test {
namespace {

class FightTestSceneTest : public StageFixture {
protected:
    Json::Value reply(const std::string& line) {
        Json::Value v;
        Json::Reader().parse(eng::CommandChannel::instance().execute(line), v);
        return v;
    }
};

// The automatic fights' fighters stand on the field's earth, their tables' line 260 drawn 52
// lower: the bare fight stands them there too (on the line itself they stood at the window's
// top), and a stage's monster with its hero on the stages' own ground line.
TEST_F(FightTestSceneTest, FightersStandWhereTheirOwnFightsStandThem) {
    installFightCommands();
    runLobby();
    const float field = 260 + C_BATTLE_PARTY::kFieldDrop;
    struct Case {
        std::vector<std::string> lines;
        float ground;
    } cases[] = {{{"fight start 26"}, field},
                 {{"fight start 10"}, field},
                 {{"fight start C_HERO_PVP", "fight add C_MIRROR_HERO"}, field},
                 {{"fight start 401"}, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.front());
        for (const std::string& line : c.lines) ASSERT_TRUE(reply(line)["ok"].asBool()) << line;
        step(2);
        int fighters = 0;
        for (C_UNIT* u : C_UNITMGR::getInstance()->getUnitList()) {
            const eng::Node* box = u->getSprite();
            const float y = box->getParent()->convertToWorldSpace(box->getPosition()).y;
            EXPECT_FLOAT_EQ(y, c.ground) << u->getUnitType();
            ++fighters;
        }
        EXPECT_EQ(fighters, 2) << "the hero and its opponent";
        ASSERT_TRUE(reply("fight end")["ok"].asBool());
        step(2);
    }
}

}  // namespace
}  // namespace scenes_test
