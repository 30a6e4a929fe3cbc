// Chinese in simplified script: the game's own words.
#include "game/data/language_texts.h"

namespace kelpo {

// By the fallback rule in languages.h, these words also serve a stored language type that no row
// holds, such as 9. The video queries keep English tags because the search word put into them is
// the English one outside Japanese, as in "[Pacific saury][Sea]". Both review alerts carry the
// same text but stay separate fields.
const LanguageTexts kWordsSimplifiedChinese = {
    .reminder = "许多海洋生物都聚集！",
    .tweetTitle = "Vantorel系列「Kelpo水族馆」",
    .tweetAndroid = "【Android版 ",
    .tweetIphone = "【iPhone版 ",
    .tweetLinkEnd = "】",
    .levelLabel = "等级%d",
    .cookingHint = "烹饪通过点击",
    .adviceTitle = "通知设置",
    .adviceMessage = "请在设备设置中允许此应用的通知。",
    .videoQueries = {"[%s][cooking]", "[%s][Sea]", "[%s][cooking]", "[%s][Sea]"},
    .reviewRequest = {"☆★请评论★☆", "做这个应用软件的评论的话", "不评价", "评价", "以后再说"},
    .completionReview = {"☆★请评论★☆", "做这个应用软件的评论的话", "不评价", "评价", "以后再说"},
    .videoNotice = {"[通知]", "你才能使用此功能需要一个官方的YouTube应用程序", "Download", "Cancel", "NONE"},
    .tweetOffer = {"☆★Twitter分享奖金★☆", "用Twitter分享的话\n一定可获得一天一次奖金！\n%dpt礼品！", "Twitter分享",
                   "以后再说", "NONE"},
    .desktop = {"离开游戏", "要离开游戏吗？", "离开", "继续",
                "广告", "这里会显示全屏广告。", "关闭",
                "已发推文", "推文已交给Twitter应用。返回水族箱。", "返回游戏",
                "无法保存进度",
                "无法写入存档 {path}：\n{reason}\n\n这次游戏的进度不会保留。",
                "不保存继续玩", "退出"},
};

}  // namespace kelpo
