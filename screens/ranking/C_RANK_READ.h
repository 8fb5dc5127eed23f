#pragma once
// Reads of the server's ranking rows and stored player copies that never throw: a member of the
// wrong JSON type reads as its default (a numeric text still converts), whole numbers keep every
// digit past 32 bits (combat powers reach 1e15), and a row past the end of a list is empty.
#include <json/json.h>

#include <string>

class C_RANK_READ {
public:
    // Row `i` of `list`; null when `list` is not an array or `i` lies past its end.
    static const Json::Value& row(const Json::Value& list, int i);
    // The member as text, `fallback` when missing or not a string.
    static std::string text(const Json::Value& row, const char* key, const char* fallback);
    // The member as a whole number (a fraction is cut off); 0 when missing or not a number.
    static long long whole(const Json::Value& row, const char* key);
    // The member as a floating number; 0 when missing or not a number.
    static double number(const Json::Value& row, const char* key);
    // The same reads of an element of an array member.
    static long long wholeAt(const Json::Value& row, const char* key, int i);
};
