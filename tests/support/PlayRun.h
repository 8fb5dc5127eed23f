#pragma once
// The real game under the start script (with its local server) fed a command script in one go:
// the script builder, the run, the boot road of a new player into the hub, and the checks the
// end-to-end plays share (the asset manifest, counting names in a dump).
#include <json/json.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"

namespace testing_support {

// One command a line; the replies come back in the same order.
struct Script {
    std::vector<std::string> lines;
    // Adds a line and returns its index among the replies.
    int add(const std::string& line);
    std::string text() const;
};

struct GameRun {
    std::vector<Json::Value> replies;
    std::string err;  // the game's and the server's standard error
};

// Runs the game headless on `dir` (game/ writable, server/ the server's data) with `script`;
// `options` go on the game's command line as they stand (such as "--seed 7"); `serverSeed`, when
// given, is the seed file the local server starts with (THORNWICK_SERVER_SEED).
GameRun playScript(const TempDir& dir, const Script& script, const std::string& options = "",
                   const std::string& serverSeed = "");

// The game alone, headless, on `dir` (game/ writable) with `script`: its game, guild and chat
// servers' addresses are a loopback port nothing listens on, so every exchange fails at once, as
// for a player with no server to reach.
GameRun playOffline(const TempDir& dir, const Script& script);

// The headless game plays a fight's game seconds in a moment of wall time, while the server counts
// a fight's length on its own clock: this settings member ("fights": {...}) lets the server take
// such fights (no shortest fight, no damage bound) for tests about the client's side of them.
// `anyLevel` opens the raids and the world boss to a hero of any level too, as the command
// channel's `fight raid` and `fight worldboss` ask for none.
std::string headlessFightSettings(bool anyLevel = false);
// Writes {headlessFightSettings()} as the settings file of the server folder dir/server, which the
// start script's server reads (the keys it lacks are generated there as on any first start).
void writeHeadlessFightSettings(const TempDir& dir);
// The server's daily and weekly boards, entries and resets turn on its own calendar: this settings
// member ("day_offset_seconds": N) stands it in the middle of a day, half a day from either turn,
// so a run never crosses one whatever the hour the suite runs. isoWeekday 0 keeps today; 1 to 7
// the next such weekday (1 = Monday), today included.
std::string middayMember(int isoWeekday = 0);
// Writes {members} as the settings file of the server folder dir/server.
void writeServerSettings(const TempDir& dir, const std::string& members);
// The local server's default seed (data/generated/server_seed.json, what ./run.sh starts it with),
// and its contents, read once (null when they do not parse).
std::string defaultServerSeedFile();
const Json::Value& defaultServerSeed();
// Writes a server seed file `file` holding one ranked-arena bot, `name`, of hero level `level`
// that reports the power of that level's kit, as the default seed's bots of that level do (the
// server makes it the kit's hero); returns `file`.
std::string writeArenaBotSeed(const std::string& file, const std::string& name, int level);

// Title, intro (skipped), loading, the tutorial battle, loading, hub, the first day's attendance
// board closed; the indices of the run_until lines, whose replies say whether each scene was
// reached.
std::vector<int> addBootRoad(Script& script);

// The tutorial battle as a player leaves it straight away: the dragon intro, the four boxes
// tapped through, then the pause popup's home. The commands between reaching INTRO_BATTLE_SCENE
// and waiting for the loading scene that follows it, one a line.
std::vector<std::string> leaveTutorialForHome();
std::string leaveTutorialForHomeText();

// One look of a player's hands at a battle's `stage` section: the stick pushed towards the nearest
// enemy (40 px, or 1 px once it is closer than 40; 40 right while none is there), a blow when one
// is within 120 px, and a jump first when that one flies (above y 140).
struct HandMove {
    float push = 40;
    bool strike = false;
    bool jump = false;
};
HandMove handMove(const Json::Value& stage);

// The command that takes the middle card (the first of a smaller offer) of the card choice a
// battle's `stage` section shows open, for `tap_node`; empty while none is open. A battle-card
// pickup holds a hand-played battle until a card is taken.
std::string takeOfferedCard(const Json::Value& stage);

// The names listed in data/assets/manifest.txt.
std::set<std::string> manifestNames();
// What the game asked for between two `missing_assets` replies (sounds and fonts aside) that the asset
// manifest does not list, and every skeleton among them (a skeleton is never a placeholder).
std::vector<std::string> assetsOutsideTheManifest(const Json::Value& beforeReply, const Json::Value& afterReply);

// The English text of a key as the data set's text sources give it (empty when none has it).
std::string dataText(const std::string& key);

int countText(const std::string& text, const std::string& needle);

// A run answered every line (the last one, quit, aside) with "ok", and reached every scene of
// the boot road's run_until lines `reached`. False, with the failures added, when it did not.
bool expectRunOk(const GameRun& run, const Script& script, const std::vector<int>& reached);

// Whether a dump-json reply lists popup `index` of class `cls` on the popup stack.
bool popupOnStack(const Json::Value& dumpReply, int index, const std::string& cls);
// The first node of a dump tree (depth first) with this name or of this class, or null.
const Json::Value* findNamed(const Json::Value& node, const std::string& name);
// The texts of the labels under a dump node.
std::vector<std::string> labelTexts(const Json::Value& node);
// How many nodes of a dump tree have a name starting with `prefix`.
int countNamedPrefix(const Json::Value& node, const std::string& prefix);

}  // namespace testing_support
