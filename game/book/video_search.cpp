// KelpoZukan video button: its pressed look, fading in for caught creatures, the search in the
// video app and the notice when that app is missing. Queries: rules/outside_links.h.
#include "engine/actions/Actions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/book/KelpoZukan.h"
#include "game/book/rules/outside_links.h"
#include "game/book/zukan_tags.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/bridge/NetLauncher.h"
#include "game/data/save_keys.h"
#include "game/ui/nodes.h"

namespace {
constexpr const char* kLog = "book";
// Marks the fade so that a later call can find and stop it.
constexpr int kVideoFadeTag = 7201;
}  // namespace

void KelpoZukan::setVideoPressed(bool pressed) { kelpo::setVisibleOf(this, kelpo::kZkTagVideoGrey, pressed); }

void KelpoZukan::hideVideoButton() {
    if (eng::Node* video = getChildByTag(kelpo::kZkTagVideo)) {
        // The fade has to stop before the opacity is set, or its next step would make the button
        // visible again.
        video->stopActionByTag(kVideoFadeTag);
        video->setOpacity(0);
    }
    setVideoPressed(false);
}

void KelpoZukan::fadeInVideoButton(int i) {
    // For a creature not yet caught the button is left exactly as it was, so a caller moving on
    // from a caught one must hide it first.
    if (!isCollected(i)) return;
    if (eng::Node* video = getChildByTag(kelpo::kZkTagVideo)) {
        video->stopActionByTag(kVideoFadeTag);
        video->setOpacity(0);
        auto* fade = new eng::FadeTo(0.16f, 255);
        fade->setTag(kVideoFadeTag);
        video->runAction(fade);
    }
}

void KelpoZukan::PushUpYoutubeBTN_ANDROID() {
    const int i = paging_.paging.creature;
    if (outside_.exitFlag == 1 || !isCollected(i)) return;
    // The flag is read before the pressed look is cleared, and a value of 1 ends the press there,
    // so repeated taps do not start a second search.
    const int requested = kelpo::readKey(*store_, kelpo::kNowDspYoutubeFlg);
    setVideoPressed(false);
    if (requested == 1) return;
    kelpo::writeKey(*store_, kelpo::kNowDspYoutubeFlg, 1);
    // Flushed before the video app is opened, so the request is already stored when this app goes
    // to the background.
    store_->flush();
    playEffect("button16.mp3");
    eng::AudioEngine::instance().stopBackgroundMusic(true);
    DispYoutubeIntent_ANDROID();
}

void KelpoZukan::DispYoutubeIntent_ANDROID() {
    const int i = paging_.paging.creature;
    // The index is shared by all creatures and moves on at each search: starting from 0, four
    // searches use queries 1, 2, 3 and 0.
    outside_.queryIndex = kelpo::nextQueryIndex(outside_.queryIndex);
    const std::string query =
        kelpo::videoQuery(settings_.SETTING_LANG_TYPE, outside_.queryIndex, catalogue_->GET_Youtube_KeyName(i));
    eng::logDebug(kLog, "video search %s", query.c_str());
    // Only kVideoAppMissing leads to the notice; any other result counts as a search that was
    // started.
    if (NativeExt::NetLauncher::SearchYTIntent(query.c_str()) != kelpo::kVideoAppMissing) return;
    const kelpo::AlertTexts& t = kelpo::videoNoticeTexts(settings_.SETTING_LANG_TYPE);
    AstExt::NativeCodeAst::Android_ALERT_SEND_IF(kelpo::kVideoNoticeTag, t.title, t.message, t.button1, t.button2,
                                                 t.button3);
}
