/*
 * Recognises a storage refusal by its status code and a short plain body, then reports its text on
 * stderr and in a toast.
 */
#include "net/StorageRefusal.h"

#include <iostream>
#include <vector>

#include "engine/net/HttpResponse.h"
#include "net/C_SERVER_NOTICES.h"

std::optional<std::string> StorageRefusal::sentence(const eng::HttpResponse* response) {
    if (!response || (response->getResponseCode() != 507 && response->getResponseCode() != 503)) return std::nullopt;
    // The server's own sentence is one short line of text.
    const std::vector<char>& body = response->getResponseData();
    if (body.empty() || body.size() > kMostBytes) return std::nullopt;
    // The cast keeps UTF-8 bytes of 0x80 and up, negative where char is signed, from counting as
    // control characters.
    for (char c : body)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == '<') return std::nullopt;
    return std::string(body.begin(), body.end());
}

void StorageRefusal::tell(C_SERVER_NOTICES& notices, const char* server, const std::string& sentence) {
    std::cerr << "thornwick: the " << server << " refused the request: " << sentence << "\n";
    notices.toast(sentence, 0.5f, 3.0f);
}
