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

bool Mailbox::send(Database& db, int64_t userNum, const std::string& title, const std::string& body, int giftType,
                   int64_t giftValue, int64_t now, const std::string& source) {
    auto st = db.prepare(
        "INSERT OR IGNORE INTO mail (user_num, box, title, body, gift_type, gift_value, created_at, expires_at, source) "
        "VALUES (?, 'gift', ?, ?, ?, ?, ?, ?, ?)");
    st.bind(1, userNum).bind(2, bounded(title, kTextBytes)).bind(3, bounded(body, kTextBytes)).bind(4, giftType);
    st.bind(5, giftValue).bind(6, now).bind(7, now + kKeepSeconds).bind(8, source);
    st.run();
    return db.changes() == 1;
}

}  // namespace srv
