// Coupon codes and referral codes: the server judges the code; the client shows the verdict and
// adds the VIP potions a referral earns.
#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/net/HttpResponse.h"
#include "net/C_FORM_BODY.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Posts coupon and referral codes and turns the server's short text replies into toasts, text
// boxes and VIP potions. Each reply handler runs the shared prologue first and stops if it returns
// false. Claiming a referral reward is a chain: the claim reply adds the potions and posts a count
// update, whose own reply goes to readJson. The coupon and referral requests share one log tag.
constexpr const char* kTag = "POST FRIEND CODE INSERT CHECK";

// Takes a raw parsed number, so a zero or negative count leaves the potions and the purchase flag
// alone. The cap is applied while the value is still a long, before the narrowing to int: 3 adds
// 3, 2000000 adds 1000000.
void addVipPotions(long n) {
    if (n < 1) return;
    auto* dm = C_DATA_MANAGER::getInstance();
    dm->addVipPotionValue(static_cast<int>(std::min<long>(n, 1000000)));
    dm->setIsVipPurchase(true);
}
}  // namespace

void C_SERVER_DATA_MANAGER::onPostCouponResult(eng::Node*, const std::string& code) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f;
    f.add("user_num", dm->getUserNumber()).add("user_uuid", dm->getUUID()).add("coupon_code", code);
    send({"get_coupon_result.php?", f.str(), kTag, &C_SERVER_DATA_MANAGER::onRequestCouponResult, true});
    m_bIsNetWork = false;
    m_bIsName = false;
    openLoading(dm->getMainSceneLayer());
}

void C_SERVER_DATA_MANAGER::onRequestCouponResult(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    // The whole body must equal a token, and several tokens share one text: using_coupon and
    // already_use_coupon both show TEXT_MAIN_296.
    static const struct {
        const char* token;
        const char* key;
    } kTokens[] = {
        {"no_user_data", "TEXT_MAIN_293"},       {"coupon_number_is_incorrect", "TEXT_MAIN_294"},
        {"expires_coupon", "TEXT_MAIN_295"},     {"using_coupon", "TEXT_MAIN_296"},
        {"not_useing_25level_over", "TEXT_MAIN_294"}, {"already_use_coupon", "TEXT_MAIN_296"},
        {"success_get_coupon", "TEXT_MAIN_297"},
    };
    for (const auto& t : kTokens)
        if (body == t.token) return toastKey(t.key);
    // No token is empty, so a blank reply gets through the loop and is told apart here from an
    // unknown one.
    if (body.empty()) return toastKey("TEXT_MAIN_193");
    m_pNotices->toast("Etc Error", 0.5f, 0.5f);
}

void C_SERVER_DATA_MANAGER::onPostRecommendCode_Insert(eng::Node* layer, const std::string& code) {
    auto* dm = C_DATA_MANAGER::getInstance();
    C_FORM_BODY f;
    f.add("user_num", dm->getUserNumber()).add("recommend_code", code).add("user_uuid", dm->getUUID());
    post({"recommend_code_input.php?", f.str(), kTag, &C_SERVER_DATA_MANAGER::onRequestRecommendCode_Insert, true},
         layer);
    m_bIsName = false;
}

void C_SERVER_DATA_MANAGER::onRequestRecommendCode_Insert(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    eng::log("%s", C_FORM_BODY::redactReply(body).c_str());
    if (body == "recommend_code_fail_mycode") return textBox("TEXT_MAIN_71");
    if (body == "recommend_code_fail_used") return textBox("TEXT_MAIN_72");
    if (body == "recommend_code_fail_count_zero") return textBox("TEXT_MAIN_73");
    if (body == "recommend_code_fail_count_max") return textBox("TEXT_MAIN_74");
    // A reply that matches none of these tokens shows nothing and adds nothing.
    if (body == "recommend_code_input_success") {
        textBox("TEXT_MAIN_75");
        addVipPotions(3);
    }
}

void C_SERVER_DATA_MANAGER::onPostRecommendCode_GetReward(eng::Node* layer, int userNum) {
    C_FORM_BODY f;
    f.add("user_num", userNum).add("user_uuid", C_DATA_MANAGER::getInstance()->getUUID());
    post({"recommend_get_reward.php?", f.str(), kTag, &C_SERVER_DATA_MANAGER::onRequestRecommendCode_GetReward, true},
         layer);
    m_bIsName = false;
}

void C_SERVER_DATA_MANAGER::onRequestRecommendCode_GetReward(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    if (!prologue(response, body)) return;
    eng::log("%s", C_FORM_BODY::redactReply(body).c_str());
    // There is no return here: the token parses to 0 below, which adds no potions, and the count
    // update is still posted.
    if (body == "recommend_get_reward_fail_zero") textBox("TEXT_MAIN_76");
    // strtol reads leading digits only, so "5" adds 5 and plain text adds 0.
    addVipPotions(std::strtol(body.c_str(), nullptr, 10));
    auto* dm = C_DATA_MANAGER::getInstance();
    onPostUserData(dm->getMainSceneLayer(), dm->getUserNumber());
}

void C_SERVER_DATA_MANAGER::onPostUserData(eng::Node* layer, int userNum) {
    C_FORM_BODY f;
    f.add("user_num", userNum).add("user_uuid", C_DATA_MANAGER::getInstance()->getUUID());
    post("recommend_count_update.php?", f, "POST recommend_count_update",
         &C_SERVER_DATA_MANAGER::onPostRequestUserDataCompleted, layer);
}

void C_SERVER_DATA_MANAGER::onPostRequestUserDataCompleted(eng::HttpClient*, eng::HttpResponse* response) {
    std::string body;
    // The false keeps the reply from being echoed.
    if (!prologue(response, body, false)) return;
    readJson(body);
}
