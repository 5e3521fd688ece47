/*
 * Keeps the chosen language as a short code in its own file in the save folder. Reading tells a
 * missing file, which is no problem, from one with an unknown code, which fills `problem`. Writing
 * goes through the same hold and folder claim as the saves, but a failure is only reported.
 */
#include "save/LanguageFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "save/SaveFiles.h"
#include "save/SaveFolderLock.h"
#include "save/WholeFileWrite.h"

namespace orv {

namespace {

// Far more than "en\n"; a longer file is not ours.
constexpr std::streamsize kMostBytes = 16;

std::filesystem::path languageFilePath() {
    return std::filesystem::path(saveFolder()) / kLanguageFile;
}

}  // namespace

std::optional<Language> readLanguageChoice(std::string& problem) {
    problem.clear();
    const std::filesystem::path path = languageFilePath();
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // One byte past the limit is enough to show a file is too long without loading the rest.
    std::string text(kMostBytes + 1, '\0');
    in.read(text.data(), kMostBytes + 1);
    text.resize(static_cast<size_t>(in.gcount()));
    std::string_view code = text;
    // The newline goes first, then the carriage return, so "en\r\n" also becomes "en".
    if (code.ends_with('\n')) code.remove_suffix(1);
    if (code.ends_with('\r')) code.remove_suffix(1);
    if (const std::optional<Language> language = languageFromCode(code)) return language;
    problem = path.string() + ": not a language this game speaks (\"ja\" or \"en\"); ignored";
    return std::nullopt;
}

void writeLanguageChoice(Language language) {
    if (saveWritesHeldBack() || !claimSaveFolder(saveFolder(), true)) return;
    const std::string text = std::string(languageCode(language)) + "\n";
    const std::filesystem::path path = languageFilePath();
    if (const std::string reason = writeWholeFile(path, text); !reason.empty()) {
        std::cerr << "Orvenna: cannot keep the language in " << path << ": " << reason << '\n';
    }
}

}  // namespace orv
