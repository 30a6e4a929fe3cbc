// bionic_rules: an LD_PRELOAD library that gives a Linux program the rules of Android's C library
// (Bionic) and of an app's sandbox that glibc and a desktop lack, so that the tests see on this
// machine what a phone would do to the library:
//
// 1. faccessat() takes no flags. Bionic passes its arguments to the kernel's faccessat, which has
//    no flags argument, and refuses every flag (AT_EACCESS, AT_SYMLINK_NOFOLLOW) with EINVAL;
//    glibc emulates them. glibc's euidaccess()/eaccess() do not exist in Bionic at all: a port
//    would call faccessat(AT_EACCESS), so they fail the same way.
// 2. No temporary folder. An app's environment has no TMPDIR, and /tmp, /var/tmp (P_tmpdir) are
//    not the app's to write: creating anything there fails with EACCES, also through the
//    mkstemp() and tmpfile() families, which glibc runs on its own internal open().
// 3. No HOME and no XDG_* variables: the constructor unsets them (and TMPDIR, unless it names a
//    folder inside the writable folder of rule 4, as the app's cache folder would be).
// 4. One writable folder. When KELPO_BIONIC_WRITABLE names a folder, every write outside it (an
//    open for writing or creating, mkdir, rename, link, unlink, remove, truncate) fails with
//    EACCES, and access()/faccessat() with W_OK say so too, as for the folders of other apps.
//    Devices (/dev) stay writable: a GPU driver opens them read-write on a phone as well; so do the
//    process's own open descriptors under /proc/PID/fd.
//
// Every refusal is written to standard error as one line starting "bionic-rules: refused", with
// the call, the path and the library that made it, so that a test can fail on any of them.
#define _GNU_SOURCE
// Each of open() and open64() (and the like) is defined here under its own name; with 64-bit file
// offsets the headers would make them one.
#undef _FILE_OFFSET_BITS
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#define EXPORT __attribute__((visibility("default")))

// The next definition of a symbol (glibc's), looked up once per symbol.
#define REAL(name, type)                                        \
    static __typeof__(type) real_##name;                        \
    if (!real_##name) real_##name = (type)dlsym(RTLD_NEXT, #name)

extern char** environ;

// -- Paths -----------------------------------------------------------------------------------------

// Removes "." and resolves ".." by the text alone, in place; `path` is absolute.
static void normalise(char* path) {
    char out[PATH_MAX];
    size_t n = 0;
    const char* p = path;
    while (*p) {
        while (*p == '/') ++p;
        const char* end = strchrnul(p, '/');
        size_t len = (size_t)(end - p);
        if (len == 0 || (len == 1 && p[0] == '.')) {
        } else if (len == 2 && p[0] == '.' && p[1] == '.') {
            while (n > 0 && out[n - 1] != '/') --n;
            if (n > 0) --n;
        } else if (n + 1 + len < sizeof out) {
            out[n++] = '/';
            memcpy(out + n, p, len);
            n += len;
        }
        p = end;
    }
    if (n == 0) out[n++] = '/';
    out[n] = '\0';
    memcpy(path, out, n + 1);
}

// The absolute path `path` names relative to `dirfd`, through the links of the longest part that
// exists (a link inside the writable folder may lead out of it). False when it cannot be told.
static int resolve(int dirfd, const char* path, char* out) {
    char joined[PATH_MAX];
    if (!path) return 0;
    if (path[0] == '/') {
        snprintf(joined, sizeof joined, "%s", path);
    } else {
        char base[PATH_MAX];
        if (dirfd == AT_FDCWD) {
            if (!getcwd(base, sizeof base)) return 0;
        } else {
            char link[64];
            snprintf(link, sizeof link, "/proc/self/fd/%d", dirfd);
            ssize_t len = readlink(link, base, sizeof base - 1);
            if (len < 0) return 0;
            base[len] = '\0';
        }
        if (snprintf(joined, sizeof joined, "%s/%s", base, path) >= (int)sizeof joined) return 0;
    }
    normalise(joined);
    // The deepest folder above the path that exists, through its links; the rest as written.
    char head[PATH_MAX];
    snprintf(head, sizeof head, "%s", joined);
    size_t cut = strlen(head);
    for (;;) {
        char real[PATH_MAX];
        if (realpath(head, real)) {
            snprintf(out, PATH_MAX, "%s%s", strcmp(real, "/") == 0 ? "" : real, joined + cut);
            if (out[0] == '\0') snprintf(out, PATH_MAX, "/");
            return 1;
        }
        char* slash = strrchr(head, '/');
        if (!slash || slash == head) break;
        *slash = '\0';
        cut = (size_t)(slash - head);
    }
    snprintf(out, PATH_MAX, "%s", joined);
    return 1;
}

static int isUnder(const char* path, const char* dir) {
    size_t len = strlen(dir);
    while (len > 1 && dir[len - 1] == '/') --len;
    return strncmp(path, dir, len) == 0 && (path[len] == '\0' || path[len] == '/');
}

// The writable folder of rule 4, resolved; false when none is set.
static int writableFolder(char* out) {
    const char* dir = getenv("KELPO_BIONIC_WRITABLE");
    return dir && dir[0] && resolve(AT_FDCWD, dir, out);
}

static int isTemporary(const char* resolved) {
    return isUnder(resolved, "/tmp") || isUnder(resolved, "/var/tmp") || isUnder(resolved, P_tmpdir);
}

// -- Refusals --------------------------------------------------------------------------------------

static void report(const char* call, const char* path, const char* why, void* caller) {
    Dl_info info;
    const char* who = "?";
    if (caller && dladdr(caller, &info) && info.dli_fname) {
        who = strrchr(info.dli_fname, '/') ? strrchr(info.dli_fname, '/') + 1 : info.dli_fname;
        if (!who[0]) who = "the program";
    }
    char line[PATH_MAX + 256];
    int n = snprintf(line, sizeof line, "bionic-rules: refused %s(\"%s\") from %s: %s\n", call, path ? path : "",
                     who, why);
    if (n > 0) (void)!write(2, line, (size_t)n < sizeof line ? (size_t)n : sizeof line - 1);
}

// Why a write at the resolved path is refused; NULL when it is not.
static const char* refusal(const char* resolved) {
    char folder[PATH_MAX];
    if (isUnder(resolved, "/dev")) return NULL;
    // A descriptor of the process's own (/proc/self/fd/N, as it resolves) is already open: no file
    // of a file system is made or written through its name (the sound library's log pipe).
    char ownFds[64];
    snprintf(ownFds, sizeof ownFds, "/proc/%ld/fd", (long)getpid());
    if (isUnder(resolved, ownFds)) return NULL;
    if (writableFolder(folder)) return isUnder(resolved, folder) ? NULL : "outside the app's writable folder";
    return isTemporary(resolved) ? "no temporary folder is writable" : NULL;
}

// Whether a write at `path` is refused; reported when it is.
static int refused(int dirfd, const char* path, const char* call, void* caller) {
    char resolved[PATH_MAX];
    const char* why = resolve(dirfd, path, resolved) ? refusal(resolved) : NULL;
    if (!why) return 0;
    report(call, resolved, why, caller);
    errno = EACCES;
    return 1;
}

static int writesTo(int flags) { return (flags & O_ACCMODE) != O_RDONLY || (flags & (O_CREAT | O_TRUNC)); }

static int modeWrites(const char* mode) { return mode && (strchr(mode, 'w') || strchr(mode, 'a') || strchr(mode, '+')); }

// -- Rule 1: faccessat without flags ---------------------------------------------------------------

// access() and faccessat() without flags work as on Linux, but W_OK is false where a write would
// be refused; not reported, since a check writes nothing.
static int quietlyRefused(int dirfd, const char* path) {
    char resolved[PATH_MAX];
    return resolve(dirfd, path, resolved) && refusal(resolved);
}

EXPORT int faccessat(int dirfd, const char* path, int mode, int flags) {
    REAL(faccessat, int (*)(int, const char*, int, int));
    if (flags != 0) {
        report("faccessat", path, "Bionic's faccessat takes no flags (EINVAL)", __builtin_return_address(0));
        errno = EINVAL;
        return -1;
    }
    if ((mode & W_OK) && quietlyRefused(dirfd, path)) {
        errno = EACCES;
        return -1;
    }
    return real_faccessat(dirfd, path, mode, flags);
}

EXPORT int access(const char* path, int mode) {
    REAL(access, int (*)(const char*, int));
    if ((mode & W_OK) && quietlyRefused(AT_FDCWD, path)) {
        errno = EACCES;
        return -1;
    }
    return real_access(path, mode);
}

EXPORT int euidaccess(const char* path, int mode) {
    (void)mode;
    report("euidaccess", path, "not in Bionic; faccessat(AT_EACCESS) fails with EINVAL", __builtin_return_address(0));
    errno = EINVAL;
    return -1;
}

EXPORT int eaccess(const char* path, int mode) {
    (void)mode;
    report("eaccess", path, "not in Bionic; faccessat(AT_EACCESS) fails with EINVAL", __builtin_return_address(0));
    errno = EINVAL;
    return -1;
}

// -- Rules 2 and 4: opening for writing --------------------------------------------------------------

// The mode argument exists only with O_CREAT or O_TMPFILE.
#define MODE_ARG(flags, mode)                       \
    mode_t mode = 0;                                \
    if (__OPEN_NEEDS_MODE(flags)) {                 \
        va_list args;                               \
        va_start(args, flags);                      \
        mode = (mode_t)va_arg(args, int);           \
        va_end(args);                               \
    }

#define OPEN_AT(name)                                                                                  \
    EXPORT int name(int dirfd, const char* path, int flags, ...) {                                    \
        MODE_ARG(flags, mode)                                                                          \
        REAL(name, int (*)(int, const char*, int, ...));                                               \
        if (writesTo(flags) && refused(dirfd, path, #name, __builtin_return_address(0))) return -1;    \
        return real_##name(dirfd, path, flags, mode);                                                  \
    }
#define OPEN(name)                                                                                     \
    EXPORT int name(const char* path, int flags, ...) {                                               \
        MODE_ARG(flags, mode)                                                                          \
        REAL(name, int (*)(const char*, int, ...));                                                    \
        if (writesTo(flags) && refused(AT_FDCWD, path, #name, __builtin_return_address(0))) return -1; \
        return real_##name(path, flags, mode);                                                         \
    }
// _FORTIFY_SOURCE's checked forms, which callers built with it use instead.
#define OPEN_2(name)                                                                                   \
    EXPORT int name(const char* path, int flags) {                                                    \
        REAL(name, int (*)(const char*, int));                                                         \
        if (writesTo(flags) && refused(AT_FDCWD, path, #name, __builtin_return_address(0))) return -1; \
        return real_##name(path, flags);                                                               \
    }
#define OPENAT_2(name)                                                                                 \
    EXPORT int name(int dirfd, const char* path, int flags) {                                         \
        REAL(name, int (*)(int, const char*, int));                                                    \
        if (writesTo(flags) && refused(dirfd, path, #name, __builtin_return_address(0))) return -1;    \
        return real_##name(dirfd, path, flags);                                                        \
    }

OPEN(open)
OPEN(open64)
OPEN_AT(openat)
OPEN_AT(openat64)
OPEN_2(__open_2)
OPEN_2(__open64_2)
OPENAT_2(__openat_2)
OPENAT_2(__openat64_2)

#define CREAT(name)                                                                                    \
    EXPORT int name(const char* path, mode_t mode) {                                                  \
        REAL(name, int (*)(const char*, mode_t));                                                      \
        if (refused(AT_FDCWD, path, #name, __builtin_return_address(0))) return -1;                    \
        return real_##name(path, mode);                                                                \
    }
CREAT(creat)
CREAT(creat64)

// glibc's fopen() opens through its internal open(), which no preload sees.
#define FOPEN(name)                                                                                        \
    EXPORT FILE* name(const char* path, const char* mode) {                                               \
        REAL(name, FILE* (*)(const char*, const char*));                                                   \
        if (modeWrites(mode) && refused(AT_FDCWD, path, #name, __builtin_return_address(0))) return NULL;  \
        return real_##name(path, mode);                                                                    \
    }
#define FREOPEN(name)                                                                                      \
    EXPORT FILE* name(const char* path, const char* mode, FILE* stream) {                                 \
        REAL(name, FILE* (*)(const char*, const char*, FILE*));                                            \
        if (path && modeWrites(mode) && refused(AT_FDCWD, path, #name, __builtin_return_address(0)))      \
            return NULL;                                                                                   \
        return real_##name(path, mode, stream);                                                            \
    }
FOPEN(fopen)
FOPEN(fopen64)
FREOPEN(freopen)
FREOPEN(freopen64)

// -- Rules 2 and 4: the other writes ------------------------------------------------------------------

// The kernel answers EEXIST before it checks the right to write, so a folder that exists is no
// refusal (making each folder of a path in turn meets many).
static int exists(int dirfd, const char* path) {
    struct stat st;
    return path && fstatat(dirfd, path, &st, AT_SYMLINK_NOFOLLOW) == 0;
}

EXPORT int mkdir(const char* path, mode_t mode) {
    REAL(mkdir, int (*)(const char*, mode_t));
    if (!exists(AT_FDCWD, path) && refused(AT_FDCWD, path, "mkdir", __builtin_return_address(0))) return -1;
    return real_mkdir(path, mode);
}

EXPORT int mkdirat(int dirfd, const char* path, mode_t mode) {
    REAL(mkdirat, int (*)(int, const char*, mode_t));
    if (!exists(dirfd, path) && refused(dirfd, path, "mkdirat", __builtin_return_address(0))) return -1;
    return real_mkdirat(dirfd, path, mode);
}

EXPORT int rename(const char* from, const char* to) {
    REAL(rename, int (*)(const char*, const char*));
    void* caller = __builtin_return_address(0);
    if (refused(AT_FDCWD, from, "rename", caller) || refused(AT_FDCWD, to, "rename", caller)) return -1;
    return real_rename(from, to);
}

EXPORT int renameat(int fromfd, const char* from, int tofd, const char* to) {
    REAL(renameat, int (*)(int, const char*, int, const char*));
    void* caller = __builtin_return_address(0);
    if (refused(fromfd, from, "renameat", caller) || refused(tofd, to, "renameat", caller)) return -1;
    return real_renameat(fromfd, from, tofd, to);
}

EXPORT int renameat2(int fromfd, const char* from, int tofd, const char* to, unsigned flags) {
    REAL(renameat2, int (*)(int, const char*, int, const char*, unsigned));
    void* caller = __builtin_return_address(0);
    if (refused(fromfd, from, "renameat2", caller) || refused(tofd, to, "renameat2", caller)) return -1;
    return real_renameat2(fromfd, from, tofd, to, flags);
}

EXPORT int link(const char* from, const char* to) {
    REAL(link, int (*)(const char*, const char*));
    if (refused(AT_FDCWD, to, "link", __builtin_return_address(0))) return -1;
    return real_link(from, to);
}

EXPORT int symlink(const char* target, const char* path) {
    REAL(symlink, int (*)(const char*, const char*));
    if (refused(AT_FDCWD, path, "symlink", __builtin_return_address(0))) return -1;
    return real_symlink(target, path);
}

EXPORT int unlink(const char* path) {
    REAL(unlink, int (*)(const char*));
    if (refused(AT_FDCWD, path, "unlink", __builtin_return_address(0))) return -1;
    return real_unlink(path);
}

EXPORT int unlinkat(int dirfd, const char* path, int flags) {
    REAL(unlinkat, int (*)(int, const char*, int));
    if (refused(dirfd, path, "unlinkat", __builtin_return_address(0))) return -1;
    return real_unlinkat(dirfd, path, flags);
}

// glibc's remove() unlinks through its internal unlink() and rmdir() (std::filesystem::remove).
EXPORT int remove(const char* path) {
    REAL(remove, int (*)(const char*));
    if (refused(AT_FDCWD, path, "remove", __builtin_return_address(0))) return -1;
    return real_remove(path);
}

EXPORT int rmdir(const char* path) {
    REAL(rmdir, int (*)(const char*));
    if (refused(AT_FDCWD, path, "rmdir", __builtin_return_address(0))) return -1;
    return real_rmdir(path);
}

EXPORT int truncate(const char* path, off_t length) {
    REAL(truncate, int (*)(const char*, off_t));
    if (refused(AT_FDCWD, path, "truncate", __builtin_return_address(0))) return -1;
    return real_truncate(path, length);
}

EXPORT int truncate64(const char* path, off64_t length) {
    REAL(truncate64, int (*)(const char*, off64_t));
    if (refused(AT_FDCWD, path, "truncate64", __builtin_return_address(0))) return -1;
    return real_truncate64(path, length);
}

// -- Rule 2: temporary files -----------------------------------------------------------------------
// glibc makes these files through its internal open(), so the template is checked here.

#define MKSTEMP(name, params, args)                                                          \
    EXPORT int name params {                                                                \
        REAL(name, int(*) params);                                                          \
        if (refused(AT_FDCWD, tmpl, #name, __builtin_return_address(0))) return -1;         \
        return real_##name args;                                                            \
    }
MKSTEMP(mkstemp, (char* tmpl), (tmpl))
MKSTEMP(mkstemp64, (char* tmpl), (tmpl))
MKSTEMP(mkostemp, (char* tmpl, int flags), (tmpl, flags))
MKSTEMP(mkostemp64, (char* tmpl, int flags), (tmpl, flags))
MKSTEMP(mkstemps, (char* tmpl, int suffix), (tmpl, suffix))
MKSTEMP(mkstemps64, (char* tmpl, int suffix), (tmpl, suffix))
MKSTEMP(mkostemps, (char* tmpl, int suffix, int flags), (tmpl, suffix, flags))
MKSTEMP(mkostemps64, (char* tmpl, int suffix, int flags), (tmpl, suffix, flags))

EXPORT char* mkdtemp(char* tmpl) {
    REAL(mkdtemp, char* (*)(char*));
    if (refused(AT_FDCWD, tmpl, "mkdtemp", __builtin_return_address(0))) return NULL;
    return real_mkdtemp(tmpl);
}

// glibc's tmpfile() always uses P_tmpdir; an app has none.
EXPORT FILE* tmpfile(void) {
    report("tmpfile", P_tmpdir, "no temporary folder is writable", __builtin_return_address(0));
    errno = EACCES;
    return NULL;
}

EXPORT FILE* tmpfile64(void) {
    report("tmpfile64", P_tmpdir, "no temporary folder is writable", __builtin_return_address(0));
    errno = EACCES;
    return NULL;
}

// -- Rule 3: the environment of an app ---------------------------------------------------------------

__attribute__((constructor)) static void applyEnvironment(void) {
    unsetenv("HOME");
    // Unsetting shifts environ, so the XDG names are collected first.
    char names[64][128];
    int count = 0;
    for (char** e = environ; e && *e && count < 64; ++e) {
        if (strncmp(*e, "XDG_", 4) != 0) continue;
        size_t len = strcspn(*e, "=");
        if (len >= sizeof names[0]) continue;
        memcpy(names[count], *e, len);
        names[count++][len] = '\0';
    }
    for (int i = 0; i < count; ++i) unsetenv(names[i]);
    const char* tmp = getenv("TMPDIR");
    char folder[PATH_MAX], resolved[PATH_MAX];
    if (tmp && !(writableFolder(folder) && resolve(AT_FDCWD, tmp, resolved) && isUnder(resolved, folder)))
        unsetenv("TMPDIR");
}
