// English: the game's own words.
#include "game/data/language_texts.h"

namespace kelpo {

// Named fields must stay in the order LanguageTexts declares them, and one left out becomes a null
// pointer without an error. The alerts and desktop are filled by position, so swapped strings
// compile unnoticed. Button order differs between alerts: the first button refuses in the review
// requests but accepts in tweetOffer. Placeholders must survive rewording: query 0 with the word
// Salmon gives "[Salmon][cooking]", and level 3 gives "Level3". Queries 0 and 2 are equal, yet
// both are needed because the array is picked by query index.
const LanguageTexts kWordsEnglish = {
    .reminder = "Many Sea Creatures have gathered!",
    .tweetTitle = "Kelpo Aquarium",
    .tweetAndroid = "Android ",
    .tweetIphone = "iPhone ",
    .tweetLinkEnd = "",
    .levelLabel = "Level%d",
    .cookingHint = "Cooking by tapping",
    .adviceTitle = "Notifications",
    .adviceMessage = "Please allow notifications for this app in the device settings.",
    .videoQueries = {"[%s][cooking]", "[%s][Sea]", "[%s][cooking]", "[%s][Sea]"},
    .reviewRequest = {"☆★Review Please★☆", "Would you write a review of this app?", "No thanks", "Yes,I try",
                      "Later"},
    .completionReview = {"☆★Review Please★☆", "Thank you for playing! \nWould you write a review of this app?",
                         "No thanks", "Yes,I try", "Later"},
    .videoNotice = {"[Notice]", "You need an official Youtube app in order to use this feature.", "Download",
                    "Cancel", "NONE"},
    .tweetOffer = {"☆★Tweet Bonus★☆", "When you tweet, you can get bonus points,always once a day.\n Gift point %dpt！",
                   "Yes,I try", "No thanks", "NONE"},
    .desktop = {"Leave Kelpo", "Leave the game?", "Leave", "Stay",
                "Advertisement", "A full-screen advertisement would show here.", "Close",
                "Tweet sent", "Your tweet was handed to the Twitter app. Back to the aquarium.", "Back to the game",
                "Progress cannot be saved",
                "The saved game {path} cannot be written:\n{reason}\n\nWhat you do in this game will be lost.",
                "Play without saving", "Quit"},
};

}  // namespace kelpo
