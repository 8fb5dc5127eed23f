/*
 * Splits a requested path into its parts, checks each, looks for a matching ticket that is still
 * inside its lifetime, and then reads the zip into memory. The ticket lookup and the download mark
 * share one database write, and the file is opened after it. Each refusal, from a malformed path
 * to a missing file, is the same 404, and bytes is left untouched by it.
 */
#include "server/handlers/FileDownload.h"

#include <fstream>
#include <sstream>

#include "server/core/FormBody.h"
#include "server/handlers/HandlerUtil.h"

namespace srv {
namespace {

bool only(const std::string& s, bool alnum) {
    if (s.empty() || s.size() > 64) return false;
    for (char c : s) {
        bool digit = c >= '0' && c <= '9';
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!(digit || (alnum && letter))) return false;
    }
    return true;
}

}  // namespace

int FileDownload::serve(ServerContext& ctx, const std::string& path, std::string& bytes) {
    // <date>/<channel>/<user_num>.<token>.zip, every part plain digits or letters: nothing else
    // can name a file, so no path outside the ticket's own can be reached.
    size_t a = path.find('/');
    size_t b = a == std::string::npos ? a : path.find('/', a + 1);
    if (b == std::string::npos || path.find('/', b + 1) != std::string::npos) return 404;
    std::string date = path.substr(0, a), channel = path.substr(a + 1, b - a - 1), name = path.substr(b + 1);
    constexpr std::string_view kZip = ".zip";
    if (name.size() <= kZip.size() || name.compare(name.size() - kZip.size(), kZip.size(), kZip) != 0) return 404;
    name.resize(name.size() - kZip.size());
    size_t dot = name.find('.');
    if (dot == std::string::npos) return 404;
    // The split is at the first dot, so "42.a.b.zip" gives the token "a.b", which the
    // letters-and-digits check then refuses.
    std::string un = name.substr(0, dot), token = name.substr(dot + 1);
    if (!only(date, false) || !only(channel, false) || !only(un, false) || !only(token, true)) return 404;

    auto userNum = parseInteger(un);
    if (!userNum) return 404;
    int64_t now = ctx.clock.now();
    bool live = ctx.db->write([&] {
        auto st = ctx.db->prepare(
            "SELECT 1 FROM restore_ticket WHERE token = ? AND user_num = ? AND date = ? AND channel = ? "
            "AND created_at + ? > ?");
        st.bind(1, token).bind(2, *userNum).bind(3, date).bind(4, channel);
        // With a lifetime of 600, a ticket created at 1000 is served at 1599 and refused at 1600.
        st.bind(5, ctx.settings.ticketSeconds).bind(6, now);
        if (!st.step()) return false;
        // The downloaded_at = 0 condition keeps the time of the first download when the same
        // ticket is fetched again.
        exec(*ctx.db, "UPDATE restore_ticket SET downloaded_at = ? WHERE token = ? AND downloaded_at = 0", now, token);
        return true;
    });
    if (!live) return 404;
    std::ifstream in(ctx.filesDir + "/" + date + "/" + channel + "/" + un + "." + token + ".zip", std::ios::binary);
    if (!in) return 404;
    std::ostringstream ss;
    ss << in.rdbuf();
    bytes = ss.str();
    return 200;
}

}  // namespace srv
