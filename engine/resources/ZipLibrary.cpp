/*
 * Opens libzip with dlopen and looks up each function by name into a table of typed pointers. The
 * outcome, table or error text, is kept for the life of the process, so a failed load is not tried
 * again.
 */
#include "engine/resources/ZipLibrary.h"

#include <dlfcn.h>

#include <string>

namespace eng {

namespace {

struct Loaded {
    ZipLibrary api{};
    std::string error;  // empty once every function was found
};

// Keeps only the first failure: with zip_fread and zip_fclose both absent, the error names
// zip_fread.
template <typename F>
bool find(void* handle, const char* name, F& into, std::string& error) {
    into = reinterpret_cast<F>(dlsym(handle, name));
    if (into == nullptr && error.empty()) error = std::string("libzip has no ") + name;
    return into != nullptr;
}

Loaded load() {
    Loaded l;
    void* handle = nullptr;
    for (const char* name : {"libzip.so.4", "libzip.so"})
        if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
    if (handle == nullptr) {
        // dlerror() describes the latest failure, so the text is about libzip.so, not libzip.so.4;
        // building a string from null would be undefined.
        const char* why = dlerror();
        l.error = std::string("cannot load libzip: ") + (why ? why : "not found");
        return l;
    }
    ZipLibrary& z = l.api;
    std::string& e = l.error;
    // The results of find() are ignored because any miss leaves its text in `e`, which
    // zipLibrary() checks.
    find(handle, "zip_open", z.open, e), find(handle, "zip_discard", z.discard, e);
    find(handle, "zip_name_locate", z.nameLocate, e), find(handle, "zip_stat_init", z.statInit, e);
    find(handle, "zip_stat_index", z.statIndex, e), find(handle, "zip_fopen_index", z.fopenIndex, e);
    find(handle, "zip_fread", z.fread, e), find(handle, "zip_fclose", z.fclose, e);
    find(handle, "zip_strerror", z.strerror, e), find(handle, "zip_file_strerror", z.fileStrerror, e);
    find(handle, "zip_error_init_with_code", z.errorInitWithCode, e);
    find(handle, "zip_error_strerror", z.errorStrerror, e), find(handle, "zip_error_fini", z.errorFini, e);
    return l;  // the handle stays open: the functions are used until the process ends
}

}  // namespace

const ZipLibrary* zipLibrary(std::string& error) {
    static const Loaded loaded = load();
    if (!loaded.error.empty()) {
        // `error` is written only here; success leaves the caller's string as it was.
        error = loaded.error;
        return nullptr;
    }
    return &loaded.api;
}

}  // namespace eng
