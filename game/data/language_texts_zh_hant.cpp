// Chinese in traditional script: the game's own words.
#include "game/data/language_texts.h"

namespace kelpo {

// The wording is its own and not a character-by-character conversion of the simplified texts: the
// last desktop button is 結束 here and 退出 there, so a change in one has to be carried over by hand.
// "NONE" in the third button place is a marker for no button and must not be translated.
const LanguageTexts kWordsTraditionalChinese = {
    .reminder = "許多海洋生物都聚集！",
    .tweetTitle = "Vantorel系列「Kelpo水族館」",
    .tweetAndroid = "【Android版 ",
    .tweetIphone = "【iPhone版 ",
    .tweetLinkEnd = "】",
    .levelLabel = "等級%d",
    .cookingHint = "烹飪通過點擊",
    .adviceTitle = "通知設定",
    .adviceMessage = "請在裝置設定中允許此應用程式的通知。",
    .videoQueries = {"[%s][cooking]", "[%s][Sea]", "[%s][cooking]", "[%s][Sea]"},
    .reviewRequest = {"☆★請評論★☆", "做這個應用軟件的評論的話", "不評價", "評價", "以後再說"},
    .completionReview = {"☆★請評論★☆", "做這個應用軟件的評論的話", "不評價", "評價", "以後再說"},
    .videoNotice = {"[通知]", "你才能使用此功能需要一個官方的YouTube應用程序", "Download", "Cancel", "NONE"},
    .tweetOffer = {"☆★Twitter分享獎金★☆", "用Twitter分享的話\n一定可獲得一天一次獎金！\n%dpt禮品！", "Twitter分享",
                   "以後再說", "NONE"},
    .desktop = {"離開遊戲", "要離開遊戲嗎？", "離開", "繼續",
                "廣告", "這裡會顯示全螢幕廣告。", "關閉",
                "已發推文", "推文已交給Twitter應用程式。返回水族箱。", "返回遊戲",
                "無法儲存進度",
                "無法寫入存檔 {path}：\n{reason}\n\n這次遊戲的進度不會保留。",
                "不儲存繼續玩", "結束"},
};

}  // namespace kelpo
