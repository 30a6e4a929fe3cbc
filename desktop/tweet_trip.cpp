/*
 * Calls toBackground, puts a single-button question to the host and calls toForeground without
 * looking at the answer.
 */
#include "desktop/tweet_trip.h"

#include "desktop/dialog_words.h"

namespace desktop {

void actOutTweetTrip(GameHost& host, const std::function<void()>& toBackground, const std::function<void()>& toForeground) {
    toBackground();
    const kelpo::DesktopTexts& w = dialogWords(dialogLanguageType());
    host.ask(w.tweetTitle, w.tweetMessage, {w.tweetBack});
    toForeground();
}

}  // namespace desktop
