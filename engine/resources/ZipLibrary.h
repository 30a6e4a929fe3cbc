// libzip, loaded when the first archive is opened rather than with the engine: most runs read a
// folder or a phone's package, and libzip with the libcrypto it brings costs every start about a
// millisecond to load and relocate.
#pragma once

#include <zip.h>

#include <string>

namespace eng {

struct ZipLibrary {
    decltype(&zip_open) open;
    decltype(&zip_discard) discard;
    decltype(&zip_name_locate) nameLocate;
    decltype(&zip_stat_init) statInit;
    decltype(&zip_stat_index) statIndex;
    decltype(&zip_fopen_index) fopenIndex;
    decltype(&zip_fread) fread;
    decltype(&zip_fclose) fclose;
    decltype(&zip_strerror) strerror;
    decltype(&zip_file_strerror) fileStrerror;
    decltype(&zip_error_init_with_code) errorInitWithCode;
    decltype(&zip_error_strerror) errorStrerror;
    decltype(&zip_error_fini) errorFini;
};

// The library, loaded at the first call (once, thread-safe); null, with `error` saying why, when
// it cannot be loaded or lacks a function.
const ZipLibrary* zipLibrary(std::string& error);

}  // namespace eng
