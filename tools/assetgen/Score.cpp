/*
 * Reads a tune from text files and turns it into instruments and notes timed in seconds. The
 * reader takes one command a line, and commands build up shared state: metre, macros, a chord list
 * by bar, parts and notes. Notes are kept in beats until the end, when the tempo, accents and
 * limits are applied, so the tempo may stand anywhere. The other order matters: metre and bar
 * count before notes, a part before its notes, and chords before the patterns that play them.
 */
#include "Score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace orv::gen {

namespace {

// Beat positions are sums of fractions and may fall a hair short of a whole number. This slack is
// added before rounding down, so that 3.9999999 counts as beat 4.
constexpr double kEpsilon = 1e-6;

// A chord: the pitch classes it holds and the one in the bass. Empty means silence.
struct Chord {
    int bass = 0;
    std::vector<int> tones;
};

// Intervals are semitones above the root. A ninth is written as 2, since a chord keeps pitch
// classes and not heights.
struct Quality {
    const char* suffix;
    std::vector<int> intervals;
};

// Longest suffixes first, so "maj7" is not read as "m" followed by junk.
const Quality kQualities[] = {
    {"maj9", {0, 4, 7, 11, 2}},
    {"maj7", {0, 4, 7, 11}},
    {"madd9", {0, 3, 7, 2}},
    {"7sus4", {0, 5, 7, 10}},
    {"m7b5", {0, 3, 6, 10}},
    {"add9", {0, 4, 7, 2}},
    {"sus2", {0, 2, 7}},
    {"sus4", {0, 5, 7}},
    {"dim", {0, 3, 6}},
    {"aug", {0, 4, 8}},
    {"m9", {0, 3, 7, 10, 2}},
    {"m7", {0, 3, 7, 10}},
    {"m6", {0, 3, 7, 9}},
    {"m", {0, 3, 7}},
    {"9", {0, 4, 7, 10, 2}},
    {"7", {0, 4, 7, 10}},
    {"6", {0, 4, 7, 9}},
    {"5", {0, 7}},
    {"", {0, 4, 7}},
};

// Settings and running state of one part. The cursor outlives a `play` line, so the next one
// carries on where the last stopped; `arp` and `hit` place notes by bar and leave it alone. They
// do share the velocity, so a `v` in a melody also affects later patterns of the part. The gate
// counts eighths of the written length.
struct Part {
    Instrument instrument;
    double cursor = 0;  // beats
    int octave = 4, transpose = 0, velocity = 90, gate = 7;
    bool sustain = false;  // pattern notes ring on until the chord changes, as with a pedal
    double length = 1;     // beats
    int lastNote = -1;     // index of the last note written by `play`, for ties
    double lastFull = 0;   // its length before the gate
};

// A note before conversion: `part` is an index into the reader's parts, and key and velocity are
// not yet limited to their final range.
struct BeatNote {
    int part;
    double start, length;
    int key, velocity;
};

// Blank text gives an empty string. The carriage return is stripped as well, so files with Windows
// line ends read the same.
std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// A comment runs from a `#` at the start of a line or after a space (F# is a note).
std::string withoutComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1]))))
            return line.substr(0, i);
    return line;
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// One reader serves one tune. Included files feed the same state, so macros, chords and parts from
// them stay available after the include.
class Reader {
  public:
    Reader(std::string folder, std::string name)
        : folder_(std::move(folder)), name_(std::move(name)) {}

    // Calls itself through `include`. The current file and line are put aside and restored, so an
    // error after the include still points at the right line of the outer file.
    void readFile(const std::string& name) {
        const std::string path = folder_ + "/" + name + ".txt";
        std::ifstream in(path);
        if (!in) {
            // With no file open yet there is no line to report, so the message stands on its own.
            if (file_.empty()) throw std::runtime_error(path + ": cannot be read");
            fail(path + " cannot be read");
        }
        const std::string outerFile = file_;
        const int outerLine = line_;
        file_ = path;
        line_ = 0;
        for (std::string text; std::getline(in, text);) {
            ++line_;
            const std::string content = trim(withoutComment(text));
            if (!content.empty()) command(content);
        }
        file_ = outerFile;
        line_ = outerLine;
    }

    // With the defaults of tempo 120 and metre 4 a beat lasts 0.5 seconds, so 8 bars make 16
    // seconds. The velocity is held to at least 1 because MIDI treats a note struck at 0 as a
    // release.
    Arrangement finish() const {
        if (bars_ <= 0) throw std::runtime_error(name_ + ": the tune needs `bars`");
        const double beatSeconds = 60 / tempo_;
        Arrangement a;
        a.seconds = bars_ * meter_ * beatSeconds;
        a.loudness = loudness_;
        for (const Part& p : parts_) a.parts.push_back(p.instrument);
        for (const BeatNote& n : notes_) {
            a.notes.push_back({n.part, n.start * beatSeconds, n.length * beatSeconds,
                               std::clamp(n.key, 0, 127),
                               std::clamp(n.velocity + metricAccent(n.start), 1, 127)});
        }
        return a;
    }

  private:
    // Players lean on the first beat of a bar and lighten what falls between the beats.
    int metricAccent(double beat) const {
        const auto on = [](double x) { return std::abs(x - std::round(x)) < kEpsilon; };
        // The bar test has to come first, because the start of a bar is also a whole beat. In
        // metre 4, beat 8 gains 6, beat 9 is unchanged and beat 9.5 loses 4.
        if (on(beat / meter_)) return 6;
        return on(beat) ? 0 : -4;
    }

    [[noreturn]] void fail(const std::string& message) const {
        throw std::runtime_error(file_ + ":" + std::to_string(line_) + ": " + message);
    }

    // The whole text must be a number: `12x` is refused because only two of its three characters
    // were used. Empty or out-of-range text makes stoi throw, which leaves the count at 0 and ends
    // in the same message.
    int number(const std::string& s) const {
        size_t used = 0;
        int n = 0;
        try {
            n = std::stoi(s, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used == 0 || used != s.size()) fail("'" + s + "' is not a number");
        return n;
    }

    // The last part declared is the current one. The reference holds only until another part is
    // added, since that may move the vector.
    Part& part() {
        if (parts_.empty()) fail("notes before the first `part`");
        return parts_.back();
    }

    // The line arrives trimmed and not empty, so a first word exists and starts the text. Commands
    // with their own grammar get the raw rest of the line; the others get the split words.
    void command(const std::string& content) {
        const std::vector<std::string> w = words(content);
        const std::string& verb = w[0];
        const std::string rest = trim(content.substr(verb.size()));
        if (verb == "tempo") {
            tempo_ = number(rest);
            if (tempo_ <= 0) fail("tempo must be positive");
        } else if (verb == "meter") {
            meter_ = number(rest);
            if (meter_ <= 0) fail("meter must be positive");
        } else if (verb == "bars") {
            bars_ = number(rest);
        } else if (verb == "loudness") {
            loudness_ = number(rest);
        } else if (verb == "include") {
            readFile(rest);
        } else if (verb == "define") {
            if (w.size() < 2) fail("`define` needs a name");
            // Defining a name again appends to it, so a long macro can be spread over several
            // lines. The space keeps the pieces from running together. The text is stored
            // unexpanded, so it may mention macros that are defined later.
            std::string& body = macros_[w[1]];
            body.append(" ").append(trim(rest.substr(w[1].size())));
        } else if (verb == "chords") {
            chords(rest);
        } else if (verb == "part") {
            newPart(w);
        } else if (verb == "play") {
            Part& p = part();
            play(p, expand(rest, 0));
        } else if (verb == "arp") {
            arpeggio(w);
        } else if (verb == "hit") {
            hits(w);
        } else {
            fail("unknown command '" + verb + "'");
        }
    }

    // ---- harmony ----

    static int pitchClass(const std::string& s, size_t& i) {
        // Moves i past the letter and its accidentals. The caller must have checked that the
        // letter is A to G, as it indexes the table directly.
        static const int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
        int pc = kNatural[std::toupper(s[i]) - 'A'];
        ++i;
        for (; i < s.size() && (s[i] == '#' || s[i] == 'b'); ++i) pc += s[i] == '#' ? 1 : -1;
        // Brings the result back into 0 to 11: Cb is -1 and becomes 11, B# is 12 and becomes 0.
        return (pc % 12 + 12) % 12;
    }

    // Reads root, suffix and optional bass in that order. `F#m7/C#` has root 6 and suffix `m7`,
    // giving the tones 6, 9, 1 and 4 with bass 1. The suffix must equal a table entry in full.
    Chord chord(const std::string& s) const {
        if (s == "-") return {};
        if (s.empty() || std::toupper(s[0]) < 'A' || std::toupper(s[0]) > 'G')
            fail("'" + s + "' is not a chord");
        size_t i = 0;
        const int root = pitchClass(s, i);
        const size_t slash = s.find('/', i);
        const std::string suffix =
            s.substr(i, slash == std::string::npos ? std::string::npos : slash - i);
        const Quality* quality = nullptr;
        for (const Quality& q : kQualities)
            if (suffix == q.suffix) {
                quality = &q;
                break;
            }
        if (!quality) fail("unknown chord '" + s + "'");
        Chord c;
        for (const int interval : quality->intervals) c.tones.push_back((root + interval) % 12);
        // The root is the bass unless a slash names another. A slash bass is not added to the
        // tones, so digits in a pattern do not pick it unless the chord holds it already.
        c.bass = root;
        if (slash != std::string::npos) {
            size_t j = slash + 1;
            if (j >= s.size()) fail("'" + s + "' has no bass after the slash");
            c.bass = pitchClass(s, j);
            if (j != s.size()) fail("unknown bass in '" + s + "'");
        }
        return c;
    }

    // `chords [xN] | C | Am F | ...`: one cell a bar; the chords of a cell share the bar equally;
    // `%` repeats the bar before.
    void chords(const std::string& text) {
        // Bars are appended to the harmony, so successive lines continue the tune. `x2 | C | F |`
        // adds C F C F.
        std::string body = text;
        int repeat = 1;
        if (!body.empty() && body[0] == 'x') {
            const size_t space = body.find_first_of(" |");
            repeat = number(body.substr(1, space - 1));
            body = space == std::string::npos ? "" : body.substr(space);
        }
        std::vector<std::vector<Chord>> bars;
        std::istringstream in(body);
        for (std::string cell; std::getline(in, cell, '|');) {
            const std::vector<std::string> names = words(cell);
            // Text before the first bar line or after the last gives an empty cell, which is
            // skipped. This also means that a stored bar holds at least one chord.
            if (names.empty()) continue;
            if (names.size() == 1 && names[0] == "%") {
                if (bars.empty() && harmony_.empty()) fail("`%` with no bar before it");
                // Prefers the bar just read on this line and falls back to the last bar of earlier
                // lines.
                bars.push_back(bars.empty() ? harmony_.back() : bars.back());
                continue;
            }
            std::vector<Chord> bar;
            for (const std::string& n : names) bar.push_back(chord(n));
            bars.push_back(bar);
        }
        for (int r = 0; r < repeat; ++r) harmony_.insert(harmony_.end(), bars.begin(), bars.end());
    }

    // Finds the bar, then the equal share of it that holds the beat. In metre 4, beat 6.5 is 2.5
    // beats into the second bar; with two chords there, 2.5 / 4 * 2 is 1.25, so the second chord
    // sounds. The upper limit stops the slack from stepping past the last chord.
    const Chord& chordAt(double beat) const {
        const int bar = static_cast<int>(std::floor(beat / meter_ + kEpsilon));
        if (bar < 0 || bar >= static_cast<int>(harmony_.size()))
            fail("no chord written for bar " + std::to_string(bar + 1));
        const auto& cells = harmony_[bar];
        const double into = beat - bar * meter_;
        const int cell = std::min<int>(cells.size() - 1,
                                       static_cast<int>(into / meter_ * cells.size() + kEpsilon));
        return cells[cell];
    }

    // Where the chord sounding at `beat` gives way to the next.
    double chordEnd(double beat) const {
        // There is no range check here, so the beat must be one that chordAt() has accepted. In
        // metre 4 with two chords a bar, beat 6.5 lies in the second half of bar 2, so the chord
        // ends at beat 8.
        const double bar = std::floor(beat / meter_ + kEpsilon);
        const double cellBeats = static_cast<double>(meter_) / harmony_[bar].size();
        return bar * meter_ +
               (std::floor((beat - bar * meter_) / cellBeats + kEpsilon) + 1) * cellBeats;
    }

    // ---- parts ----

    void newPart(const std::vector<std::string>& w) {
        if (w.size() < 2) fail("`part` needs a name");
        Part p;
        // Settings start at the third word. `drums` and `sustain` stand alone; the others take the
        // next word as their value, which the loop then skips.
        for (size_t i = 2; i < w.size(); ++i) {
            const std::string& key = w[i];
            if (key == "drums" || key == "sustain") {
                (key == "drums" ? p.instrument.drums : p.sustain) = true;
                continue;
            }
            if (i + 1 >= w.size()) fail("`" + key + "` needs a value");
            const int value = number(w[++i]);
            if (key == "program")
                p.instrument.program = value;
            else if (key == "volume")
                p.instrument.volume = value;
            else if (key == "pan")
                p.instrument.pan = value;
            else if (key == "reverb")
                p.instrument.reverb = value;
            else if (key == "chorus")
                p.instrument.chorus = value;
            else if (key == "velocity")
                p.velocity = value;
            else
                fail("unknown part setting '" + key + "'");
        }
        // MIDI has sixteen channels and keeps one for percussion, which leaves fifteen. Drum parts
        // are not counted.
        const int melodic = static_cast<int>(std::count_if(
            parts_.begin(), parts_.end(), [](const Part& q) { return !q.instrument.drums; }));
        if (!p.instrument.drums && melodic >= 15) fail("more than fifteen melodic parts");
        parts_.push_back(p);
    }

    // Notes from melodies and patterns alike pass through here and join the last part declared.
    // Only the start is checked against the end of the tune, so a note may ring past it.
    void addNote(double start, double length, int key, int velocity) {
        if (bars_ <= 0) fail("`bars` must come before the notes");
        if (start >= bars_ * meter_ - kEpsilon) fail("a note starts after the loop");
        notes_.push_back({static_cast<int>(parts_.size() - 1), start, length, key, velocity});
    }

    // ---- melody (a small MML) ----

    std::string expand(const std::string& text, int depth) const {
        // The depth limit stops a macro that mentions itself, directly or through others, from
        // expanding for ever.
        if (depth > 8) fail("macros nest too deep");
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '$') {
                out += text[i];
                continue;
            }
            size_t j = i + 1;
            // The name runs on through letters, digits and underscores, so `$a4` asks for the
            // macro `a4` and not for `a` followed by a 4.
            while (j < text.size() &&
                   (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '_'))
                ++j;
            const std::string name = text.substr(i + 1, j - i - 1);
            const auto found = macros_.find(name);
            if (found == macros_.end()) fail("unknown macro $" + name);
            // Spaces round the inserted text keep it from joining its neighbours: a length at the
            // start of a macro cannot attach to the note before the `$`.
            out.append(" ").append(expand(found->second, depth + 1)).append(" ");
            i = j - 1;
        }
        return out;
    }

    static bool digitAt(const std::string& s, size_t i) {
        return i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]));
    }

    // Leaves i just after the last digit, so the caller goes on reading from there.
    int readInt(const std::string& s, size_t& i) const {
        const bool negative = i < s.size() && s[i] == '-';
        if (negative) ++i;
        if (!digitAt(s, i)) fail("a number is missing in '" + s.substr(0, 40) + "...'");
        int n = 0;
        while (digitAt(s, i)) n = n * 10 + (s[i++] - '0');
        return negative ? -n : n;
    }

    // A length written after a note: a divisor of the whole note, then dots.
    double readLength(const Part& p, const std::string& s, size_t& i) const {
        // A beat is a quarter note whatever the metre. `8` gives 0.5, `4.` gives 1.5 and `4..`
        // gives 1.75, as a further dot adds half of what the one before it added. Without digits
        // the part's default length is used, and dots still apply to it.
        double beats = p.length;
        if (digitAt(s, i)) {
            const int divisor = readInt(s, i);
            if (divisor <= 0) fail("a note length must be positive");
            beats = 4.0 / divisor;
        }
        double dot = beats / 2;
        while (i < s.size() && s[i] == '.') {
            beats += dot;
            dot /= 2;
            ++i;
        }
        return beats;
    }

    // One character picks the command and its branch moves i past what it read. The part is
    // changed in place, so octave, length and velocity carry over into the following text, and
    // also out of a repeated group.
    void play(Part& p, const std::string& s) {
        for (size_t i = 0; i < s.size();) {
            const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i])));
            if (std::isspace(static_cast<unsigned char>(c))) {
                ++i;
            } else if (c >= 'a' && c <= 'g') {
                static const int kNatural[] = {9, 11, 0, 2, 4, 5, 7};
                // Octave 4 puts C at key 60, which is middle C in MIDI.
                int key = 12 * (p.octave + 1) + kNatural[c - 'a'] + p.transpose;
                for (++i; i < s.size() && (s[i] == '+' || s[i] == '#' || s[i] == '-'); ++i)
                    key += s[i] == '-' ? -1 : 1;
                const double beats = readLength(p, s, i);
                // Taken before the note is added, when the size of the list is still the index the
                // note will get.
                p.lastNote = static_cast<int>(notes_.size());
                p.lastFull = beats;
                // The gate shortens the sound but not the step: with gate 7 a quarter note rings
                // for 0.875 beats while the cursor moves by 1, so the rhythm holds.
                addNote(p.cursor, beats * p.gate / 8, key, p.velocity);
                p.cursor += beats;
            } else if (c == 'r') {
                ++i;
                p.cursor += readLength(p, s, i);
                // Forgetting the note makes a following `^` extend the rest instead of lengthening
                // a note from before it.
                p.lastNote = -1;
            } else if (c == '^') {
                ++i;
                // A copy with zero default length lets the check below detect a missing number;
                // the part's own default would hide it.
                Part held = p;
                held.length = 0;
                const double beats = readLength(held, s, i);
                if (beats <= 0) fail("`^` needs a length");
                if (p.lastNote >= 0) {
                    p.lastFull += beats;
                    // The gate is applied to the whole tied length afresh. With gate 7, `c4^4`
                    // rings for 2 * 7 / 8 = 1.75 beats, with the cut at the end only.
                    notes_[p.lastNote].length = p.lastFull * p.gate / 8;
                }
                p.cursor += beats;
            } else if (c == 'o') {
                ++i;
                p.octave = readInt(s, i);
            } else if (c == '<') {
                ++i;
                --p.octave;
            } else if (c == '>') {
                ++i;
                ++p.octave;
            } else if (c == 'l') {
                ++i;
                Part whole = p;
                whole.length = 0;
                p.length = readLength(whole, s, i);
                if (p.length <= 0) fail("`l` needs a length");
            } else if (c == 'v') {
                ++i;
                p.velocity = readInt(s, i);
            } else if (c == 'q') {
                ++i;
                p.gate = std::clamp(readInt(s, i), 1, 8);
            } else if (c == 'k') {
                ++i;
                p.transpose = readInt(s, i);
            } else if (c == '@') {
                ++i;
                // Bars count from 1, so in metre 4 `@3` moves to beat 8.
                p.cursor = (readInt(s, i) - 1) * meter_;
            } else if (c == '|') {
                ++i;
                // A bar line writes nothing; it checks that the lengths so far add up. In metre 4
                // a cursor at 7.5 is 1.875 bars, which is reported as inside bar 2.
                const double bars = p.cursor / meter_;
                if (std::abs(bars - std::round(bars)) > kEpsilon)
                    fail("bar line at beat " + std::to_string(p.cursor) + " is inside bar " +
                         std::to_string(static_cast<int>(bars) + 1));
            } else if (c == '[') {
                int depth = 1;
                size_t j = i + 1;
                // Counts nested brackets and stops one past the matching `]`, which is why the
                // inner text is j - i - 2 long. In `[cd]3` with i at 0, j ends at 4 and two
                // characters remain. Without a number the group plays twice.
                for (; j < s.size() && depth > 0; ++j)
                    depth += s[j] == '[' ? 1 : s[j] == ']' ? -1 : 0;
                if (depth != 0) fail("`[` without `]`");
                const std::string inner = s.substr(i + 1, j - i - 2);
                i = j;
                const int times = digitAt(s, i) ? readInt(s, i) : 2;
                for (int t = 0; t < times; ++t) play(p, inner);
            } else {
                fail(std::string("unexpected '") + s[i] + "' in a melody");
            }
        }
    }

    // ---- patterns over the harmony ----

    std::pair<int, int> barRange(const std::string& s) const {
        // Bars count from 1 and both ends are included; a single number means that one bar. The
        // range is checked against the bar count, so `bars` has to be set first.
        const size_t dash = s.find('-');
        const int from = number(s.substr(0, dash));
        const int to = dash == std::string::npos ? from : number(s.substr(dash + 1));
        if (from < 1 || to < from || to > bars_) fail("bad bar range '" + s + "'");
        return {from, to};
    }

    int noteName(const std::string& s) const {
        size_t i = 0;
        if (s.empty() || std::toupper(s[0]) < 'A' || std::toupper(s[0]) > 'G')
            fail("'" + s + "' is not a note name such as c3 or f#4");
        const int pc = pitchClass(s, i);
        // Same numbering as in melodies: `c3` is 48, and `f#4` is 12 * 5 + 6 = 66.
        return 12 * (number(s.substr(i)) + 1) + pc;
    }

    // Splits pattern tokens into bars at `/`; each bar is then shared equally by its steps.
    std::vector<std::vector<std::string>> patternBars(const std::vector<std::string>& tokens,
                                                      size_t first) const {
        std::vector<std::vector<std::string>> out(1);
        for (size_t i = first; i < tokens.size(); ++i) {
            if (tokens[i] == "/")
                out.emplace_back();
            else
                out.back().push_back(tokens[i]);
        }
        // A pattern that starts or ends with `/`, or has two in a row, leaves an empty bar. It is
        // refused because the bar's length is later divided by its number of steps.
        for (const auto& bar : out)
            if (bar.empty()) fail("a pattern bar has no steps");
        return out;
    }

    // `arp FROM-TO LOW steps...`: plays the harmony in a pattern. A step is `.` (silence),
    // `-` (hold) or the notes to strike: digits pick chord tones counted upwards from LOW, `B`
    // the bass at or above LOW, `O` the bass an octave higher, `F` a fifth above the bass; a
    // leading `!` accents the step, `'` softens it.
    void arpeggio(const std::vector<std::string>& w) {
        if (w.size() < 4) fail("`arp` needs a bar range, a lowest note and steps");
        Part& p = part();
        const auto [from, to] = barRange(w[1]);
        const int low = noteName(w[2]);
        const auto bars = patternBars(w, 3);
        // Holds indices and not pointers, because the list of notes may move as it grows.
        std::vector<size_t> sounding;
        double struck = 0;
        // Gives the struck notes their real length once it is known when they stop; the length
        // they were added with is provisional.
        auto release = [&](double at) {
            for (const size_t n : sounding) notes_[n].length = at - struck;
            sounding.clear();
        };
        forEachStep(from, to, bars, [&](double at, double stepBeats, std::string token) {
            // A hold returns before the release, so the notes ring on, even over a bar line. In
            // metre 4, `0 - - 1` makes the first note last three beats.
            if (token == "-") return;
            release(at);
            if (token == ".") return;
            int velocity = p.velocity;
            // A louder or softer step may leave the MIDI range here; finish() limits it.
            if (token[0] == '!' || token[0] == '\'') {
                velocity += token[0] == '!' ? 20 : -20;
                token = token.substr(1);
            }
            const Chord& c = chordAt(at);
            // Under a silent chord the earlier notes have already been released, so nothing
            // sounds. The return also keeps chordKey() from searching a chord without tones.
            if (c.tones.empty()) return;
            struck = at;
            for (const char t : token) {
                const int key = chordKey(c, low, t);
                if (p.sustain) {
                    // A sustained note gets its final length at once, up to the change of chord or
                    // the end of the range, whichever comes first. It is not listed as sounding,
                    // so later steps do not cut it.
                    addNote(at, std::min(chordEnd(at), to * double(meter_)) - at, key, velocity);
                    continue;
                }
                sounding.push_back(notes_.size());
                addNote(at, stepBeats, key, velocity);
            }
        });
        // Notes still held stop at the end of the last bar of the range.
        release(to * meter_);
    }

    int chordKey(const Chord& c, int low, char t) const {
        // The lowest key at or above `low` with the bass's pitch class. For low 48 and bass 9 the
        // remainder is -3, which becomes 9 and gives key 57. The added 12 is needed because a
        // remainder may be negative in C++.
        const int bass = low + ((c.bass - low) % 12 + 12) % 12;
        if (t == 'B') return bass;
        if (t == 'O') return bass + 12;
        if (t == 'F') return bass + 7;
        if (!std::isdigit(static_cast<unsigned char>(t)))
            fail(std::string("unknown pattern step letter '") + t + "'");
        int index = t - '0';
        // Walks upwards and counts down on chord tones. For A minor from 48, the digits 0, 1, 2
        // and 3 give 48, 52, 57 and 60. The loop ends because the chord has at least one tone.
        for (int key = low;; ++key)
            if (std::find(c.tones.begin(), c.tones.end(), key % 12) != c.tones.end() &&
                index-- == 0)
                return key;
    }

    // `hit FROM-TO KEY steps`: a drum pattern, one letter a step (`x` hit, `X` accent, `o` soft,
    // `.` nothing), `/` between bars; spaces are only for reading.
    void hits(const std::vector<std::string>& w) {
        if (w.size() < 4) fail("`hit` needs a bar range, a key and steps");
        Part& p = part();
        const auto [from, to] = barRange(w[1]);
        const int key = number(w[2]);
        std::vector<std::string> letters;
        // The words are joined letter by letter, so `x.x. x.x.` is one bar of eight steps. A `/`
        // becomes a letter of its own, which is the form patternBars() looks for.
        for (size_t i = 3; i < w.size(); ++i)
            for (const char c : w[i]) letters.push_back(std::string(1, c));
        const auto bars = patternBars(letters, 0);
        forEachStep(from, to, bars, [&](double at, double stepBeats, const std::string& step) {
            const char c = step[0];
            if (c == '.') return;
            if (c != 'x' && c != 'X' && c != 'o')
                fail(std::string("unknown drum step '") + c + "'");
            addNote(at, stepBeats, key, p.velocity + (c == 'X' ? 25 : c == 'o' ? -30 : 0));
        });
    }

    // Calls `step(beat, stepBeats, token)` for every step of a pattern over bars FROM to TO,
    // the pattern's bars taken in turn.
    template <typename F>
    void forEachStep(int from, int to, const std::vector<std::vector<std::string>>& bars,
                     F step) const {
        // The pattern starts afresh at the first bar of the range, so two pattern bars over bars 5
        // to 8 play first, second, first, second. In metre 4 with eight steps, the fourth step of
        // bar 5 falls at 16 + 1.5 = 17.5.
        for (int bar = from; bar <= to; ++bar) {
            const auto& steps = bars[(bar - from) % bars.size()];
            const double stepBeats = static_cast<double>(meter_) / steps.size();
            for (size_t s = 0; s < steps.size(); ++s)
                step((bar - 1) * meter_ + s * stepBeats, stepBeats, steps[s]);
        }
    }

    std::string folder_, name_, file_;
    int line_ = 0;
    double tempo_ = 120;
    // A bar count of 0 means `bars` has not been read; addNote() and finish() both refuse it.
    int meter_ = 4, bars_ = 0;
    double loudness_ = -16;
    std::map<std::string, std::string> macros_;
    // Indexed from 0, so bar 1 of the text is the first entry.
    std::vector<std::vector<Chord>> harmony_;
    std::vector<Part> parts_;
    // In the order written, part after part and not by time, and `Part::lastNote` points into it;
    // do not sort or remove entries while reading.
    std::vector<BeatNote> notes_;
};

}  // namespace

// Starts with a fresh reader, so nothing carries over from one tune to the next. Problems in the
// score surface as a std::runtime_error.
Arrangement readScore(const std::string& folder, const std::string& name) {
    Reader reader(folder, name);
    reader.readFile(name);
    return reader.finish();
}

}  // namespace orv::gen
