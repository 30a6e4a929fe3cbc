// Japanese: the game's own words.
#include "game/data/language_texts.h"

namespace kelpo {

// The two literals of completionReview's message have no comma between them, so they join into one
// string; a comma there would push every button one place along. Its third button is a second
// refusal, where reviewRequest offers to decide later. The bracket opened in tweetAndroid and
// tweetIphone is closed by tweetLinkEnd, so the three change together. All four video queries
// differ here: query 0 with カツオ gives "[カツオ][グルメ]".
const LanguageTexts kWordsJapanese = {
    .reminder = "美味しいお魚が沢山集まったよ！",
    .tweetTitle = "Vantorelシリーズ「Kelpoアクアリウム」",
    .tweetAndroid = "【Android版 ",
    .tweetIphone = "【iPhone版 ",
    .tweetLinkEnd = "】",
    .levelLabel = "レベル%d",
    .cookingHint = "タップで調理！",
    .adviceTitle = "通知設定",
    .adviceMessage = "端末の設定でこのアプリの通知を許可してください。",
    .videoQueries = {"[%s][グルメ]", "[%s][おいしい]", "[%s][料理]", "[%s][海]"},
    .reviewRequest = {"[アプリレビューのお願い]",
                      "楽しんでいただけてますでしょうか？\n気に入っていただけましたら\n何卒 ★5つ お願い致します！",
                      "断る", "レビューする", "とりあえずあとで"},
    .completionReview = {"[アプリレビューのお願い]",
                         "最後までプレイありがとうございます！\nクリアボーナスとして\nYoutube画面クローズ時の\n"
                         "全画面広告を解除しました!\n何卒レビューお願いします！",
                         "断る", "レビューする", "だが断る！"},
    .videoNotice = {"[お知らせ]", "この機能を使うためには公式のYoutubeアプリが必要です。", "ダウンロード\nする",
                    "ダウンロード\nしない", "NONE"},
    .tweetOffer = {"☆Twitterシェアボーナス☆", "Twitterでシェアすると\n1日1回必ずボーナス！\n%dptプレゼント！",
                   "シェアする", "今はしない", "NONE"},
    .desktop = {"ゲームの終了", "ゲームを終了しますか？", "終了する", "続ける",
                "広告", "ここに全画面広告が表示されます。", "閉じる",
                "ツイートしました", "ツイートをTwitterアプリに渡しました。水槽にもどります。", "ゲームにもどる",
                "進みぐあいを保存できません",
                "セーブデータ {path} に書き込めません:\n{reason}\n\nこのプレイの進みぐあいは残りません。",
                "保存せずに遊ぶ", "終了する"},
};

}  // namespace kelpo
