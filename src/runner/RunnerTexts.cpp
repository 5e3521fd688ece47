#include "runner/RunnerTexts.h"

#include <array>
#include <string>

#include "platform/Cp932.h"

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

// The texts in the game's encoding, converted on first use so no frame allocates.
const std::array<std::string, kTextCount>& cp932Texts() {
    static const std::array<std::string, kTextCount> texts = [] {
        std::array<std::string, kTextCount> converted;
        for (size_t i = 0; i < kLineCount; ++i) converted[i] = utf8ToCp932(kRunnerLines[i].utf8);
        converted[kQuestion] = utf8ToCp932("もう一回挑戦する？");
        converted[kAnswers] = utf8ToCp932("Oh Yes!　　Oh No!");
        return converted;
    }();
    return texts;
}

}  // namespace

const char* runnerLineAt(int32_t frame) {
    for (size_t i = 0; i < kLineCount; ++i) {
        if (frame >= kRunnerLines[i].first && frame <= kRunnerLines[i].last) {
            return cp932Texts()[i].c_str();
        }
    }
    return nullptr;
}

const char* retryQuestion() {
    return cp932Texts()[kQuestion].c_str();
}

const char* retryAnswers() {
    return cp932Texts()[kAnswers].c_str();
}

}  // namespace orv
