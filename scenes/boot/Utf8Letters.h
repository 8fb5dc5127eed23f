#pragma once
// Letter counting for the typewriter texts of the boot scenes, by the full UTF-8 rule (one- to
// four-byte letters), so a letter is never cut in the middle.
#include <string>

// Byte length of the first n letters of text; 0 when n <= 0 or the text is empty. Stops at the end
// of the text. A stray continuation byte counts as a letter of one byte.
int utf8PrefixBytes(const std::string& text, int n);

// One step of a typewriter: appends letter number `count` of `full` to `shown` and counts it.
// True once `shown` is the whole text.
bool appendNextLetter(const std::string& full, std::string& shown, int& count);
