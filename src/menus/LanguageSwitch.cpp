/*
 * Lets the player change the language from a held key and draws the two names with the keys that
 * pick them. Each frame the asked language is compared with the one in the game state; a
 * difference updates the state, writes the choice, reloads the pictures and plays a sound. Drawing
 * comes last, so the new choice is lit in the same frame.
 */
#include "menus/LanguageSwitch.h"

#include <string>

#include "menus/MenuSound.h"
#include "menus/MenuText.h"
#include "platform/Cp932.h"
#include "save/LanguageFile.h"
#include "state/AssetCatalogue.h"
#include "state/Language.h"

namespace orv {

namespace {

constexpr int kSize = 18;
constexpr Colour kChosen{255, 255, 255};
constexpr Colour kOther{120, 120, 120};

// Places of the switch's parts from its left edge.
constexpr int kJapaneseX = 26;
constexpr int kEnglishX = 96;
constexpr int kRightMarkX = 162;
// "PgUp" stands further left than the arrow, to clear "日本語".
constexpr int kPageKeyWidth = 46;

Language askedLanguage(GameState& g, Platform& platform, SwitchKeys keys) {
    const uint32_t shoulders = platform.readPad(INPUT_PAD1);
    const uint32_t pad = keys == SwitchKeys::Arrows ? platform.readPad(INPUT_KEY_PAD1) : 0;
    // Japanese is tested first, so it wins when keys for both languages are held.
    if (platform.keyDown(SCAN_PAGEUP) || (shoulders & BTN_5) != 0 || (pad & BTN_LEFT) != 0) {
        return LANGUAGE_JAPANESE;
    }
    if (platform.keyDown(SCAN_PAGEDOWN) || (shoulders & BTN_6) != 0 || (pad & BTN_RIGHT) != 0) {
        return LANGUAGE_ENGLISH;
    }
    return static_cast<Language>(g.language);
}

void drawSwitch(const GameState& g, Platform& platform, int x, int y, SwitchKeys keys) {
    static const std::string japanese = utf8ToCp932("日本語");
    static const std::string leftArrow = utf8ToCp932("←");
    static const std::string rightArrow = utf8ToCp932("→");
    const bool english = g.language == LANGUAGE_ENGLISH;
    const bool arrows = keys == SwitchKeys::Arrows;
    setMenuFont(platform, kSize);
    platform.drawText(x - (arrows ? 0 : kPageKeyWidth), y, arrows ? leftArrow.c_str() : "PgUp",
                      kOther);
    platform.drawText(x + kRightMarkX, y, arrows ? rightArrow.c_str() : "PgDn", kOther);
    platform.drawText(x + kJapaneseX, y, japanese.c_str(), english ? kOther : kChosen);
    // This leaves the English face at size 20 in force, so text drawn afterwards needs its own
    // font set.
    setMenuFont(platform, kSize + 2, LANGUAGE_ENGLISH);
    platform.drawText(x + kEnglishX, y - 2, "English", english ? kChosen : kOther);
}

}  // namespace

void runLanguageSwitch(GameState& g, Platform& platform, int x, int y, SwitchKeys keys) {
    const Language asked = askedLanguage(g, platform, keys);
    // With no key held the current language comes back, and a key kept down matches it from the
    // next frame, so the write and reload run once per change.
    if (asked != g.language) {
        g.language = asked;
        writeLanguageChoice(asked);
        reloadImagesForLanguage(g, platform);
        playEffect(g, platform, SE_CURSOR);
    }
    drawSwitch(g, platform, x, y, keys);
}

}  // namespace orv
