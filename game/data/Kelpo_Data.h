// The creature catalogue: picture names, descriptions, dish captions and video search words of
// the 31 creatures, by catalogue index. A scene creates its own, calls the fillers it needs once
// and only reads it afterwards.
#pragma once

#include <string>
#include <vector>

class Kelpo_Data {
public:
    static constexpr int kReverseFaceCount = 62;

    // Front, dish and reverse-face picture names.
    void Init_Name_Array();
    // Descriptions and dish captions of a language type's row (game/data/languages.h; any other
    // value simplified Chinese).
    void Init_Name_Array_EXP(int langType);
    void Init_Name_Array_EXP_BIG(int langType);
    // Video search words: Japanese for a language with Japanese names, else English.
    void Init_Youtube_Array(int langType);

    // Each getter returns the entry of its list, valid while this object lives. An index the list
    // does not hold (or a list not filled yet) gives an empty string and is logged: callers pass
    // indexes read from the store, which may be damaged.
    const std::string& GET_File_NAME_O(int index) const;
    const std::string& GET_File_NAME_U(int index) const;
    const std::string& GET_File_NAME_B(int index) const;
    const std::string& GET_EXPLAIN(int index) const;
    const std::string& GET_EXPLAIN_BIG(int index) const;
    const std::string& GET_Youtube_KeyName(int index) const;

private:
    using List = std::vector<std::string>;
    static const std::string& entry(const List& list, int index, const char* listName);

    List frontNames_;
    List reverseNames_;
    List dishNames_;
    List explains_;
    List dishCaptions_;
    List searchWords_;
};
