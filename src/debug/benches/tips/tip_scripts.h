/*
 * Holds the scripts as plain values, with the defaults that a new entry starts from. The Describe
 * functions register the fields by name with the engine, and the EnumNames overloads give the
 * enumerators' names as text. A bench clones the entries into its own queue when it plays, so
 * playing uses up the copies and leaves the script as it was.
 */
#pragma once

// What the tip benches play: timed tips over one figure.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/fields.h"

namespace BattleAdjust {

// Counts from 1, so a zero is none of these. EnumNames below repeats the names and the start, and
// must change along with the enum.
enum class DamageType {
    Normal = 1,
    BeRestrain,
    Poison,
    Cure,
    DoubleHit,
    Restrain,
    WeakHit,
    Absorb
};
enum class SymbolType { Normal, Up, Down };  // the first is none
enum class JumpTextType { Normal = 1, Yuan, YuanOutLine, FZ, FZOutLine };

// The argument's value is unused; its type picks the overload.
inline const char* EnumNames(DamageType) {
    return "Normal=1 BeRestrain Poison Cure DoubleHit Restrain WeakHit Absorb";
}

inline const char* EnumNames(SymbolType) {
    return "Normal Up Down";
}

inline const char* EnumNames(JumpTextType) {
    return "Normal=1 Yuan YuanOutLine FZ FZOutLine";
}

struct DamageInfo {
    float time = 0;       // seconds from the start
    // GetCombosOffsetPos puts 0 and 1 in the same column.
    int combosIndex = 0;  // which hit of a combo it belongs to
    DamageType damageType = DamageType::Normal;
    // The sign is part of the text: -1000 reads "-1000", and 1000 reads "+1000".
    std::int64_t damageValue = -1000;
    SymbolType symbolType = SymbolType::Normal;

    static void Describe(Engine::Fields<DamageInfo>& fields) {
        fields.Add("time", &DamageInfo::time);
        fields.Add("combosIndex", &DamageInfo::combosIndex);
        fields.Add("damageType", &DamageInfo::damageType);
        fields.Add("damageValue", &DamageInfo::damageValue);
        fields.Add("symbolType", &DamageInfo::symbolType);
    }

    // TipBench calls this on its entries, so an info type must have it. The members are plain
    // values, which makes the copy independent.
    DamageInfo Clone() const { return *this; }
};

struct JumpTextInfo {
    // Entries need not be in order of time, since the bench checks the whole queue in each step.
    float time = 0;
    int combosIndex = 0;
    JumpTextType jumpTextType = JumpTextType::Normal;
    std::string textContent = "提示";
    // Without the "#", the form that GetParseColor takes by default.
    std::string fontColorString = "dbe7f3";
    int outLineSize = 0;  // stored only: every outline is as wide
    std::string outLineColorString = "000000";

    static void Describe(Engine::Fields<JumpTextInfo>& fields) {
        fields.Add("time", &JumpTextInfo::time);
        fields.Add("combosIndex", &JumpTextInfo::combosIndex);
        fields.Add("jumpTextType", &JumpTextInfo::jumpTextType);
        fields.Add("textContent", &JumpTextInfo::textContent);
        fields.Add("fontColorString", &JumpTextInfo::fontColorString);
        fields.Add("outLineSize", &JumpTextInfo::outLineSize);
        fields.Add("outLineColorString", &JumpTextInfo::outLineColorString);
    }

    JumpTextInfo Clone() const { return *this; }
};

template <class Info>
struct TipScript {
    bool isLeft = true;
    int posIndex = 2;  // the figure's slot
    // While this is empty, Play returns before it touches anything.
    std::vector<Info> Infos;

    static void Describe(Engine::Fields<TipScript>& fields) {
        fields.Add("isLeft", &TipScript::isLeft);
        fields.Add("posIndex", &TipScript::posIndex);
        fields.Add("Infos", &TipScript::Infos);
    }
};

using DamageData = TipScript<DamageInfo>;
using JumpTextData = TipScript<JumpTextInfo>;

}  // namespace BattleAdjust
