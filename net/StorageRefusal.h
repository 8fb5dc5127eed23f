#pragma once
// A request the server refused for its storage (507, a full disk; 503, its database held by
// another program): the server was reached, stored nothing of the request and says why in a
// sentence of its own. Both server clients read it the same way and show the player that
// sentence, never a lost connection.
#include <cstddef>
#include <optional>
#include <string>

class C_SERVER_NOTICES;
namespace eng { class HttpResponse; }

class StorageRefusal {
public:
    // The server's sentence when a failed exchange is such a refusal; nullopt for anything else,
    // a 503 page of something in front of the server among them (markup, or nothing at all).
    static std::optional<std::string> sentence(const eng::HttpResponse* response);
    // The player reads the sentence in a toast, and stderr gets it, each time: the game keeps
    // its own copy and stays online, as the next request may well go. `server` names the one
    // that refused ("game server", "guild server").
    static void tell(C_SERVER_NOTICES& notices, const char* server, const std::string& sentence);

    static constexpr size_t kMostBytes = 300;
};
