/*
 * Registers an SQLite file layer that passes calls on to the default one found at construction and
 * can hold a flush of the main database file on the thread that asked for it. onOpen tags each
 * file with its disk and its kind; onWrite and onSync read those tags to call wrote(), flushing()
 * and logFlushing() before the real call. The test thread calls arm(), waitForHeldFlush() and then
 * release(), sharing state with flushing() under mutex_. A release is final, since nothing sets
 * released_ back to false.
 */
#include "tests/server/core/SlowFlushDisk.h"

#include <utility>

namespace db_test {
namespace {

// The file the wrapped layer opened lies right after this header, in the space SQLite gives.
struct File {
    // Must stay the first member: SQLite passes sqlite3_file pointers around, and fileOf() casts
    // them straight back to File.
    sqlite3_file base;
    SlowFlushDisk* disk;
    bool database;
    bool log;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

File* fileOf(sqlite3_file* f) { return reinterpret_cast<File*>(f); }
sqlite3_file* real(sqlite3_file* f) { return fileOf(f)->real(); }
const sqlite3_io_methods& methods(sqlite3_file* f) { return *real(f)->pMethods; }

int onClose(sqlite3_file* f) { return methods(f).xClose(real(f)); }
int onRead(sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
    return methods(f).xRead(real(f), out, amount, offset);
}
int onWrite(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    // Counted before the write is passed on, so a write that then fails has still added its full
    // amount.
    if (fileOf(f)->database) fileOf(f)->disk->wrote(amount);
    return methods(f).xWrite(real(f), data, amount, offset);
}
int onTruncate(sqlite3_file* f, sqlite3_int64 size) { return methods(f).xTruncate(real(f), size); }
int onSync(sqlite3_file* f, int flags) {
    // The hold comes before the wrapped xSync, so a held flush has not reached the real file yet.
    // A file with neither tag, such as a rollback journal, goes straight on.
    if (fileOf(f)->database) fileOf(f)->disk->flushing();
    if (fileOf(f)->log) fileOf(f)->disk->logFlushing();
    return methods(f).xSync(real(f), flags);
}
int onFileSize(sqlite3_file* f, sqlite3_int64* size) { return methods(f).xFileSize(real(f), size); }
int onLock(sqlite3_file* f, int level) { return methods(f).xLock(real(f), level); }
int onUnlock(sqlite3_file* f, int level) { return methods(f).xUnlock(real(f), level); }
int onCheckReservedLock(sqlite3_file* f, int* out) { return methods(f).xCheckReservedLock(real(f), out); }
int onFileControl(sqlite3_file* f, int op, void* arg) { return methods(f).xFileControl(real(f), op, arg); }
int onSectorSize(sqlite3_file* f) { return methods(f).xSectorSize(real(f)); }
int onDeviceCharacteristics(sqlite3_file* f) { return methods(f).xDeviceCharacteristics(real(f)); }
int onShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return methods(f).xShmMap(real(f), region, size, extend, out);
}
int onShmLock(sqlite3_file* f, int offset, int n, int flags) { return methods(f).xShmLock(real(f), offset, n, flags); }
void onShmBarrier(sqlite3_file* f) { methods(f).xShmBarrier(real(f)); }
int onShmUnmap(sqlite3_file* f, int deleteFlag) { return methods(f).xShmUnmap(real(f), deleteFlag); }
int onFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return methods(f).xFetch(real(f), offset, amount, out);
}
int onUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* page) { return methods(f).xUnfetch(real(f), offset, page); }

// The wrapped layer's files all have these (the unix layer's are of this version).
const sqlite3_io_methods kMethods = {3,           onClose,       onRead,          onWrite,
                                     onTruncate,  onSync,        onFileSize,      onLock,
                                     onUnlock,    onCheckReservedLock, onFileControl, onSectorSize,
                                     onDeviceCharacteristics, onShmMap, onShmLock, onShmBarrier,
                                     onShmUnmap,  onFetch,       onUnfetch};

SlowFlushDisk* diskOf(sqlite3_vfs* vfs) { return static_cast<SlowFlushDisk*>(vfs->pAppData); }

int onOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = fileOf(f);
    file->disk = diskOf(vfs);
    file->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    file->log = (flags & SQLITE_OPEN_WAL) != 0;
    sqlite3_vfs* wrapped = file->disk->wrapped();
    const int rc = wrapped->xOpen(wrapped, name, file->real(), flags, outFlags);
    // SQLite calls xClose on a file whose pMethods is set, even after a failed open. Copying the
    // wrapped layer's null keeps onClose from calling through a missing table.
    file->base.pMethods = file->real()->pMethods ? &kMethods : nullptr;
    return rc;
}
int onRemove(sqlite3_vfs* vfs, const char* name, int syncDir) {
    sqlite3_vfs* wrapped = diskOf(vfs)->wrapped();
    return wrapped->xDelete(wrapped, name, syncDir);
}
int onAccess(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
    sqlite3_vfs* wrapped = diskOf(vfs)->wrapped();
    return wrapped->xAccess(wrapped, name, flags, out);
}
int onFullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    sqlite3_vfs* wrapped = diskOf(vfs)->wrapped();
    return wrapped->xFullPathname(wrapped, name, size, out);
}
int onSleep(sqlite3_vfs* vfs, int microseconds) {
    diskOf(vfs)->sleeping(microseconds);
    sqlite3_vfs* wrapped = diskOf(vfs)->wrapped();
    return wrapped->xSleep(wrapped, microseconds);
}

}  // namespace

// The default must be looked up before this layer is registered; looked up afterwards, it would be
// this layer, wrapping itself.
SlowFlushDisk::SlowFlushDisk() : wrapped_(sqlite3_vfs_find(nullptr)) {
    // The wrapped layer's own calls for the rest (time, randomness, libraries).
    vfs_ = *wrapped_;
    vfs_.pNext = nullptr;
    // Room for the header and the wrapped file behind it. With a 32-byte File and a wrapped
    // szOsFile of 120, SQLite would allocate 152 bytes and real() would point at byte 32.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + wrapped_->szOsFile;
    vfs_.zName = "slow-flush";
    vfs_.pAppData = this;
    vfs_.xOpen = onOpen;
    vfs_.xDelete = onRemove;
    vfs_.xAccess = onAccess;
    vfs_.xFullPathname = onFullPathname;
    vfs_.xSleep = onSleep;
    // SQLite keeps this address in its list, so vfs_ has to stay where it is until the destructor
    // unregisters it.
    sqlite3_vfs_register(&vfs_, 1);
}

SlowFlushDisk::~SlowFlushDisk() {
    // Comes first, because a thread held in flushing() would otherwise wait for a release nobody
    // is left to give.
    release();
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(wrapped_, 1);
}

// Bytes written before arming count too, as unflushed_ is left alone. After arm(1000000), writes
// of 600000 and 500000 bytes make the next flush one to hold; a flush between them starts the
// count over, and 500000 is not enough. A negative value disarms.
void SlowFlushDisk::arm(int64_t bytes, std::function<bool()> when) {
    std::lock_guard<std::mutex> lock(mutex_);
    armedAt_ = bytes;
    when_ = std::move(when);
}

bool SlowFlushDisk::waitForHeldFlush(std::chrono::milliseconds limit) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return held_; });
}

void SlowFlushDisk::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
    }
    changed_.notify_all();
}

void SlowFlushDisk::wrote(int64_t bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        unflushed_ += bytes;
    }
    if (onDatabaseWrite) onDatabaseWrite();
}

void SlowFlushDisk::sleeping(int microseconds) {
    // The busy handler's sleeps start at a millisecond; a reader's retries on a changing log
    // index sleep a microsecond at first, and are no wait for a lock.
    if (microseconds >= 1000) ++lockWaits_;
}

void SlowFlushDisk::flushing() {
    // Copied under the lock, so arm() may replace when_ while the copy is being called.
    std::function<bool()> when;
    int64_t bytes = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        when = when_;
        bytes = unflushed_;
    }
    // Outside the lock: the test's hooks may take locks of the code under test.
    if (onDatabaseFlush) onDatabaseFlush(bytes);
    const bool now = !when || when();
    std::unique_lock<std::mutex> lock(mutex_);
    // Reads unflushed_ afresh, so writes made while the hooks ran count as well. The test for
    // armedAt_ >= 0 is needed because the unarmed -1 would let any amount pass.
    const bool hold = armedAt_ >= 0 && unflushed_ >= armedAt_ && !released_ && now;
    unflushed_ = 0;
    if (!hold) return;
    held_ = true;
    changed_.notify_all();
    // Waiting gives up mutex_, which waitForHeldFlush() and release() both need.
    changed_.wait(lock, [&] { return released_; });
}

}  // namespace db_test
