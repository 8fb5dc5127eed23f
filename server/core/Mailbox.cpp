#include "server/core/Mailbox.h"

namespace srv {

const char* Mailbox::schema() {
    return R"SQL(
CREATE TABLE IF NOT EXISTS mail (
  list_no INTEGER PRIMARY KEY AUTOINCREMENT,
  user_num INTEGER NOT NULL,
  box TEXT NOT NULL DEFAULT 'gift',
  title TEXT NOT NULL,
  body TEXT NOT NULL,
  gift_type INTEGER NOT NULL,
  gift_value INTEGER NOT NULL,
  created_at INTEGER NOT NULL,
  expires_at INTEGER NOT NULL,
  claimed_at INTEGER NOT NULL DEFAULT 0,
  source TEXT UNIQUE
);
CREATE INDEX IF NOT EXISTS mail_by_user ON mail (user_num, box, claimed_at);
)SQL";
}

std::string Mailbox::bounded(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    size_t n = maxBytes;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return text.substr(0, n);
}

bool Mailbox::grantable(Box box, int k, bool byOperator) {
    if (k >= 301 && k <= 324) return true;
    if (box == Box::Gift)
        return (k >= 1 && k <= 5) || k == 11 || k == 12 || (k >= 16 && k <= 19) || (k == 999 && byOperator);
    // Only what the client's claim can grant: 40, 41, 50..53, 106..109 and 200 have no grant there
    // and would stay unclaimable.
    return (k >= 1 && k <= 8) || k == 10 || (k >= 101 && k <= 105);
}

bool Mailbox::send(Database& db, int64_t userNum, const std::string& title, const std::string& body, int giftType,
                   int64_t giftValue, int64_t now, const std::string& source, Box box, bool byOperator) {
    if (!grantable(box, giftType, byOperator) || !validAmount(giftValue)) return false;
    auto st = db.prepare(
        "INSERT OR IGNORE INTO mail (user_num, box, title, body, gift_type, gift_value, created_at, expires_at, source) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    st.bind(1, userNum).bind(2, box == Box::Gift ? "gift" : "membership");
    st.bind(3, bounded(title, kTextBytes)).bind(4, bounded(body, kTextBytes)).bind(5, giftType);
    st.bind(6, giftValue).bind(7, now).bind(8, now + kKeepSeconds);
    if (source.empty())
        st.bindNull(9);
    else
        st.bind(9, source);
    st.run();
    return db.changes() == 1;
}

}  // namespace srv
