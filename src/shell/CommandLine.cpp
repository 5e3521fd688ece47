#include "shell/CommandLine.h"

#include <charconv>
#include <string_view>

namespace orv {

const char* const kUsage =
    "usage: orvenna [--data DIR] [--headless] [--frames N] [--input FILE] [--record FILE]\n"
    "               [--seed N] [--dump-state FILE] [--trace FILE] [--screenshot FILE]\n"
    "               [--stage K | --boss K | --story K]\n";

namespace {

template <class Number>
bool parseNumber(std::string_view text, Number& value) {
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return problem == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool parseCommandLine(int argc, const char* const* argv, CommandLine& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--headless") {
            options.headless = true;
            continue;
        }
        if (i + 1 >= argc) {
            error = "unknown option or missing value: " + std::string(option);
            return false;
        }
        const std::string_view value = argv[++i];
        auto number = [&](auto& target, long long low, long long high) {
            long long parsed = 0;
            if (!parseNumber(value, parsed) || parsed < low || parsed > high) {
                error = std::string(option) + " needs a whole number from " + std::to_string(low) +
                        " to " + std::to_string(high);
                return false;
            }
            target = static_cast<std::remove_reference_t<decltype(target)>>(parsed);
            return true;
        };
        bool ok = true;
        if (option == "--data") {
            options.dataDir = value;
        } else if (option == "--frames") {
            ok = number(options.frames, 0, 2'000'000'000);
        } else if (option == "--input") {
            options.inputFile = value;
        } else if (option == "--record") {
            options.recordFile = value;
        } else if (option == "--seed") {
            uint64_t seed = 0;
            ok = parseNumber(value, seed);
            if (ok)
                options.seed = seed;
            else
                error = "--seed needs a whole number";
        } else if (option == "--dump-state") {
            options.dumpStateFile = value;
        } else if (option == "--trace") {
            options.traceFile = value;
        } else if (option == "--screenshot") {
            options.screenshotFile = value;
        } else if (option == "--stage") {
            ok = number(options.stage, 1, 5);
        } else if (option == "--boss") {
            ok = number(options.boss, 1, 5);
        } else if (option == "--story") {
            int chapter = 0;
            ok = number(chapter, 0, 8);
            if (ok) options.story = chapter;
        } else {
            error = "unknown option: " + std::string(option);
            return false;
        }
        if (!ok) return false;
    }
    if (!options.screenshotFile.empty() && options.frames < 1) {
        error = "--screenshot needs --frames N: it saves the last frame";
        return false;
    }
    if (!options.screenshotFile.empty() && options.headless) {
        error = "--screenshot draws with the real renderer: leave out --headless";
        return false;
    }
    if (!options.traceFile.empty() && !options.headless) {
        error = "--trace records what the headless back end sees: add --headless";
        return false;
    }
    if ((options.stage != 0) + (options.boss != 0) + options.story.has_value() > 1) {
        error = "--stage, --boss and --story cannot be used together";
        return false;
    }
    return true;
}

}  // namespace orv
