/*
 * Fills a database from a JSON file whose top-level members each name a section. apply() parses
 * the file before touching the database, then runs the section functions inside one db.write()
 * call and returns the names it did not know. Values a section refuses throw and end the run,
 * while nameless bots and untitled notices are passed over. Bots and notices are looked up before
 * they are added, and coupons, bosses and board rows go in with INSERT OR IGNORE, so applying a
 * seed again does not overwrite them.
 */
#include "server/core/Seed.h"

#include <json/json.h>

#include <ctime>
#include <fstream>
#include <map>
#include <stdexcept>

#include "server/core/Accounts.h"
#include "server/core/Mailbox.h"
#include "server/core/NameRules.h"

namespace srv {
namespace {

// seedBots() calls this only for an account it has just created, so a later start does not reset
// the standings a bot has since gained.
void seedStandings(Database& db, int64_t userNum, const Json::Value& standings) {
    if (standings.isNull()) return;
    if (!standings.isArray()) throw std::runtime_error("seed: a bot's \"arena\" is a list of standings");
    for (const auto& a : standings) {
        // The default of -1 falls outside the range, so a standing without an arena is refused
        // rather than put in arena 0.
        const int64_t arena = a.get("arena", -1).asInt64();
        if (arena < 0 || arena > 2) throw std::runtime_error("seed: an arena standing needs an arena of 0..2");
        auto st = db.prepare(
            "INSERT OR REPLACE INTO arena_standing (user_num, arena, rank_point, win, lose, suc_win, suc_win_max) "
            "VALUES (?,?,?,?,?,?,?)");
        st.bind(1, userNum).bind(2, arena).bind(3, a.get("rank_point", 0).asInt64()).bind(4, a.get("win", 0).asInt64());
        st.bind(5, a.get("lose", 0).asInt64()).bind(6, a.get("suc_win", 0).asInt64());
        st.bind(7, a.get("suc_win_max", 0).asInt64());
        st.run();
    }
}

// A bot's "boards": [{"board": "raid"|"worldboss"|"tower", "type": 1..3, "damage": D}] stand on the
// boards as they are now (a raid's and the world boss's of the current cycle); a row already
// there is kept.
void seedBoards(Database& db, int64_t userNum, const Json::Value& boards, const Seed::BoardNamer& namer) {
    // Without a namer no board can be named, so the list is passed over; so is a missing one, as
    // boards are optional.
    if (!namer || !boards.isArray()) return;
    for (const auto& e : boards) {
        const Json::Value& d = e["damage"];
        if (!e.isObject() || !e["board"].isString() || !e.get("type", 1).isIntegral() || !d.isNumeric() || d.asDouble() < 0)
            throw std::runtime_error("seed: a bot's board needs a board name, a type and a damage of 0 or more");
        // The namer turns the seed's short name and type into the board's stored key; an empty
        // answer means there is none.
        const std::string board = namer(e["board"].asString(), e.get("type", 1).asInt64());
        if (board.empty()) throw std::runtime_error("seed: no board \"" + e["board"].asString() + "\" of that type");
        auto st = db.prepare("INSERT OR IGNORE INTO board (board, user_num, total, best) VALUES (?, ?, ?, ?)");
        st.bind(1, board).bind(2, userNum).bind(3, d.asDouble()).bind(4, d.asDouble());
        st.run();
    }
}

// "bots": [{"name": "...", "level": 30, "power_max": 12345.0}] become bot accounts with a profile,
// so rankings, arenas and damage boards have someone to show on a fresh server. A bot may carry
// arena standings, "arena": [{"arena": 0..2, "rank_point", "win", "lose", "suc_win",
// "suc_win_max"}] (ranked, endless, mirror), which the arena rankings list, and "boards": [...].
void seedBots(Database& db, const Json::Value& bots, int64_t now, const Seed::BoardNamer& namer) {
    for (const auto& b : bots) {
        std::string name = b.get("name", "").asString();
        if (name.empty()) continue;
        {
            // Looked up by the folded key, so a bot listed as "Robin" and in a later seed as
            // "ROBIN" is the same bot.
            auto st = db.prepare("SELECT user_num FROM account WHERE name_key = ?");
            st.bind(1, NameRules::key(name));
            if (st.step()) {
                // A later start's new cycle still finds the bots on its boards.
                seedBoards(db, st.i64(0), b["boards"], namer);
                continue;
            }
        }
        NewAccount spec;
        spec.name = name;
        auto acc = Accounts::create(db, spec, now);
        // The new user_num is needed by every row below, so a bot whose account was not created
        // gets none of them.
        if (!acc) continue;
        auto bot = db.prepare("UPDATE account SET is_bot = 1 WHERE user_num = ?");
        bot.bind(1, acc->userNum);
        bot.run();
        double power = b.get("power_max", 0.0).asDouble();
        auto st = db.prepare(
            "INSERT OR REPLACE INTO profile (user_num, level, power_now, power_max, power_max_all, updated_at) "
            "VALUES (?,?,?,?,?,?)");
        st.bind(1, acc->userNum).bind(2, static_cast<int64_t>(b.get("level", 1).asInt())).bind(3, power);
        st.bind(4, power).bind(5, power).bind(6, now);
        st.run();
        seedStandings(db, acc->userNum, b["arena"]);
        seedBoards(db, acc->userNum, b["boards"], namer);
    }
}

// "notices": [{"lang": "EN", "title", "short_desc", "long_desc", "create_time"}], added once each
// (the same language and title is one notice).
void seedNotices(Database& db, const Json::Value& notices, int64_t now) {
    for (const auto& n : notices) {
        std::string lang = n.get("lang", "EN").asString(), title = n.get("title", "").asString();
        if (title.empty()) continue;
        {
            // A notice already stored is left as it is, so changing its text in the seed takes
            // effect only under a new title or language.
            auto st = db.prepare("SELECT 1 FROM notice WHERE lang = ? AND title = ?");
            st.bind(1, lang).bind(2, title);
            if (st.step()) continue;
        }
        // The default for create_time is now in UTC, 19 characters plus the terminator in date.
        std::time_t t = static_cast<std::time_t>(now);
        std::tm tm{};
        gmtime_r(&t, &tm);
        char date[32];
        std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &tm);
        auto st = db.prepare(
            "INSERT INTO notice (lang, title, short_desc, long_desc, create_time) VALUES (?,?,?,?,?)");
        st.bind(1, lang).bind(2, title).bind(3, n.get("short_desc", "").asString());
        st.bind(4, n.get("long_desc", "").asString()).bind(5, n.get("create_time", date).asString());
        st.run();
    }
}

// "coupons": [{"code", "rewards": [{"kind", "amount"}], "level_min", "expires_at", "max_uses",
// "single_use"}]. A reward the mailbox cannot grant refuses the whole seed.
void seedCoupons(Database& db, const Json::Value& coupons) {
    for (const auto& c : coupons) {
        std::string code = c.get("code", "").asString();
        // Folded to upper case before the length test and the insert, so "spring" is stored as
        // "SPRING"; its 6 bytes just pass.
        for (char& ch : code)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (code.size() < 6 || code.size() > 32) throw std::runtime_error("seed: coupon code of 6..32 bytes needed");
        for (const auto& r : c["rewards"])
            if (!Mailbox::grantable(Mailbox::Box::Gift, r.get("kind", 0).asInt()) ||
                !Mailbox::validAmount(r.get("amount", 0).asInt64()))
                throw std::runtime_error("seed: coupon " + code + " has a reward the mailbox cannot grant");
        Json::StreamWriterBuilder w;
        w["indentation"] = "";
        auto st = db.prepare(
            "INSERT OR IGNORE INTO coupon (code, rewards_json, level_min, expires_at, max_uses, single_use) "
            "VALUES (?,?,?,?,?,?)");
        // Without a rewards list the column still gets valid JSON, an empty array.
        st.bind(1, code).bind(2, Json::writeString(w, c["rewards"].isArray() ? c["rewards"] : Json::Value(Json::arrayValue)));
        st.bind(3, static_cast<int64_t>(c.get("level_min", 0).asInt())).bind(4, c.get("expires_at", 0).asInt64());
        st.bind(5, c.get("max_uses", 0).asInt64()).bind(6, c.get("single_use", false).asBool() ? 1 : 0);
        st.run();
    }
}

// "bosses": {"raid": [{"raid_type": 1..3, "mon_id", "raid_mon_type", "hp_max", "stats": {...}}],
// "worldboss": [{"mon_id", "mon_type", "hp_max", "stats": {...}}]}: the order is the cycle's order.
void seedBosses(Database& db, const Json::Value& bosses) {
    Json::StreamWriterBuilder w;
    w["indentation"] = "";
    for (const char* kind : {"raid", "worldboss"}) {
        // Next place in the cycle per raid_type, from 0: raids of types 1, 1, 2 get seq 0, 1, 0,
        // and world bosses all share type 0. Putting a boss in the middle of the list shifts the
        // seq of those after it that share its type.
        std::map<int64_t, int64_t> seq;
        for (const auto& b : bosses[kind]) {
            bool raid = std::string(kind) == "raid";
            int64_t type = raid ? b.get("raid_type", 1).asInt64() : 0;
            double hp = b.get("hp_max", 0.0).asDouble();
            // !(hp > 0) refuses a missing hp_max as well, since it defaults to 0.
            if ((raid && (type < 1 || type > 3)) || !(hp > 0))
                throw std::runtime_error(std::string("seed: a ") + kind + " boss needs a raid_type of 1..3 and hp_max > 0");
            auto st = db.prepare(
                "INSERT OR IGNORE INTO boss (kind, raid_type, seq, mon_id, mon_type, stats_json, hp_max, hp_left) "
                "VALUES (?,?,?,?,?,?,?,?)");
            // The world boss goes by "worldboss" in the seed but by "wboss" in the table.
            st.bind(1, raid ? "raid" : "wboss").bind(2, type).bind(3, seq[type]++).bind(4, b.get("mon_id", 0).asInt64());
            st.bind(5, b.get(raid ? "raid_mon_type" : "mon_type", 1).asInt64());
            st.bind(6, Json::writeString(w, b["stats"].isObject() ? b["stats"] : Json::Value(Json::objectValue)));
            st.bind(7, hp).bind(8, hp);
            st.run();
        }
    }
}

}  // namespace

std::vector<std::string> Seed::apply(Database& db, const std::string& path, int64_t now, const BoardNamer& boards) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read seed " + path);
    Json::Value doc;
    std::string errs;
    // A list can parse without error but has no named sections, so it is refused here too.
    if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &doc, &errs) || !doc.isObject())
        throw std::runtime_error("seed " + path + " is not a JSON object: " + errs);
    std::vector<std::string> skipped;
    db.write([&] {
        // JsonCpp hands out member names sorted, so bosses come before bots, coupons and notices
        // whatever their order in the file.
        for (const auto& section : doc.getMemberNames()) {
            if (section == "bots")
                seedBots(db, doc[section], now, boards);
            else if (section == "notices")
                seedNotices(db, doc[section], now);
            else if (section == "coupons")
                seedCoupons(db, doc[section]);
            else if (section == "bosses")
                seedBosses(db, doc[section]);
            else
                skipped.push_back(section);
        }
    });
    return skipped;
}

}  // namespace srv
