/*
 * Fills and serves the per-creature lists of picture names, descriptions, dish captions and video
 * search words. Init_Name_Array needs no language; the other three fills copy texts for one
 * language type and must run again when the language changes. The getters all go through entry,
 * which checks the index, so a list that is not yet filled gives an empty string and a log line.
 * Lists built from the creature table share its order, so one index means the same creature in
 * each.
 */
#include "game/data/Kelpo_Data.h"

#include <cstdio>

#include "engine/platform/Log.h"
#include "game/data/catalogue_content.h"
#include "game/data/languages.h"

namespace {

constexpr const char* kLogTag = "Kelpo_Data";

// The suffix sits between key and extension: key K with _AF gives ALL_FISH_BASE_K_AF.png.
std::string pictureName(const char* key, const char* suffix) {
    return std::string("ALL_FISH_BASE_") + key + suffix + ".png";
}

}  // namespace

void Kelpo_Data::Init_Name_Array() {
    // Every fill clears its list first, so running it again replaces the entries and does not
    // append a second set.
    frontNames_.clear();
    dishNames_.clear();
    for (const kelpo::CreatureEntry& creature : kelpo::kCreatureEntries) {
        frontNames_.push_back(pictureName(creature.key, ""));
        dishNames_.push_back(pictureName(creature.key, "_AF"));
    }
    // Reverse faces belong to no creature of this catalogue; they are only named, never shown.
    reverseNames_.clear();
    for (int i = 0; i < kReverseFaceCount; ++i) {
        char name[32];
        // Two digits with a leading zero: i = 3 gives ALL_FISH_URA_03.png.
        std::snprintf(name, sizeof name, "ALL_FISH_URA_%02d.png", i);
        reverseNames_.push_back(name);
    }
    eng::logDebug(kLogTag, "picture names filled");
}

void Kelpo_Data::Init_Name_Array_EXP(int langType) {
    explains_.clear();
    // Takes the catalogue's own order, which must match the creature table for an index to find
    // the right description.
    for (const kelpo::CreatureTexts& texts : *kelpo::languageFor(langType).catalogue)
        explains_.push_back(texts.description);
    eng::logDebug(kLogTag, "descriptions filled for language type %d", langType);
}

void Kelpo_Data::Init_Name_Array_EXP_BIG(int langType) {
    const kelpo::Language& language = kelpo::languageFor(langType);
    const kelpo::CatalogueTexts& texts = *language.catalogue;
    dishCaptions_.clear();
    for (int i = 0; i < kelpo::kCreatureCount; ++i) {
        const kelpo::CreatureEntry& creature = kelpo::kCreatureEntries[i];
        // Only the title depends on japaneseNames; the remark comes from the language's own
        // catalogue.
        const char* title = language.japaneseNames ? creature.dishJapanese : creature.dishRomanised;
        // Title and remark are joined by position i, so both tables must list the creatures in the
        // same order. The line break puts the remark under the bracketed title.
        dishCaptions_.push_back(std::string("【") + title + "】\n" + texts[i].dishRemark);
    }
    eng::logDebug(kLogTag, "dish captions filled for language type %d", langType);
}

void Kelpo_Data::Init_Youtube_Array(int langType) {
    searchWords_.clear();
    const bool japanese = kelpo::languageFor(langType).japaneseNames;
    for (const kelpo::CreatureEntry& creature : kelpo::kCreatureEntries)
        searchWords_.push_back(japanese ? creature.searchJapanese : creature.searchEnglish);
    eng::logDebug(kLogTag, "video search words filled for language type %d", langType);
}

// Returns a reference into the list, valid only until that list is filled again; keep a copy to
// hold it longer.
const std::string& Kelpo_Data::entry(const List& list, int index, const char* listName) {
    // Static, so that the reference returned for a bad index stays valid after the call.
    static const std::string kEmpty;
    // In a list of 5, indexes 0 to 4 pass; -1 and 5 are logged under the getter's name and give
    // the empty string.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        eng::logError(kLogTag, "%s: no entry %d (list holds %zu)", listName, index, list.size());
        return kEmpty;
    }
    return list[index];
}

const std::string& Kelpo_Data::GET_File_NAME_O(int index) const {
    return entry(frontNames_, index, "GET_File_NAME_O");
}
const std::string& Kelpo_Data::GET_File_NAME_U(int index) const {
    return entry(reverseNames_, index, "GET_File_NAME_U");
}
const std::string& Kelpo_Data::GET_File_NAME_B(int index) const {
    return entry(dishNames_, index, "GET_File_NAME_B");
}
const std::string& Kelpo_Data::GET_EXPLAIN(int index) const {
    return entry(explains_, index, "GET_EXPLAIN");
}
const std::string& Kelpo_Data::GET_EXPLAIN_BIG(int index) const {
    return entry(dishCaptions_, index, "GET_EXPLAIN_BIG");
}
const std::string& Kelpo_Data::GET_Youtube_KeyName(int index) const {
    return entry(searchWords_, index, "GET_Youtube_KeyName");
}
