// The three arenas: opponents (stored copies of other players), the server's leave to start, won
// results and the player's own standing in each arena.
#include "core/C_SETTINGS.h"
#include "engine/core/Director.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_FORM_BODY.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"
#include "state/C_HERO_TOTALS.h"

namespace {
// Sizes of the tables a copy indexes: the hero skill slots, the pet table, the costume table and
// the guild marks.
constexpr int kSkillTypes = 16;
// Pet types in a copy are zero-based, so 0 to 20 are accepted.
constexpr int kPetTypes = 21;
constexpr int kPetSlots = 5;
// The costume members of a copy are checked as 0 to 30, one below the row numbers.
constexpr int kCostumeTypes = 31;  // costume rows 1..31
// Unlike the sizes above, this value is itself allowed: guild_mark_no may be 0 to 100.
constexpr int kGuildMarks = 100;
// The arena hub an opponent reply opens: its popup value, and its name in the log.
constexpr int kPopupCompetition = 98;
// The opponent search asks permission under this name before sending, and again when the reply
// wants to open the hub.
constexpr const char* kArenaHub = "PopupCompetition";

// Takes the form by value and returns the extended copy. The endless and mirror starts add these
// figures for the currently selected hero; the ranked start sends the identity form alone.
C_FORM_BODY withPower(C_FORM_BODY f) {
    auto* dm = C_DATA_MANAGER::getInstance();
    int hero = dm->getCharacterType();
    f.add("user_level", dm->getLevel(hero))
        .addWhole("attack_power", dm->getAttackPower(hero))
        .addWhole("attack_power_max", dm->getAttackPowerMax(hero));
    return f;
}

bool inRange(const Json::Value& v, int lo, int hi) { return eng::JsonNumber::inRange(v, lo, hi); }

// An absent member reads as 0 in the units, which every table has.
bool optionalInRange(const Json::Value& obj, const char* member, int lo, int hi) {
    return !obj.isMember(member) || inRange(obj[member], lo, hi);
}

// Null, {} and [] count as empty. The answer decides two things: whether a reply may fill the
// slot, and whether there is an opponent to start a fight against.
bool isEmptySlot(const Json::Value& v) { return v.isNull() || ((v.isObject() || v.isArray()) && v.empty()); }

// A non-object, a missing member and a non-integer such as "7" in quotes all read as 0. The value
// is const, so looking up a missing member does not add it.
int memberOrZero(const Json::Value& v, const char* member) {
    return v.isObject() && v[member].isInt() ? v[member].asInt() : 0;
}
}  // namespace

// Checks the members of another player's copy that are later used as table indexes or counts. A
// missing member is accepted, except for the pet arrays once the copy claims to have pets. A
// single bad value refuses the whole copy; nothing is clamped or repaired.
bool C_SERVER_DATA_MANAGER::isUsablePlayerCopy(const Json::Value& copy) {
    if (!copy.isObject()) return false;
    if (copy.isMember("select_skill")) {
        const Json::Value& s = copy["select_skill"];
        // Up to three skills, each 0 to 15. Fewer than three, or an empty array, is fine.
        if (!s.isArray() || s.size() > 3) return false;
        for (const auto& x : s)
            if (!inRange(x, 0, kSkillTypes - 1)) return false;
    }
    if (copy.isMember("select_skill_level")) {
        const Json::Value& s = copy["select_skill_level"];
        if (!s.isArray() || s.size() > 3) return false;
        for (const auto& x : s)
            if (!inRange(x, 0, 1000000)) return false;
    }
    // The count is range-checked before it is read. memberOrZero alone would turn a wrongly typed
    // count into 0 and let the copy through.
    if (!optionalInRange(copy, "select_pet_count", 0, kPetSlots)) return false;
    int pets = memberOrZero(copy, "select_pet_count");
    for (const char* member : {"pet_type", "pet_level"}) {
        // With no pets, both arrays may be missing. With select_pet_count 2, a missing pet_level
        // is not skipped: it reads as null, fails the array test below and refuses the copy.
        if (pets == 0 && !copy.isMember(member)) continue;
        const Json::Value& a = copy[member];
        // For a count of 2, each array needs two to five entries. The cast keeps the comparison
        // with the int count signed.
        if (!a.isArray() || static_cast<int>(a.size()) < pets || a.size() > kPetSlots) return false;
        // Entries beyond the claimed count are checked too, so the whole array is in range and not
        // just its used part. The two members share the loop but not the limit: 20 for a type,
        // 1000000 for a level.
        for (const auto& x : a)
            if (!inRange(x, 0, std::string(member) == "pet_type" ? kPetTypes - 1 : 1000000)) return false;
    }
    // Either potion array may be missing, and their lengths are not compared, so a reader must not
    // assume that one is as long as the other.
    for (const char* member : {"potion_ea", "potion_level"}) {
        if (!copy.isMember(member)) continue;
        const Json::Value& a = copy[member];
        if (!a.isArray() || a.size() > 6) return false;
        for (const auto& x : a)
            if (!inRange(x, 0, 1000000)) return false;
    }
    return optionalInRange(copy, "costume_type", 0, kCostumeTypes - 1) &&
           optionalInRange(copy, "costume_payment", 0, kCostumeTypes - 1) &&
           optionalInRange(copy, "guild_mark_no", 0, kGuildMarks);
}

// Parsing and range checking count as one result: true means the slot holds a copy that passed
// isUsablePlayerCopy.
bool C_SERVER_DATA_MANAGER::fillOpponent(Slot slot, const std::string& text) {
    bool ok = fillSlot(slot, text, true);
    if (ok && !isUsablePlayerCopy(m_slots[slot])) {
        eng::log("player copy out of range: refused");
        // A refused copy must not stay behind. The slot goes back to null, so isEmptySlot blocks a
        // start against it and lets the next reply fill it.
        m_slots[slot] = Json::Value();
        ok = false;
    }
    return ok;
}

// The flag describes the last text that was read. It is not touched when a later reply finds the
// slot already filled, so flag and slot must be kept in step.
void C_SERVER_DATA_MANAGER::readJsonPvp(const std::string& text) { m_bPvpParsed = fillOpponent(SLOT_PVP, text); }

void C_SERVER_DATA_MANAGER::readJsonPvpInfinity(const std::string& text) {
    m_bPvpInfinityParsed = fillOpponent(SLOT_PVP_INFINITY, text);
}

// ------------------------------------------------------------------------------------ ranked opponent

void C_SERVER_DATA_MANAGER::onPostPvpUserInfoInit(eng::Node* layer) {
    if (!m_pNotices->fightMayAsk(kArenaHub)) return;
    C_FORM_BODY f = identityForm(false, false);
    f.add("pvp_backup_user_num", C_DATA_MANAGER::getInstance()->getLatestPvpUserNumber());
    post("get_pvp_user_info_init.php?", f, "onPostPvpUserInfoInit", &C_SERVER_DATA_MANAGER::onRequestPvpUserInfoInit,
         layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onPostPvpUserInfo(eng::Node* layer) {
    // No request goes out on this path, so no reply will settle the diamonds held for the search;
    // they have to be returned here.
    if (!m_pNotices->fightMayAsk(kArenaHub)) return giveBackHeldDiamonds();
    C_FORM_BODY f = identityForm(false, true);
    f.add("pvp_user_num", C_DATA_MANAGER::getInstance()->getLatestPvpUserNumber());
    post("get_pvp_user_info.php?", f, "onPostPvpUserInfo", &C_SERVER_DATA_MANAGER::onRequestPvpUserInfo, layer);
    // The loading cover goes on the main scene's layer, while the request itself keeps the layer
    // that was passed in.
    openLoading(C_DATA_MANAGER::getInstance()->getMainSceneLayer());
}

void C_SERVER_DATA_MANAGER::onRequestPvpUserInfoInit(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!fightPrologue(response, body)) return;
    if (body == "post_no_data") {
        // This search may outlast the screen that asked for it; with no caller layer left, the
        // message is dropped. No diamonds are settled here, unlike in onRequestPvpUserInfo.
        if (m_pCallerLayer) textBox("TEXT_POP_PVP_12");
        return;
    }
    opponentReply(body);
}

bool C_SERVER_DATA_MANAGER::opponentReply(const std::string& body) {
    // Nothing of an opponent that reaches no hub is kept: the next search asks again.
    if (!m_pNotices->fightMayOpen(kArenaHub)) return false;
    // An opponent already in the slot wins over the new reply: the body is then not parsed, and
    // the flag from the earlier read decides what happens next.
    if (isEmptySlot(m_slots[SLOT_PVP])) readJsonPvp(body);
    if (m_bPvpParsed) {
        m_pNotices->openPopup(kPopupCompetition, C_DATA_MANAGER::getInstance()->getMainSceneLayer());
        return true;
    }
    textBox("TEXT_POP_PVP_13");
    // Left filled, the slot would stop the next reply from being read.
    m_slots[SLOT_PVP] = Json::Value();
    // No gear of an opponent that cannot be fought stays in memory.
    if (C_ITEM_MGR* items = C_ITEM_MGR::getInstance()) items->removePvpItemAll();
    return false;
}

// The count is copied and cleared before it is returned, so a repeated call gives nothing back
// twice: with 1 held, the first call returns 1 and the second finds 0.
void C_SERVER_DATA_MANAGER::giveBackHeldTicket() {
    const int held = m_nHeldTickets;
    m_nHeldTickets = 0;
    if (held > 0)
        if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setPvpEnterCount(held);
}

// Clears the held amount first, for the same reason as the ticket. With 300 held, 300 are added
// without a write, then a deduction of 0 is made purely for its write.
void C_SERVER_DATA_MANAGER::giveBackHeldDiamonds() {
    const int held = m_nHeldDiamonds;
    m_nHeldDiamonds = 0;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (held <= 0 || !dm) return;
    dm->addDia(held, false);
    // Written at once, as the spend was.
    dm->minDia(0, true);
}

// All outcomes meet at the end so that the payment is settled exactly once. A failed reply, either
// refusal, an unusable copy and a hub that may not open all leave parsed false and lead to a
// refund.
void C_SERVER_DATA_MANAGER::onRequestPvpUserInfo(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    bool parsed = false;
    if (fightPrologue(response, body)) {
        if (body == "post_no_data") {
            textBox("TEXT_POP_PVP_12");
        } else if (body == "uuid error") {
            textBox("TEXT_MAIN_149");
            // Without this, an opponent from an earlier search would still be there to start a
            // fight against.
            m_slots[SLOT_PVP] = Json::Value();
        } else {
            // True only when the hub was actually opened, which is what the diamonds were paid
            // for.
            parsed = opponentReply(body);
        }
    }
    // Diamonds paid for this opponent come back unless one arrived.
    if (parsed)
        m_nHeldDiamonds = 0;
    else
        giveBackHeldDiamonds();
}

// ------------------------------------------------------------------------------------ starts

bool C_SERVER_DATA_MANAGER::startReply(eng::HttpResponse* response, const char* token, int competitionKind,
                                       const char* scene) {
    // Shared by the three arenas' start replies. It returns true only after the fight scene has
    // been pushed; the ranked start uses that to decide whether its ticket is spent, the other two
    // ignore it.
    std::string body;
    if (!fightPrologue(response, body)) return false;
    if (body == "not_useing_name_uuid") {
        textBox("TEXT_MAIN_149");
        return false;
    }
    // The server grants the start by sending back the token of that arena, for example
    // "pvp_mirror_battle_start"; any other text ends up as a message to the player.
    if (body == token) {
        // The entry is spent only on a fight that opens.
        if (!m_pNotices->fightMayOpen(scene)) return false;
        // The ranked start passes -1 because it pays with a held ticket instead. The endless arena
        // passes 0 and the mirror arena 1, and each counts one entry.
        if (competitionKind >= 0) C_DATA_MANAGER::getInstance()->setCompetitionCount(competitionKind, 1);
        m_pNotices->pushScene(scene);
        return true;
    }
    // The server's own refusal, shown as it stands (a plain text box, not a text key).
    auto* dm = C_DATA_MANAGER::getInstance();
    // The popup needs a main scene layer to sit on; the text box further down is shown with or
    // without one.
    if (dm->getMainSceneLayer())
        dm->setSimplePopup(dm->getMainSceneLayer(), eng::Vec2(m_fWinWidth / 2, m_fWinHeight / 2), 200, 40, body, 2.0f,
                           9, 0);
    m_pNotices->textBox(body, 0, 2.0f);
    return false;
}

// For a start whose opponent has gone from the slot. The reply still passes through fightPrologue,
// but its body is not compared with the start token, so even a granted start opens no scene.
void C_SERVER_DATA_MANAGER::emptySlotReply(eng::HttpResponse* response) {
    std::string body;
    if (!fightPrologue(response, body)) return;
    textBox("TEXT_POP_PVP_13");
}

void C_SERVER_DATA_MANAGER::onPostPvpStart(eng::Node* layer) {
    // Each way out before the request has to return the ticket itself, since onRequestPvpStart,
    // which otherwise settles it, will not run.
    if (!m_pNotices->fightMayAsk("PVP_SCENE")) return giveBackHeldTicket();
    // No fight against an empty slot: the server would open one and settle it as lost.
    if (isEmptySlot(m_slots[SLOT_PVP])) {
        giveBackHeldTicket();
        return textBox("TEXT_POP_PVP_13");
    }
    C_FORM_BODY f = identityForm(false, true);
    post("pvp_battle_start.php?", f, "onPostPvpStart", &C_SERVER_DATA_MANAGER::onRequestPvpStart, layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestPvpStart(eng::HttpClient*, eng::HttpResponse* response) {
    // The slot may have been emptied while the request was out (a fight left meanwhile).
    bool started = false;
    if (isEmptySlot(m_slots[SLOT_PVP]))
        emptySlotReply(response);
    else
        started = startReply(response, "pvp_battle_start", -1, "PVP_SCENE");
    // The ticket spent on this start comes back unless the fight opened.
    if (started)
        m_nHeldTickets = 0;
    else
        giveBackHeldTicket();
}

// Nothing is held for this arena: its entry is counted in startReply when the scene opens, so the
// early returns have nothing to give back.
void C_SERVER_DATA_MANAGER::onPostPvpInfinityStart(eng::Node* layer) {
    if (!m_pNotices->fightMayAsk("PVP_INFINITY_SCENE")) return;
    if (isEmptySlot(m_slots[SLOT_PVP_INFINITY])) return textBox("TEXT_POP_PVP_13");
    C_FORM_BODY f = withPower(identityForm(false, true));
    post("pvp_infinity_battle_start.php?", f, "onPostPvpInfinityStart",
         &C_SERVER_DATA_MANAGER::onRequestPvpInfinityStart, layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestPvpInfinityStart(eng::HttpClient*, eng::HttpResponse* response) {
    if (isEmptySlot(m_slots[SLOT_PVP_INFINITY])) return emptySlotReply(response);
    startReply(response, "pvp_infinity_battle_start", 0, "PVP_INFINITY_SCENE");
}

// The mirror fight looks at no opponent slot, neither here nor in its reply, so there is no
// empty-slot refusal.
void C_SERVER_DATA_MANAGER::onPostPvpMirrorStart(eng::Node* layer) {
    if (!m_pNotices->fightMayAsk("MIRROR_SCENE")) return;
    C_FORM_BODY f = withPower(identityForm(false, true));
    post("pvp_mirror_battle_start.php?", f, "onPostPvpMirrorStart", &C_SERVER_DATA_MANAGER::onRequestPvpMirrorStart,
         layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestPvpMirrorStart(eng::HttpClient*, eng::HttpResponse* response) {
    startReply(response, "pvp_mirror_battle_start", 1, "MIRROR_SCENE");
}

// ------------------------------------------------------------------------------------ endless opponent

void C_SERVER_DATA_MANAGER::onPostPvpInfinityUserInfo(eng::Node* layer) {
    // Asks under the name of the fight scene rather than the hub, because a good reply leads
    // straight on to the start request.
    if (!m_pNotices->fightMayAsk("PVP_INFINITY_SCENE")) return;
    C_FORM_BODY f = identityForm(false, false);
    // A constant here, where the ranked search sends the number of the latest opponent.
    f.add("pvp_user_num", -1);
    post("get_pvp_infinity_user_info.php?", f, "onPostPvpInfinityUserInfo",
         &C_SERVER_DATA_MANAGER::onRequestPvpInfinityUserInfo, layer);
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestPvpInfinityUserInfo(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!fightPrologue(response, body)) return;
    if (body == "post_no_data") return textBox("TEXT_POP_PVP_12");
    if (!m_pNotices->fightMayOpen("PVP_INFINITY_SCENE")) return;
    if (isEmptySlot(m_slots[SLOT_PVP_INFINITY])) readJsonPvpInfinity(body);
    // The search runs on into the start: this call checks permission and slot again, then sends
    // the second request, and only that request's reply opens the scene. The main scene's layer
    // becomes the caller of the second request.
    if (m_bPvpInfinityParsed) return onPostPvpInfinityStart(C_DATA_MANAGER::getInstance()->getMainSceneLayer());
    textBox("TEXT_POP_PVP_13");
    // Emptied so that the next search can read a fresh reply into it.
    m_slots[SLOT_PVP_INFINITY] = Json::Value();
}

// ------------------------------------------------------------------------------------ results

void C_SERVER_DATA_MANAGER::resultReply(eng::HttpResponse* response) {
    std::string body;
    // The result replies of all three arenas end here. They change no standing; the player's
    // points and rank come from the separate ranking requests below.
    if (!prologue(response, body)) return;
    if (body == "not_useing_name_uuid") textBox("TEXT_MAIN_149");
}

namespace {
// The player's identity form, closed with the arena key.
std::string arenaResultBody(C_FORM_BODY f) {
    // The same body is built for each arena, so it is the page it is posted to that tells the
    // server which fight was won.
    f.add("result_key", C_SETTINGS::init()->getString(C_SERVER_DATA_MANAGER::kArenaResultKeySetting));
    return f.str();
}
}  // namespace

// The result bodies carry the arena key: not logged.
void C_SERVER_DATA_MANAGER::onPostPvpResultUpdate(eng::Node* layer) {
    post({"pvp_battle_result.php?", arenaResultBody(identityForm(false, true)), "onPostPvpResultUpdate",
          &C_SERVER_DATA_MANAGER::onRequestPvpResultUpdate, false, true},
         layer);
}

void C_SERVER_DATA_MANAGER::onRequestPvpResultUpdate(eng::HttpClient*, eng::HttpResponse* response) {
    resultReply(response);
}

void C_SERVER_DATA_MANAGER::onPostPvpInfinityResultUpdate(eng::Node* layer) {
    post({"pvp_infinity_battle_result.php?", arenaResultBody(identityForm(false, true)),
          "onPostPvpInfinityResultUpdate", &C_SERVER_DATA_MANAGER::onRequestPvpInfinityResultUpdate, false, true},
         layer);
}

void C_SERVER_DATA_MANAGER::onRequestPvpInfinityResultUpdate(eng::HttpClient*, eng::HttpResponse* response) {
    resultReply(response);
}

void C_SERVER_DATA_MANAGER::onPostPvpMirrorResultUpdate(eng::Node* layer) {
    post({"pvp_mirror_battle_result.php?", arenaResultBody(identityForm(false, true)), "onPostPvpMirrorResultUpdate",
          &C_SERVER_DATA_MANAGER::onRequestPvpMirrorResultUpdate, false, true},
         layer);
}

void C_SERVER_DATA_MANAGER::onRequestPvpMirrorResultUpdate(eng::HttpClient*, eng::HttpResponse* response) {
    resultReply(response);
}

// ------------------------------------------------------------------------------------ own standing

void C_SERVER_DATA_MANAGER::applyStanding(int arena, const Json::Value& v) {
    auto* dm = C_DATA_MANAGER::getInstance();
    using Setter = void (C_DATA_MANAGER::*)(int);
    // Rows are arenas: 0 ranked, 1 endless, 2 mirror. Columns must follow the order of kMembers:
    // arena 1 with i = 3 reads "rank_grade" and calls setPvpInfinityRankGrade. A new figure needs
    // a column in each row, a name below and a larger loop bound. The row index is not checked, so
    // callers must pass 0 to 2.
    static const Setter kSetters[3][8] = {
        {&C_DATA_MANAGER::setPvpRankPoint, &C_DATA_MANAGER::setPvpWin, &C_DATA_MANAGER::setPvpLose,
         &C_DATA_MANAGER::setPvpRankGrade, &C_DATA_MANAGER::setPvpSucWin, &C_DATA_MANAGER::setPvpSucWinMax,
         &C_DATA_MANAGER::setPvpTotalUserCount, &C_DATA_MANAGER::setPvpMyRank},
        {&C_DATA_MANAGER::setPvpInfinityRankPoint, &C_DATA_MANAGER::setPvpInfinityWin,
         &C_DATA_MANAGER::setPvpInfinityLose, &C_DATA_MANAGER::setPvpInfinityRankGrade,
         &C_DATA_MANAGER::setPvpInfinitySucWin, &C_DATA_MANAGER::setPvpInfinitySucWinMax,
         &C_DATA_MANAGER::setPvpInfinityTotalUserCount, &C_DATA_MANAGER::setPvpInfinityMyRank},
        {&C_DATA_MANAGER::setPvpMirrorRankPoint, &C_DATA_MANAGER::setPvpMirrorWin, &C_DATA_MANAGER::setPvpMirrorLose,
         &C_DATA_MANAGER::setPvpMirrorRankGrade, &C_DATA_MANAGER::setPvpMirrorSucWin,
         &C_DATA_MANAGER::setPvpMirrorSucWinMax, &C_DATA_MANAGER::setPvpMirrorTotalUserCount,
         &C_DATA_MANAGER::setPvpMirrorMyRank},
    };
    static const char* kMembers[8] = {"rank_point", "win",          "lose",           "rank_grade",
                                      "suc_win",    "suc_win_max", "total_pvp_count", "my_pvp_rank"};
    // All eight figures are written each time. One that is missing from the reply becomes 0 and
    // does not keep its old value.
    for (int i = 0; i < 8; ++i) (dm->*kSetters[arena][i])(memberOrZero(v, kMembers[i]));
}

// The ranking requests ask no fight permission and open no loading cover; their replies only
// update numbers.
void C_SERVER_DATA_MANAGER::onPostMyPvpRankingInfo(eng::Node* layer) {
    C_FORM_BODY f = identityForm(true, true);
    post("my_pvp_ranking_info.php?", f, "onPostMyPvpRankingInfo", &C_SERVER_DATA_MANAGER::onRequestMyPvpRankingInfo,
         layer);
}

void C_SERVER_DATA_MANAGER::onRequestMyPvpRankingInfo(eng::HttpClient*, eng::HttpResponse* response) {
    // The slot named here must be the one the reader fills, since standingReply reads the figures
    // from it right afterwards. The last argument is the row in applyStanding.
    standingReply(response, &C_SERVER_DATA_MANAGER::readJson, SLOT_ROOT, 0);
}

void C_SERVER_DATA_MANAGER::onPostMyPvpInfinityRankingInfo(eng::Node* layer) {
    C_FORM_BODY f = identityForm(true, false);
    post("my_pvp_infinity_ranking_info.php?", f, "onPostMyPvpInfinityRankingInfo",
         &C_SERVER_DATA_MANAGER::onRequestMyPvpInfinityRankingInfo, layer);
}

void C_SERVER_DATA_MANAGER::onRequestMyPvpInfinityRankingInfo(eng::HttpClient*, eng::HttpResponse* response) {
    standingReply(response, &C_SERVER_DATA_MANAGER::readJsonMyInfinity, SLOT_MY_INFINITY, 1);
}

void C_SERVER_DATA_MANAGER::onPostMyPvpMirrorRankingInfo(eng::Node* layer) {
    C_FORM_BODY f = identityForm(true, false);
    post("my_pvp_mirror_ranking_info.php?", f, "onPostMyPvpMirrorRankingInfo",
         &C_SERVER_DATA_MANAGER::onRequestMyPvpMirrorRankingInfo, layer);
}

void C_SERVER_DATA_MANAGER::onRequestMyPvpMirrorRankingInfo(eng::HttpClient*, eng::HttpResponse* response) {
    standingReply(response, &C_SERVER_DATA_MANAGER::readJsonMyMirror, SLOT_MY_MIRROR, 2);
}

void C_SERVER_DATA_MANAGER::standingReply(eng::HttpResponse* response, Reader read, Slot slot, int arena) {
    std::string body;
    if (!prologue(response, body)) return;
    // Returning before the read matters: with no data the figures already stored stay, whereas
    // going on could overwrite them with zeros.
    if (body == "post_no_data") return;
    (this->*read)(body);
    applyStanding(arena, m_slots[slot]);
}

// ------------------------------------------------------------------------------------ uncalled updates

void C_SERVER_DATA_MANAGER::onPostPvpRank(int pvpResult) {
    C_FORM_BODY f;
    f.add("user_num", C_DATA_MANAGER::getInstance()->getUserNumber()).add("pvp_result", pvpResult);
    eng::log("%s", f.logText().c_str());
    send({"pvp_rank_update.php?", f.str(), "PostPvpRank", &C_SERVER_DATA_MANAGER::onRequestPvpRank});
    m_bIsNetWork = false;
}

void C_SERVER_DATA_MANAGER::onRequestPvpRank(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    prologue(response, body);
}

void C_SERVER_DATA_MANAGER::onPostPvpInfinityRank(int pvpResult) {
    C_FORM_BODY f;
    f.add("user_num", C_DATA_MANAGER::getInstance()->getUserNumber()).add("pvp_result", pvpResult);
    eng::log("%s", f.logText().c_str());
    send({"pvp_infinity_rank_update.php?", f.str(), "PostPvpinfinityRank",
          &C_SERVER_DATA_MANAGER::onRequestPvpInfinityRank});
    m_bIsNetWork = false;
}

void C_SERVER_DATA_MANAGER::onRequestPvpInfinityRank(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    prologue(response, body);
}

// ------------------------------------------------------------------------------------ own copy

std::string C_SERVER_DATA_MANAGER::myPvpInfoBody() const {
    // The finished text doubles as a fingerprint: sendTotalsIfChanged compares it with the last
    // one sent. Equal totals must therefore always give equal text, so do not add anything here
    // that varies by itself, such as a time or a counter.
    auto* dm = C_DATA_MANAGER::getInstance();
    const int hero = dm->getCharacterType();
    C_FORM_BODY f = identityForm(false, true);
    f.add("user_level", dm->getLevel(hero));
    // The list in C_HERO_TOTALS supplies both the member name and the getter, so a total added
    // there is sent, and watched for changes, without touching this loop.
    for (const C_HERO_TOTALS::Member& m : C_HERO_TOTALS::members()) f.addExact(m.name, (dm->*m.get)(hero));
    return f.str();
}

void C_SERVER_DATA_MANAGER::onPostMyPvpInfo(eng::Node* layer) {
    if (!progressLoadedFor("the arena totals")) return;
    // Has to come before the body is built, otherwise totals still waiting for a recount would go
    // out with their old values.
    C_DATA_MANAGER::getInstance()->recountTotalsIfDue();
    // Remembered as sent, so a check that follows finds the same text and does not send these
    // totals a second time.
    m_strSentTotals = myPvpInfoBody();
    sendSyncAhead();
    // The body carries the backup id: kept out of the request log.
    post({"pvp_my_data_update.php?", m_strSentTotals, "onPostMyPvpInfo", &C_SERVER_DATA_MANAGER::onRequestMyPvpInfo,
          false, true},
         layer);
}

void C_SERVER_DATA_MANAGER::onRequestMyPvpInfo(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    // After an answer that was turned down, the remembered text is cleared. No real body equals
    // the empty text, so the next check sends the totals again. With no response at all the text
    // is kept.
    if (!prologue(response, body) && response) m_strSentTotals.clear();
}

void C_SERVER_DATA_MANAGER::onHeroTotalsRecounted() {
    // A recount comes with every scene's reload and in runs (a hero's items one by one): the
    // totals are looked at once, on the next frame, when they have settled.
    if (m_bTotalsCheckDue) return;
    // Ten recounts in one frame still lead to one check, because the other nine see this flag and
    // return.
    m_bTotalsCheckDue = true;
    eng::Ref* key = this;
    eng::Director::getInstance()->getScheduler()->schedule(
        [key](float) {
            // The captured pointer serves only as a key and is not dereferenced. If the client has
            // been replaced or is gone by the next frame, the comparison fails and no member of
            // the old object is touched.
            C_SERVER_DATA_MANAGER* client = getInstance();
            if (client != key) return;
            // Recounted while the check is still marked due, so the recount asks for no second one.
            if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->recountTotalsIfDue();
            // Cleared before sending, so that a recount from here on can schedule a new check.
            client->m_bTotalsCheckDue = false;
            client->sendTotalsIfChanged();
        },
        key, "hero_totals_check", 0, 0, 0, false);
}

// Keeps at most one of these requests out. Totals that change meanwhile are not queued; the reply
// calls this method again, and it then builds the body from the values current at that time.
void C_SERVER_DATA_MANAGER::sendTotalsIfChanged() {
    auto* dm = C_DATA_MANAGER::getInstance();
    // No account yet: the server has no copy to keep them in.
    if (!dm || dm->getUserNumber() <= 0 || m_bTotalsOut || !progressLoadedFor("the arena totals")) return;
    std::string body = myPvpInfoBody();
    if (body == m_strSentTotals) return;
    // Copied before the body is moved into the request below. From here on it stands for what the
    // server was last sent, even though the answer is still to come.
    m_strSentTotals = body;
    m_bTotalsOut = true;
    sendSyncAhead();
    // Not through post(): the reply flag and the caller layer belong to the requests screens wait on.
    send({"pvp_my_data_update.php?", std::move(body), "onPostMyPvpTotals", &C_SERVER_DATA_MANAGER::onRequestMyPvpTotals,
          false, true});
}

void C_SERVER_DATA_MANAGER::onRequestMyPvpTotals(eng::HttpClient*, eng::HttpResponse* response) {
    // Must be cleared first, or the call at the end would return at once. That call does not loop
    // for ever: unchanged totals match the remembered text and send nothing.
    m_bTotalsOut = false;
    // The remembered text is kept, so the same totals are not sent again from here; a later check
    // sends once they differ.
    if (!response) return;
    if (!response->isSucceed()) {
        // Tried again at the next recount, not at once: a server that is down is not asked every frame.
        m_strSentTotals.clear();
        return;
    }
    // Whatever the server answered (an older one takes no totals), the totals that changed while
    // this one was out go now.
    sendTotalsIfChanged();
}
