/*
 * Defines the one table that ties a creature's catalogue index to its picture key, video search
 * words and dish titles. The rows carry no index of their own: position alone links them to the
 * per-language texts, the caught flags and the other arrays sized by kCreatureCount. exactRows
 * checks the row count at compile time, but nothing checks the order.
 */
#include "game/data/catalogue_content.h"

namespace kelpo {

// Keep the rows in place: KATSUO is index 0 and SHIROUO index 30, and stored data such as
// BORN_NO_KEY_%02d holds these numbers, so a swap would turn a saved creature into another one.
// Each row needs all five strings, since a shorter row still compiles and leaves its last pointers
// null. The columns need not name the fish alike: HAMACHI is searched as ブリ.
const std::array<CreatureEntry, kCreatureCount> kCreatureEntries = exactRows<kCreatureCount, CreatureEntry>({
    {"KATSUO", "カツオ", "Skipjack tuna", "カツオのタタキ", "Katsuo no tataki"},
    {"SANMA", "サンマ", "Pacific saury", "焼きサンマ", "Sanma no shioyaki"},
    {"YARIIKA", "イカ", "Spear squid", "イカそうめん", "Ika soumen"},
    {"MADAKO", "タコ", "Common octopus", "たこ焼き", "Takoyaki"},
    {"KURUMAEBI", "クルマエビ", "Japanese tiger prawn", "車海老の天ぷら", "Kurumaebi no tenpura"},
    {"MAAJI", "アジ", "Japanese horse mackerel", "アジの開き", "Aji no hiraki"},
    {"MAGURO", "マグロ", "Yellowfin tuna", "中トロの握り寿司", "Toro no nigiri"},
    {"SABA", "サバ", "Mackerel", "鯖の味噌煮", "Saba no misoni"},
    {"HOKKE", "ホッケ", "Okhotsk atka mackerel", "ホッケの開き", "Hokke no hiraki"},
    {"SUKESOUDARA", "スケトウダラ", "Alaska pollock", "魚のバーガー", "Fish Burger"},
    {"SHAKE", "サケ", "Salmon", "焼き鮭と鮭茶漬け", "Yakijake/Sake chazuke"},
    {"HIRAME", "ヒラメ", "Olive flounder", "ヒラメのえんがわ", "Hirame no engawa"},
    {"KAREI", "カレイ", "Pleuronectidae", "カレイの煮付け", "Karei no nitsuke"},
    {"AKAMEBARU", "メバル", "Rockfish", "メバルの煮付け", "Mebaru no nitsuke"},
    {"AKAEI", "エイ(アカエイ)", "Red stingray", "エイヒレ", "Eihire"},
    {"TOBIUO", "トビウオ", "Flying fish", "トビッコの軍艦巻", "Tobiko gunkan maki"},
    {"MAIWASHI", "イワシ", "Japanese pilchard", "イワシの煮付け", "Iwashi no nitsuke"},
    {"KAWAHAGI", "カワハギ", "Threadsail filefish", "カワハギの薄造り", "Kawahagi no usuzukuri"},
    {"SAWARA", "サワラ", "Japanese Spanish mackerel", "サワラのお刺身", "Sawara no sashimi"},
    {"KIBINAGO", "キビナゴ", "Silver-stripe round herring", "キビナゴのお刺身", "Kibinago no sashimi"},
    {"HAMACHI", "ブリ", "Japanese amberjack", "ブリの吸い物", "Buri no suimono"},
    {"KANPACHI", "カンパチ", "Greater amberjack", "カンパチの握り寿司", "Kanpachi no nigiri"},
    {"UNAGI", "ウナギ", "Japanese eel", "鰻重", "Unaju"},
    {"MADAI", "マダイ", "Pagrus major(Red seabream)", "マダイの活き造り", "Madai no sashimi"},
    {"SAYORI", "サヨリ", "Japanese halfbeak", "サヨリの握り寿司", "Sayori no nigiri"},
    {"HAMO", "ハモ(鱧)", "Dagger-tooth pike conger", "ハモの湯引き", "Hamo no yubiki"},
    {"ANKOU", "アンコウ", "Anglerfish(Goosefish)", "アンコウ鍋", "Ankou nabe"},
    {"ISEEBI", "イセエビ", "Japanese spiny lobster", "伊勢海老汁", "Iseebi jiru"},
    {"KINMEDAI", "キンメダイ", "Splendid alfonsino", "金目鯛の煮付け", "Kinme no nitsuke"},
    {"TRAFUGU", "フグ(トラフグ)", "Takifugu rubripes", "てっさ（鉄砲のさしみ）",
     "Tessa (Teppou no sashimi)"},
    {"SHIROUO", "シロウオ", "Leucopsarion petersii", "シロウオの踊り食い", "Shirouo no odorigui"},
});

}  // namespace kelpo
