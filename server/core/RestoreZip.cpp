/*
 * Writes a one-entry deflated zip and reads an entry back, both through minizip. write() builds
 * the archive beside its target and renames it into place as the last step, so path never holds a
 * half-written archive; ok carries a failure past the remaining steps to the cleanup.
 */
#include "server/core/RestoreZip.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace srv {

bool RestoreZip::write(const std::string& path, const std::string& entryName, const std::string& bytes) {
    std::string tmp = path + ".tmp";
    zipFile zf = zipOpen64(tmp.c_str(), APPEND_STATUS_CREATE);
    if (!zf) return false;
    zip_fileinfo info{};
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    info.tmz_date.tm_sec = static_cast<uInt>(tm.tm_sec);
    info.tmz_date.tm_min = static_cast<uInt>(tm.tm_min);
    info.tmz_date.tm_hour = static_cast<uInt>(tm.tm_hour);
    info.tmz_date.tm_mday = static_cast<uInt>(tm.tm_mday);
    info.tmz_date.tm_mon = static_cast<uInt>(tm.tm_mon);
    info.tmz_date.tm_year = static_cast<uInt>(tm.tm_year + 1900);
    bool ok = zipOpenNewFileInZip64(zf, entryName.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                    Z_DEFAULT_COMPRESSION, bytes.size() >= 0xffffffffu) == ZIP_OK;
    size_t off = 0;
    while (ok && off < bytes.size()) {
        // The length argument is an unsigned int, so the bytes go in pieces of at most 1 MiB: 2.5
        // MiB takes three calls.
        unsigned chunk = static_cast<unsigned>(std::min<size_t>(bytes.size() - off, 1u << 20));
        ok = zipWriteInFileInZip(zf, bytes.data() + off, chunk) == ZIP_OK;
        off += chunk;
    }
    if (ok) ok = zipCloseFileInZip(zf) == ZIP_OK;
    // Runs even after a failure, because it frees the handle; it also writes the central
    // directory, so its own failure counts.
    if (zipClose(zf, nullptr) != ZIP_OK) ok = false;
    if (ok) ok = std::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(tmp.c_str());
    return ok;
}

bool RestoreZip::readEntry(const std::string& path, const std::string& entryName, std::string& out) {
    unzFile uf = unzOpen64(path.c_str());
    if (!uf) return false;
    bool ok = unzLocateFile(uf, entryName.c_str(), 1) == UNZ_OK && unzOpenCurrentFile(uf) == UNZ_OK;
    if (ok) {
        out.clear();
        char buf[65536];
        int n;
        while ((n = unzReadCurrentFile(uf, buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
        // A negative n is a read error, and closing after the last byte reports a CRC mismatch. On
        // false, out may hold part of the entry.
        ok = n == 0 && unzCloseCurrentFile(uf) == UNZ_OK;
    }
    unzClose(uf);
    return ok;
}

}  // namespace srv
