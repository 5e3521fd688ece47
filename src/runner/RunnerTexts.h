#pragma once

#include <cstdint>

#include "state/Language.h"

namespace orv {

// The runner's texts in either language, in code page 932.

// The line the runner says at `frame` of a run, or nullptr while she says nothing.
const char* runnerLineAt(int32_t frame, Language language);
// The retry prompt: the question, and the two answers on one line.
const char* retryQuestion(Language language);
const char* retryAnswers(Language language);

}  // namespace orv
