#pragma once
// Enumerations shared by the store, the items and the screens.

namespace NAMEINFO {

// Languages, numbered as they are stored in "languagetype" and as the text tables' columns.
enum E_LANGUAGE {
    E_LANGUAGE_NONE = 0,
    E_LANGUAGE_KOREAN = 1,
    E_LANGUAGE_ENGLISH = 2,
    E_LANGUAGE_JAPANESE = 3,
    E_LANGUAGE_CHINESE_SIMPLIFIED = 4,
    E_LANGUAGE_CHINESE_TRADITIONAL = 5,
    E_LANGUAGE_SPANISH = 6,
    E_LANGUAGE_GERMAN = 7,
    E_LANGUAGE_RUSSIAN = 8,
    E_LANGUAGE_FRENCH = 9,
};

// Help categories of the help screen; the screens pass the category's number.
enum E_HELP_TYPE {
    E_HELP_TYPE_NONE = 0,
};

}  // namespace NAMEINFO
