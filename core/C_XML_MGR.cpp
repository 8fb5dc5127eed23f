/*
 * Loads the XML tables and serves single cells out of them. Files are resolved, parsed by a few
 * threads and packed into flat tables; the calling thread then moves these into m_tables in
 * document order, and the getters turn a table name into a document number and read through cell.
 * checkDataSet and loadXmlDataAll share that load: the first leaves the resource root in
 * m_checkedRoot, the second uses it to skip one parse. Look-ups before any load find empty tables
 * and give "".
 */
#include "core/C_XML_MGR.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <functional>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

C_XML_MGR* C_XML_MGR::m_pXmlMgr = nullptr;

// A name's position is its document number, so moving an entry renumbers the tables. The list must
// match kGameDataCount: a name too many does not compile, one too few leaves a blank last entry
// whose path would be "game_data/.xml".
const std::array<std::string, C_XML_MGR::kGameDataCount>& C_XML_MGR::gameDataNames() {
    static const std::array<std::string, kGameDataCount> names = {
    "armor", "artifact_info", "artifact", "attendance", "belt", "boots", "boss_item_grade_prob",
    "boss_stage_backup", "boss_stage", "costume_info", "costume", "craft", "dragon", "dragon_backup",
    "earring", "gacha", "glove", "grocery_gacha_dia", "grocery_gacha", "grocery", "helmet",
    "help_text", "infinity_boss_stage", "infinity_reset", "infinity_stage_upgrade", "item_compose_dia",
    "item_compose_grade_prob", "item_compose_prob", "item_grade_prob", "item_group_gacha",
    "item_level_group_gacha_prob", "item_option_value", "item_prob", "item_upgrade_value",
    "item_upgrade_dia", "kingdom_map", "kingdom_stage", "kingdom", "level", "manage_info", "manage",
    "mon_infinity_spine_list", "mon_spine_list", "monster_list", "monster_stat", "necklaces",
    "offline_reward", "package", "pay_costume_info", "pet", "potion", "princess_get_text",
    "princess_text", "princess", "pvp_item_grade_prob", "pvp_item_level_prob", "pvp", "quest_daily",
    "quest", "quest_tutorial", "raid_damage_step", "raid_list", "raid_reward", "ring", "secret_shop",
    "shield", "shin_pad", "shop", "shoulder_pad", "character_01_skill", "character_02_skill",
    "character_03_skill", "character_04_skill", "character_05_skill", "stone_basic", "stone_option",
    "stone_reset_price", "stone", "thanks_point", "tower_boss", "tower_damage_step", "tower_dragon",
    "tower_reward", "tower_hero", "tutorial", "unlock", "weapon", "devil_arti", "devil_arti_info",
    "angel_arti", "angel_arti_info", "boss_week", "boss_guild", "worldboss_damage_step",
    "worldboss_list", "worldboss_reward", "monster_list_dark", "monster_list_raid",
    "monster_list_recode", "lobby_npc_list", "lobby_object_list", "collection", "battle_pass",
    "stage_star_rewards", "thorn_wick_map_00", "thorn_wick_map_01", "thorn_wick_map_02",
    "thorn_wick_map_03", "thorn_wick_map_04", "thorn_wick_map_05", "thorn_wick_stage_01",
    "thorn_wick_stage_02", "thorn_wick_stage_03", "thorn_wick_stage_04", "thorn_wick_stage_05",
    "thorn_wick_stage_06", "thorn_wick_stage_07", "thorn_wick_stage_08", "thorn_wick_stage_09",
    "thorn_wick_stage_10", "thorn_wick_stage_11", "thorn_wick_stage_12", "thorn_wick_stage_13",
    "thorn_wick_stage_14", "thorn_wick_stage_15", "thorn_wick_stage_16", "thorn_wick_stage_17",
    "thorn_wick_stage_18", "thorn_wick_stage_19", "thorn_wick_stage_20", "thorn_wick_stage_21",
    "thorn_wick_stage_22", "thorn_wick_stage_raid_01", "card_common", "card_rare", "card_epic",
    "card_legendary", "skin_warrior", "skin_archer", "thorn_wick_stage_weekdungeon_01",
    "thorn_wick_stage_weekdungeon_02", "thorn_wick_stage_weekdungeon_03",
    "thorn_wick_stage_weekdungeon_04", "thorn_wick_stage_weekdungeon_05", "monster_list_weekdungeon",
    };
    return names;
}

const std::array<std::string, C_XML_MGR::kGameTextCount>& C_XML_MGR::gameTextNames() {
    static const std::array<std::string, kGameTextCount> names = {"thornwick_text_all_1", "thornwick_text_all_2"};
    return names;
}

std::unique_ptr<tinyxml2::XMLDocument> C_XML_MGR::newParser() {
    return std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
}

// The tables start with an empty rowStart, without even the closing entry a loaded table has, so
// rowCount gives -1 until a document is loaded.
C_XML_MGR::C_XML_MGR() {
    m_tables.resize(kDocumentCount);
    m_parsed.assign(kDocumentCount, false);
    const auto& names = gameDataNames();
    // Counting down lets the lowest index win if a name stood in the list twice.
    for (int i = kGameDataCount - 1; i >= 0; --i) m_nameIndex[names[i]] = i;
}

C_XML_MGR* C_XML_MGR::init() {
    if (!m_pXmlMgr) m_pXmlMgr = new C_XML_MGR();
    return m_pXmlMgr;
}

C_XML_MGR* C_XML_MGR::getInstance() { return m_pXmlMgr; }

void C_XML_MGR::release() {
    delete m_pXmlMgr;
    m_pXmlMgr = nullptr;
}

// Expects 0 to 147. For example, 146 is past the 145 data tables, so 146 - 145 = 1 picks the
// second text name.
std::string C_XML_MGR::relativePath(int document) {
    if (document < kGameDataCount) return "game_data/" + gameDataNames()[document] + ".xml";
    if (document < kSoundDocument) return "game_text/" + gameTextNames()[document - kGameDataCount] + ".xml";
    return "game_sounds/soundlist.xml";
}

namespace {
// The data folder is the resource root; a root one level up also works.
std::string resolve(const std::string& rel) {
    auto* fu = eng::FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(rel);
    if (full.empty()) full = fu->fullPathForFilename("data/" + rel);
    return full;
}
}  // namespace

bool C_XML_MGR::checkDataSet(std::string& error) {
    // One parse of the data set at start-up: what the check read is what the game plays on.
    C_XML_MGR* xml = init();
    // Cleared first, so a failed check leaves no root behind and loadXmlDataAll then parses for
    // itself.
    xml->m_checkedRoot.clear();
    if (!xml->loadAll(&error)) return false;
    xml->m_checkedRoot = eng::FileUtils::getInstance()->getResourceRoot();
    return true;
}

bool C_XML_MGR::loadXmlDataAll() {
    const bool checked = !m_checkedRoot.empty() && m_checkedRoot == eng::FileUtils::getInstance()->getResourceRoot();
    // A passed check counts for one call only; the next call reads the files again.
    m_checkedRoot.clear();
    if (!checked) loadAll(nullptr);
    return true;
}

namespace {
// What one file's parse left, kept until the tables are filled in document order.
struct Parse {
    std::string full;  // "" when the file is missing
    bool ok = false;
    int errorLine = 0;
    std::string errorName, errorText;
};

// The largest file sets the launch's length, so files are handed out largest first and a few
// threads share them; more would only wait behind the largest.
constexpr unsigned kMostParseThreads = 4;
}  // namespace

// Works in three steps: resolve the paths, parse on several threads into local tables, then report
// and store on the calling thread alone. After a false return the documents before the fault are
// already replaced, while the faulty one and those after it keep their old tables.
bool C_XML_MGR::loadAll(std::string* error) {
    const std::string root = eng::FileUtils::getInstance()->getResourceRoot();
    std::vector<Parse> parses(kDocumentCount);
    // The check stops at the first missing file: nothing after it is read.
    int limit = kDocumentCount;
    // With `error`, a missing document 5 still lets 0 to 4 be parsed, because a broken file among
    // them comes earlier and is the fault to report. Without it, limit stays at the full count and
    // missing files are only skipped.
    for (int d = 0; d < kDocumentCount; ++d) {
        parses[d].full = resolve(relativePath(d));
        if (parses[d].full.empty() && error) {
            limit = d;
            break;
        }
    }
    std::vector<std::pair<uintmax_t, int>> bySize;
    for (int d = 0; d < limit; ++d) {
        if (parses[d].full.empty()) continue;
        std::error_code ec;
        const uintmax_t bytes = std::filesystem::file_size(parses[d].full, ec);
        bySize.emplace_back(ec ? 0 : bytes, d);
    }
    std::sort(bySize.begin(), bySize.end(), std::greater<>());

    // Each thread parses into its own document and writes only its documents' slots; the
    // documents are freed on the thread that made them, off the caller's path.
    std::vector<Table> tables(kDocumentCount);
    // Each next++ hands one index to exactly one thread, so no two threads write the same slot of
    // parses or tables.
    std::atomic<size_t> next{0};
    auto work = [&] {
        auto parser = newParser();
        tinyxml2::XMLDocument& doc = *parser;
        for (size_t i = next++; i < bySize.size(); i = next++) {
            const int d = bySize[i].second;
            Parse& p = parses[d];
            doc.Clear();
            p.ok = doc.LoadFile(p.full.c_str()) == tinyxml2::XML_SUCCESS;
            if (p.ok) {
                tables[d] = compacted(doc);
            } else {
                // Copied out at once, because the same document is reused for the next file and
                // its error strings go with it.
                p.errorLine = doc.ErrorLineNum();
                p.errorName = doc.ErrorName();
                p.errorText = doc.ErrorStr();
            }
        }
    };
    std::vector<std::thread> helpers;
    // hardware_concurrency may return 0, hence the floor of 1. The caller is one of the threads: 8
    // cores give 4 threads, so 3 helpers, and with 2 files the loop starts only 1.
    const unsigned threads = std::min<unsigned>(std::max(1u, std::thread::hardware_concurrency()), kMostParseThreads);
    for (unsigned t = 1; t < threads && t < bySize.size(); ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no thread to spare: this one does the rest
        }
    }
    work();
    // Joined before parses and tables are read below; destroying a thread that is still joinable
    // would end the program.
    for (std::thread& t : helpers) t.join();
    m_filesParsed += static_cast<int>(bySize.size());

    // In document order, as one file after another would have gone: the first fault is the one told.
    for (int d = 0; d < kDocumentCount; ++d) {
        const std::string rel = relativePath(d);
        const Parse& p = parses[d];
        // Set here rather than by the threads: vector<bool> packs its flags together, so writes
        // for different documents could collide.
        m_parsed[d] = false;
        if (p.full.empty()) {
            if (error) {
                *error = "the data set is not in " + root + ": " + rel + " is missing (point --resources at the data folder)";
                return false;
            }
            eng::log("data tables: %s is missing", rel.c_str());
        } else if (!p.ok) {
            if (error) {
                *error = p.full + " does not parse: line " + std::to_string(p.errorLine) + ": " + p.errorName;
                return false;
            }
            eng::log("data tables: %s does not parse (%s)", rel.c_str(), p.errorText.c_str());
        } else {
            m_parsed[d] = true;
        }
        if (!m_parsed[d]) tables[d].rowStart.assign(1, 0);  // no rows, as an empty document gives
        m_tables[d] = std::move(tables[d]);
    }
    return true;
}

// Replaces one table from a buffer. A failed parse is cleared before compacting, so the old rows
// do not stay and the document reads as empty. A number outside the range changes nothing.
bool C_XML_MGR::loadDocument(int document, const char* bytes, size_t size) {
    if (document < 0 || document >= kDocumentCount) return false;
    auto parser = newParser();
    auto& doc = *parser;
    m_parsed[document] = doc.Parse(bytes, size) == tinyxml2::XML_SUCCESS;
    if (!m_parsed[document]) doc.Clear();
    m_tables[document] = compacted(doc);
    return m_parsed[document];
}

// Walks the parse twice, once to count and once to copy. Rows of 2, 0 and 3 cells give rowStart 0,
// 2, 2, 5. Cells "ab", none and "c" give a pool of 5 bytes, each text with its closing zero, and
// the offsets 0, kNoText, 3. Offsets, unlike pointers, stay valid when the table is moved.
C_XML_MGR::Table C_XML_MGR::compacted(const tinyxml2::XMLDocument& doc) {
    const tinyxml2::XMLElement* root = doc.FirstChildElement();
    auto rows = [root](auto&& each) {
        for (const tinyxml2::XMLElement* row = root ? root->FirstChildElement() : nullptr; row;
             row = row->NextSiblingElement())
            each(row);
    };
    // Sized exactly first, so the table holds no slack.
    size_t rowCount = 0, cellCount = 0, poolBytes = 0;
    rows([&](const tinyxml2::XMLElement* row) {
        ++rowCount;
        for (const tinyxml2::XMLElement* c = row->FirstChildElement(); c; c = c->NextSiblingElement()) {
            ++cellCount;
            if (const char* t = c->GetText()) poolBytes += std::strlen(t) + 1;
        }
    });
    Table t;
    t.rowStart.reserve(rowCount + 1);
    t.text.reserve(cellCount);
    t.pool.reserve(poolBytes);
    rows([&](const tinyxml2::XMLElement* row) {
        t.rowStart.push_back(static_cast<uint32_t>(t.text.size()));
        for (const tinyxml2::XMLElement* c = row->FirstChildElement(); c; c = c->NextSiblingElement()) {
            const char* text = c->GetText();
            if (!text) {
                // A cell without text still takes a slot; dropping it would shift the later
                // columns of its row.
                t.text.push_back(kNoText);
                continue;
            }
            t.text.push_back(static_cast<uint32_t>(t.pool.size()));
            t.pool.append(text);
            t.pool.push_back('\0');
        }
    });
    // The closing entry gives the last row an end, which is why rowStart is one longer than the
    // row count.
    t.rowStart.push_back(static_cast<uint32_t>(t.text.size()));
    return t;
}

size_t C_XML_MGR::tableBytes() const {
    size_t bytes = 0;
    for (const Table& t : m_tables)
        bytes += t.pool.capacity() + t.rowStart.capacity() * sizeof(uint32_t) + t.text.capacity() * sizeof(uint32_t);
    return bytes;
}

int C_XML_MGR::rowCount(int document) const {
    if (document < 0 || document >= kDocumentCount) return 0;
    return static_cast<int>(m_tables[document].rowStart.size()) - 1;
}

int C_XML_MGR::cellCount(int document, int row) const {
    if (row < 1 || row > rowCount(document)) return 0;
    const Table& t = m_tables[document];
    return static_cast<int>(t.rowStart[row] - t.rowStart[row - 1]);
}

bool C_XML_MGR::documentParsed(int document) const {
    return document >= 0 && document < kDocumentCount && m_parsed[document];
}

void C_XML_MGR::record(const std::string& table, int row, int column, const char* reason) {
    m_records.push_back({table, row, column, reason});
}

// Clamps, then reads by index. `document` is not checked here, so callers must pass 0 to 147. With
// rowStart 0, 2, 2, 5, row 9 column 7 is past both ends: r becomes 2, c becomes 2 and text[4] is
// read. Strict mode then holds two records for that one look-up, both with the numbers asked for.
std::string C_XML_MGR::cell(int document, const std::string& tableName, int row, int column) {
    const Table& ix = m_tables[document];
    const int rows = static_cast<int>(ix.rowStart.size()) - 1;
    // Covers -1 for a table never loaded as well as 0 for an empty one; past this point r would
    // fall below zero.
    if (rows <= 0) {
        if (m_strict) record(tableName, row, column, "no rows");
        return {};
    }
    int r = row < 1 ? 0 : row - 1;
    if (r >= rows) {
        if (m_strict) record(tableName, row, column, "row past end");
        r = rows - 1;
    }
    const uint32_t begin = ix.rowStart[r];
    const int cells = static_cast<int>(ix.rowStart[r + 1] - begin);
    // Answered before the column clamp, which would otherwise turn c into -1.
    if (cells == 0) {
        if (m_strict) record(tableName, row, column, "column past end");
        return {};
    }
    int c = column < 0 ? 0 : column;
    if (c >= cells) {
        if (m_strict) record(tableName, row, column, "column past end");
        c = cells - 1;
    }
    const uint32_t at = ix.text[begin + static_cast<uint32_t>(c)];
    if (at == kNoText || ix.pool[at] == '\0') {
        if (m_strict) record(tableName, row, column, "empty cell");
        return {};
    }
    return ix.pool.data() + at;
}

// Takes at most row - 1 steps down and `column` steps across, staying on the last sibling found. A
// number below the range therefore takes no step and reads the first one.
std::string C_XML_MGR::walkCell(const tinyxml2::XMLDocument& doc, int row, int column) {
    const tinyxml2::XMLElement* root = doc.FirstChildElement();
    const tinyxml2::XMLElement* r = root ? root->FirstChildElement() : nullptr;
    if (!r) return {};
    for (int i = 1; i < row; ++i) {
        const tinyxml2::XMLElement* next = r->NextSiblingElement();
        if (!next) break;
        r = next;
    }
    const tinyxml2::XMLElement* c = r->FirstChildElement();
    if (!c) return {};
    for (int i = 0; i < column; ++i) {
        const tinyxml2::XMLElement* next = c->NextSiblingElement();
        if (!next) break;
        c = next;
    }
    const char* text = c->GetText();
    return text ? text : "";
}

int C_XML_MGR::getXmlGameDataFileName(const std::string& name) const {
    auto it = m_nameIndex.find(name);
    return it == m_nameIndex.end() ? kGameDataCount : it->second;
}

int C_XML_MGR::getXmlGameTextFileName(const std::string& name) const {
    if (name == gameTextNames()[0]) return 0;
    if (name == gameTextNames()[1]) return 1;
    return 2;
}

// An unknown name gives 145, which is also the number of the first text table, so the cell is read
// from there after strict mode has recorded the name.
std::string C_XML_MGR::getXmlGameData(const std::string& table, int row, int column) {
    const int d = getXmlGameDataFileName(table);
    if (d == kGameDataCount && m_strict) record(table, row, column, "unknown table");
    return cell(d, table, row, column);
}

std::string C_XML_MGR::getXmlGameText(const std::string& table, int row, int column) {
    return cell(kGameDataCount + getXmlGameTextFileName(table), table, row, column);
}

// `table` is not used: the look-up goes to the sound list and is recorded as "soundlist".
std::string C_XML_MGR::getXmlGameSounds(const std::string& table, int row, int column) {
    return cell(kSoundDocument, "soundlist", row, column);
}
