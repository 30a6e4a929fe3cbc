/*
 * Picks the texts, search queries and addresses the book uses outside itself, from a language type
 * or a rotating index. Indices outside their range fall back to a usable entry instead of reaching
 * past a table.
 */
#include "game/book/rules/outside_links.h"

#include <cstdio>

#include "game/data/product_links.h"
#include "game/data/languages.h"
#include "game/ui/language.h"

namespace kelpo {

// A negative index also restarts at 0.
int nextQueryIndex(int index) { return index >= 3 || index < 0 ? 0 : index + 1; }

std::string videoQuery(int languageType, int queryIndex, const std::string& word) {
    const auto& queries = languageFor(languageType).words->videoQueries;
    const std::size_t i = queryIndex < 0 || queryIndex >= int(queries.size()) ? 0 : std::size_t(queryIndex);
    const char* pattern = queries[i];
    // The word is content, never a format: it is put in with %s, whatever it holds.
    const int n = std::snprintf(nullptr, 0, pattern, word.c_str());
    // The first snprintf only measures, and n leaves out the terminator. The second is given one
    // byte more, so its terminator lands on the string's own; a failed measurement yields an empty
    // string.
    std::string out(size_t(n > 0 ? n : 0), '\0');
    if (n > 0) std::snprintf(out.data(), out.size() + 1, pattern, word.c_str());
    return out;
}

bool showsVideoButton(int languageType) {
    const Language* language = findLanguage(languageType);
    return !language || language->videoButton;
}

int houseAdCount(int reviewMode) { return reviewMode == 1 ? 2 : kMakerAppCount; }

// With a count of 2 the index runs 0, 1, 0; one left over from a larger count returns to 0.
int nextHouseAdIndex(int index, int count) { return index >= 0 && index < count - 1 ? index + 1 : 0; }

const char* houseAdUrl(int index) {
    if (index >= 0 && index < kMakerAppCount) return makerAppPageUrls()[size_t(index)];
    return kMakerPageUrl;
}

const AlertTexts& reviewRequestTexts(int languageType) {
    return languageFor(languageType).words->reviewRequest;
}

const AlertTexts& completionReviewTexts(int languageType) {
    return languageFor(languageType).words->completionReview;
}

const AlertTexts& videoNoticeTexts(int languageType) { return languageFor(languageType).words->videoNotice; }

}  // namespace kelpo
