#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/ui/text/text.h"

// Reveals texts in the label on its object, character by character and on real time. A pair of tags
// takes no time and is never shown half open. Pairs may nest.
class TypewriterEffectForRich : public Engine::Component {
public:
    int charsPerSecond = 20;
    float delayOnSpace = 1;  // extra seconds after a space

    // At the end of each text, FinishEvent first. Either may start the next.
    Engine::Delegate<> FinishEvent;
    Engine::Event<> onFinished;

    static void Describe(Engine::Fields<TypewriterEffectForRich>& fields);

    // Finishes the text in progress, and reveals this one from the next frame on.
    void WordByWord(const std::string& content);

    // Shows the whole text at once, and finishes.
    void QuickShow();

    // The same, except that a text whose first frame has not come stays hidden.
    void Finish();

    bool isActive() const { return mActive; }
    bool IsComplete() const { return isComplete; }

    // Steps `index` over a "<color=#RRGGBBAA>" that stands there, and says whether one did.
    static bool ParseSymbol(std::u32string_view text, int& index);

    // 15 for what is no hexadecimal digit.
    static int HexToDecimal(char ch);

private:
    // Where a character of `mFullText` stands in `val`.
    struct cont {
        int realIdx = 0;
        bool bCont = false;  // inside one pair or more, which `endStr` closes
        std::string endStr;
    };

    void OnCreated() override;
    void OnFrame() override;

    void Restart();
    void RevealNext();
    void Show(const std::string& text) const;
    std::string ShownSoFar() const;
    std::u32string ReplaceCharInTag(std::u32string_view text);
    std::string StripInnermostPairs(std::string_view text);
    int Length() const { return static_cast<int>(mFullText.size()); }

    Engine::Ref<Engine::Text> mLabel;
    std::u32string val;             // with its markup
    std::u32string mFullText;       // without the tags of its pairs
    std::vector<cont> realPosList;  // for each character of that; empty if the label is plain
    int mCurrentOffset = 0;
    double mNextChar = 0;  // when the next character is due; 0 before the first
    bool mReset = false;
    bool mActive = false;
    bool isComplete = true;
};
