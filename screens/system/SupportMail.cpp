/*
 * Builds the support mail link by joining the escaped address, subject and body.
 */
#include "screens/system/SupportMail.h"

#include <cctype>

#include "core/C_SETTINGS.h"
#include "engine/core/Log.h"
#include "screens/system/PopupBlock.h"

std::string SupportMail::escape(const std::string& text, bool address) {
    std::string out;
    // Works byte by byte; unsigned char keeps values above 127 positive, as isalnum requires. A
    // space becomes %20, '&' becomes %26 and a UTF-8 "é" becomes %C3%A9.
    for (unsigned char c : text) {
        const bool plain = std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' ||
                           (!address && c == ':') || (address && (c == '@' || c == '+'));
        if (plain) out += static_cast<char>(c);
        else out += eng::stringFormat("%%%02X", c);
    }
    return out;
}

std::string SupportMail::link(const std::string& subject, const std::string& body) {
    const std::string to = C_SETTINGS::init()->getString(PopupBlock::kSupportMailSetting);
    return "mailto:" + escape(to, true) + "?subject=" + escape(subject) + "&body=" + escape(body);
}
