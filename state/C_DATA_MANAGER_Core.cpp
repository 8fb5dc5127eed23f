// Singleton, construction, save-store access and language/font tables.
#include <cstdarg>

#include "core/C_JSON_MGR.h"
#include "core/C_SETTINGS.h"
#include "core/C_STATIC_CLASS.h"
#include "core/C_TEXT_MGR.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "state/C_DATA_MANAGER.h"

C_DATA_MANAGER* C_DATA_MANAGER::s_pInstance = nullptr;

// Creates the store on the first call and returns the same object after that. getInstance never
// creates it and gives null before init and after release, so its callers must allow for that.
C_DATA_MANAGER* C_DATA_MANAGER::init() {
    if (!s_pInstance) s_pInstance = new C_DATA_MANAGER();
    return s_pInstance;
}

C_DATA_MANAGER* C_DATA_MANAGER::getInstance() { return s_pInstance; }

void C_DATA_MANAGER::release() {
    delete s_pInstance;
    s_pInstance = nullptr;
}

C_DATA_MANAGER::C_DATA_MANAGER() {
    // Neither pointer is ever null: both start at the built-in defaults, and setHooks and
    // setServerLink put the defaults back when given null. Code here can call through them
    // unchecked.
    m_pHooks = &m_defaultHooks;
    m_pServerLink = &m_defaultServerLink;
    // These levels start at 1, not 0, until something else sets them.
    m_nBossWeekDifficulty.fill(1);
    m_nArtifactLv.fill(1);
    m_nKManageLv.fill(1);
    m_nDevilArtiLv.fill(1);
    m_nAngelArtiLv.fill(1);
    m_nPrincessLv.fill(1);

    C_JSON_MGR::init();
    C_STATIC_CLASS::init();
    C_SETTINGS* settings = C_SETTINGS::init();
    // Fills in a mode only when the setting is empty, so an existing choice is kept.
    if (settings->getString("game_mode").empty()) settings->setDefault("game_mode", "2");
    // A save whose digest does not match keeps its values; only name and device id are re-read.
    C_JSON_MGR::setDigestMismatchHandler([] {
        // s_pInstance is assigned only after the constructor has returned. A callback using init()
        // during construction would find it null and start building a second store, so these
        // callbacks must run later.
        C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
        dm->initUserName();
        // The device id is read again only when the name just loaded is something other than
        // "Default".
        if (dm->m_strUserName != "Default") dm->initUUID();
    });
    C_JSON_MGR::setGameModeSource([] { return C_DATA_MANAGER::init()->getGameMode(); });
    // Uses getInstance with a null check, unlike the others, so a save change made while no store
    // exists is ignored and does not create one.
    C_JSON_MGR::setMemberObserver([](const std::string& k) {
        if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->noteSaveMemberChanged(k);
    });
    C_TEXT_MGR::setLanguageSource([] { return C_DATA_MANAGER::init()->getLangType(); });
    eng::csrand(static_cast<unsigned>(eng::Clock::instance().now()));

    // Indexed by language number 1 to 9; the empty entry at 0 only keeps the numbering aligned.
    // getFontList depends on this order.
    m_fontList = {"",
                  "fonts/NanumBarunGothicBold.ttf",
                  "fonts/KaiGenGothicKR-Bold.ttf",
                  "fonts/KaiGenGothicKR-Bold.ttf",
                  "fonts/KaiGenGothicKR-Bold.ttf",
                  "fonts/KaiGenGothicKR-Bold.ttf",
                  "fonts/KaiGenGothicKR-Bold.ttf",
                  "fonts/KaiGenGothicKR-Bold.ttf",
                  "fonts/KaiGenGothicKR-Bold.ttf",
                  "fonts/KaiGenGothicKR.ttf"};
    // Starting tables, the same as for language 1. They matter beyond startup because several
    // languages in initLangType leave the current tables in place.
    m_fontSize.v = {4, 5, 7, 9, 12, 16};
    m_fontScaleX.v = {1, 1, 1, 1, 1, 1};
}

C_DATA_MANAGER::~C_DATA_MANAGER() {
    // Plugins must not call into a store that is gone.
    if (platform::AdMob::instance().getListener() == this) platform::AdMob::instance().setListener(nullptr);
    // Cleared only while it still points here, so a listener set later by another object stays
    // registered.
    if (platform::PlayServices::instance().getListener() == this) platform::PlayServices::instance().setListener(nullptr);
    if (platform::UnityAds::instance().getListener() == this) platform::UnityAds::instance().setListener(nullptr);
}

// Read from the settings on each call. Only 1 gives mode 1; anything else, such as 0 or 7, counts
// as mode 2.
int C_DATA_MANAGER::getGameMode() const {
    const int mode = C_SETTINGS::init()->getInt("game_mode");
    return mode == 1 ? 1 : 2;
}

// Only the pointer is kept and the destructor does not delete it, so the hooks object must live as
// long as it is set here. Null restores the defaults.
void C_DATA_MANAGER::setHooks(C_DATA_MANAGER_HOOKS* hooks) { m_pHooks = hooks ? hooks : &m_defaultHooks; }

void C_DATA_MANAGER::setServerLink(C_DATA_MANAGER_SERVER_LINK* link) {
    m_pServerLink = link ? link : &m_defaultServerLink;
}

// ------------------------------------------------------------------------------------ store access

std::string C_DATA_MANAGER::key(const char* fmt, ...) {
    // Formats printf-style, so the arguments must match the format in number and type. For
    // example, "stone_%02d_total_count" with 3 gives "stone_03_total_count".
    va_list ap;
    va_start(ap, fmt);
    std::string s = eng::stringFormatV(fmt, ap);
    va_end(ap);
    return s;
}

int C_DATA_MANAGER::jInt(const std::string& k) const {
    // Recording the read comes with every getter here: before the save is loaded, it is what later
    // allows the same key to be written.
    noteKeyRead(k);
    return C_JSON_MGR::getInstance()->getIntegerForKey(k.c_str());
}
double C_DATA_MANAGER::jDouble(const std::string& k) const {
    noteKeyRead(k);
    return C_JSON_MGR::getInstance()->getDoubleForKey(k.c_str());
}
bool C_DATA_MANAGER::jBool(const std::string& k) const {
    noteKeyRead(k);
    return C_JSON_MGR::getInstance()->getBoolForKey(k.c_str());
}
std::string C_DATA_MANAGER::jString(const std::string& k) const {
    noteKeyRead(k);
    return C_JSON_MGR::getInstance()->getStringForKey(k.c_str());
}
Json::Value C_DATA_MANAGER::jArray(const std::string& k) const {
    noteKeyRead(k);
    return C_JSON_MGR::getInstance()->getArrayForKey(k.c_str());
}
void C_DATA_MANAGER::jSetInt(const std::string& k, int v, bool flush) {
    // A refused write is dropped and the caller is not told; only the log shows it. Setters that
    // need to know read the value back.
    if (mayWriteKey(k)) C_JSON_MGR::getInstance()->setIntegerForKey(k.c_str(), v, flush);
}
void C_DATA_MANAGER::jSetDouble(const std::string& k, double v, bool flush) {
    if (mayWriteKey(k)) C_JSON_MGR::getInstance()->setDoubleForKey(k.c_str(), v, flush);
}
void C_DATA_MANAGER::jSetBool(const std::string& k, bool v, bool flush) {
    if (mayWriteKey(k)) C_JSON_MGR::getInstance()->setBoolForKey(k.c_str(), v, flush);
}
void C_DATA_MANAGER::jSetString(const std::string& k, const std::string& v, bool flush) {
    if (mayWriteKey(k)) C_JSON_MGR::getInstance()->setStringForKey(k.c_str(), v.c_str(), flush);
}
void C_DATA_MANAGER::jSetArray(const std::string& k, Json::Value v, bool flush) {
    if (mayWriteKey(k)) C_JSON_MGR::getInstance()->setArrayForKey(k.c_str(), v, flush);
}

void C_DATA_MANAGER::noteKeyRead(const std::string& k, SaveFile file) const {
    // Before loading, a key that has been read counts as owned, because its saved value has been
    // seen. Once progress is loaded the sets are no longer used.
    if (!m_bProgressLoaded) m_keysOwnedBeforeLoad[file].insert(k);
}

// Guards saved values until progress is loaded. A key passes if it was read or written earlier, or
// if the save does not hold it yet. Say the save holds "user_number": writing it first is refused,
// but after jInt has read it the write goes through.
bool C_DATA_MANAGER::mayWriteKey(const std::string& k, SaveFile file) {
    if (m_bProgressLoaded) return true;
    C_JSON_MGR* json = C_JSON_MGR::getInstance();
    // The time stamps are held apart from the main save, so each key is looked up in the file it
    // belongs to.
    const bool held = file == TIME_DATA ? json->holdsTimeKey(k.c_str()) : json->holdsKey(k.c_str());
    if (m_keysOwnedBeforeLoad[file].count(k) || !held) {
        // Needed for keys new to the save: after the first write the store holds the key, and
        // without this entry a second write before loading would be refused.
        m_keysOwnedBeforeLoad[file].insert(k);
        return true;
    }
    eng::log("game-state store: \"%s\" not written: the save is not loaded yet, and the store would write "
             "a value it never read over the saved one", k.c_str());
    return false;
}
int C_DATA_MANAGER::jTimeInt(const std::string& k) const {
    noteKeyRead(k, TIME_DATA);
    return C_JSON_MGR::getInstance()->getIntegerForTimeKey(k.c_str());
}
void C_DATA_MANAGER::jSetTimeInt(const std::string& k, int v, bool flush) {
    if (mayWriteKey(k, TIME_DATA)) C_JSON_MGR::getInstance()->setIntegerForTimeKey(k.c_str(), v, flush);
}
// Ends a run of setters called with flush false, so that many changes are saved in one go.
void C_DATA_MANAGER::jFlush() {
    C_JSON_MGR* j = C_JSON_MGR::getInstance();
    j->saveAndKeep();
}

// Adds all of n or nothing, and never clamps. With value 48 and cap 50, adding 2 gives 50, while
// adding 3 returns false and leaves 48. Callers use the result to decide whether to save.
bool C_DATA_MANAGER::addWithin(int& value, int n, int cap) {
    // Compared as unsigned, so a sum below zero is as far out of range as one above the cap.
    const unsigned sum = static_cast<unsigned>(value) + static_cast<unsigned>(n);
    if (sum > static_cast<unsigned>(cap)) return false;
    value = static_cast<int>(sum);
    return true;
}

// ------------------------------------------------------------------------------------ language, fonts

void C_DATA_MANAGER::initLangType() {
    m_nLangType = jInt("languagetype");
    // Each table has six slots that belong together by position, so a new language needs six sizes
    // and six scales.
    switch (m_nLangType) {
    case 1:
        m_fontSize.v = {4, 5, 7, 9, 12, 16};
        m_fontScaleX.v = {1, 1, 1, 1, 1, 1};
        break;
    case 2:
        m_fontSize.v = {4, 5, 7, 8, 11, 15};
        m_fontScaleX.v = {1.0f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f};
        break;
    case 3:
        m_fontSize.v = {4, 5, 7, 8, 11, 15};
        m_fontScaleX.v = {0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f};
        break;
    case 6:
        m_fontSize.v = {4, 5, 6.5f, 8.5f, 11, 15};
        m_fontScaleX.v = {0.9f, 0.9f, 0.85f, 0.85f, 0.8f, 0.8f};
        break;
    // The result depends on the language before: coming from 1 the fourth size stays 9, coming
    // from 2 it stays 8.
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
        break;  // these languages keep whatever table is current
    default:
        // Not a language: fall back to English in memory only; the stored value is left alone.
        m_nLangType = NAMEINFO::E_LANGUAGE_ENGLISH;
        m_fontSize.v = {4, 5, 7, 9, 12, 16};
        break;
    }
}

// Stores the choice first, because initLangType takes the language from the store and then picks
// the tables.
void C_DATA_MANAGER::setLangType(NAMEINFO::E_LANGUAGE l) {
    jSetInt("languagetype", static_cast<int>(l), true);
    initLangType();
}

const char* C_DATA_MANAGER::getFontList() const {
    // Keeps the index within the table: a number outside 1 to 9 uses entry 2.
    const int l = (m_nLangType >= 1 && m_nLangType <= 9) ? m_nLangType : 2;
    return m_fontList[static_cast<size_t>(l)];
}
