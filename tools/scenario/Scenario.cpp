/*
 * Encodes the chapters and dialogue blocks into code page 932 rows and checks them at two levels.
 * Each page is encoded and checked by itself, then the finished rows of its chapter or block are
 * checked together. Problems gather in one list without stopping the run, except for a wrong
 * number of chapters.
 */
#include "Scenario.h"

#include "Cp932Encoder.h"
#include "LineBreaks.h"
#include "ScenarioRules.h"
#include "story/ScenarioText.h"

namespace orv::scenario {

namespace {

std::vector<std::string> encodeUnit(const SourceUnit& unit, Table table, Cp932Encoder& encoder,
                                    std::vector<std::string>& errors) {
    std::vector<std::string> rows;
    for (size_t r = 0; r < unit.pages.size(); ++r) {
        const SourcePage& page = unit.pages[r];
        const std::string where = unit.path + ":" + std::to_string(page.line) + ": " + unit.name +
                                  ", row " + std::to_string(r) + ": ";
        rows.push_back(encoder.encode(page.text, where, errors));
        // The row check takes the encoded bytes because its limit is in bytes; the line-break
        // check takes the UTF-8 page because it counts characters.
        checkRow(rows.back(), table, where, errors);
        checkLineBreaks(page.text, where, errors);
    }
    return rows;
}

}  // namespace

Scenario convertScenario(const std::vector<SourceFile>& chapters, const SourceFile& dialogue) {
    Scenario scenario;
    // The count must be exact: the loop below indexes chapters by it, and checkChapter uses the
    // same index to pick the chapter's shape.
    if (chapters.size() != kStoryChapters) {
        scenario.errors.push_back("the story needs " + std::to_string(kStoryChapters) +
                                  " chapter files, got " + std::to_string(chapters.size()));
        return scenario;
    }
    Cp932Encoder encoder;
    for (int c = 0; c < kStoryChapters; ++c) {
        const SourceUnit chapter{chapters[c].path, "chapter " + std::to_string(c), c,
                                 readPages(chapters[c].text)};
        scenario.story.push_back(encodeUnit(chapter, Table::Story, encoder, scenario.errors));
        checkChapter(chapter, scenario.story.back(), scenario.errors);
    }
    for (const SourceUnit& block : readDialogueBlocks(dialogue, kDialogueBlocks, scenario.errors)) {
        // An empty block still adds an empty list of rows, which keeps positions equal to block
        // numbers.
        scenario.dialogue.push_back(encodeUnit(block, Table::Dialogue, encoder, scenario.errors));
        checkDialogueBlock(block, scenario.dialogue.back(), scenario.errors);
    }
    return scenario;
}

}  // namespace orv::scenario
