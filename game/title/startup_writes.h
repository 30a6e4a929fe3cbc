// The title scene's start-up read of the save data: the first-start and housekeeping writes in
// their order, and the values the scene caches. Written over a small store interface so that the
// order of writes and flushes can be checked.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/data/balance_constants.h"
#include "game/data/balance_tables.h"

namespace eng {
class UserDefault;
}

namespace kelpo {

constexpr int kTitleCreatureCount = kCreatureCount;

class SettingsStore : public IntegerWriter {
public:
    virtual int getInteger(const std::string& key, int defaultValue) = 0;
};

// The engine's store behind that interface.
class UserDefaultSettings final : public SettingsStore {
public:
    explicit UserDefaultSettings(eng::UserDefault& store) : store_(store) {}
    int getInteger(const std::string& key, int defaultValue) override;
    void setInteger(const std::string& key, int value) override;
    void flush() override;

private:
    eng::UserDefault& store_;
};

struct TitleStartup {
    int notification = 1;  // LOCAL_NOTI_ON_OFF_FLG
    int minutes = 30;      // push_local_time, -1 when notifications are not allowed
    int languageType = 2;
    int sound = 1;
    int music = 1;
    int checkBox = 0;
    int adSkip = 0;
    std::array<int, kTitleCreatureCount> viewed{};  // SYS_GET_CHARA_DSP_NEW_%02d_FLG
    // Analytics events ("SETTING", action, label) to send, in order.
    std::vector<std::pair<std::string, std::string>> events;
};

// In order: push_local_time = -1 and a flush unless LOCAL_NOTI_ON_OFF_FLG reads 1;
// NOW_ANDROI_POP_AD_FLG = 0 and a flush; while only_one_start_flg reads 0 the first-start
// language (from `deviceLanguageType`) and only_one_start_flg = 1, then a flush. Then the cached
// values are read. The balance tables follow separately (balance_tables.h).
TitleStartup readTitleStartup(SettingsStore& store, int deviceLanguageType);

// Reads APL_JUDGE_MODE (default 0), writes the same value back and flushes; returns it.
int writeBackReviewMode(SettingsStore& store);

}  // namespace kelpo
