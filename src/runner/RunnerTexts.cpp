#include "runner/RunnerTexts.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/Cp932.h"
#include "state/InterfaceText.h"

namespace orv {

namespace {

// Each line shows from its first frame to its last, both included.
struct RunnerLine {
    int32_t first, last;
    const char* utf8;
};

constexpr RunnerLine kRunnerLines[] = {
    {50, 149, "zu『弥生ちゃーん、助けてー』"},
    {500, 599, "zu『穴に落ちない様に気を付けて！』"},
    {1000, 1099, "zu『大変、大変！』"},
    {1400, 1499, "zu『この道モグラが多いって聞いてたけど、本当に穴だらけね』"},
    {2100, 2199, "zu『憑かれたし、飛びすぎて疲れたー！』"},
    {2500, 2599, "zu『この大きすぎじゃない？』"},
    {3000, 3099, "zu『もうすぐ弥生ちゃんに会える……』"},
    {3500, 3599, "zu『もうひと踏ん張りよ！』"},
    {4100, 4199, "zu『やっとたどり着いたよ。死にたく無いよー』"},
};
constexpr size_t kLineCount = std::size(kRunnerLines);

// Every text of the runner in UTF-8: the lines, then the prompt's question and answers.
constexpr size_t kQuestion = kLineCount;
constexpr size_t kAnswers = kLineCount + 1;
constexpr size_t kTextCount = kLineCount + 2;

// The texts in the game's encoding, each language's converted on first use so no frame
// allocates.
const std::array<std::string, kTextCount>& cp932Texts(Language language) {
    static const auto convert = [](Language wanted) {
        const auto text = [wanted](std::string_view japanese) {
            return utf8ToCp932(interfaceText(wanted, japanese));
        };
        std::array<std::string, kTextCount> converted;
        for (size_t i = 0; i < kLineCount; ++i) converted[i] = text(kRunnerLines[i].utf8);
        converted[kQuestion] = text("もう一回挑戦する？");
        converted[kAnswers] = text("Oh Yes!　　Oh No!");
        return converted;
    };
    static const std::array<std::string, kTextCount> japanese = convert(LANGUAGE_JAPANESE);
    static const std::array<std::string, kTextCount> english = convert(LANGUAGE_ENGLISH);
    return language == LANGUAGE_ENGLISH ? english : japanese;
}

}  // namespace

const char* runnerLineAt(int32_t frame, Language language) {
    for (size_t i = 0; i < kLineCount; ++i) {
        if (frame >= kRunnerLines[i].first && frame <= kRunnerLines[i].last) {
            return cp932Texts(language)[i].c_str();
        }
    }
    return nullptr;
}

const char* retryQuestion(Language language) {
    return cp932Texts(language)[kQuestion].c_str();
}

const char* retryAnswers(Language language) {
    return cp932Texts(language)[kAnswers].c_str();
}

}  // namespace orv
