#include "tools/session_io/sound_filter.h"

#include <algorithm>

#include "engine/backends/null/RecordingAudioBackend.h"

namespace session_io {

bool isSoundKind(std::string_view word) {
    const auto& kinds = eng::sound_kind::kAll;
    return std::find(kinds.begin(), kinds.end(), word) != kinds.end();
}

bool soundKept(const std::vector<std::string>& words, std::string_view kind, std::string_view file) {
    if (words.empty()) return true;
    return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
        return isSoundKind(word) ? word == kind : file.starts_with(word);
    });
}

}  // namespace session_io
