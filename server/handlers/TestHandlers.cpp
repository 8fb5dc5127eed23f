// Test-mode controls: wipe everything, shift the clock, and stand in for the operator's
// moderation tools. Only routed with --test-mode.
#include "server/core/Mailbox.h"
#include "server/core/Tokens.h"
#include "server/handlers/HandlerUtil.h"
#include "server/handlers/ScriptFamilies.h"

namespace srv {
namespace {

ScriptReply reset(ScriptCall& call) {
    call.ctx.resetState();
    return tok::Ok;
}

// Body "offset=<seconds>" (or a bare "<seconds>" alone) and "still=1" (the clock stands at the
// second it reads, moved by the offset alone) or "still=0" (it runs again); replies with the
// offset in force.
ScriptReply clock(ScriptCall& call) {
    std::optional<int64_t> offset, still;
    const auto& fields = call.form.fields();
    for (const auto& [name, value] : fields) {
        std::optional<int64_t>& slot = name == "still" ? still : offset;
        if (name == "offset" || name == "still")
            slot = parseInteger(value);
        else if (value.empty() && fields.size() == 1)
            slot = parseInteger(name);
        else
            return ScriptReply::withStatus(400);
        if (!slot) return ScriptReply::withStatus(400);
    }
    if (still && *still != 0 && *still != 1) return ScriptReply::withStatus(400);
    if (still) call.ctx.clock.setTestStill(*still == 1);
    if (offset) call.ctx.clock.setTestOffset(*offset);
    return std::to_string(call.ctx.clock.testOffset());
}

// user_num, and any of: chat_block_seconds, game_block_seconds, forever (0/1), lift (chat, game).
// Lifting a block queues the one-shot notice the next progress sync delivers.
ScriptReply moderation(ScriptCall& call) {
    auto un = call.form.integer("user_num");
    if (!un) return ScriptReply::withStatus(400);
    return call.ctx.db->write([&]() -> ScriptReply {
        if (!Accounts::byNum(*call.ctx.db, *un)) return tok::NoUserData;
        int64_t now = call.ctx.clock.now();
        exec(*call.ctx.db, "INSERT OR IGNORE INTO moderation (user_num) VALUES (?)", *un);
        if (auto s = call.form.integer("chat_block_seconds")) {
            exec(*call.ctx.db, "UPDATE moderation SET chat_block_until = ? WHERE user_num = ?",
                 *s > 0 ? now + *s : 0, *un);
        }
        if (auto s = call.form.integer("game_block_seconds")) {
            exec(*call.ctx.db, "UPDATE moderation SET game_block_until = ? WHERE user_num = ?",
                 *s > 0 ? now + *s : 0, *un);
        }
        if (auto f = call.form.integer("forever")) {
            exec(*call.ctx.db, "UPDATE moderation SET forever = ? WHERE user_num = ?", *f ? 1 : 0, *un);
        }
        if (auto lift = call.form.text("lift")) {
            const char* sql = nullptr;
            if (*lift == "chat")
                sql = "UPDATE moderation SET chat_block_until = 0, pending_notice = 'unblock_chatting' WHERE user_num = ?";
            else if (*lift == "game")
                sql = "UPDATE moderation SET game_block_until = 0, pending_notice = 'unblock_period' WHERE user_num = ?";
            else
                return ScriptReply::withStatus(400);
            exec(*call.ctx.db, sql, *un);
        }
        return tok::Ok;
    });
}

// Stands in for the operator's mail tool: user_num, box (gift|membership), gift_type, gift_value,
// title, body, and expires_in (seconds, optional). Replies with the new list_no.
ScriptReply mail(ScriptCall& call) {
    auto un = call.form.integer("user_num");
    auto type = call.form.integer("gift_type");
    auto value = call.form.integer("gift_value");
    std::string boxName = call.form.text("box").value_or("gift");
    if (!un || !type || !value || (boxName != "gift" && boxName != "membership")) return ScriptReply::withStatus(400);
    Mailbox::Box box = boxName == "gift" ? Mailbox::Box::Gift : Mailbox::Box::Membership;
    return call.ctx.db->write([&]() -> ScriptReply {
        if (!Accounts::byNum(*call.ctx.db, *un)) return tok::NoUserData;
        int64_t now = call.ctx.clock.now();
        if (!Mailbox::send(*call.ctx.db, *un, call.form.text("title").value_or("mail"),
                           call.form.text("body").value_or(""), static_cast<int>(*type), *value, now, "", box, true))
            return tok::DataError;
        int64_t listNo = call.ctx.db->lastInsertId();
        if (auto ttl = call.form.integer("expires_in")) {
            exec(*call.ctx.db, "UPDATE mail SET expires_at = ? WHERE list_no = ?", now + *ttl, listNo);
        }
        return std::to_string(listNo);
    });
}

}  // namespace

void addTestScripts(ScriptTable& test) {
    test.add("mail", mail);
    test.add("reset", reset);
    test.add("clock", clock);
    test.add("moderation", moderation);
}

}  // namespace srv
