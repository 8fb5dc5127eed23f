// Checks the shipped data set: every table parses and has rows, every cell the code reads
// (data/tools/addresses.txt) exists and parses as its kind, and the texts used as formats carry
// the conversions their callers pass (data/tools/text_formats.txt).
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"

#include <json/json.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "core/C_TEXT_FORMAT.h"
#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "tests/support/EngineFixture.h"

namespace {

// Reads hand-kept manifests from data/tools and holds the tables loaded by C_XML_MGR against them,
// with a few tests that redo game arithmetic on the cells. The free functions turn manifest lines
// into entries and judge one cell's text. The fixture loads the tables before each test and maps a
// table name to a document number, which lookup then uses to pick the right getter. Problems in
// the manifest tests are mostly gathered as strings and reported together at the end, so one bad
// cell does not hide the next. Table rows count from 1; in the text tables column 0 is the key.
struct Range {
    int from, to;  // to < 0: to the end
};

// One manifest line, split up. When allRows or allColumns is set the matching range list stays
// empty, and the real extent is asked of the loaded table when the entry is checked.
struct Entry {
    int line = 0;
    std::string table;
    std::vector<Range> rows, columns;
    bool allRows = false, allColumns = false;
    std::string kind;
    std::vector<std::string> rules;
};

// Resolves against the source tree, so the result does not depend on the directory the tests run
// from.
std::string toolsFile(const char* name) { return testing_support::sourceDir() + "/data/tools/" + name; }

// Turns "3,5..7" into {3,3} and {5,7}, both ends inclusive; "all" sets the flag and leaves the
// list alone. Empty text, a part without a leading number and a reversed span such as "7..5"
// return false, but parts read before the bad one remain in out.
bool parseRanges(const std::string& text, std::vector<Range>& out, bool& all) {
    if (text == "all") {
        all = true;
        return true;
    }
    std::stringstream ss(text);
    std::string part;
    while (std::getline(ss, part, ',')) {
        auto dots = part.find("..");
        char* end = nullptr;
        Range r{};
        r.from = static_cast<int>(std::strtol(part.c_str(), &end, 10));
        // strtol reports "no digits" only by leaving end at the start; its 0 result alone would
        // look like a real row or column 0.
        if (end == part.c_str()) return false;
        if (dots == std::string::npos) {
            if (*end) return false;
            r.to = r.from;
        } else {
            const char* b = part.c_str() + dots + 2;
            r.to = static_cast<int>(std::strtol(b, &end, 10));
            if (end == b || *end || r.to < r.from) return false;
        }
        out.push_back(r);
    }
    return !out.empty();
}

// Problems go into errors and reading carries on. A line with fewer than four words is dropped,
// while one with bad ranges or an unknown kind is reported and still returned. A missing file
// gives no entries, so the error pushed here is what makes the calling test fail.
std::vector<Entry> readManifest(std::vector<std::string>& errors) {
    std::vector<Entry> entries;
    std::ifstream in(toolsFile("addresses.txt"));
    if (!in) errors.push_back("addresses.txt is missing");
    std::string line;
    // n counts blank and comment lines too, so the number in a message matches the line in the
    // file.
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream ss(line);
        Entry e;
        e.line = n;
        std::string rows, cols;
        if (!(ss >> e.table)) continue;
        if (!(ss >> rows >> cols >> e.kind)) {
            errors.push_back("addresses.txt:" + std::to_string(n) + ": needs TABLE ROWS COLUMNS KIND");
            continue;
        }
        // Whatever follows the kind is taken as a rule without a check; an unknown rule comes to
        // light only when it is applied to a cell.
        for (std::string r; ss >> r;) e.rules.push_back(r);
        if (!parseRanges(rows, e.rows, e.allRows) || !parseRanges(cols, e.columns, e.allColumns))
            errors.push_back("addresses.txt:" + std::to_string(n) + ": bad rows or columns");
        static const std::set<std::string> kinds = {"int", "real", "text", "frame", "icon", "key", "skeleton"};
        if (!kinds.count(e.kind)) errors.push_back("addresses.txt:" + std::to_string(n) + ": unknown kind " + e.kind);
        entries.push_back(e);
    }
    return entries;
}

// Frame names the asset manifest lists (the art the data names must exist, or be drawn).
const std::set<std::string>& assetFrames() {
    // Built by the first call and kept for the rest of the run, so checking many icon cells reads
    // the manifest once. The first word of a line is the name and the remainder is ignored.
    static const std::set<std::string> names = [] {
        std::set<std::string> out;
        std::ifstream in(testing_support::sourceDir() + "/data/assets/manifest.txt");
        for (std::string line; std::getline(in, line);) {
            std::istringstream ss(line);
            std::string name;
            if (ss >> name && name[0] != '#') out.insert(name);
        }
        return out;
    }();
    return names;
}

// Skeleton paths (without extension) the skeleton manifests list: the placeholder skeletons
// the data set ships.
const std::set<std::string>& manifestSkeletons() {
    static const std::set<std::string> names = [] {
        std::set<std::string> out;
        const std::string assets = testing_support::sourceDir() + "/data/assets/";
        std::vector<std::string> files = {assets + "skeletons.json"};
        // The directory is optional, and directory_iterator throws on a missing path, hence the
        // test before the loop.
        if (std::filesystem::is_directory(assets + "skeletons.d"))
            for (const auto& f : std::filesystem::directory_iterator(assets + "skeletons.d"))
                if (f.path().extension() == ".json") files.push_back(f.path().string());
        for (const std::string& file : files) {
            std::ifstream in(file);
            Json::Value root;
            // A manifest that is absent or does not parse adds no names here; the skeletons it
            // would list then have to exist as files to be accepted.
            if (!Json::Reader().parse(in, root)) continue;
            for (const std::string& key : root["skeletons"].getMemberNames()) out.insert(key);
        }
        return out;
    }();
    return names;
}

// A skeleton file the data set ships: written from a skeleton manifest, or kept as it is.
bool isShippedSkeleton(const std::string& text) {
    for (const char* ext : {".json", ".atlas"}) {
        const size_t n = std::char_traits<char>::length(ext);
        // The length test comes first so that the subtraction in compare cannot wrap, and it also
        // turns away a bare ".json" with no name before it.
        if (text.size() <= n || text.compare(text.size() - n, n, ext) != 0) continue;
        return manifestSkeletons().count(text.substr(0, text.size() - n)) > 0 ||
               std::filesystem::is_regular_file(testing_support::sourceDir() + "/data/" + text);
    }
    return false;
}

// Tells whether a cell's whole text is a valid value of the kind. Empty text fails for every kind,
// "text" included; the number branches need that, since strtol on "" stops at the terminator and
// would look like a full parse. A kind not handled here passes, because readManifest has already
// reported it.
bool parsesAs(const std::string& kind, const std::string& text, const std::set<std::string>& keys) {
    if (text.empty()) return false;
    char* end = nullptr;
    // The number parsers set errno on overflow but do not clear it on success, so a value left by
    // an earlier call would fail a good number.
    errno = 0;
    if (kind == "int") {
        std::strtol(text.c_str(), &end, 10);
        // strtol skips leading blanks, so " 5" would parse to the end; the search for white space
        // rejects it.
        return *end == 0 && errno == 0 && text.find_first_of(" \t\n") == std::string::npos;
    }
    if (kind == "real") {
        // strtod also takes "inf", "nan" and hexadecimal such as "0x1F"; limiting the characters
        // first keeps those out of the tables.
        if (text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
        std::strtod(text.c_str(), &end);
        return *end == 0 && errno == 0;
    }
    // Judges only the form of the name: no white space and something before ".png". Whether the
    // art is listed is asked by the "icon" kind.
    if (kind == "frame")
        return text.find_first_of(" \t\n") == std::string::npos && text.size() > 4 &&
               text.compare(text.size() - 4, 4, ".png") == 0;
    if (kind == "icon") return assetFrames().count(text) > 0;
    if (kind == "key") return keys.count(text) > 0;
    if (kind == "skeleton") return isShippedSkeleton(text);
    return true;  // text
}

// Gives each test tables loaded anew, so strict mode or records from one test do not carry over to
// the next.
class DataCheckTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The manager is reached through static calls, so one may be left from earlier; it is
        // released before init and the load. The base fixture is set up before this and torn down
        // after the manager is released.
        C_XML_MGR::release();
        xml = C_XML_MGR::init();
        xml->loadXmlDataAll();
    }
    void TearDown() override {
        xml->setStrictLookups(false);
        C_XML_MGR::release();
        EngineFixture::TearDown();
    }
    // Maps a table name to the document number that rowCount, cellCount and lookup take: game data
    // first, then the two text tables from kGameDataCount on, with the sound list under its own
    // constant. An unknown name gives -1.
    int documentOf(const std::string& table) const {
        if (table == "soundlist") return C_XML_MGR::kSoundDocument;
        const int t = xml->getXmlGameTextFileName(table);
        if (t < 2) return C_XML_MGR::kGameDataCount + t;
        const int d = xml->getXmlGameDataFileName(table);
        return d < C_XML_MGR::kGameDataCount ? d : -1;
    }
    // The document must come from documentOf and must not be -1, which would pass the first
    // comparison and be looked up as game data. The sound list is tested before the text tables
    // because both lie outside the game data range.
    std::string lookup(int document, const std::string& table, int row, int column) const {
        if (document < C_XML_MGR::kGameDataCount) return xml->getXmlGameData(table, row, column);
        if (document == C_XML_MGR::kSoundDocument) return xml->getXmlGameSounds(table, row, column);
        return xml->getXmlGameText(table, row, column);
    }
    // Collects column 0 of both text tables, the set a cell of kind "key" must name a member of.
    std::set<std::string> textKeys() const {
        std::set<std::string> keys;
        for (int t = 0; t < 2; ++t)
            for (int r = 1; r <= xml->rowCount(C_XML_MGR::kGameDataCount + t); ++r)
                keys.insert(xml->getXmlGameText(C_XML_MGR::gameTextNames()[t], r, 0));
        return keys;
    }
    C_XML_MGR* xml = nullptr;
};

// An unparsed or empty document would make an "all" entry in the manifest expand to no rows and
// pass unnoticed, so both are ruled out for each document here.
TEST_F(DataCheckTest, EveryTableParsesAndHasRows) {
    for (int d = 0; d < C_XML_MGR::kDocumentCount; ++d) {
        EXPECT_TRUE(xml->documentParsed(d)) << "document " << d;
        EXPECT_GT(xml->rowCount(d), 0) << "document " << d;
    }
    // An exact count, so adding or removing a sound row means changing this number as well.
    EXPECT_EQ(xml->rowCount(C_XML_MGR::kSoundDocument), 164);
}

// Vectors compare by length, content and order, so a name moved to another place fails as well as
// a missing one.
TEST_F(DataCheckTest, GeneratorNameListIsTheLoadersList) {
    std::ifstream in(toolsFile("table_names.txt"));
    std::vector<std::string> names;
    for (std::string n; std::getline(in, n);)
        if (!n.empty()) names.push_back(n);
    const auto& loader = C_XML_MGR::gameDataNames();
    EXPECT_EQ(names, std::vector<std::string>(loader.begin(), loader.end()));
}

// Expands each entry into single cells, looks each one up in strict mode, checks its kind and then
// applies the entry's rules to its number. A cell that fails a step is reported and skipped, so
// its rules are not run on a meaningless value.
TEST_F(DataCheckTest, EveryListedCellExistsAndParsesAsItsKind) {
    std::vector<std::string> errors;
    const std::vector<Entry> entries = readManifest(errors);
    const std::set<std::string> keys = textKeys();
    // Switched on before the loop because missing cells are recognised below by the records that
    // strict lookups leave.
    xml->setStrictLookups(true);
    for (const Entry& e : entries) {
        const std::string where = "addresses.txt:" + std::to_string(e.line) + " " + e.table;
        const int d = documentOf(e.table);
        if (d < 0) {
            errors.push_back(where + ": unknown table");
            continue;
        }
        std::vector<int> rows;
        if (e.allRows)
            for (int r = 1; r <= xml->rowCount(d); ++r) rows.push_back(r);
        for (const Range& r : e.rows)
            for (int i = r.from; i <= r.to; ++i) rows.push_back(i);
        // Starts empty for each entry. A cell that is missing or fails its kind does not update
        // it, so "asc" then compares with the last good value in that column.
        std::map<int, double> previous;  // column -> value in the previous listed row
        for (size_t ri = 0; ri < rows.size(); ++ri) {
            const int row = rows[ri];
            std::vector<int> cols;
            if (e.allColumns)
                for (int c = 0; c < xml->cellCount(d, row); ++c) cols.push_back(c);
            for (const Range& r : e.columns)
                for (int i = r.from; i <= r.to; ++i) cols.push_back(i);
            for (int col : cols) {
                const std::string at = where + " (" + std::to_string(row) + ", " + std::to_string(col) + ")";
                // Cleared before each lookup so that a record found afterwards belongs to this
                // cell and not to an earlier one.
                xml->clearStrictRecords();
                const std::string text = lookup(d, e.table, row, col);
                if (!xml->strictRecords().empty()) {
                    errors.push_back(at + ": " + xml->strictRecords()[0].reason);
                    continue;
                }
                if (!parsesAs(e.kind, text, keys)) {
                    errors.push_back(at + ": \"" + text + "\" is not " + e.kind);
                    continue;
                }
                const double v = std::atof(text.c_str());
                // Rules compare numbers. "asc" allows equal neighbours; "end=" and "end>=" bind
                // only the last listed row. "joins=3" wants the value to equal column 3 of the
                // previous listed row, so spans meet without a gap: 1 to 10, then 10 to 20. "gt=2"
                // wants it above column 2 of its own row.
                for (const std::string& rule : e.rules) {
                    bool ok = true;
                    if (rule == ">0") ok = v > 0;
                    else if (rule == ">=0") ok = v >= 0;
                    else if (rule == "!=0") ok = v != 0;
                    else if (rule.rfind("<=", 0) == 0) ok = v <= std::atof(rule.c_str() + 2);
                    else if (rule.rfind(">=", 0) == 0) ok = v >= std::atof(rule.c_str() + 2);
                    else if (rule == "asc") ok = ri == 0 || !previous.count(col) || v >= previous[col];
                    else if (rule.rfind("end=", 0) == 0) ok = ri + 1 < rows.size() || v == std::atof(rule.c_str() + 4);
                    else if (rule.rfind("end>=", 0) == 0)
                        ok = ri + 1 < rows.size() || v >= std::atof(rule.c_str() + 5);
                    else if (rule.rfind("joins=", 0) == 0)
                        ok = ri == 0 || v == std::atof(lookup(d, e.table, rows[ri - 1], std::atoi(rule.c_str() + 6)).c_str());
                    else if (rule.rfind("gt=", 0) == 0)
                        ok = v > std::atof(lookup(d, e.table, row, std::atoi(rule.c_str() + 3)).c_str());
                    else {
                        errors.push_back(where + ": unknown rule " + rule);
                        continue;
                    }
                    if (!ok) errors.push_back(at + ": " + text + " breaks " + rule);
                }
                // Stored after the rules have run; stored earlier, "asc" would compare the value
                // with itself and never fail.
                previous[col] = v;
            }
        }
    }
    std::string report;
    // Prints at most 60 problems to keep the output readable; the message still gives the full
    // count.
    for (size_t i = 0; i < errors.size() && i < 60; ++i) report += errors[i] + "\n";
    EXPECT_TRUE(errors.empty()) << errors.size() << " problems:\n" << report;
}

// The battle's speed and cool-down cuts stack: the speed potion sets the attack interval to
// 1 - (e + 100) x 0.005, rare card 1 takes v % of the base off it at each of the three picks a
// stage offers, epic card 4 scales it by 1 - (100 - HP %) x 0.01 x v, and epic card 9 and common
// card 14 cut every cool time by seconds and by percent. None of them may reach 0 or below.
TEST_F(DataCheckTest, BattleTuningKeepsIntervalsAndCoolTimesPositive) {
    auto cell = [this](const char* t, int r, int c) { return std::atof(xml->getXmlGameData(t, r, c).c_str()); };
    const int kPicks = 3, kPotionLevels = 199;
    double slowestPotion = 1.0;
    for (int lv = 1; lv <= kPotionLevels; ++lv) {
        // A base plus a step per level. With e = 50 the interval below is 1 - 150 x 0.005 = 0.25,
        // and at e = 100 it reaches 0 and the check fails.
        const double e = cell("potion", 5, 3) + cell("potion", 5, 5) * lv;
        const double interval = 1 - (e + 100) * 0.005;
        EXPECT_GT(interval, 0) << "speed potion at level " << lv;
        // Keeps the smallest interval of all levels, which is the worst start for the rare card
        // picks below.
        slowestPotion = std::min(slowestPotion, interval);
    }
    double shortestCool = 1e9;
    for (const char* t : {"character_01_skill", "character_02_skill"})
        for (int s = 1; s <= 18; ++s) shortestCool = std::min(shortestCool, cell(t, s, 6));
    ASSERT_GT(shortestCool, 0);
    for (int lv = 1; lv <= 20; ++lv) {
        // Each card's levels sit in a block of 20 rows, so the offset selects the card: 20 + lv
        // covers rows 21 to 40.
        const double rare = cell("card_rare", 20 + lv, 8);
        double interval = slowestPotion, base = 1.0;
        // The first pick takes its percentage of 1.0, later ones of the interval just reached.
        // From 0.5 with v = 10 that gives 0.4, then 0.36, then 0.324.
        for (int k = 0; k < kPicks; ++k) base = interval = interval - rare * 0.01 * base;
        EXPECT_GT(interval, 0) << "rare card 1 at level " << lv << " after the speed potion";
        // At 0 % HP the factor becomes 1 - v, so a value below 1 keeps it positive over the whole
        // bar.
        EXPECT_LT(cell("card_epic", 80 + lv, 8), 1.0) << "epic card 4 at level " << lv;
        // The loop below tries each split of the three picks between the two cards. With a cool
        // time of 10, 10 percent and 2 seconds, no percent picks leave 10 - 6 = 4 and one leaves 9
        // - 4 = 5.
        const double cut = cell("card_epic", 180 + lv, 8), percent = cell("card_common", 280 + lv, 8);
        // Percent cuts first and cuts in seconds last leave the least.
        for (int byPercent = 0; byPercent <= kPicks; ++byPercent)
            EXPECT_GT(shortestCool * std::pow(1 - percent * 0.01, byPercent) - (kPicks - byPercent) * cut, 0)
                << "cool-time cards at level " << lv << ", " << byPercent << " percent picks";
    }
}

// HP regeneration is one fraction of max HP in every table that feeds it, and the heals it gives
// stay a few percent of the bar a tick: the arena hero heals max HP x (rate + 0.02) every 6 s,
// the stage hero max HP x (rate x 0.1 + 0.02) every 10 s. The rate sums the level's, the ring's
// option (enhanced by at most 1 + column 8 of the last enhancement row percent), the yellow rune's
// option and all five marks of collection 16; stat points come on top at 0.0015 each.
TEST_F(DataCheckTest, HpRegenerationIsAFewPercentOfTheBarATickFromEveryTable) {
    auto cell = [this](const char* t, int r, int c) { return std::atof(xml->getXmlGameData(t, r, c).c_str()); };
    constexpr int kRegen = 16, kOptionIndices = 26, kRuneGrades = 5;
    double ring = 0, rune = 0, collection = 0;
    // Takes the best of the odd columns 3 to 53, so the ring is judged at its strongest option.
    for (int j = 1; j <= kOptionIndices; ++j) ring = std::max(ring, cell("item_option_value", kRegen, 2 * j + 1));
    // Rows count from 1, so the row count is also the index of the last row.
    const int lastEnhancement = xml->rowCount(xml->getXmlGameDataFileName("item_upgrade_value"));
    const double enhanced = 1 + cell("item_upgrade_value", lastEnhancement, 8) * 0.01;
    for (int g = 0; g < kRuneGrades; ++g) {
        // Each grade holds a low and high pair side by side: columns 3 and 4 for the first, 11 and
        // 12 for the fifth.
        const double lo = cell("stone_option", kRegen, 2 * g + 3), hi = cell("stone_option", kRegen, 2 * g + 4);
        // Two-decimal rolls: lo + k x 0.01 below hi, at least one of them.
        EXPECT_GE(std::trunc((hi - lo) * 100), 1) << "rune grade " << g;
        // The highest roll lies one step under hi. With lo = 0.25 and hi = 0.5 there are 25 steps,
        // and the top one is 0.25 + 24 x 0.01 = 0.49.
        rune = std::max(rune, lo + (std::trunc((hi - lo) * 100) - 1) * 0.01);
    }
    for (int k = 3; k <= 7; ++k) collection += cell("collection", kRegen, k);
    // The three caps together allow 0.08, and with the flat 0.02 that is already 0.1. Meeting them
    // is therefore not enough by itself; the level loop checks the real sum.
    EXPECT_LE(ring * enhanced, 0.04);
    EXPECT_LE(rune, 0.03);
    EXPECT_LE(collection, 0.01);
    double previous = 0;
    for (int lv = 1; lv <= 99; ++lv) {
        const double own = cell("level", lv, 19);
        EXPECT_GE(own, previous) << "level " << lv;
        previous = own;
        // Tries the level's own rate and then the rate with all gear added. With 0.01 of its own
        // and 0.05 from gear, the arena heal is 0.08 of max HP and the stage heal 0.026.
        for (const double rate : {own, own + ring * enhanced + rune + collection}) {
            EXPECT_LT(rate + 0.02, 0.1) << "the arena hero's heal at level " << lv << ", rate " << rate;
            EXPECT_LT(rate * 0.1 + 0.02, 0.1) << "the stage hero's heal at level " << lv << ", rate " << rate;
        }
        EXPECT_LT(own + 0.02, 0.05) << "a bare hero's arena heal at level " << lv;
    }
}

// The shop's gold and energy cells show the table's prices; the confirmation spends and grants its
// own numbers, so the two must agree. Pass rewards are kinds the rows can grant, keys at most 99.
TEST_F(DataCheckTest, ShopPricesAndPassRewardsMatchWhatTheShopGrants) {
    auto cell = [this](const char* t, int r, int c) { return std::atoi(xml->getXmlGameData(t, r, c).c_str()); };
    // These expected values are written out in the test, so a change of price or amount must be
    // made here too.
    const int goldPrice[] = {10, 100, 500, 1000, 5000, 10000}, gold[] = {200, 3000, 20000, 50000, 300000, 700000};
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(cell("shop", r, 7), goldPrice[r - 1]) << "gold price, row " << r;
        EXPECT_EQ(cell("shop", r, 6), gold[r - 1]) << "gold amount, row " << r;
    }
    const int energyPrice[] = {100, 500, 1000};
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(cell("shop", r, 13), energyPrice[r - 1]) << "energy price, row " << r;
    const std::set<int> kinds = {1, 2, 3, 4, 5, 11, 12};
    for (int r = 1; r <= 12; ++r)
        for (int c = 1; c <= 7; c += 2) {
            // Kinds stand in columns 1, 3, 5 and 7, each with its amount in the column to its
            // right.
            const int kind = cell("battle_pass", r, c), amount = cell("battle_pass", r, c + 1);
            EXPECT_TRUE(kinds.count(kind)) << "battle_pass row " << r << " column " << c;
            EXPECT_GE(amount, 1) << "battle_pass row " << r << " column " << c + 1;
            if (kind == 11 || kind == 12) {
                EXPECT_LE(amount, 99) << "keys, battle_pass row " << r;
            }
        }
}

// Checks the shape that the key lookups rely on: enough rows for C_TEXT_MGR, and ten cells in a
// row, the key and nine languages.
TEST_F(DataCheckTest, TextTablesHoldEveryReadRowWithUniqueKeys) {
    const int needed[2] = {C_TEXT_MGR::kRowsTable1, C_TEXT_MGR::kRowsTable2};
    for (int t = 0; t < 2; ++t) {
        const int d = C_XML_MGR::kGameDataCount + t;
        EXPECT_GE(xml->rowCount(d), needed[t]);
        // A new set for each table, so a key may occur in both tables but not twice in one.
        std::set<std::string> keys;
        for (int r = 1; r <= xml->rowCount(d); ++r) {
            EXPECT_EQ(xml->cellCount(d, r), 10) << "table " << t + 1 << " row " << r;
            EXPECT_TRUE(keys.insert(xml->getXmlGameText(C_XML_MGR::gameTextNames()[t], r, 0)).second)
                << "repeated key in table " << t + 1 << " row " << r;
        }
    }
}

TEST_F(DataCheckTest, FormatTextsCarryTheConversionsTheirCallersPass) {
    std::ifstream in(toolsFile("text_formats.txt"));
    ASSERT_TRUE(in) << "text_formats.txt is missing";
    // key -> the row's cells, first table first (the first table wins a shared key).
    std::map<std::string, std::pair<int, int>> where;
    // Runs backwards because each assignment overwrites the one before: the first table is written
    // last and its lowest row last of all, so that row is what a repeated key ends up with.
    for (int t = 1; t >= 0; --t)
        for (int r = xml->rowCount(C_XML_MGR::kGameDataCount + t); r >= 1; --r)
            where[xml->getXmlGameText(C_XML_MGR::gameTextNames()[t], r, 0)] = {t, r};
    std::string line;
    std::vector<std::string> errors;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream ss(line);
        std::string key;
        ss >> key;
        // Order matters, as the list stands for the arguments in the order they are passed. A line
        // with a key and no letters yields an empty list.
        std::vector<C_TEXT_FORMAT::Kind> kinds;
        for (std::string k; ss >> k;) {
            if (k == "d") kinds.push_back(C_TEXT_FORMAT::Kind::Int);
            else if (k == "f") kinds.push_back(C_TEXT_FORMAT::Kind::Double);
            else if (k == "s") kinds.push_back(C_TEXT_FORMAT::Kind::String);
            else errors.push_back("text_formats.txt:" + std::to_string(n) + ": unknown kind " + k);
        }
        auto it = where.find(key);
        if (it == where.end()) {
            errors.push_back(key + ": not in the text tables");
            continue;
        }
        // Each language is matched separately, since a translation can lose or change a conversion
        // while the others stay right.
        for (int lang = 1; lang <= 9; ++lang) {
            const std::string text = xml->getXmlGameText(C_XML_MGR::gameTextNames()[it->second.first], it->second.second, lang);
            if (!C_TEXT_FORMAT::matches(text, kinds))
                errors.push_back(key + " language " + std::to_string(lang) + ": \"" + text + "\"");
        }
    }
    std::string report;
    for (const auto& e : errors) report += e + "\n";
    EXPECT_TRUE(errors.empty()) << report;
}

}  // namespace
