// The picture book's outside texts and addresses: the video search queries, the house-ad
// rotation, and the three alerts (review request, completion review request, video-app notice).
// Pure; scene side: video_search.cpp and ads_reviews.cpp.
#pragma once

#include <string>

#include "game/data/language_texts.h"

namespace kelpo {

inline constexpr int kReviewAlertTag = 1;
inline constexpr int kVideoNoticeTag = 3;
inline constexpr int kVideoAppMissing = -1;  // SearchYTIntent's only failure

// The query-word index before each search: 3 becomes 0, otherwise + 1 (so the first is 1).
int nextQueryIndex(int index);
// The search query for a creature's video search word, by language type and query index.
std::string videoQuery(int languageType, int queryIndex, const std::string& word);

// The video button and its hit area: every language's but one without video search. A type no
// language holds keeps them (its pictures are the missing-picture stand-ins).
bool showsVideoButton(int languageType);

// House ads: 2 banners in review mode, else 7; the index moves on before each use.
int houseAdCount(int reviewMode);
int nextHouseAdIndex(int index, int count);
// The store page a house-ad index opens: one of the maker's apps, or the maker's page.
const char* houseAdUrl(int index);

inline constexpr const char* kVideoAppStoreUrl =
    "https://play.google.com/store/apps/details?id=com.google.android.youtube";

const AlertTexts& reviewRequestTexts(int languageType);
const AlertTexts& completionReviewTexts(int languageType);
const AlertTexts& videoNoticeTexts(int languageType);

}  // namespace kelpo
