/*
 * Opens a zip archive through minizip, from a path or from bytes in memory, and unpacks single
 * entries into byte buffers under a size limit. For the memory case minizip gets a table of
 * callbacks that read from the buffer Impl owns. Walking, locating and reading share one cursor
 * inside the minizip handle, so entryNames() and read() move the position that first() and next()
 * set. Reads by name end in readCurrent(), which hands bytes to the caller once the whole entry
 * has passed its checks.
 */
#include "engine/net/ZipFile.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace eng {

namespace {

// minizip reads through these callbacks when the archive is a buffer in memory.
struct MemStream {
    // Points at Impl::buffer without owning it, so the buffer has to outlive the stream.
    const Bytes* data;
    uint64_t pos = 0;
};

voidpf ZCALLBACK memOpen(voidpf opaque, const void*, int mode) {
    if (mode & ZLIB_FILEFUNC_MODE_WRITE) return nullptr;
    return new MemStream{static_cast<const Bytes*>(opaque)};
}

uLong ZCALLBACK memRead(voidpf, voidpf stream, void* buf, uLong size) {
    auto* s = static_cast<MemStream*>(stream);
    // Near the end the count comes out short: with 100 bytes and pos at 90, a request for 32
    // copies 10 and the next one returns 0.
    const uint64_t left = s->data->size() > s->pos ? s->data->size() - s->pos : 0;
    const uLong n = static_cast<uLong>(std::min<uint64_t>(left, size));
    if (n) std::memcpy(buf, s->data->data() + s->pos, n);
    s->pos += n;
    return n;
}

uLong ZCALLBACK memWrite(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK memTell(voidpf, voidpf stream) { return static_cast<MemStream*>(stream)->pos; }

long ZCALLBACK memSeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    auto* s = static_cast<MemStream*>(stream);
    uint64_t base = 0;
    switch (origin) {
        case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
        case ZLIB_FILEFUNC_SEEK_CUR: base = s->pos; break;
        case ZLIB_FILEFUNC_SEEK_END: base = s->data->size(); break;
        default: return -1;
    }
    // The position may equal the size, so a seek to the end followed by memTell gives the
    // archive's length. Beyond that the seek fails and pos stays as it was.
    if (base + offset > s->data->size()) return -1;
    s->pos = base + offset;
    return 0;
}

int ZCALLBACK memClose(voidpf, voidpf stream) {
    delete static_cast<MemStream*>(stream);
    return 0;
}

int ZCALLBACK memError(voidpf, voidpf) { return 0; }

// Longest name unzLocateFile can match; longer names are read in full when walking.
constexpr size_t kMaxLocatableName = 256;
// The zip format keeps a name's length in 16 bits, so 65535 bytes plus a terminator hold the
// longest one.
constexpr size_t kNameBuffer = 65536;

std::string currentEntryName(unzFile uf, unz_file_info64& info, bool& ok) {
    std::string name(kNameBuffer, '\0');
    ok = unzGetCurrentFileInfo64(uf, &info, name.data(), kNameBuffer - 1, nullptr, 0, nullptr, 0) == UNZ_OK;
    if (!ok) return {};
    // Cut by the stored length, not at the first zero byte, so a zero inside the name survives for
    // read() to compare.
    name.resize(std::min<size_t>(info.size_filename, kNameBuffer - 1));
    return name;
}

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

struct ZipFile::Impl {
    Bytes buffer;  // the archive when opened over memory
    zlib_filefunc64_def mem{};
    unzFile uf = nullptr;
    std::string label;
    ~Impl() {
        // A destructor body runs before the members go, so mem and buffer still exist while
        // unzClose calls back into memClose.
        if (uf) unzClose(uf);
    }
};

std::unique_ptr<ZipFile> ZipFile::open(const std::string& path, std::string* error) {
    std::unique_ptr<ZipFile> z(new ZipFile());
    z->impl_ = std::make_unique<Impl>();
    z->impl_->label = path;
    z->impl_->uf = unzOpen64(path.c_str());
    if (!z->impl_->uf) {
        // The existence check merely picks the message once opening has failed.
        setError(error, FileUtils::getInstance()->isFileExist(path) ? "not a readable zip archive: " + path
                                                                    : "zip file not found: " + path);
        return nullptr;
    }
    return z;
}

std::unique_ptr<ZipFile> ZipFile::openBuffer(Bytes data, std::string* error) {
    std::unique_ptr<ZipFile> z(new ZipFile());
    z->impl_ = std::make_unique<Impl>();
    Impl& im = *z->impl_;
    im.label = "memory buffer";
    im.buffer = std::move(data);
    im.mem.zopen64_file = memOpen;
    im.mem.zread_file = memRead;
    im.mem.zwrite_file = memWrite;
    im.mem.ztell64_file = memTell;
    im.mem.zseek64_file = memSeek;
    im.mem.zclose_file = memClose;
    im.mem.zerror_file = memError;
    // Taken after the bytes have moved into Impl. Impl sits on the heap, so this address holds
    // when the ZipFile pointer is passed on to the caller.
    im.mem.opaque = &im.buffer;
    im.uf = unzOpen2_64("memory", &im.mem);
    if (!im.uf) {
        setError(error, im.buffer.empty() ? "empty zip data" : "not a readable zip archive: memory buffer");
        return nullptr;
    }
    return z;
}

// Defined here because unique_ptr needs the complete Impl to delete it.
ZipFile::~ZipFile() = default;

std::vector<std::string> ZipFile::entryNames() {
    std::vector<std::string> names;
    for (bool more = first(); more; more = next()) names.push_back(currentName());
    return names;
}

bool ZipFile::first() { return unzGoToFirstFile(impl_->uf) == UNZ_OK; }

bool ZipFile::next() { return unzGoToNextFile(impl_->uf) == UNZ_OK; }

std::string ZipFile::currentName() {
    unz_file_info64 info;
    bool ok = false;
    return currentEntryName(impl_->uf, info, ok);
}

ZipFile::Status ZipFile::read(const std::string& name, Bytes& out, std::string* error) {
    out.clear();
    setError(error, {});
    // MISSING leaves the error text empty, which lets readZipEntry() callers tell an absent entry
    // from a broken archive.
    if (name.empty() || name.size() > kMaxLocatableName || unzLocateFile(impl_->uf, name.c_str(), 1) != UNZ_OK)
        return Status::MISSING;
    // unzLocateFile compares C strings; make sure a name with an embedded zero did not match a prefix.
    if (currentName() != name) return Status::MISSING;
    return readCurrent(out, error);
}

ZipFile::Status ZipFile::readCurrent(Bytes& out, std::string* error) {
    out.clear();
    setError(error, {});
    unz_file_info64 info;
    bool ok = false;
    const std::string name = currentEntryName(impl_->uf, info, ok);
    if (!ok) {
        setError(error, "corrupt zip archive: " + impl_->label);
        return Status::CORRUPT;
    }
    // Comes before the reserve below, so a huge declared size is turned away before memory is set
    // aside for it.
    if (info.uncompressed_size > limit_) {
        setError(error, stringFormat("zip entry %s is too large (%llu bytes, limit %llu)", name.c_str(),
                                     static_cast<unsigned long long>(info.uncompressed_size),
                                     static_cast<unsigned long long>(limit_)));
        return Status::TOO_LARGE;
    }
    if (info.flag & 1) {
        setError(error, "zip entry " + name + " is encrypted");
        return Status::CORRUPT;
    }
    if (unzOpenCurrentFile(impl_->uf) != UNZ_OK) {
        setError(error, "corrupt zip entry " + name + " in " + impl_->label);
        return Status::CORRUPT;
    }
    // The declared size may lie: the limit also holds for what the data actually expands to.
    Bytes data;
    data.reserve(static_cast<size_t>(info.uncompressed_size));
    unsigned char chunk[64 * 1024];
    Status status = Status::OK;
    for (;;) {
        int n = unzReadCurrentFile(impl_->uf, chunk, sizeof chunk);
        if (n == 0) break;
        if (n < 0) {
            setError(error, "corrupt zip entry " + name + " in " + impl_->label);
            status = Status::CORRUPT;
            break;
        }
        // Tested before the append, so data stays within limit_ even when the entry keeps
        // expanding.
        if (data.size() + static_cast<size_t>(n) > limit_) {
            setError(error, stringFormat("zip entry %s expands beyond the limit of %llu bytes", name.c_str(),
                                         static_cast<unsigned long long>(limit_)));
            status = Status::TOO_LARGE;
            break;
        }
        data.insert(data.end(), chunk, chunk + n);
    }
    // Each way out of the loop passes here, so the opened entry is closed after a failure too.
    // minizip reports a checksum mismatch from this call once the entry has been read to its end;
    // an earlier failure keeps its own status and message.
    const int closeRc = unzCloseCurrentFile(impl_->uf);
    if (status == Status::OK && closeRc == UNZ_CRCERROR) {
        setError(error, "zip entry " + name + " fails its checksum");
        status = Status::CORRUPT;
    }
    if (status == Status::OK && data.size() != info.uncompressed_size) {
        setError(error, "zip entry " + name + " does not match its declared size");
        status = Status::CORRUPT;
    }
    // out was emptied at the start and is filled here alone, so a caller cannot see part of a
    // failed entry.
    if (status == Status::OK) out.swap(data);
    return status;
}

bool ZipFile::isSafeEntryName(const std::string& name) {
    if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    size_t start = 0;
    // Compares whole parts between slashes: "a/../b" is refused at its second part, while "a..b"
    // passes. A trailing slash makes a last empty part, which passes as well.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

Bytes readZipEntry(const std::string& zipPath, const std::string& name, std::string* error, uint64_t limit) {
    setError(error, {});
    auto zip = ZipFile::open(zipPath, error);
    if (!zip) return {};
    zip->setEntryLimit(limit);
    Bytes out;
    // The status is dropped; the caller learns the outcome from the bytes and the error text.
    zip->read(name, out, error);
    return out;
}

}  // namespace eng
