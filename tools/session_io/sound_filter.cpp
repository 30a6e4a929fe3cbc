/*
 * Decides whether one recorded sound call passes a list of filter words.
 */
#include "tools/session_io/sound_filter.h"

#include <algorithm>

#include "engine/backends/null/RecordingAudioBackend.h"

namespace session_io {

bool isSoundKind(std::string_view word) {
    const auto& kinds = eng::sound_kind::kAll;
    return std::find(kinds.begin(), kinds.end(), word) != kinds.end();
}

bool soundKept(const std::vector<std::string>& words, std::string_view kind, std::string_view file) {
    bool kindsGiven = false, prefixesGiven = false, kindKept = false, fileKept = false;
    for (const std::string& word : words) {
        if (isSoundKind(word)) {
            kindsGiven = true;
            // A match sticks, so words of one sort are alternatives.
            kindKept = kindKept || word == kind;
        } else {
            prefixesGiven = true;
            fileKept = fileKept || file.starts_with(word);
        }
    }
    // Both sorts must match: with "effect one23", a music call on one23.mp3 has kindKept false and
    // is dropped.
    return (kindKept || !kindsGiven) && (fileKept || !prefixesGiven);
}

}  // namespace session_io
