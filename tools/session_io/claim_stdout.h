// Programs whose standard output carries only JSON lines: the real standard output is kept for
// them and descriptor 1 is pointed at standard error, so stray writes (the JVM, the libraries)
// never mix in.
#pragma once

#include <cstdio>

namespace session_io {

// The stream for the JSON lines (standard output itself if the descriptors cannot be moved).
std::FILE* claimStdout();

}  // namespace session_io
