/*
 * Splits the process's output by duplicating descriptor 1 for JSON, then pointing the original at
 * standard error.
 */
#include "tools/session_io/claim_stdout.h"

#include <unistd.h>

namespace session_io {

std::FILE* claimStdout() {
    // Text still buffered here would otherwise come out on standard error after dup2.
    std::fflush(stdout);
    int jsonFd = dup(STDOUT_FILENO);
    if (jsonFd < 0 || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) return stdout;
    std::FILE* json = fdopen(jsonFd, "w");
    return json ? json : stdout;
}

}  // namespace session_io
