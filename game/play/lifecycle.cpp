// KelpoPlay and the world around it: the host's callbacks that reach the aquarium, going to the
// background during a panel, and the return from the picture book.
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Log.h"
#include "engine/store/UserDefault.h"
#include "game/bridge/NativeCodeAst.h"
#include "game/data/save_keys.h"
#include "game/play/KelpoPlay.h"
#include "game/play/play_log.h"
#include "game/play/play_tags.h"
#include "game/ui/nodes.h"

using namespace kelpo;
using namespace kelpo::play;

void KelpoPlay::Android_LEVELUP_OR_CONG_SCENE_TOP_CHG() {
    eng::logDebug(kRouted, "Android_LEVELUP_OR_CONG_SCENE_TOP_CHG");
    if (progress_.LEVEL_UP_EVT_LOCK != 1 && progress_.NOW_CONGRATURATION_LOCK != 1) return;
    AstExt::NativeCodeAst::ForceInitAndroid();
    eng::AudioEngine::instance().end();
}

void KelpoPlay::Adfpop_close2() {
    eng::logDebug(kRouted, "Adfpop_close2");
    mode_.deviceLanguage = get_Language_type_Android();
}

// Coming back from the picture book: the viewed marks may have changed there.
void KelpoPlay::zukan_end() {
    eng::logDebug(kLog, "zukan_end");
    if (!setUp_) return;
    mode_.APL_JUDGE_MODE = GET_APP_JUDGE_MODE();
    creditBookTime();
    rereadTutorialFlags();
    readNewFlags();
    DELETE_ALREADY_ARROW_CHARACTOR();
    if (progress_.viewedCount == kCreatureCount && mode_.SYS_GAME_ALL_CLEAR_FLG == 0) Make_CONGRATURATION_UI();
    kelpo::setOpacityOf(this, kTagBookNewBadge, progress_.bookNewFlag ? 255 : 0);
    GO_ANA_BIG_ANIMATION_ZUKAN();
    TWITTER_PRESENT_RENEW_FORM_BG();
}
