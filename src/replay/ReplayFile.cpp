#include "replay/ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/Random.h"

namespace orv {

namespace {

constexpr std::string_view kMagic = "orvenna replay ";
constexpr std::string_view kDateShape = "0000-00-00 00:00:00";

// Walks a text line by line.
class Lines {
  public:
    explicit Lines(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    int number() const { return number_; }

    std::string_view next() {
        const size_t end = std::min(text_.find('\n', pos_), text_.size());
        std::string_view line = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        ++number_;
        return line;
    }
    std::string_view rest() const { return atEnd() ? std::string_view() : text_.substr(pos_); }

  private:
    std::string_view text_;
    size_t pos_ = 0;
    int number_ = 0;
};

template <class Number>
bool parseNumber(std::string_view text, Number& value) {
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return problem == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool hasDateShape(std::string_view date) {
    if (date.size() != kDateShape.size()) return false;
    for (size_t i = 0; i < date.size(); ++i) {
        const bool digit = date[i] >= '0' && date[i] <= '9';
        if (kDateShape[i] == '0' ? !digit : date[i] != kDateShape[i]) return false;
    }
    return true;
}

// Reads the header lines, each "WORD VALUE" in their fixed order, up to and including "frames".
class HeaderReader {
  public:
    HeaderReader(Lines& lines, std::string& error) : lines_(lines), error_(error) {}

    bool read(ReplayHeader& header) {
        if (lines_.atEnd()) return fail("an empty file, not a replay");
        const std::string_view first = lines_.next();
        int format = 0;
        if (!first.starts_with(kMagic) || !parseNumber(first.substr(kMagic.size()), format)) {
            return fail("not an Orvenna replay");
        }
        if (format != kReplayFormat && format != kFirstReplayFormat) {
            return fail("a replay of format " + std::to_string(format) +
                        "; this game reads formats " + std::to_string(kFirstReplayFormat) +
                        " and " + std::to_string(kReplayFormat));
        }
        std::string_view value;
        if (!line("game", value)) return false;
        if (value != gameVersion()) {
            return fail("recorded with Orvenna " + std::string(value) + "; this is Orvenna " +
                        std::string(gameVersion()));
        }
        if (!line("stage", value) || !parseNumber(value, header.stage) || header.stage < 1 ||
            header.stage > 5) {
            return damaged("the stage");
        }
        if (!line("date", value) || !hasDateShape(value)) return damaged("the date");
        header.date = value;
        if (!line("score", value) || !parseNumber(value, header.score) || header.score < 0) {
            return damaged("the score");
        }
        if (!line("end", value) || (value != "clear" && value != "game-over")) {
            return damaged("the end");
        }
        header.cleared = value == "clear";
        if (!line("frames", value) || !parseNumber(value, header.frames) || header.frames < 1 ||
            header.frames > kMostReplayFrames) {
            return damaged("the frame count");
        }
        if (format == kFirstReplayFormat) return true;
        if (!line("practice", value) || (value != "no" && value != "stage" && value != "boss")) {
            return damaged("the practice mark");
        }
        header.practice = value != "no";
        header.boss = value == "boss";
        return true;
    }

    // The next line, which must be `word` and its value.
    bool line(std::string_view word, std::string_view& value) {
        if (lines_.atEnd()) return fail("the header is cut off before '" + std::string(word) + "'");
        const std::string_view text = lines_.next();
        if (!text.starts_with(word) || text.size() <= word.size() || text[word.size()] != ' ') {
            return fail("damaged header: line " + std::to_string(lines_.number()) + " should be '" +
                        std::string(word) + "'");
        }
        value = text.substr(word.size() + 1);
        return true;
    }

    bool damaged(std::string_view what) {
        if (error_.empty()) {
            error_ = "damaged header: " + std::string(what) + " on line " +
                     std::to_string(lines_.number());
        }
        return false;
    }

  private:
    bool fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    Lines& lines_;
    std::string& error_;
};

// What the practice line says: "no", "stage" or "boss".
std::string_view practiceMark(const ReplayHeader& header) {
    if (!header.practice) return "no";
    return header.boss ? "boss" : "stage";
}

}  // namespace

std::string_view gameVersion() {
    return ORVENNA_VERSION;
}

std::string formatReplay(const ReplayFile& replay) {
    const ReplayHeader& h = replay.header;
    std::ostringstream out;
    out << kMagic << kReplayFormat << "\ngame " << gameVersion() << "\nstage " << h.stage
        << "\ndate " << h.date << "\nscore " << h.score << "\nend "
        << (h.cleared ? "clear" : "game-over") << "\nframes " << h.frames << "\npractice "
        << practiceMark(h) << "\nrandom " << replay.randomState << "\nstate " << replay.startState
        << "\nidle " << replay.idleSlots << "\nkeys\n"
        << replay.keys;
    return out.str();
}

bool parseReplayHeader(std::string_view text, ReplayHeader& header, std::string& error) {
    Lines lines(text);
    return HeaderReader(lines, error).read(header);
}

bool parseReplay(std::string_view text, ReplayFile& replay, std::string& error) {
    Lines lines(text);
    HeaderReader reader(lines, error);
    ReplayFile parsed;
    if (!reader.read(parsed.header)) return false;

    std::string_view value;
    if (!reader.line("random", value)) return false;
    if (Random probe(0); !probe.restore(value)) return reader.damaged("the random state");
    parsed.randomState = value;
    if (!reader.line("state", value)) return false;
    parsed.startState = value;
    if (!reader.line("idle", value)) return false;
    parsed.idleSlots = value;
    if (lines.atEnd() || lines.next() != "keys") {
        return reader.damaged("the line 'keys' that starts the keys");
    }
    parsed.keys = lines.rest();
    replay = std::move(parsed);
    return true;
}

std::string replayFileName(const ReplayHeader& header) {
    std::string stamp;
    for (char c : header.date) {
        if (c == ' ')
            stamp += '-';
        else if (c != '-' && c != ':')
            stamp += c;
    }
    return std::string(header.practice ? "practice-" : "") + (header.boss ? "boss" : "stage") +
           std::to_string(header.stage) + "-" + stamp + "-" + std::to_string(header.score) +
           ".orvrep";
}

}  // namespace orv
