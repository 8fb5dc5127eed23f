#include "core/C_JSON_MGR.h"

#include <openssl/evp.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "core/C_SETTINGS.h"
#include "core/SaveWriter.h"
#include "engine/core/Clock.h"
#include "engine/core/JsonNumber.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

C_JSON_MGR* C_JSON_MGR::m_pJsonMgr = nullptr;

namespace {

const char* const kUserDataFile = "user_data.json";
const char* const kTimeDataFile = "user_time_data.json";
const char* const kStagingFile = "user_data1.json";
const char* const kDigestKey = "MD5";
const char* const kBackupSuffix = ".bak";
const char* const kSaltKey = "PASSWORD";

std::function<void()>& mismatchHandler() {
    static std::function<void()> h;
    return h;
}

std::function<void(const std::string&, bool)>& writeObserver() {
    static std::function<void(const std::string&, bool)> o;
    return o;
}

void reportWrite(const char* file, bool ok) {
    if (writeObserver()) writeObserver()(file, ok);
}

std::function<void(const std::string&)>& memberObserver() {
    static std::function<void(const std::string&)> o;
    return o;
}

std::function<int()>& gameModeSource() {
    static std::function<int()> s;
    return s;
}

C_JSON_MGR::RecordFormat& recordFormat() {
    static C_JSON_MGR::RecordFormat f;
    return f;
}

// Comments are not kept: the game never writes any, and a member's cached text must not depend
// on its neighbours. Too deep, malformed or not an object: unreadable.
bool parseObject(const std::string& text, Json::Value& out) { return eng::JsonReader::parseObject(text, out); }

template <typename T, typename F>
T convert(const Json::Value* v, T fallback, F&& as) {
    if (!v) return fallback;
    try {
        return as(*v);
    } catch (const Json::Exception&) {
        return fallback;
    }
}

// Counts forks: a child inherits the parent's writer object but not its thread.
std::atomic<unsigned> gForks{0};

unsigned forkGeneration() {
    static const bool hooked = [] {
        pthread_atfork(nullptr, nullptr, [] { gForks.fetch_add(1, std::memory_order_relaxed); });
        return true;
    }();
    (void)hooked;
    return gForks.load(std::memory_order_relaxed);
}

}  // namespace

namespace {
// Shared by every store the process makes, so a revision never repeats.
uint64_t s_lastRevision = 0;
}  // namespace

C_JSON_MGR::C_JSON_MGR() : m_allRevision(++s_lastRevision) {}

C_JSON_MGR::~C_JSON_MGR() {
    // A forked child's copy of the writer has no thread behind it: it is neither waited on nor
    // joined (its memory goes with the child).
    if (m_writer && !ownsWriter()) (void)m_writer.release();
    waitForWrites();
}

bool C_JSON_MGR::ownsWriter() const { return m_writer && m_writerGeneration == forkGeneration(); }

SaveWriter& C_JSON_MGR::writer() {
    if (m_writer && !ownsWriter()) (void)m_writer.release();
    if (!m_writer) {
        m_writerGeneration = forkGeneration();
        m_writer = std::make_unique<SaveWriter>();
    }
    return *m_writer;
}

void C_JSON_MGR::collectWrites() {
    if (!ownsWriter()) return;
    for (const SaveWriter::Result& r : m_writer->takeResults()) {
        const bool user = r.file == kUserDataFile;
        // Every write holds the whole object: the last one to finish says what the file lacks.
        (user ? m_userUnsaved : m_timeUnsaved) = !r.ok;
        // After a load that failed its digest every write replaces the file outright, until one
        // of them is on disk.
        if (user && r.ok) m_userFileFailedDigest = false;
        if (!r.ok) eng::log("save store: could not write %s; the change stays in memory for the next save", r.file.c_str());
        reportWrite(r.file.c_str(), r.ok);
    }
}

void C_JSON_MGR::waitForWrites() {
    if (ownsWriter()) {
        const auto start = std::chrono::steady_clock::now();
        m_writer->wait();
        m_writeWaitSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    collectWrites();
}

bool C_JSON_MGR::hasUnsavedChanges() const {
    return m_userDirty || m_userUnsaved || m_timeDirty || m_timeUnsaved || (ownsWriter() && m_writer->busy());
}

C_JSON_MGR* C_JSON_MGR::init() {
    if (!m_pJsonMgr) m_pJsonMgr = new C_JSON_MGR();
    return m_pJsonMgr;
}

C_JSON_MGR* C_JSON_MGR::getInstance() { return m_pJsonMgr; }

void C_JSON_MGR::release() {
    delete m_pJsonMgr;
    m_pJsonMgr = nullptr;
}

void C_JSON_MGR::setDigestMismatchHandler(std::function<void()> handler) { mismatchHandler() = std::move(handler); }
void C_JSON_MGR::setMemberObserver(std::function<void(const std::string& key)> observer) {
    memberObserver() = std::move(observer);
}

void C_JSON_MGR::setWriteObserver(std::function<void(const std::string&, bool)> observer) {
    writeObserver() = std::move(observer);
}

void C_JSON_MGR::setGameModeSource(std::function<int()> source) { gameModeSource() = std::move(source); }

void C_JSON_MGR::setRecordFormat(RecordFormat format) { recordFormat() = std::move(format); }

std::string C_JSON_MGR::userDataPath() const { return eng::FileUtils::getInstance()->getWritablePath() + kUserDataFile; }
std::string C_JSON_MGR::timeDataPath() const { return eng::FileUtils::getInstance()->getWritablePath() + kTimeDataFile; }
std::string C_JSON_MGR::stagingPath() const { return eng::FileUtils::getInstance()->getWritablePath() + kStagingFile; }

std::string C_JSON_MGR::salt() const { return C_SETTINGS::init()->getString("save_salt"); }

int C_JSON_MGR::gameMode() const {
    if (gameModeSource()) return gameModeSource()();
    return C_SETTINGS::init()->getInt("game_mode");
}

std::string C_JSON_MGR::md5Hex(const std::string& text) {
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), md, &len, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(len * 2);
    for (unsigned i = 0; i < len; ++i) {
        out += hex[md[i] >> 4];
        out += hex[md[i] & 15];
    }
    return out;
}

// ---- cached member texts

namespace {
bool keyBefore(const std::pair<std::string, std::string>& f, const std::string& key) { return f.first < key; }
}  // namespace

std::string& C_JSON_MGR::slotFor(const std::string& key) {
    auto it = std::lower_bound(m_fragments.begin(), m_fragments.end(), key, keyBefore);
    if (it == m_fragments.end() || it->first != key) it = m_fragments.insert(it, {key, std::string()});
    return it->second;
}

const std::string& C_JSON_MGR::fragment(const std::string& key) { return render(key, slotFor(key)); }

const std::string& C_JSON_MGR::render(const std::string& key, std::string& slot) {
    if (!slot.empty()) return slot;
    Json::Value holder(Json::objectValue);
    Json::Value& member = m_userData[key];
    holder[key].swap(member);
    std::string text = m_userWriter.write(holder);
    member.swap(holder[key]);
    // "{\n" + member text + "\n}\n"
    slot = text.substr(2, text.size() - 5);
    return slot;
}

void C_JSON_MGR::rebuildFragments() {
    m_fragments.clear();
    if (m_userData.isObject())
        for (auto& name : m_userData.getMemberNames()) m_fragments.emplace_back(std::move(name), std::string());
    m_fragmentsValid = true;
}

void C_JSON_MGR::assemble(std::string& full, std::string* file, size_t* digestAt) {
    if (!m_fragmentsValid) rebuildFragments();
    full.clear();
    full.reserve(m_lastSize + 64);
    full += '{';
    bool firstFull = true, firstFile = true, digestDone = file == nullptr;
    if (file) {
        file->clear();
        file->reserve(m_lastSize + 96);
        *file += '{';
    }
    auto emitDigest = [&] {
        if (!firstFile) *file += ',';
        *file += std::string("\n   \"") + kDigestKey + "\" : \"";
        *digestAt = file->size();
        file->append(32, '0');
        *file += '"';
        firstFile = false;
        digestDone = true;
    };
    for (auto& [key, slot] : m_fragments) {
        const std::string& text = render(key, slot);
        if (!firstFull) full += ',';
        full += '\n';
        full += text;
        firstFull = false;
        if (!file || key == kSaltKey) continue;
        if (!digestDone && key >= kDigestKey) {
            emitDigest();
            if (key == kDigestKey) continue;
        }
        if (!firstFile) *file += ',';
        *file += '\n';
        *file += text;
        firstFile = false;
    }
    if (file) {
        if (!digestDone) emitDigest();
        *file += "\n}\n";
    }
    if (firstFull) full = "{}\n";
    else full += "\n}\n";
    m_lastSize = full.size();
}

std::string C_JSON_MGR::styledText() {
    if (!m_userData.isObject()) return m_userWriter.write(m_userData);
    std::string full;
    assemble(full, nullptr, nullptr);
    return full;
}

uint64_t C_JSON_MGR::memberRevision(const std::string& key) const {
    const auto it = m_memberRevisions.find(key);
    return it == m_memberRevisions.end() ? m_allRevision : it->second;
}

void C_JSON_MGR::allChanged() {
    m_memberRevisions.clear();
    m_allRevision = ++s_lastRevision;
}

void C_JSON_MGR::changed(const std::string& key) {
    m_memberRevisions[key] = ++s_lastRevision;
    m_userDirty = true;
    if (m_fragmentsValid) slotFor(key).clear();
    m_changed.insert(key);
    if (memberObserver()) memberObserver()(key);
}

void C_JSON_MGR::removed(const std::string& key) {
    m_memberRevisions[key] = ++s_lastRevision;
    m_userDirty = true;
    if (memberObserver()) memberObserver()(key);
    if (m_fragmentsValid) {
        auto it = std::lower_bound(m_fragments.begin(), m_fragments.end(), key, keyBefore);
        if (it != m_fragments.end() && it->first == key) m_fragments.erase(it);
    }
    m_changed.erase(key);
}

void C_JSON_MGR::replaceAll(Json::Value&& value) {
    m_userDirty = false;
    m_userData = std::move(value);
    allChanged();
    m_fragmentsValid = false;
    m_fragments.clear();
    m_changed.clear();
}

void C_JSON_MGR::normalizeChanged() {
    for (const auto& key : m_changed) {
        if (!m_userData.isMember(key)) continue;
        const std::string& text = fragment(key);
        Json::Value back;
        if (parseObject("{" + text + "}", back) && back.isMember(key)) {
            m_userData[key].swap(back[key]);
            m_memberRevisions[key] = ++s_lastRevision;
        }
    }
    m_changed.clear();
}

// ---- damaged files

void C_JSON_MGR::removeStaleTemporaries() {
    if (m_temporariesChecked) return;
    m_temporariesChecked = true;
    // One game holds the folder, so a temporary file here is a write that was cut off.
    for (const std::string& path : {userDataPath(), timeDataPath()}) {
        const std::string tmp = path + ".tmp";
        if (eng::FileUtils::getInstance()->isFileExist(tmp) && eng::FileUtils::getInstance()->removeFile(tmp))
            eng::log("save store: removed %s, left by an interrupted write", tmp.c_str());
    }
}

std::string C_JSON_MGR::setAside(const std::string& path) {
    auto* fu = eng::FileUtils::getInstance();
    const std::string base = path + ".damaged-" + std::to_string(eng::Clock::instance().now());
    std::string aside = base;
    for (int n = 2; fu->isFileExist(aside); ++n) aside = base + "-" + std::to_string(n);
    if (!fu->renameFile(path, aside)) return {};
    return aside;
}

std::string C_JSON_MGR::noteAside(const std::string& path, const std::string& aside) {
    m_notice.damaged = true;
    const std::string shown = aside.empty() ? path : aside;
    m_notice.setAside.push_back(shown.substr(shown.find_last_of('/') + 1));
    return aside.empty() ? std::string("(could not move)") : aside;
}

bool C_JSON_MGR::loadKeepingDamage(const std::string& path, Json::Value& out, bool* fromBackupOut) {
    if (fromBackupOut) *fromBackupOut = false;
    removeStaleTemporaries();
    auto* fu = eng::FileUtils::getInstance();
    // Only a regular file counts: anything else under the name is left where it is.
    const bool present = fu->isFileExist(path);
    if (present && parseObject(fu->getStringFromFile(path), out)) return true;
    const std::string name = path.substr(path.find_last_of('/') + 1);
    std::string aside;
    // Never written over: the player (or support) may still get something out of it.
    if (present) aside = noteAside(path, setAside(path));
    const std::string backup = path + kBackupSuffix;
    const bool fromBackup = parseObject(fu->getStringFromFile(backup), out);
    if (fromBackupOut) *fromBackupOut = fromBackup;
    if (!fromBackup && fu->isFileExist(backup)) {
        // Both copies damaged: the backup goes aside too, or a later write would replace it.
        const std::string backupAside = noteAside(backup, setAside(backup));
        eng::log("save store: %s%s is unreadable too; moved aside as %s", name.c_str(), kBackupSuffix, backupAside.c_str());
    }
    if (present) {
        m_notice.restored = m_notice.restored || fromBackup;
        eng::log("save store: %s is unreadable; moved aside as %s, %s", name.c_str(), aside.c_str(),
                 fromBackup ? "its backup copy is loaded" : "no backup copy reads, starting fresh");
    } else if (fromBackup) {
        eng::log("save store: %s is missing; its backup copy is loaded", name.c_str());
    }
    return fromBackup;
}

bool C_JSON_MGR::takeFromFile(Json::Value&& loaded) {
    std::string stored;
    if (const Json::Value* d = loaded.find(kDigestKey, kDigestKey + 3))
        stored = convert<std::string>(d, "", [](const Json::Value& v) { return v.asString(); });
    loaded.removeMember(kDigestKey);
    loaded[kSaltKey] = salt();
    replaceAll(std::move(loaded));
    m_freshSave = false;
    std::string digest = md5Hex(styledText());
    if (gameMode() == 2) eng::logDebug("save digest = %s", digest.c_str());
    return digest == stored;
}

bool C_JSON_MGR::takeGoodBackup() {
    Json::Value backup;
    if (!parseObject(eng::FileUtils::getInstance()->getStringFromFile(userDataPath() + kBackupSuffix), backup)) return false;
    // Checked as the object it would be, by the one digest road every load takes.
    Json::Value current = std::move(m_userData);
    if (takeFromFile(std::move(backup))) return true;
    replaceAll(std::move(current));
    return false;
}

void C_JSON_MGR::keepFailedDigest() {
    auto* fu = eng::FileUtils::getInstance();
    const std::string path = userDataPath();
    const std::string base = path + ".damaged-" + std::to_string(eng::Clock::instance().now());
    std::string copy = base;
    for (int n = 2; fu->isFileExist(copy); ++n) copy = base + "-" + std::to_string(n);
    // A copy, not a rename: the file stays the save until a write with a good digest replaces it.
    const bool copied = fu->writeStringAtomically(fu->getStringFromFile(path), copy);
    noteAside(path, copied ? copy : std::string());
    m_notice.unverified = true;
    const std::string backup = path + kBackupSuffix;
    if (fu->isFileExist(backup)) noteAside(backup, setAside(backup));
    eng::log("save store: %s fails its digest and no backup copy passes; loaded as it stands, a copy kept as %s",
             kUserDataFile, copied ? copy.c_str() : "(could not copy)");
}

C_JSON_MGR::LoadNotice C_JSON_MGR::takeLoadNotice() {
    LoadNotice n = std::move(m_notice);
    m_notice = LoadNotice();
    return n;
}

// ---- the user-data file

bool C_JSON_MGR::readJson(bool skipCheck) {
    waitForWrites();
    // From here the file on disk is the save again (written by this store or not).
    m_handedText.reset();
    if (m_userUnsaved) {
        // A failed save still holds changes the file lacks; reloading would throw them away.
        eng::log("save store: unsaved changes kept in memory; not reloading %s", kUserDataFile);
        return false;
    }
    Json::Value loaded;
    bool fromBackup = false;
    if (!loadKeepingDamage(userDataPath(), loaded, &fromBackup)) return false;
    bool holds = takeFromFile(std::move(loaded));
    if (!holds && !skipCheck && !fromBackup) {
        // A file that reads but fails its digest was changed outside the game (or by a flipped
        // byte the parser let through): the last copy that passes is the player's progress.
        if (takeGoodBackup()) {
            const std::string aside = noteAside(userDataPath(), setAside(userDataPath()));
            m_notice.restored = true;
            fromBackup = holds = true;
            eng::log("save store: %s fails its digest; moved aside as %s, its backup copy is loaded", kUserDataFile,
                     aside.c_str());
        } else if (!m_userFileFailedDigest) {
            keepFailedDigest();  // once: later reloads before the first write find the same file
            m_userFileFailedDigest = true;
        }
    }
    // A copy that came back from the backup has no file of its own yet, and one that failed its
    // digest gets a good one: the next flush writes either.
    if (fromBackup || m_userFileFailedDigest) m_userDirty = true;
    const bool upgraded = upgradeRecordFormat();
    if (!holds && !skipCheck && mismatchHandler()) mismatchHandler()();
    // Written at once, mark and all: a save moves to the current format once, not at every load
    // until something else happens to be saved.
    if (upgraded) flushAndKeep();
    return true;
}

bool C_JSON_MGR::upgradeRecordFormat() {
    const RecordFormat& format = recordFormat();
    if (format.markKey.empty() || !m_userData.isObject()) return false;
    const Json::Value* mark = findMember(format.markKey.c_str());
    const int from = mark ? eng::JsonNumber::toInt(*mark, 0) : 0;
    if (from >= format.current) return false;
    if (format.upgrade)
        for (const std::string& key : format.upgrade(m_userData, from)) changed(key);
    m_userData[format.markKey] = format.current;
    changed(format.markKey);
    eng::log("save store: the save's records moved from format %d to %d", from, format.current);
    return true;
}

// The file's text with its digest digits still to fill in. Whoever needs the finished text first
// (the writer, or an upload of the save on the frame thread) makes the digest, once; the other
// then reads the same finished text. Neither waits for the disk.
struct C_JSON_MGR::UserText {
    std::string full;  // what the digest is made over; freed once it is made
    std::string file;
    size_t digestAt = 0;
    bool logDigest = false;
    std::once_flag digested;

    const std::string& finished() {
        std::call_once(digested, [this] {
            const std::string digest = md5Hex(full);
            file.replace(digestAt, digest.size(), digest);
            if (logDigest) eng::logDebug("save digest = %s", digest.c_str());
            std::string().swap(full);
        });
        return file;
    }
};

void C_JSON_MGR::writeUserData() {
    if (!m_userData.isObject()) replaceAll(Json::Value(Json::objectValue));
    // The digest is always made over what a reload gives (the salt member in, no digest member),
    // so every file written verifies, the very first save of a fresh install too: a load treats a
    // file that fails as damaged.
    if (m_userData.isMember(kDigestKey)) {
        m_userData.removeMember(kDigestKey);
        removed(kDigestKey);
    }
    if (const Json::Value* s = findMember(kSaltKey); !s || !s->isString() || s->asString() != salt()) {
        m_userData[kSaltKey] = salt();
        changed(kSaltKey);
    }
    // A save this store began holds only what this build wrote: it is in the current format.
    if (const RecordFormat& format = recordFormat(); m_freshSave && !format.markKey.empty() &&
                                                     !m_userData.isMember(format.markKey)) {
        m_userData[format.markKey] = format.current;
        changed(format.markKey);
    }
    // One pass renders both texts: the digest's (every member) and the file's (the digest member
    // in its sorted place, no salt), whose digest digits are filled in once (see UserText).
    auto text = std::make_shared<UserText>();
    assemble(text->full, &text->file, &text->digestAt);
    text->logDigest = gameMode() == 2;
    // A file that failed its digest never becomes the backup copy: it is replaced outright.
    const bool outright = m_userFileFailedDigest;
    const std::string path = userDataPath();
    writer().submit(kUserDataFile, [text, outright, path] {
        auto* fu = eng::FileUtils::getInstance();
        return outright ? fu->writeStringAtomically(text->finished(), path)
                        : fu->writeStringKeepingBackup(text->finished(), path, path + kBackupSuffix);
    });
    m_handedText = std::move(text);
    // The object is on its way to the file; a failure comes back through collectWrites().
    m_userDirty = false;
    ++m_nFileWrites;
}

bool C_JSON_MGR::saveJson() {
    collectWrites();
    writeUserData();
    // The object is emptied below: its write must be known good first.
    waitForWrites();
    if (m_userUnsaved) {
        m_userDirty = true;
        return false;
    }
    replaceAll(Json::Value(Json::objectValue));
    return true;
}

void C_JSON_MGR::flushAndKeep() {
    collectWrites();
    const Json::Value* s = findMember(kSaltKey);
    const bool verifies = s && s->isString() && s->asString() == salt() && !m_userData.isMember(kDigestKey);
    writeUserData();
    // What reading the file back gives: each changed member as parsed from its text (the write
    // already dropped the digest member and put the salt in).
    normalizeChanged();
    // An object that did not come from a verified file still tells the handler once, as the
    // game always has (it re-reads the player's name and device id).
    if (!verifies && mismatchHandler()) mismatchHandler()();
    // The object is now what reading the file back gives (the salt never stands in the file).
    m_userDirty = false;
}

bool C_JSON_MGR::saveAndKeep() {
    flushAndKeep();
    // This write's own outcome comes back later (and is told then); one already known says so now.
    return !m_userUnsaved;
}

bool C_JSON_MGR::flush() {
    collectWrites();
    if (m_userDirty || m_userUnsaved) flushAndKeep();
    if (m_timeDirty || m_timeUnsaved) writeTimeData();
    // The exit and background paths: everything handed over is on disk before this returns.
    waitForWrites();
    return !m_userUnsaved && !m_timeUnsaved;
}

std::string C_JSON_MGR::getUserData(const char* fileName) {
    if (!fileName) return {};
    // The newest text handed over is what the file will hold: the upload never waits on the disk.
    if (m_handedText && std::strcmp(fileName, kUserDataFile) == 0) return m_handedText->finished();
    waitForWrites();
    return eng::FileUtils::getInstance()->getStringFromFile(eng::FileUtils::getInstance()->getWritablePath() + fileName);
}

// ---- typed access

const Json::Value* C_JSON_MGR::findMember(const char* key) const {
    if (!key || !m_userData.isObject()) return nullptr;
    return m_userData.find(key, key + std::char_traits<char>::length(key));
}

bool C_JSON_MGR::holdsKey(const char* key) const {
    const Json::Value* v = findMember(key);
    return v && !v->isNull();
}

bool C_JSON_MGR::getBoolForKey(const char* key) {
    return convert<bool>(findMember(key), false, [](const Json::Value& v) { return v.asBool(); });
}

int C_JSON_MGR::getIntegerForKey(const char* key) {
    return convert<int>(findMember(key), 0, [](const Json::Value& v) { return v.asInt(); });
}

double C_JSON_MGR::getDoubleForKey(const char* key) {
    return convert<double>(findMember(key), 0.0, [](const Json::Value& v) { return v.asDouble(); });
}

std::string C_JSON_MGR::getStringForKey(const char* key) {
    return convert<std::string>(findMember(key), "Default", [](const Json::Value& v) { return v.asString(); });
}

Json::Value C_JSON_MGR::getArrayForKey(const char* key) {
    if (!key) return Json::Value();
    if (const Json::Value* v = findMember(key)) return *v;
    if (m_userData.isNull()) {
        m_userData = Json::Value(Json::objectValue);
        allChanged();
    }
    if (!m_userData.isObject()) return Json::Value();
    m_userData[key] = Json::Value();
    changed(key);
    return Json::Value();
}

namespace {
template <typename T>
void setMember(Json::Value& obj, const char* key, T&& v) {
    if (!obj.isObject()) obj = Json::Value(Json::objectValue);
    obj.removeMember(key);
    obj[key] = std::forward<T>(v);
}
}  // namespace

void C_JSON_MGR::setBoolForKey(const char* key, bool v, bool save) {
    if (!key) return;
    setMember(m_userData, key, v);
    changed(key);
    if (save) flushAndKeep();
}

void C_JSON_MGR::setIntegerForKey(const char* key, int v, bool save) {
    if (!key) return;
    setMember(m_userData, key, v);
    changed(key);
    if (save) flushAndKeep();
}

void C_JSON_MGR::setDoubleForKey(const char* key, double v, bool save) {
    if (!key) return;
    setMember(m_userData, key, v);
    changed(key);
    if (save) flushAndKeep();
}

void C_JSON_MGR::setStringForKey(const char* key, const std::string& v, bool save) {
    if (!key) return;
    setMember(m_userData, key, v);
    changed(key);
    if (save) flushAndKeep();
}

namespace {
void empty(Json::Value& v) {
    if (v.isArray() || v.isObject()) v.clear();
    else v = Json::Value();
}
}  // namespace

void C_JSON_MGR::setArrayForKey(const char* key, Json::Value& v, bool save) {
    if (!key || v.isNull()) {
        eng::log("item data is broken");
        return;
    }
    setMember(m_userData, key, v);
    changed(key);
    empty(v);
    if (save) flushAndKeep();
}

void C_JSON_MGR::setRemoveForKey(const char* key, bool save) {
    if (!key) return;
    if (m_userData.isObject()) m_userData.removeMember(key);
    removed(key);
    if (save) flushAndKeep();
}

void C_JSON_MGR::setArrayForKeyItem(const char* key, Json::Value& v, bool save) {
    if (!key) {
        eng::log("item data is broken");
        return;
    }
    if (!m_userData.isObject()) {
        m_userData = Json::Value(Json::objectValue);
        allChanged();
    }
    Json::Value& items = m_userData["item"];
    if (items.isNull()) items = Json::Value(Json::arrayValue);
    if (!items.isArray()) {
        eng::log("item data is broken");
        return;
    }
    Json::Value entry(Json::objectValue);
    entry[key] = v;
    items.append(std::move(entry));
    changed("item");
    empty(v);
    if (save) flushAndKeep();
}

// ---- the time file

bool C_JSON_MGR::readTimeJson() {
    waitForWrites();
    if (m_timeUnsaved) {
        eng::log("save store: unsaved time stamps kept in memory; not reloading %s", kTimeDataFile);
        return false;
    }
    bool fromBackup = false;
    if (!loadKeepingDamage(timeDataPath(), m_timeData, &fromBackup)) return false;
    m_timeDirty = fromBackup;
    return true;
}

void C_JSON_MGR::writeTimeData() {
    collectWrites();
    if (gameMode() == 2) {
        waitForWrites();
        std::string previous = eng::FileUtils::getInstance()->getStringFromFile(timeDataPath());
        eng::logDebug("file data = %s", previous.c_str());
    }
    const std::string path = timeDataPath();
    writer().submit(kTimeDataFile, [text = m_timeWriter.write(m_timeData), path] {
        return eng::FileUtils::getInstance()->writeStringKeepingBackup(text, path, path + kBackupSuffix);
    });
    m_timeDirty = false;
}

bool C_JSON_MGR::saveTimeJson() {
    writeTimeData();
    // The object is emptied below: its write must be known good first.
    waitForWrites();
    if (m_timeUnsaved) {
        m_timeDirty = true;
        return false;
    }
    m_timeData = Json::Value(Json::objectValue);
    return true;
}

const Json::Value* C_JSON_MGR::findTimeMember(const char* key) const {
    if (!key || !m_timeData.isObject()) return nullptr;
    return m_timeData.find(key, key + std::char_traits<char>::length(key));
}

int C_JSON_MGR::getIntegerForTimeKey(const char* key) {
    return convert<int>(findTimeMember(key), 0, [](const Json::Value& x) { return x.asInt(); });
}

bool C_JSON_MGR::holdsTimeKey(const char* key) const {
    const Json::Value* v = findTimeMember(key);
    return v && !v->isNull();
}

void C_JSON_MGR::setIntegerForTimeKey(const char* key, int v, bool save) {
    if (!key) return;
    setMember(m_timeData, key, v);
    m_timeDirty = true;
    // Written from the object, which stays loaded: nothing to read back.
    if (save) writeTimeData();
}

// ---- backup import

void C_JSON_MGR::backupJson(const char* text) {
    if (!text) return;
    waitForWrites();
    if (!eng::FileUtils::getInstance()->writeStringAtomically(text, stagingPath())) {
        eng::log("save store: could not write %s", kStagingFile);
        return;
    }
    backupReadAndSaveJson();
}

void C_JSON_MGR::backupReadAndSaveJson() {
    std::string text = eng::FileUtils::getInstance()->getStringFromFile(stagingPath());
    Json::Value loaded;
    if (!parseObject(text, loaded)) {
        eng::log("save store: %s does not parse; import stopped", kStagingFile);
        return;
    }
    Json::Value previous = m_userData;
    const bool wasUnsaved = m_userUnsaved, wasDirty = m_userDirty, wasFresh = m_freshSave;
    replaceAll(std::move(loaded));
    // The copy carries its own mark, or none when an older build uploaded it: it moves as it
    // comes in, and the file written below holds it moved.
    m_freshSave = false;
    upgradeRecordFormat();
    if (!saveJson()) {
        // Keep the staging copy: it is the only whole copy of the backup.
        replaceAll(std::move(previous));
        m_userUnsaved = wasUnsaved;
        m_userDirty = wasDirty;
        m_freshSave = wasFresh;
        return;
    }
    readJson(true);
    eng::FileUtils::getInstance()->removeFile(stagingPath());
}
