// Notices, the gift box and membership mail: lists, single claims, claim-all and the new-mail
// check. The server marks a claim paid; the client then grants it from the claimed row.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/C_JSON_MGR.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "items/ShowCalls.h"
#include "net/C_FORM_BODY.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/mail/C_MEMBERSHIP_MGR.h"
#include "screens/mail/C_POST_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

namespace {
// These numbers also select the list in readJsonPost and getJsonPostCopy, and they go to
// canGrantMailReward and grantMailReward as the box. removeClaimedCell treats any box other than
// kGiftBox as membership.
constexpr int kGiftBox = 1;
constexpr int kMembership = 2;

// Both ends are included. Callers subtract 300 to get the grocery row, so 301..324 become rows
// 1..24.
bool isMaterial(int kind) { return kind >= 301 && kind <= 324; }
}  // namespace

// ------------------------------------------------------------------------------------ helpers

const char* C_SERVER_DATA_MANAGER::mailLangCode(int langType) {
    // Index 0 is a filler so that the language numbers, which start at 1, index the table
    // directly: 3 gives "JP". The bound 10 has to move with the table, and any number outside
    // 1..10 gives an empty code instead of reading past the end.
    static const char* kCodes[] = {"", "KR", "EN", "JP", "CN", "TW", "ES", "DE", "RU", "FR", "ETC"};
    return (langType >= 1 && langType <= 10) ? kCodes[langType] : "";
}

// Shows one text in two places: as a popup on the main scene layer, when there is one, and through
// m_pNotices in every case. Without a data manager the key itself stands in for the text.
void C_SERVER_DATA_MANAGER::textBox(const std::string& key, float delay, float fontSize) {
    auto* dm = C_DATA_MANAGER::getInstance();
    std::string text = dm ? dm->getTextData(key) : key;
    // Centred on the layer it goes on, as it is now: the size read when the client was made may
    // be the window's before the design frame was set.
    if (eng::Node* main = dm ? dm->getMainSceneLayer() : nullptr) {
        // main is only set when dm is, so dm needs no second check in this block. A layer with no
        // width or height falls back to the window size, since half of zero would put the popup in
        // a corner.
        eng::Size size = main->getContentSize();
        if (size.width <= 0 || size.height <= 0) size = eng::Director::getInstance()->getWinSize();
        dm->setSimplePopup(main, eng::Vec2(size.width / 2, size.height / 2), 200, 40, text, 2.0f, fontSize, delay);
    }
    m_pNotices->textBox(text, delay, 2.0f);
}

// Keeps this client's flag and the data manager's in step, so change either through here.
// m_bIsGift, which the new-mail check uses, is a separate flag and is not touched.
void C_SERVER_DATA_MANAGER::setNewMail(bool b) {
    m_bIsNewMail = b;
    if (auto* dm = C_DATA_MANAGER::getInstance()) dm->setIsPost(b);
}

// Finds the claim by the list_no in the request that was sent, not by anything in the reply, and
// takes it out of the map. A second reply for the same mail therefore gets a default claim, which
// the reply handlers recognise by a listNo below 0 and do not grant.
C_SERVER_DATA_MANAGER::PendingClaim C_SERVER_DATA_MANAGER::takeClaim(std::map<int, PendingClaim>& claims,
                                                                  eng::HttpResponse* response) {
    int listNo = 0;
    if (!requestField(response, "list_no", listNo)) return {};
    auto it = claims.find(listNo);
    if (it == claims.end()) return {};
    // The copy has to come before the erase, which destroys the entry the iterator points to.
    PendingClaim claim = it->second;
    claims.erase(it);
    return claim;
}

// Looks a whole number up in the form body of the request that a reply belongs to. It returns
// false and leaves out alone when there is no request or no such field; a field whose value is not
// a number reads as 0.
bool C_SERVER_DATA_MANAGER::requestField(eng::HttpResponse* response, const char* name, int& out) {
    eng::HttpRequest* request = response ? response->getHttpRequest() : nullptr;
    if (!request) return false;
    const auto& data = request->getRequestData();
    const std::string body(data.begin(), data.end());
    // The "=" belongs to the key so that a longer field name beginning with the same letters does
    // not match.
    const std::string key = std::string(name) + "=";
    for (size_t at = 0; at < body.size();) {
        size_t end = body.find('&', at);
        if (end == std::string::npos) end = body.size();
        // Compared only at the start of a field, so a name that merely ends in the key is passed
        // over. In "user_uuid=a&list_no=42" the first field ends at 11, the search goes on at 12,
        // and atoi reads 42; it would stop by itself at a following '&'.
        if (body.compare(at, key.size(), key) == 0) {
            out = std::atoi(body.c_str() + at + key.size());
            return true;
        }
        // After the last field this is one past the body's size, which ends the loop.
        at = end + 1;
    }
    return false;
}

// Copies kind and amount out of the cached list, so that the later grant does not depend on the
// list still being there when the reply comes. out is left as it was when no row matches.
bool C_SERVER_DATA_MANAGER::findListRow(Slot slot, int listNo, PendingClaim& out) const {
    const Json::Value& list = m_slots[slot];
    // The object test comes first because JsonCpp does not allow a lookup by name on an array or a
    // plain value.
    if (!list.isObject() || !list["post"].isArray()) return false;
    for (const auto& row : list["post"]) {
        if (!row.isObject() || eng::JsonNumber::toInt64(row["list_no"], -1) != listNo) continue;
        out.listNo = listNo;
        out.kind = eng::JsonNumber::toInt(row["gift_type"], 0);
        out.amount = eng::JsonNumber::toDouble(row["gift_value"], 0);
        return true;
    }
    return false;
}

// Takes a claimed mail out of the cached list, so that findListRow no longer finds it and it
// cannot be claimed again from there. Each row with this number goes, and the order of the others
// is kept.
void C_SERVER_DATA_MANAGER::dropListRow(Slot slot, int listNo) {
    Json::Value& list = m_slots[slot];
    if (!list.isObject() || !list["post"].isArray()) return;
    Json::Value kept(Json::arrayValue);
    for (const auto& row : list["post"])
        if (!(row.isObject() && eng::JsonNumber::toInt64(row["list_no"], -1) == listNo)) kept.append(row);
    // Replaced only after the loop, which is still walking the old array.
    list["post"] = kept;
    // The lobby's mail button goes dark with the last cell.
    if (slot == SLOT_POST_GIFT && kept.empty()) setNewMail(false);
}

// For the gift box a negative listNo means every cell, as claim-all uses it. The membership branch
// has no such meaning: there the number is simply looked up. The cached rows are not touched here;
// dropListRow does that.
void C_SERVER_DATA_MANAGER::removeClaimedCell(int box, int listNo) {
    // A reply whose row is gone (the mailbox closed, or a second claim of the same mail) removes
    // nothing and leaves the badge alone.
    if (box == kGiftBox) {
        C_POST_MGR* mgr = C_POST_MGR::getInstance();
        if (!mgr) return;
        if (listNo < 0) {
            mgr->deleteAll();
            mgr->resetPosition();
        } else if (C_Post_Slot* cell = mgr->findSlot(listNo)) {
            mgr->deleteSlot(cell);
            mgr->resetPosition();
        }
        return;
    }
    C_MEMBERSHIP_MGR* mgr = C_MEMBERSHIP_MGR::getInstance();
    if (!mgr) return;
    if (C_Membership_Slot* cell = mgr->findSlot(listNo)) {
        mgr->deleteSlot(cell);
        mgr->resetPosition();
    }
}

// Needs m_rewardCells filled by the caller, which replaces or clears the old cells first;
// otherwise rewards of an earlier claim would show again.
void C_SERVER_DATA_MANAGER::showRewardPopup() {
    // The popup shows the cells in the reward list at the moment it opens.
    for (const auto& [kind, amount] : m_rewardCells)
        show::rewardCell(kind, static_cast<int>(std::min(amount, 2147483647.0)));
    auto* dm = C_DATA_MANAGER::getInstance();
    m_pNotices->openPopup(C_SERVER_NOTICES::POPUP_REWARD, dm ? dm->getMainSceneLayer() : nullptr);
}

// Stores a reply in the slot for its kind: 0 notices, 1 gift box, 2 membership. Any other kind is
// logged and changes no slot.
void C_SERVER_DATA_MANAGER::readJsonPost(const std::string& text, int kind) {
    if (kind == 0) fillSlot(SLOT_POST_NOTICE, text, true);
    else if (kind == 1) fillSlot(SLOT_POST_GIFT, text, true);
    else if (kind == 2) fillSlot(SLOT_POST_MEMBERSHIP, text, true);
    else eng::log("parser failed!!!");
}

// Returns a copy, so a caller can go on reading its rows while a claim or a new reply changes the
// slot. Any kind other than 0 and 1 gives the membership list.
Json::Value C_SERVER_DATA_MANAGER::getJsonPostCopy(int kind) const {
    if (kind == 0) return m_slots[SLOT_POST_NOTICE];
    if (kind == 1) return m_slots[SLOT_POST_GIFT];
    return m_slots[SLOT_POST_MEMBERSHIP];
}

// ------------------------------------------------------------------------------------ lists

void C_SERVER_DATA_MANAGER::onPostNoticeList(eng::Node* layer) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f = identityForm(false, true);
    f.add("language_type", mailLangCode(dm->getLangType()));
    post({"notice_get_list.php?", f.str(), "notice_get_list", &C_SERVER_DATA_MANAGER::onRequestNoticeList, true},
         layer);
}

void C_SERVER_DATA_MANAGER::onRequestNoticeList(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    // Counted before prologue can return, so a failed reply counts as well. The three list
    // handlers use entries 0, 1 and 2 for notices, gift box and membership.
    ++m_mailReplies[0];
    if (!prologue(response, body, false)) return;
    if (body == "notice_no_data") {
        // No notices is an empty list, not an unknown account.
        textBox("TEXT_POP_POST_65");
        // Emptied so that the notices of an earlier reply do not stay on show.
        m_slots[SLOT_POST_NOTICE] = Json::Value();
        return;
    }
    fillSlot(SLOT_POST_NOTICE, body, true);
}

void C_SERVER_DATA_MANAGER::onPostGiftBoxList(eng::Node* layer) {
    C_FORM_BODY f;
    f.add("user_uuid", C_DATA_MANAGER::getInstance()->getUUID());
    post({"post_get_list.php?", f.str(), "gift_get_list", &C_SERVER_DATA_MANAGER::onRequestGiftBoxList, true}, layer);
}

void C_SERVER_DATA_MANAGER::onRequestGiftBoxList(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    ++m_mailReplies[1];
    if (!prologue(response, body, false)) return;
    // Plain-text answers are handled before fillSlot, which is meant for the JSON list. An empty
    // box also clears the new-mail flag.
    if (body == "post_no_data") {
        m_slots[SLOT_POST_GIFT] = Json::Value();
        setNewMail(false);
        return;
    }
    // An unknown account empties the list too, but says nothing about mail, so the flag keeps its
    // value.
    if (body == "uuid error") {
        toastKey("TEXT_MAIN_149");
        m_slots[SLOT_POST_GIFT] = Json::Value();
        return;
    }
    setNewMail(true);
    fillSlot(SLOT_POST_GIFT, body, true);
}

void C_SERVER_DATA_MANAGER::onPostMembershipList(eng::Node* layer) {
    C_FORM_BODY f;
    f.add("user_uuid", C_DATA_MANAGER::getInstance()->getUUID());
    post({"membership_get_list.php?", f.str(), "membership_get_list", &C_SERVER_DATA_MANAGER::onRequestMembershipList,
          true},
         layer);
    // Of the three list requests only this one opens the loading display.
    openLoading(layer);
}

void C_SERVER_DATA_MANAGER::onRequestMembershipList(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    ++m_mailReplies[2];
    if (!prologue(response, body, false)) return;
    // Both answers leave an empty list and differ only in the text shown. The new-mail flag
    // belongs to the gift box and is not changed here.
    if (body == "post_no_data" || body == "uuid error") {
        auto* dm = C_DATA_MANAGER::getInstance();
        textBox(body == "post_no_data" ? "TEXT_POP_POST_60" : "TEXT_MAIN_149", 2.5f, dm->getFontSize()[3]);
        m_slots[SLOT_POST_MEMBERSHIP] = Json::Value();
        return;
    }
    fillSlot(SLOT_POST_MEMBERSHIP, body, true);
}

// ------------------------------------------------------------------------------------ claims

bool C_SERVER_DATA_MANAGER::onPostGiftBoxReward(eng::Node* layer, int listNo) {
    PendingClaim claim;
    if (!findListRow(SLOT_POST_GIFT, listNo, claim)) return false;
    // Equipment, rune and the other kinds nothing here can grant stay in the box: claiming them
    // would mark them paid and give nothing.
    if (!C_DATA_MANAGER::canGrantMailReward(kGiftBox, claim.kind)) {
        eng::log("gift mail %d of kind %d left unclaimed", listNo, claim.kind);
        return false;
    }
    // Stored before the post so that the reply can find it. Claiming the same mail twice
    // overwrites one entry: the first reply takes it and the second finds none, so the reward is
    // granted once.
    m_giftClaims[listNo] = claim;
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f;
    f.add("user_uuid", dm->getUUID()).add("backup_id", dm->getBackupId()).add("list_no", listNo);
    post({"post_get_reward.php?", f.str(), "gift_get_reward", &C_SERVER_DATA_MANAGER::onRequestGiftBoxReward, true},
         layer);
    return true;
}

void C_SERVER_DATA_MANAGER::onRequestGiftBoxReward(eng::HttpClient*, eng::HttpResponse* response) {
    // Whatever the answer, or none, the claim is over: its row takes touches again.
    PendingClaim claim = takeClaim(m_giftClaims, response);
    std::string body;
    if (!prologue(response, body, false)) return;
    // The claim is already out of the map, so leaving here grants nothing and keeps both row and
    // cell.
    if (body == "already_paid") return toastKey("TEXT_MAIN_64");
    if (body == "uuid error" || body.empty()) return toastKey("TEXT_MAIN_149");
    if (claim.listNo < 0) return;
    auto* dm = C_DATA_MANAGER::getInstance();
    int k = claim.kind;
    double a = claim.amount;
    // Three ways to grant: materials get a text with icon and amount, 999 is granted without any
    // popup, and the rest open the reward popup.
    if (isMaterial(k)) {
        dm->grantMailReward(kGiftBox, k, a, false);
        // Kind 305 gives row 5 and the name key "TEXT_GROCERY_5". With at most two digits the key
        // takes 16 bytes with its end mark, well inside nameKey.
        int m = k - 300;
        const char* icon = dm->getXmlGameData("grocery", m, 12);
        char nameKey[32];
        std::snprintf(nameKey, sizeof nameKey, "TEXT_GROCERY_%d", m);
        std::string text = C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_RAID_17"),
                                                 {dm->getTextData(nameKey), static_cast<int>(a)});
        // The popup needs a layer to sit on; the material box below is shown with or without one.
        // A missing icon becomes an empty string in both.
        if (eng::Node* main = dm->getMainSceneLayer()) {
            auto size = eng::Director::getInstance()->getWinSize();
            dm->setSimplePopupGrocery(main, eng::Vec2(size.width / 2, size.height / 2), 150, 30, icon ? icon : "", text,
                                      1.0f, 8, 0.5f);
        }
        m_pNotices->materialBox(icon ? icon : "", text);
        auto* jm = C_JSON_MGR::init();
        jm->saveAndKeep();
    } else if (k == 999) {
        dm->grantMailReward(kGiftBox, k, a, true);
    } else if (dm->grantMailReward(kGiftBox, k, a, true)) {
        m_rewardCells.assign(1, {k, a});
        showRewardPopup();
    }
    // Reached from all three branches, whatever the grant returned, because the server already
    // counts the mail as paid. Row and cell go together so that the list and the screen agree.
    dropListRow(SLOT_POST_GIFT, claim.listNo);
    removeClaimedCell(kGiftBox, claim.listNo);
}

// Sends no list numbers and records no pending claim: the amounts to grant come from the reply
// itself, not from the cached rows.
void C_SERVER_DATA_MANAGER::onPostGiftBoxRewardAll(eng::Node* layer) {
    C_FORM_BODY f = identityForm(false, true);
    post({"post_get_reward_all.php?", f.str(), "gift_get_reward", &C_SERVER_DATA_MANAGER::onRequestGiftBoxRewardAll,
          true},
         layer);
}

void C_SERVER_DATA_MANAGER::onRequestGiftBoxRewardAll(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body, false)) return;
    if (body == "already_paid_all" || body == "post_no_data") return toastKey("TEXT_MAIN_64");
    if (body == "uuid error" || body == "backup_id error" || body.empty()) return toastKey("TEXT_MAIN_149");
    // Has to succeed before SLOT_POST_ALL is read below. On failure nothing is granted and the
    // cached gift list stays.
    if (!readJsonPostAll(body)) return;
    const Json::Value& all = m_slots[SLOT_POST_ALL];
    if (!all.isObject()) return;
    // Maps the reply's member names to reward kinds. A member that is not listed here is ignored,
    // so a new currency needs a row.
    static const struct {
        const char* member;
        int kind;
    } kMembers[] = {{"gold", 1},          {"diamond", 2},       {"energy", 3},  {"enhance_stone", 4},
                    {"demonic_stone", 5}, {"silver_key", 11}, {"gold_key", 12}};
    auto* dm = C_DATA_MANAGER::getInstance();
    m_rewardCells.clear();
    for (const auto& m : kMembers) {
        const Json::Value& v = all[m.member];
        // A missing member reads as 0 and is skipped along with zero and negative amounts. A reply
        // with gold 500 and energy 0 grants kind 1 once and adds one cell, {1, 500}.
        const long long n = eng::JsonNumber::toInt64(v, 0);
        if (n < 1) continue;
        dm->grantMailReward(kGiftBox, m.kind, static_cast<double>(n), false);
        m_rewardCells.emplace_back(m.kind, static_cast<double>(n));
    }
    showRewardPopup();
    // Every cell goes; kinds the server did not pay return with the next list.
    m_slots[SLOT_POST_GIFT] = Json::Value();
    setNewMail(false);
    removeClaimedCell(kGiftBox, -1);
}

// Works like onPostGiftBoxReward, including the meaning of its result, but on the membership list
// and with that box's own rule for what can be granted.
bool C_SERVER_DATA_MANAGER::onPostMembershipReward(eng::Node* layer, int listNo) {
    PendingClaim claim;
    if (!findListRow(SLOT_POST_MEMBERSHIP, listNo, claim)) return false;
    if (!C_DATA_MANAGER::canGrantMailReward(kMembership, claim.kind)) {
        eng::log("membership mail %d of kind %d left unclaimed", listNo, claim.kind);
        return false;
    }
    // Kept apart from the gift claims, so a gift and a membership mail with the same number cannot
    // take each other's entry.
    m_membershipClaims[listNo] = claim;
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f;
    f.add("user_uuid", dm->getUUID()).add("backup_id", dm->getBackupId()).add("list_no", listNo);
    post({"membership_get_reward.php?", f.str(), "membership_get_reward",
          &C_SERVER_DATA_MANAGER::onRequestMembershipReward, true},
         layer);
    return true;
}

void C_SERVER_DATA_MANAGER::onRequestMembershipReward(eng::HttpClient*, eng::HttpResponse* response) {
    // Whatever the answer, or none, the claim is over: its row takes touches again.
    PendingClaim claim = takeClaim(m_membershipClaims, response);
    std::string body;
    if (!prologue(response, body, false)) return;
    if (body == "already_paid") return textBox("TEXT_MAIN_64");
    if (body == "user_num error") return textBox("TEXT_MAIN_149");
    // Only the server's own success grants: an empty or cut-off reply is no proof of payment.
    if (body != "membership_get_reward_complete") {
        eng::log("membership reward not confirmed");
        return;
    }
    // A confirmed reply without a pending claim has no kind or amount to grant, so it ends here.
    if (claim.listNo < 0) return;
    auto* dm = C_DATA_MANAGER::getInstance();
    // One call grants every kind; the block below only adds the text for materials, with row and
    // name key worked out as for the gift box.
    dm->grantMailReward(kMembership, claim.kind, claim.amount, true);
    if (isMaterial(claim.kind)) {
        int m = claim.kind - 300;
        const char* icon = dm->getXmlGameData("grocery", m, 12);
        char nameKey[32];
        std::snprintf(nameKey, sizeof nameKey, "TEXT_GROCERY_%d", m);
        m_pNotices->materialBox(icon ? icon : "",
                                C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_RAID_17"),
                                                      {dm->getTextData(nameKey), static_cast<int>(claim.amount)}));
    }
    dropListRow(SLOT_POST_MEMBERSHIP, claim.listNo);
    removeClaimedCell(kMembership, claim.listNo);
}

// ------------------------------------------------------------------------------------ new mail

void C_SERVER_DATA_MANAGER::onPostPostCountCheck(eng::Node* layer) {
    C_FORM_BODY f = identityForm(false, false);
    post({"post_count_check?", f.str(), "post_count_check", &C_SERVER_DATA_MANAGER::onRequestPostCountCheck, true},
         layer);
}

// m_bIsGift remembers that mail was already announced, so repeated checks do not repeat the toast.
// For the answers post_data, post_data, post_no_data, post_data the toast shows on the first and
// the fourth.
void C_SERVER_DATA_MANAGER::onRequestPostCountCheck(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body, false)) return;
    // The lobby's mail badge follows the has-mail flag; before the lobby registers its button
    // there is no badge to change.
    auto* button = dynamic_cast<C_Button*>(C_DATA_MANAGER::getInstance()->getPostBtnPointer());
    if (body == "post_no_data") {
        m_bIsGift = false;
        if (button) button->setIsNotify(false);
    } else if (body == "post_data" && !m_bIsGift) {
        toastKey("TEXT_MAIN_170");
        if (button) button->setIsNotify(true);
        m_bIsGift = true;
    }
}
