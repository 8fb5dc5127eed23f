#include "server/handlers/ChatIdentity.h"

#include "server/core/Accounts.h"
#include "server/core/FormBody.h"
#include "server/core/Secrets.h"
#include "server/handlers/HandlerUtil.h"

namespace srv {

bool ChatIdentity::isLoopback(const std::string& a) {
    return a.rfind("127.", 0) == 0 || a == "::1" || a.rfind("::ffff:127.", 0) == 0;
}

ChatIdentity::Reply ChatIdentity::answer(ServerContext& ctx, const std::string& source, const std::string& token,
                                         const std::string& body) {
    const std::string& expected = ctx.settings.chatVerifyToken;
    // Both checks run whatever the other says, so the answer tells nothing about which failed.
    const bool tokenOk = !expected.empty() && Secrets::equal(token, expected);
    if (!isLoopback(source) || !tokenOk) return {403, ""};
    auto form = FormBody::parse(body);
    if (!form) return {400, ""};
    auto un = form->integer("user_num");
    auto bi = form->text("backup_id");
    if (!un || !bi) return {400, ""};
    Json::Value out;
    out["valid"] = false;
    ctx.db->read([&] {
        auto acc = Accounts::byNum(*ctx.db, *un);
        if (!acc || bi->empty() || !Secrets::equal(*bi, acc->backupId) || Accounts::isBannedForever(*ctx.db, *un))
            return;
        int64_t until = 0;
        auto st = ctx.db->prepare("SELECT chat_block_until FROM moderation WHERE user_num = ?");
        st.bind(1, *un);
        if (st.step()) until = st.i64(0);
        out["valid"] = true;
        out["user_name"] = acc->name;
        out["chat_block_until"] = Json::Int64(until);
        // The chat server turns the block end into a remaining time on its own clock.
        out["server_time"] = Json::Int64(ctx.clock.now());
    });
    return {200, toJson(out)};
}

}  // namespace srv
