#include "game/play/tweet_text.h"

#include "game/data/product_links.h"
#include "game/play/rules/daily_tweet.h"

namespace kelpo::play {

// The fixed format is a rule (rules/daily_tweet.h); the title lines and links are build settings
// kept with the game's other links.
std::string tweetText(int languageType) {
    return kelpo::tweetText(languageType, {tweetTitleLine(languageType), kTweetAndroidStoreUrl, kTweetIphoneStoreUrl});
}

const char* tweetPicture(bool creatureOnScreen) { return tweetPictureFile(creatureOnScreen ? 1 : 0); }

}  // namespace kelpo::play
