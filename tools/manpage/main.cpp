// Writes the game's manual page, orvenna(6), to standard output. The options come from the same
// table --help prints, so the two never disagree.
#include <iostream>
#include <string>
#include <string_view>

#include "shell/CommandLine.h"

namespace {

// Text set as it reads: backslashes and dashes escaped, and no line taken for a request.
std::string roff(std::string_view text) {
    // The result is built in a second string, so the backslashes added here are not escaped again:
    // "--help" becomes "\-\-help". An empty text stays empty.
    std::string out;
    for (const char c : text) {
        // A bare backslash would start an escape sequence and swallow what follows it, while \e
        // prints one. A bare dash may be set as a hyphen, which spoils an option copied from the
        // page into a shell; \- asks for a minus sign.
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    // A dot or an apostrophe at the start of a line marks a request, so the line would not be
    // printed as text. \& takes up no space and moves the character out of first place: ".conf"
    // becomes "\&.conf". Only the start of the whole text is looked at, so a call expects a single
    // line.
    if (out.starts_with(".") || out.starts_with("'")) out.insert(0, "\\&");
    return out;
}

// Already in roff form and printed as it stands: sent through roff(), its \- would become \e\- and
// its opening .SH would turn into plain text. The raw string keeps backslashes and line breaks as
// typed, so dashes are escaped by hand and a line may begin with a dot only if it is a request.
// The line break at the end is needed because the .SH printed next must start a line.
constexpr const char* kDescription = R"(.SH DESCRIPTION
Orvenna is a single\-player bullet\-pattern shooter told through a visual novel.
A shrine\-maiden heroine flies five vertically scrolling stages, each ending with a boss;
between the stages the story is typed out page by page over still pictures.
An extras area holds a gallery, a music room, best scores, the credits and a small runner game.
.PP
Without options the game opens its window at its logo and title menu.
)";

// Set by hand like kDescription; its opening .SH ends the option list before it. .TP takes the
// next line as a tag and indents the text that follows. .BR and .IR change font from argument to
// argument and join them without a space, so ".IR N ." gives an italic N and an upright full stop.
// The keys, file names and exit statuses are plain text here, so a change to them in the game has
// to be repeated by hand.
constexpr const char* kRest = R"(.SH KEYS
.TP
.B Arrow keys
move (numpad 8, 2, 4 and 6 too)
.TP
.B Z
shoot
.TP
.B X
talisman bomb
.TP
.B Left Shift
slow movement with the hit marker shown
.TP
.B Space
confirm, next page
.TP
.B Esc
cancel, pause, back out of a screen; answers no to a question
.TP
.B Left Ctrl
skip text
.TP
.B A
auto\-advance on or off in the story and the dialogues
.TP
.BR Up ", " "mouse wheel up"
the history of the pages read (in a stage's dialogue the wheel only); Up, Down and the wheel
scroll it by a page, Page Up and Page Down by a screen; Esc, Space or a click closes it
.TP
.B Left click
confirm, next page, as Space
.TP
.BR Alt+Enter ", " F11
switch between window and full screen; kept for the next start
.TP
.B F12
save a screenshot as PNG in the pictures folder
.TP
.B S
on the title menu: the practice menu (the pad's Back button too)
.TP
.B A
on the title menu: the replay list (the pad's B button, button 2, too); in the list, X (pad B)
deletes the chosen replay after a question
.PP
Watching a replay: Space pauses and resumes, holding Right plays 4 times as fast and holding
Left Ctrl 16 times, Esc leaves.
.PP
A game pad works as well: stick or d\-pad to move, buttons A to shoot, X to bomb and cancel,
Y to confirm, the right shoulder to skip and Start to pause a stage.
.SH KEYS OF YOUR CHOICE
The file controls.conf (see FILES) moves actions to other keys and pad buttons, one line each:
.I action
=
.I key
or
.I action
= pad
.IR N .
The actions are up, down, left, right, shoot, slow, bomb, confirm, cancel, skip, auto and
history; keys are named as SDL names them for the keyboard layout in use (Z, Left Shift, Escape,
Return ...), pad buttons are numbered 1 to 10 (A, B, X, Y, left and right shoulder, Back, Start,
left and right stick press).
Lines beginning with # are comments.
An action not named keeps its standard key and button; a standard key whose action moved
elsewhere does nothing.
A line that cannot be used is named on standard error at start and skipped.
Recordings, replays and input scripts name the game's own keys, so they play the same whatever
the map.
.SH PRACTICE
The practice menu, opened on the title menu with S (or the pad's Back button), lists the five
stages and their five bosses, each with its own best score in practice.
Stage 1 can always be practised; a later stage and its boss once the stage before it has been
cleared in a run (its best score is recorded), and all of them once the game has been cleared.
A practice starts with full hearts and talismans and the power a player brings there (none at
a stage's opening, the full spread of shots at a boss), and ends at the stage's clear or its game
over, or when left from the pause, back in the practice menu.
Up and Down choose, Space starts, Esc returns to the title.
A practice never changes the run's best scores, the save slot or the unlocks; its best scores
are kept in practice.txt, and every practice is kept as a replay, marked as practice.
.B \-\-practice\-stage
and
.B \-\-practice\-boss
start one from the command line, under the same rule.
.SH REPLAY LIST
The replay list, opened on the title menu with A (or the pad's B button), lists the replays kept
in
.I replays/
newest first, each with its date, its stage (or boss, for a boss practice), its score, how it
ended and whether it was a practice; more than fit scroll.
Up and Down choose, Left and Right move a screen of rows, Space watches the chosen replay with the controls above and returns to the
list at its end or on Esc, X asks whether to delete it (Esc answers no), Esc returns to the
title.
Watching writes nothing: no save file, best score or replay, and the player's own game is as it
was.
A file that does not read as a replay is named on standard error and left out of the list.
.SH LANGUAGE
The game speaks Japanese (the original) and English.
On the title menu the left and right arrows (or the pad's left and right) choose the language;
on the title and on the settings screen Page Up and Page Down (or the pad's left and right
shoulder buttons) do.
The choice shows at once and is kept for the next start.
Until a choice is kept, the locale decides: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG
that is set and not empty; Japanese for a value beginning ja and for C and POSIX, English for
any other.
.B \-\-language
overrides both for one run.
.SH FILES
.TP
.I $XDG_DATA_HOME/orvenna/
The settings, the save slot and the unlock records (setting.dat, save.dat, mdata.dat,
cdata.dat, pdata.dat), made by the first save, language.txt, the language chosen in the
game, practice.txt, the practice's best scores, and controls.conf, the player's own keys (see
KEYS OF YOUR CHOICE; the game only reads it).
Without XDG_DATA_HOME, ~/.local/share/orvenna/.
A game run from its build tree keeps them in the folder
.I save
of the working folder instead.
.TP
.I $XDG_DATA_HOME/orvenna/replays/
The replays of the stages played, one
.I .orvrep
file each; those of a practice are named
.I practice\-stageK\-...
or
.I practice\-bossK\-...
and marked as practice inside.
.TP
.I ../share/games/orvenna/
The pictures, music and movie, found beside the game's own folder.
.SH ENVIRONMENT
.TP
.B XDG_DATA_HOME
where the player's files are kept (see FILES)
.TP
.B LANGUAGE\fR, \fBLC_ALL\fR, \fBLC_MESSAGES\fR, \fBLANG
the language of a first start (see LANGUAGE)
.TP
.B XDG_PICTURES_DIR
where F12 saves screenshots, unless ~/.config/user\-dirs.dirs names the folder; else ~/Pictures
.SH EXIT STATUS
0 after a normal end; 1 when the game data cannot be found or a file cannot be written;
2 after a mistake on the command line; 3 when a replay went out of step; 255 when the window
or the sound cannot be set up.
)";

}  // namespace

// .TH comes first because it sets up the page that the sections then fill. Text fetched from the
// game goes through roff(); text typed in this file is already escaped.
int main() {
    // The version becomes a quoted argument of .TH, and a line break inside it would end the
    // request halfway, so trailing ones are cut. The test for empty comes first because back()
    // needs a character to look at.
    std::string version = orv::versionText();
    while (!version.empty() && version.back() == '\n') version.pop_back();
    // The NAME line keeps the form name, escaped dash, short description, which is what whatis and
    // apropos look for.
    std::cout << ".TH ORVENNA 6 \"\" \"" << roff(version) << "\" \"Games\"\n"
              << ".SH NAME\norvenna \\- a bullet\\-pattern shooter told through a visual novel\n"
              << ".SH SYNOPSIS\n.B orvenna\n[\\fIoptions\\fR]\n"
              << kDescription << ".SH OPTIONS\n";
    for (const orv::OptionHelp& option : orv::optionHelp()) {
        // An option without a value is a plain bold tag. With a value, .BI sets the name bold and
        // the value italic but joins them without a space, so the space goes inside the quotes:
        // "--x" with "N" gives .BI "\-\-x " N.
        if (option.value.empty())
            std::cout << ".TP\n.B " << roff(option.name) << "\n";
        else
            std::cout << ".TP\n.BI \"" << roff(option.name) << " \" " << roff(option.value) << "\n";
        // The help starts a line of its own, which is where the \& guard in roff() counts; the
        // name and the value stand behind a macro.
        std::cout << roff(option.help) << "\n";
    }
    std::cout << kRest;
    // A stream that has failed stays failed, so this one test covers the failures reported by all
    // the writes above.
    return std::cout ? 0 : 1;
}
