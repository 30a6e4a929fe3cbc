/*
 * Formats one integer into a name; snprintf bounds and terminates the buffer.
 */
#include "game/ui/language.h"

#include <cstdio>

namespace kelpo {

std::string numberedName(const char* pattern, int number) {
    char name[64];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

}  // namespace kelpo
