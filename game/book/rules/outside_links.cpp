#include "game/book/rules/outside_links.h"

#include <cstdio>

#include "game/data/product_links.h"
#include "game/ui/language.h"

namespace kelpo {

int nextQueryIndex(int index) { return index >= 3 || index < 0 ? 0 : index + 1; }

std::string videoQuery(int languageType, int queryIndex, const std::string& word) {
    static const char* const kJapanese[4] = {"[%s][グルメ]", "[%s][おいしい]", "[%s][料理]", "[%s][海]"};
    static const char* const kOther[4] = {"[%s][cooking]", "[%s][Sea]", "[%s][cooking]", "[%s][Sea]"};
    const int i = queryIndex < 0 || queryIndex > 3 ? 0 : queryIndex;
    const char* pattern = languageType == 1 ? kJapanese[i] : kOther[i];
    // The word is content, never a format: it is put in with %s, whatever it holds.
    const int n = std::snprintf(nullptr, 0, pattern, word.c_str());
    std::string out(size_t(n > 0 ? n : 0), '\0');
    if (n > 0) std::snprintf(out.data(), out.size() + 1, pattern, word.c_str());
    return out;
}

int houseAdCount(int reviewMode) { return reviewMode == 1 ? 2 : kMakerAppCount; }

int nextHouseAdIndex(int index, int count) { return index >= 0 && index < count - 1 ? index + 1 : 0; }

const char* houseAdUrl(int index) {
    if (index >= 0 && index < kMakerAppCount) return makerAppPageUrls()[size_t(index)];
    return kMakerPageUrl;
}

const AlertTexts& reviewRequestTexts(int languageType) {
    static const AlertTexts ja{"[アプリレビューのお願い]",
                               "楽しんでいただけてますでしょうか？\n気に入っていただけましたら\n何卒 ★5つ お願い致します！",
                               "断る", "レビューする", "とりあえずあとで"};
    static const AlertTexts en{"☆★Review Please★☆", "Would you write a review of this app?", "No thanks",
                               "Yes,I try", "Later"};
    static const AlertTexts zt{"☆★請評論★☆", "做這個應用軟件的評論的話", "不評價", "評價", "以後再說"};
    static const AlertTexts zs{"☆★请评论★☆", "做这个应用软件的评论的话", "不评价", "评价", "以后再说"};
    return *byLanguage(languageType, &ja, &en, &zt, &zs);
}

const AlertTexts& completionReviewTexts(int languageType) {
    static const AlertTexts ja{"[アプリレビューのお願い]",
                               "最後までプレイありがとうございます！\nクリアボーナスとして\nYoutube画面クローズ時の\n"
                               "全画面広告を解除しました!\n何卒レビューお願いします！",
                               "断る", "レビューする", "だが断る！"};
    static const AlertTexts en{"☆★Review Please★☆", "Thank you for playing! \nWould you write a review of this app?",
                               "No thanks", "Yes,I try", "Later"};
    if (languageType == 1) return ja;
    if (languageType == 2) return en;
    return reviewRequestTexts(languageType);
}

const AlertTexts& videoNoticeTexts(int languageType) {
    static const AlertTexts ja{"[お知らせ]", "この機能を使うためには公式のYoutubeアプリが必要です。",
                               "ダウンロード\nする", "ダウンロード\nしない", "NONE"};
    static const AlertTexts en{"[Notice]", "You need an official Youtube app in order to use this feature.",
                               "Download", "Cancel", "NONE"};
    static const AlertTexts zt{"[通知]", "你才能使用此功能需要一個官方的YouTube應用程序", "Download", "Cancel", "NONE"};
    static const AlertTexts zs{"[通知]", "你才能使用此功能需要一个官方的YouTube应用程序", "Download", "Cancel", "NONE"};
    return *byLanguage(languageType, &ja, &en, &zt, &zs);
}

}  // namespace kelpo
