#pragma once

#include <cstdint>

namespace orv {

// The runner's texts, in code page 932.

// The line the runner says at `frame` of a run, or nullptr while she says nothing.
const char* runnerLineAt(int32_t frame);
// The retry prompt: the question, and the two answers on one line.
const char* retryQuestion();
const char* retryAnswers();

}  // namespace orv
