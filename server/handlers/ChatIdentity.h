#pragma once
// The chat server's look-up of who is speaking: it hands over the account number and the backup
// id a chat client claimed, and learns whether that id is the account's current one, the name to
// show and until when the account may not chat. Only the local chat server may ask: the request
// must come over loopback and carry the shared chat token.
#include <string>

#include "server/http/ServerContext.h"

namespace srv {

class ChatIdentity {
public:
    struct Reply {
        int status = 200;
        std::string body;
    };
    static constexpr const char* kTokenHeader = "X-Chat-Token";

    // `source` is the peer's address, `token` the header's value (empty when missing), `body` the
    // form body (user_num, backup_id). 403 for a refused caller, 400 for a malformed form, else
    // {"valid":true,"user_name","chat_block_until","server_time"} or {"valid":false}.
    static Reply answer(ServerContext& ctx, const std::string& source, const std::string& token,
                        const std::string& body);
    static bool isLoopback(const std::string& address);
};

}  // namespace srv
