// Raid and world-boss fights against the server's bosses (shared HP pools) and the damage
// reports of raids, the world boss and towers.
#include "core/C_SETTINGS.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "net/C_FORM_BODY.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Gives 0 when the record is no object or its mon_id is missing or not an integer, so a number
// sent as a string also counts as 0.
int monId(const Json::Value& v) { return v.isObject() && v["mon_id"].isInt() ? v["mon_id"].asInt() : 0; }

// These are the limits isUsableBossRecord checks against. Attack types run from 1 to 5, while
// costumes arrive counted from 0, so 31 rows mean values 0..30.
constexpr int kAttackTypes = 5;
constexpr int kCostumeTypes = 31;  // costume rows 1..31
constexpr int kPotions = 6;

// What a fight reports: its whole damage, but never more than the boss had when the fight
// started (the record's "hp"). The run's total counts every blow in full, so a killing blow
// overshoots, and the server refuses a damage above the boss's whole pool: the boss would stand.
double reportable(double damage, const Json::Value& record) {
    // The shared null keeps hp a valid reference when there is no record; it is not numeric, so
    // the damage then passes unchanged.
    const Json::Value& hp = record.isObject() ? record["hp"] : Json::Value::nullSingleton();
    // With hp 1000, a damage of 1500 is reported as 1000 and one of 800 stays 800. A missing or
    // negative hp sets no cap.
    if (hp.isNumeric() && hp.asDouble() >= 0 && damage > hp.asDouble()) return hp.asDouble();
    return damage;
}

// An absent member passes, so a record is refused only for a value it really carries.
bool optionalInRange(const Json::Value& obj, const char* member, long long lo, long long hi) {
    if (!obj.isMember(member)) return true;
    return eng::JsonNumber::inRange(obj[member], lo, hi);
}
}  // namespace

// Checks the members that have a fixed range, before a fight scene is built on the record. It does
// not ask for any member to be present: an empty object passes, and then monId gives 0.
bool C_SERVER_DATA_MANAGER::isUsableBossRecord(const Json::Value& record) {
    if (!record.isObject()) return false;
    if (!optionalInRange(record, "attack_type", 1, kAttackTypes) ||
        !optionalInRange(record, "costume_type", 0, kCostumeTypes - 1) ||
        !optionalInRange(record, "costume_payment", 0, kCostumeTypes - 1) ||
        !optionalInRange(record, "raid_mon_type", 0, 1000000) || !optionalInRange(record, "mon_type", 0, 1000000))
        return false;
    if (record.isMember("potion_level")) {
        const Json::Value& a = record["potion_level"];
        // Fewer than six potion entries, or none, are accepted; more are refused.
        if (!a.isArray() || a.size() > kPotions) return false;
        // The -1 fallback makes an unreadable entry fail in the same way as a negative one.
        for (const auto& x : a)
            if (eng::JsonNumber::toInt64(x, -1) < 0) return false;
    }
    return true;
}

bool C_SERVER_DATA_MANAGER::readJsonRaid(const std::string& text) {
    // fillSlot must run first, as the check reads the slot it fills. A record that parses but
    // fails the check is still in the slot afterwards, so onRequestRaidStart empties it.
    m_bRaidParsed = fillSlot(SLOT_RAID, text, true) && isUsableBossRecord(m_slots[SLOT_RAID]);
    // The boss id changes only with a usable record; raid_mon_id in the damage report is read from
    // it later.
    if (m_bRaidParsed) C_DATA_MANAGER::getInstance()->setRaidMonID(monId(m_slots[SLOT_RAID]));
    return m_bRaidParsed;
}

// The same steps as readJsonRaid, on the world boss's own slot, flag and id, so neither fight
// overwrites the other's record.
bool C_SERVER_DATA_MANAGER::readJsonWorldBoss(const std::string& text) {
    m_bWorldBossParsed = fillSlot(SLOT_WORLDBOSS, text, true) && isUsableBossRecord(m_slots[SLOT_WORLDBOSS]);
    if (m_bWorldBossParsed) C_DATA_MANAGER::getInstance()->setWorldBossMonID(monId(m_slots[SLOT_WORLDBOSS]));
    return m_bWorldBossParsed;
}

// Asks twice whether a fight may begin: here before anything is sent, and with fightMayOpen when
// the reply is in, since the player may have moved on in between.
void C_SERVER_DATA_MANAGER::onPostRaidStart(eng::Node* layer) {
    if (!m_pNotices->fightMayAsk("RAID_SCENE")) return;
    // The server opens a raid to a hero of the level it asks: the level it holds is made current.
    if (progressLoadedFor("the progress sync")) sendSyncAhead();
    C_FORM_BODY f = identityForm(false, true);
    // Raids are counted from 0 in the client and from 1 on the server: raid 0 is sent as 1. The
    // damage report adds the same 1.
    f.add("raid_mon_type", C_DATA_MANAGER::getInstance()->getRaidNum() + 1);
    post("get_raid_monster_info.php?", f, "onPostRaidStart", &C_SERVER_DATA_MANAGER::onRequestRaidStart, layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestRaidStart(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!fightPrologue(response, body, false)) return;
    // These plain-text refusals are handled before the old record is cleared, so they leave the
    // slot as it was.
    if (body == "battle_all_raid_monster") return textBox("TEXT_POP_RAID_23");
    if (body == "post_no_data") return textBox("TEXT_POP_RAID_24");
    // Before the record is read: reading it stores the boss's id.
    if (!m_pNotices->fightMayOpen("RAID_SCENE")) return;
    // The old fight's flag and record go first, so its boss cannot pass for the new one if this
    // body does not parse.
    m_bRaidParsed = false;
    m_slots[SLOT_RAID] = Json::Value();
    auto* dm = C_DATA_MANAGER::getInstance();
    if (readJsonRaid(body)) {
        // Set only once the record is usable, and before the scene is pushed. A refused or
        // unreadable reply does not reach it.
        dm->setRaidCount(dm->getRaidNum(), 1);
        m_pNotices->pushScene("RAID_SCENE");
        return;
    }
    textBox("TEXT_POP_PVP_13");
    // Removes a record that was parsed but found unusable.
    m_slots[SLOT_RAID] = Json::Value();
}

// Follows the raid start, but sends no boss type: the request holds only the identity fields.
void C_SERVER_DATA_MANAGER::onPostWorldBossStart(eng::Node* layer) {
    if (!m_pNotices->fightMayAsk("WORLDBOSS_SCENE")) return;
    if (progressLoadedFor("the progress sync")) sendSyncAhead();
    C_FORM_BODY f = identityForm(false, true);
    post("get_worldboss_monster_info.php?", f, "onPostWorldBossStart", &C_SERVER_DATA_MANAGER::onRequestWorldBossStart,
         layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestWorldBossStart(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!fightPrologue(response, body, false)) return;
    if (body == "battle_all_worldboss_monster") return textBox("TEXT_POP_WORLDBOSS_23");
    if (body == "post_no_data") return textBox("TEXT_POP_WORLDBOSS_24");
    if (!m_pNotices->fightMayOpen("WORLDBOSS_SCENE")) return;
    // Cleared only after fightMayOpen agrees, so a reply that comes too late leaves the current
    // record alone.
    m_bWorldBossParsed = false;
    m_slots[SLOT_WORLDBOSS] = Json::Value();
    if (readJsonWorldBoss(body)) {
        C_DATA_MANAGER::getInstance()->setWorldBossCount(1);
        m_pNotices->pushScene("WORLDBOSS_SCENE");
        return;
    }
    textBox("TEXT_POP_PVP_13");
    m_slots[SLOT_WORLDBOSS] = Json::Value();
}

// The result bodies carry a result key: never logged.
double C_SERVER_DATA_MANAGER::getReportableRaidDamage() const {
    // The cap comes from the record stored when the fight was opened, so SLOT_RAID has to stay in
    // place until the damage is reported.
    return reportable(C_DATA_MANAGER::init()->getRaidDamage(), m_slots[SLOT_RAID]);
}

double C_SERVER_DATA_MANAGER::getReportableWorldBossDamage() const {
    return reportable(C_DATA_MANAGER::init()->getWorldBossDamage(), m_slots[SLOT_WORLDBOSS]);
}

void C_SERVER_DATA_MANAGER::onPostRaidResultUpdate(eng::Node* layer) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f = identityForm(false, true);
    // The key is read from the settings at the time of sending. The world-boss report reads the
    // same setting, while towers have their own.
    f.add("result_key", C_SETTINGS::init()->getString(kRaidResultKeySetting))
        .add("raid_type", dm->getRaidNum() + 1)
        .add("raid_mon_id", dm->getRaidMonID())
        .addWhole("damage", getReportableRaidDamage());
    post({"raid_battle_result.php?", f.str(), "onPostRaidResultUpdate",
          &C_SERVER_DATA_MANAGER::onRequestRaidResultUpdate, false, true},
         layer);
}

void C_SERVER_DATA_MANAGER::onRequestRaidResultUpdate(eng::HttpClient*, eng::HttpResponse* response) {
    resultReply(response);
}

void C_SERVER_DATA_MANAGER::onPostWorldBossResultUpdate(eng::Node* layer) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f = identityForm(false, true);
    // Names the boss by the id readJsonWorldBoss stored and sends no type. The damage is capped by
    // the record in SLOT_WORLDBOSS.
    f.add("result_key", C_SETTINGS::init()->getString(kRaidResultKeySetting))
        .add("worldboss_mon_id", dm->getWorldBossMonID())
        .addWhole("damage", getReportableWorldBossDamage());
    post({"worldboss_battle_result.php?", f.str(), "onPostWorldBossResultUpdate",
          &C_SERVER_DATA_MANAGER::onRequestWorldBossResultUpdate, false, true},
         layer);
}

void C_SERVER_DATA_MANAGER::onRequestWorldBossResultUpdate(eng::HttpClient*, eng::HttpResponse* response) {
    resultReply(response);
}

// Unlike the raid and world-boss starts, this reads no boss record and pushes no scene. Its reply
// goes to resultReply, as the damage reports do.
void C_SERVER_DATA_MANAGER::onPostTowerStart(eng::Node* layer) {
    C_FORM_BODY f = identityForm(false, true);
    // Towers too are counted from 0 here and from 1 in the request; the result report sends the
    // same number.
    f.add("tower_type", C_DATA_MANAGER::getInstance()->getTowerNum() + 1);
    post({"tower_battle_start.php?", f.str(), "onPostTowerStart", &C_SERVER_DATA_MANAGER::onRequestTowerStart, false,
          true},
         layer);
}

void C_SERVER_DATA_MANAGER::onRequestTowerStart(eng::HttpClient*, eng::HttpResponse* response) { resultReply(response); }

void C_SERVER_DATA_MANAGER::onPostTowerResultUpdate(eng::Node* layer) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f = identityForm(false, true);
    // Tower damage is sent as counted, without reportable, because the tower start stores no
    // record with an hp to cap it by.
    f.add("result_key", C_SETTINGS::init()->getString(kTowerResultKeySetting))
        .add("tower_type", dm->getTowerNum() + 1)
        .addWhole("damage", dm->getTowerDamage());
    post({"tower_battle_result.php?", f.str(), "onPostTowerResultUpdate",
          &C_SERVER_DATA_MANAGER::onRequestTowerResultUpdate, false, true},
         layer);
}

void C_SERVER_DATA_MANAGER::onRequestTowerResultUpdate(eng::HttpClient*, eng::HttpResponse* response) {
    resultReply(response);
}
