// Zip archives for tests, written with libzip: each entry stored (uncompressed, so a test can find
// and damage its bytes) or deflated; a name ending in '/' is a folder entry.
#pragma once

#include <zip.h>

#include <map>
#include <string>

namespace testzip {

inline bool write(const std::string& path, const std::map<std::string, std::string>& entries, bool deflate = true) {
    int code = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (z == nullptr) return false;
    bool good = true;
    for (const auto& [name, bytes] : entries) {
        if (name.back() == '/') {
            good = good && zip_dir_add(z, name.substr(0, name.size() - 1).c_str(), 0) >= 0;
            continue;
        }
        zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = src ? zip_file_add(z, name.c_str(), src, 0) : -1;
        if (index < 0) {
            zip_source_free(src);
            good = false;
            continue;
        }
        good = good && zip_set_file_compression(z, zip_uint64_t(index), deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) == 0;
    }
    return zip_close(z) == 0 && good;
}

}  // namespace testzip
