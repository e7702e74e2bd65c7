/*
 * Types out a marked-up text by giving the label ever longer pieces of it, each closed with the
 * tags still open at that point. WordByWord only stores the text; the next OnFrame strips the
 * paired tags into `mFullText`. From then on offsets count the characters of that, and
 * `realPosList` leads from them back into `val`, so the list and the stripped text must change
 * together. Reaching the end and QuickShow both go through Finish, which raises `onFinished` once
 * for a text.
 */
#include "ui/text/typewriter_effect_for_rich.h"

#include <charconv>

#include <re2/re2.h>

#include "engine/base/clock.h"
#include "engine/base/text.h"

using namespace Engine;

namespace {

// The first match, as a view into `text`. Empty if there is none.
std::string_view FirstMatch(const RE2& pattern, std::string_view text) {
    re2::StringPiece match;
    if (!pattern.Match({text.data(), text.size()}, 0, text.size(), RE2::UNANCHORED, &match, 1)) {
        return {};
    }
    // Both patterns need at least two characters, so an empty view can only mean no match. The
    // view shares memory with `text`, which lets callers mix iterators of the two.
    return {match.data(), match.size()};
}

}  // namespace

void TypewriterEffectForRich::Describe(Fields<TypewriterEffectForRich>& fields) {
    fields.Add("charsPerSecond", &TypewriterEffectForRich::charsPerSecond);
    fields.Add("delayOnSpace", &TypewriterEffectForRich::delayOnSpace);
}

void TypewriterEffectForRich::WordByWord(const std::string& content) {
    // Read first: `content` may be the label's own text, which finishing replaces.
    std::u32string next = DecodeUtf8(content);
    // Listeners of the earlier text run inside this call, so the state of the new one is set only
    // afterwards.
    QuickShow();
    isComplete = false;
    val = std::move(next);
    Show("");
    mReset = true;
    mActive = true;
}

void TypewriterEffectForRich::QuickShow() {
    mReset = false;
    Finish();
}

void TypewriterEffectForRich::Finish() {
    // The flag falls before the listeners run, so one that calls WordByWord starts a text that
    // this call leaves alone, and a nested Finish does nothing.
    if (!std::exchange(mActive, false)) return;
    if (!mReset) {
        mCurrentOffset = Length();
        Show(EncodeUtf8(val));
    }
    onFinished();
}

bool TypewriterEffectForRich::ParseSymbol(std::u32string_view text, int& index) {
    constexpr int kTagLength = std::u32string_view(U"<color=#RRGGBBAA>").size();
    // The tag is 17 characters long; in a shorter text the bound is negative and no index passes.
    if (index < 0 || index > std::ssize(text) - kTagLength) return false;
    const std::u32string_view tag = text.substr(index, kTagLength);
    if (!tag.starts_with(U"<color=#") || !tag.ends_with(U'>')) return false;
    index += kTagLength;
    return true;
}

int TypewriterEffectForRich::HexToDecimal(char ch) {
    constexpr int kBase = 16;
    int value = kBase - 1;
    std::from_chars(&ch, &ch + 1, value, kBase);
    return value;
}

void TypewriterEffectForRich::OnCreated() {
    mLabel = GetComponent<Text>();
    Show("");
    onFinished.Add([this] {
        isComplete = true;
        FinishEvent();
    });
}

void TypewriterEffectForRich::OnFrame() {
    if (!mActive) return;
    if (mReset) Restart();

    const int before = mCurrentOffset;
    while (mCurrentOffset < Length() && mNextChar <= Time::RealTime()) RevealNext();
    if (mCurrentOffset == Length()) return Finish();
    if (mCurrentOffset != before) Show(ShownSoFar());
}

void TypewriterEffectForRich::Restart() {
    mReset = false;
    mNextChar = 0;
    mCurrentOffset = 0;
    realPosList.clear();
    mFullText = mLabel && mLabel->SupportRichText() ? ReplaceCharInTag(val) : val;
}

void TypewriterEffectForRich::RevealNext() {
    charsPerSecond = std::max(1, charsPerSecond);
    // Read before the offset moves. With an unpaired colour tag in front, a single step goes from
    // 0 over its 17 characters to 18.
    const bool isSpace = mFullText[mCurrentOffset] == U' ';
    while (ParseSymbol(mFullText, mCurrentOffset)) {
    }
    mCurrentOffset = std::min(mCurrentOffset + 1, Length());

    if (mNextChar == 0) mNextChar = Time::RealTime();
    // Added to the due time and not to the present, so late frames do not slow the pace. By
    // default a space costs 0.05 + 1 seconds.
    mNextChar += 1.0 / charsPerSecond + (isSpace ? delayOnSpace : 0);
}

void TypewriterEffectForRich::Show(const std::string& text) const {
    if (mLabel) mLabel->SetText(text);
}

std::string TypewriterEffectForRich::ShownSoFar() const {
    const int last = mCurrentOffset - 1;
    // Take an 'a', a three-character opening tag, then "cd" and its closing tag: 'c' has place 4,
    // so the second step shows the first five characters of `val`, the opening tag among them, and
    // adds the closing one.
    const cont entry = realPosList.empty() ? cont{last} : realPosList[last];
    const std::string shown = EncodeUtf8(std::u32string_view(val).substr(0, entry.realIdx + 1));
    return entry.bCont ? shown + entry.endStr : shown;
}

std::u32string TypewriterEffectForRich::ReplaceCharInTag(std::u32string_view text) {
    for (int i = 0; i < std::ssize(text); ++i) realPosList.push_back({i});
    std::string stripped = EncodeUtf8(text);
    // Each pass takes off the innermost pairs, and the last one removes nothing: two nested pairs
    // take three passes. Inner closing tags thus enter `endStr` before outer ones, the order in
    // which they must close.
    for (std::size_t before = 0; before != stripped.size();) {
        before = stripped.size();
        stripped = StripInnermostPairs(stripped);
    }
    return DecodeUtf8(stripped);
}

// `realPosList` describes `text` before the call, and the result after it.
std::string TypewriterEffectForRich::StripInnermostPairs(std::string_view text) {
    static const RE2& tagPattern = *new RE2("<[^>]*>[^<]*</[^>]*>");
    static const RE2& contPattern = *new RE2("(?s)>.*<");

    std::string stripped;
    std::vector<cont> entries = std::exchange(realPosList, {});
    std::size_t next = 0;
    const auto skip = [&](std::string_view tag) { next += DecodeUtf8(tag).size(); };
    const auto copy = [&](std::string_view piece, std::string_view closingTag = {}) {
        stripped += piece;
        for (std::size_t left = DecodeUtf8(piece).size(); left > 0; --left) {
            cont& entry = realPosList.emplace_back(std::move(entries[next++]));
            entry.endStr += closingTag;
            entry.bCont = !entry.endStr.empty();
        }
    };

    for (std::string_view pair; !(pair = FirstMatch(tagPattern, text)).empty();) {
        if (pair.starts_with("</")) {  // the end of an outer pair, whose turn comes later
            copy({text.begin(), pair.begin() + 1});
            text = {pair.begin() + 1, text.end()};
            continue;
        }
        const std::string_view bracketed = FirstMatch(contPattern, pair);
        const std::string_view content = bracketed.substr(1, bracketed.size() - 2);
        const std::string_view closingTag(content.end(), pair.end());
        copy({text.begin(), pair.begin()});
        skip({pair.begin(), content.begin()});
        copy(content, closingTag);
        skip(closingTag);
        text = {pair.end(), text.end()};
    }
    copy(text);
    return stripped;
}
