/*
 * Checks that request bodies and replies can be logged without their secrets: names stay readable,
 * the values of credential fields turn into "(hidden)", and a reply that is nothing but a
 * credential shrinks to its byte count.
 */
#include <gtest/gtest.h>

#include "net/C_FORM_BODY.h"

TEST(FormBodyLogTest, CredentialFieldsKeepTheirNamesButNotTheirValues) {
    C_FORM_BODY f;
    f.add("un", 1234).add("uu", "0123456789abcdef0123456789abcdef").add("bi", "AbCdEfGh12345678");
    f.add("user_name", "Hero").add("user_data", "{\"gold\":5}").add("result_key", "abcdefghij");
    EXPECT_EQ(f.logText(), "un=1234&uu=(hidden)&bi=(hidden)&user_name=Hero&user_data=(hidden)&result_key=(hidden)");
    EXPECT_NE(f.str().find("0123456789abcdef"), std::string::npos) << "the body itself is unchanged";
}

TEST(FormBodyLogTest, RepliesHideCredentialMembersAndBareCredentials) {
    struct Case { const char* reply; const char* logged; };
    // Length alone does not decide: ABCDEFGHJK and 1767225600 both have ten characters, yet only
    // the first is cut to "(10 bytes)", while the digits and the lowercase answer tokens stay
    // readable.
    for (const Case& c : {
             Case{R"J({"name":"P1","uuid":"abc123","user_num":7,"backup_code":"ABCDEFGHJK"})J",
                  R"J({"name":"P1","uuid":"(hidden)","user_num":7,"backup_code":"(hidden)"})J"},
             Case{"ABCDEFGHJK", "(10 bytes)"},
             Case{"0123456789abcdef0123456789abcdef", "(32 bytes)"},
             Case{"1767225600", "1767225600"},
             Case{"possible_name", "possible_name"},
             Case{"not_useing_name_uuid", "not_useing_name_uuid"},
         })
        EXPECT_EQ(C_FORM_BODY::redactReply(c.reply), c.logged) << c.reply;
}
