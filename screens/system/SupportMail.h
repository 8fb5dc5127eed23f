#pragma once
// The link that opens a mail to the player support address: the address from the settings, a
// subject and a body, each escaped so that no character of theirs can start another part of the
// link. The block notice and the options screen both write to support through it.
#include <string>

class SupportMail {
public:
    // "mailto:<address>?subject=<subject>&body=<body>".
    static std::string link(const std::string& subject, const std::string& body);
    // The characters a mail link cannot carry as they are, as %XX; `address` keeps '@' and '+'.
    static std::string escape(const std::string& text, bool address = false);
};
