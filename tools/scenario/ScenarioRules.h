#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ScenarioSource.h"

namespace orv::scenario {

enum class Table { Story, Dialogue };

// One code page 932 row as the interpreter will read it: its length, and every control letter
// where it stands, inside a page or on a row of its own.
void checkRow(std::string_view row, Table table, const std::string& where,
              std::vector<std::string>& errors);

// A story chapter as a whole: its length, the letter it leaves by, its still steps and, in the
// first chapter, the opening movie and theme. `rows` are the encoded pages of `chapter`.
void checkChapter(const SourceUnit& chapter, const std::vector<std::string>& rows,
                  std::vector<std::string>& errors);

// A dialogue block as a whole: its length, the letter it starts and ends with.
void checkDialogueBlock(const SourceUnit& block, const std::vector<std::string>& rows,
                        std::vector<std::string>& errors);

}  // namespace orv::scenario
