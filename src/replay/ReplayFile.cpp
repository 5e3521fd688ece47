/*
 * Turns a replay into text and back, and builds the name of its file. formatReplay writes the
 * parts one after another, header first and keys last, and parseReplay walks them in the same
 * order, so a change on one side needs the same change on the other. One Lines cursor is shared
 * between parseReplay and its HeaderReader, which leaves it at the line after the header. A failed
 * read returns false with a message in the caller's error string, which must be empty on entry,
 * because damaged() keeps whatever text it finds there.
 */
#include "replay/ReplayFile.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/Random.h"

namespace orv {

namespace {

constexpr std::string_view kMagic = "orvenna replay ";
// A 0 stands for any digit; the other characters must match as they are.
constexpr std::string_view kDateShape = "0000-00-00 00:00:00";
// More than the header lines of any replay this game writes.
constexpr std::streamsize kHeaderBytes = 512;

// Walks a text line by line.
class Lines {
  public:
    explicit Lines(std::string_view text) : text_(text) {}

    bool atEnd() const { return pos_ >= text_.size(); }
    int number() const { return number_; }

    // Must not be called once atEnd() is true, since substr throws when pos_ is past the size. A
    // last line without a newline leaves pos_ one past the end: in a text of 3 characters, "a",
    // newline, "b", the calls leave pos_ at 2 and then 4, which is why atEnd() compares with >=.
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

// The whole text must be the number: from_chars stops at the first character it cannot use, so
// "12x" fails the end check. A number too large for the type is refused too and leaves value
// unchanged.
template <class Number>
bool parseNumber(std::string_view text, Number& value) {
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    return problem == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Checks the shape and not the calendar, so a month of 13 passes.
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

    // Fills the caller's header as it goes, so after a failure it can hold the values of the lines
    // before the bad one.
    bool read(ReplayHeader& header) {
        if (lines_.atEnd()) return fail("an empty file, not a replay");
        const std::string_view first = lines_.next();
        int format = 0;
        if (!first.starts_with(kMagic) || !parseNumber(first.substr(kMagic.size()), format)) {
            return fail("not an Orvenna replay");
        }
        // Settled before any further line is read, because the format decides which lines follow.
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
        // A missing or misnamed line has already set its message in line(), and damaged() then
        // leaves it alone. The wording given here is used when the line was there but its value
        // was bad.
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
        // The first format has no practice line, so practice and boss keep what the caller's
        // header held, false in a fresh one.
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
        // The size test comes before text[word.size()] is read. For the word "stage", "stage 3"
        // gives the value "3", while "stages 3" is refused for lacking the space. An empty value
        // passes here and is left to the caller's check. The value is a view into the replay text
        // and lives no longer than that text.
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

    // Both belong to the caller and must outlive the reader.
    Lines& lines_;
    std::string& error_;
};

constexpr char kHexDigits[] = "0123456789abcdef";
// One hour, 3,600,000 ms: the largest elapsed time or delay readComforts accepts.
constexpr int kLongestWaitMs = 60 * 60 * 1000;

// Walks a line's fields, separated by single spaces.
class Fields {
  public:
    explicit Fields(std::string_view line) : line_(line) {}

    // Unlike Lines, a separator at the very end is followed by one more, empty field: for "a " the
    // first call leaves pos_ at 2, equal to the size, and atEnd() is still false. A trailing space
    // therefore makes readComforts refuse the line.
    bool next(std::string_view& field) {
        if (pos_ > line_.size()) return false;
        const size_t end = std::min(line_.find(' ', pos_), line_.size());
        field = line_.substr(pos_, end - pos_);
        pos_ = end + 1;
        return true;
    }
    template <class Number>
    bool number(Number& value, Number lowest, Number highest) {
        std::string_view field;
        // Both bounds are included. A number out of range is still stored in value before false is
        // returned.
        return next(field) && parseNumber(field, value) && value >= lowest && value <= highest;
    }
    bool flag(bool& value) {
        int number = 0;
        if (!this->number(number, 0, 1)) return false;
        value = number == 1;
        return true;
    }
    bool atEnd() const { return pos_ > line_.size(); }

  private:
    std::string_view line_;
    size_t pos_ = 0;
};

// Takes lowercase digits only, as kHexDigits writes them; -1 marks any other character.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

void writePage(std::ostream& out, Language language, const PageHistory::Page& page) {
    out << (language == LANGUAGE_ENGLISH ? '1' : '0') << ':';
    for (size_t line = 0; line < page.size(); ++line) {
        if (line > 0) out << ',';
        for (const char* c = page[line].data(); *c != '\0'; ++c) {
            // Code page 932 bytes can be above 127. As a signed char such a byte would be negative
            // and give a wrong index; as unsigned, 0x82 becomes "8" and "2".
            const auto byte = static_cast<unsigned char>(*c);
            out << kHexDigits[byte >> 4] << kHexDigits[byte & 15];
        }
    }
}

// "0:82a0,,,," into a page and its language.
bool readPage(std::string_view text, Language& language, PageHistory::Page& page) {
    // The shortest text that gets past this test is the mark and its colon, so the two indexes
    // below it stay inside the text.
    if (text.size() < 2 || (text[0] != '0' && text[0] != '1') || text[1] != ':') return false;
    language = text[0] == '1' ? LANGUAGE_ENGLISH : LANGUAGE_JAPANESE;
    text.remove_prefix(2);
    page = {};
    for (size_t line = 0; line < page.size(); ++line) {
        const bool last = line + 1 == page.size();
        const size_t end = std::min(text.find(','), text.size());
        const std::string_view hex = text.substr(0, end);
        // Each line keeps its terminating zero.
        if (hex.size() % 2 != 0 || hex.size() / 2 >= page[line].size()) return false;
        for (size_t i = 0; i < hex.size(); i += 2) {
            const int high = hexValue(hex[i]), low = hexValue(hex[i + 1]);
            // With both digits valid, the sum is 0 only for "00". A zero byte would end the line
            // early, and writePage would then write it back shorter.
            if (high < 0 || low < 0 || high + low == 0) return false;
            page[line][i / 2] = static_cast<char>(high << 4 | low);
        }
        // The last line must reach the end of the text and the earlier ones must stop at a comma,
        // so a page with too few or too many commas is refused. It also means that end + 1 below
        // never goes past the text.
        if (last != (end == text.size())) return false;
        text.remove_prefix(last ? end : end + 1);
    }
    return true;
}

// The order of the fields is the one readComforts expects. The page count comes before the pages
// so that the reader knows how many to take, and the flags are printed as 0 or 1.
void writeComforts(std::ostream& out, const ComfortsStart& c) {
    const AutoAdvance& automatic = c.autoAdvance;
    out << c.previousKeys << ' ' << c.previousPad << ' ' << c.keptUntilLetGo << ' ' << c.lastScene
        << ' ' << automatic.on << ' ' << automatic.waiting << ' ' << automatic.elapsedMs << ' '
        << automatic.delayMs << ' ' << c.windowKept << ' ' << c.pages.size();
    for (const auto& [language, page] : c.pages) {
        out << ' ';
        writePage(out, language, page);
    }
}

bool readComforts(std::string_view line, ComfortsStart& c) {
    Fields fields(line);
    AutoAdvance& automatic = c.autoAdvance;
    int pages = 0;
    // The tests run from left to right and stop at the first failure, so the fields are taken in
    // the order writeComforts put them.
    if (!fields.number(c.previousKeys, KeySet{0}, ~KeySet{0}) ||
        !fields.number(c.previousPad, uint32_t{0}, ~uint32_t{0}) ||
        !fields.number(c.keptUntilLetGo, KeySet{0}, ~KeySet{0}) ||
        !fields.number(c.lastScene, 0, INT32_MAX) || !fields.flag(automatic.on) ||
        !fields.flag(automatic.waiting) || !fields.number(automatic.elapsedMs, 0, kLongestWaitMs) ||
        !fields.number(automatic.delayMs, 0, kLongestWaitMs) || !fields.flag(c.windowKept) ||
        !fields.number(pages, 0, PageHistory::kPages)) {
        return false;
    }
    // The count has been held to PageHistory::kPages above, so a damaged line cannot ask for a
    // huge list.
    c.pages.resize(pages);
    for (auto& [language, page] : c.pages) {
        std::string_view text;
        if (!fields.next(text) || !readPage(text, language, page)) return false;
    }
    // Anything after the last page makes the line damaged.
    return fields.atEnd();
}

// What the practice line says: "no", "stage" or "boss".
std::string_view practiceMark(const ReplayHeader& header) {
    // The boss flag counts only within a practice; without one the mark is "no".
    if (!header.practice) return "no";
    return header.boss ? "boss" : "stage";
}

}  // namespace

std::string_view gameVersion() {
    return ORVENNA_VERSION;
}

// The date, the random state, the start state and the idle slots each take one line, so none may
// contain a newline; AttemptRecorder strips the one that ends its state text. The format written
// is always kReplayFormat, even for a replay that was read from the first format.
std::string formatReplay(const ReplayFile& replay) {
    const ReplayHeader& h = replay.header;
    std::ostringstream out;
    out << kMagic << kReplayFormat << "\ngame " << gameVersion() << "\nstage " << h.stage
        << "\ndate " << h.date << "\nscore " << h.score << "\nend "
        << (h.cleared ? "clear" : "game-over") << "\nframes " << h.frames << "\npractice "
        << practiceMark(h) << "\nrandom " << replay.randomState << "\nstate " << replay.startState
        << "\nidle " << replay.idleSlots;
    if (replay.comforts) {
        out << "\ncomforts ";
        writeComforts(out, *replay.comforts);
    }
    // The keys come last because they run over many lines and are read back as everything that
    // remains.
    out << "\nkeys\n" << replay.keys;
    return out.str();
}

bool parseReplayHeader(std::string_view text, ReplayHeader& header, std::string& error) {
    Lines lines(text);
    return HeaderReader(lines, error).read(header);
}

bool readReplayHeader(const std::filesystem::path& file, ReplayHeader& header, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot be read";
        return false;
    }
    std::string front(kHeaderBytes, '\0');
    // A file shorter than the buffer sets the stream's fail and end flags but not bad(), so it is
    // no error here. gcount() then trims the unused zeros, and a header that really is cut off is
    // reported as such.
    in.read(front.data(), kHeaderBytes);
    front.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) {
        error = "cannot be read";
        return false;
    }
    return parseReplayHeader(front, header, error);
}

// Builds the result in a local and moves it out at the end, so a failed read leaves the caller's
// replay as it was.
bool parseReplay(std::string_view text, ReplayFile& replay, std::string& error) {
    Lines lines(text);
    HeaderReader reader(lines, error);
    ReplayFile parsed;
    if (!reader.read(parsed.header)) return false;

    std::string_view value;
    if (!reader.line("random", value)) return false;
    // The state is tried on a throwaway generator, so a bad one is reported now; the text itself
    // is what is kept.
    if (Random probe(0); !probe.restore(value)) return reader.damaged("the random state");
    parsed.randomState = value;
    if (!reader.line("state", value)) return false;
    parsed.startState = value;
    if (!reader.line("idle", value)) return false;
    parsed.idleSlots = value;
    // This line is either the optional comforts or already "keys". At the end of the text it stays
    // empty and fails the "keys" test below.
    std::string_view next = lines.atEnd() ? std::string_view() : lines.next();
    constexpr std::string_view kComforts = "comforts ";
    if (next.starts_with(kComforts)) {
        if (!readComforts(next.substr(kComforts.size()), parsed.comforts.emplace())) {
            return reader.damaged("the comforts");
        }
        next = lines.atEnd() ? std::string_view() : lines.next();
    }
    if (next != "keys") {
        return reader.damaged("the line 'keys' that starts the keys");
    }
    parsed.keys = lines.rest();
    replay = std::move(parsed);
    return true;
}

// Drops the date's dashes and colons and turns its space into a dash: "2026-12-15 14:25:01"
// becomes "20261215-142501".
std::string replayFileName(const ReplayHeader& header) {
    std::string stamp;
    for (char c : header.date) {
        if (c == ' ')
            stamp += '-';
        else if (c != '-' && c != ':')
            stamp += c;
    }
    // The suffix must stay last and equal to AttemptRecorder's kReplaySuffix: freeName cuts that
    // many characters off the end to insert "-2", and pruneReplays passes over files with another
    // extension.
    return std::string(header.practice ? "practice-" : "") + (header.boss ? "boss" : "stage") +
           std::to_string(header.stage) + "-" + stamp + "-" + std::to_string(header.score) +
           ".orvrep";
}

}  // namespace orv
