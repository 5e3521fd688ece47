/*
 * Copies the parts of the comforts that shape how keys act into a plain value, and puts that value
 * back. Pages travel oldest first, because PageHistory::keep makes each one it is given the
 * newest.
 */
#include "comforts/ComfortsStart.h"

namespace orv {

ComfortsStart comfortsStartOf(const Comforts& comforts) {
    ComfortsStart start{
        .previousKeys = comforts.previousKeys,
        .previousPad = comforts.previousPad,
        .keptUntilLetGo = comforts.keptUntilLetGo,
        .lastScene = comforts.lastFrame.scene,
        .autoAdvance = comforts.autoAdvance,
        .windowKept = comforts.history.windowKept(),
        .pages = {},
    };
    // Age 0 is the newest page: with three kept, ages 2, 1 and 0 are copied in turn. An empty
    // history starts at -1 and copies none.
    for (int age = comforts.history.count() - 1; age >= 0; --age) {
        start.pages.emplace_back(comforts.history.language(age), comforts.history.page(age));
    }
    return start;
}

void putComfortsAt(const ComfortsStart& start, Comforts& comforts) {
    comforts.previousKeys = start.previousKeys;
    comforts.previousPad = start.previousPad;
    comforts.keptUntilLetGo = start.keptUntilLetGo;
    comforts.lastFrame.scene = start.lastScene;
    comforts.autoAdvance = start.autoAdvance;
    // keep adds after whatever the history holds already, so pages left in `comforts` would stay
    // ahead of these.
    for (const auto& [language, page] : start.pages) comforts.history.keep(page, language);
    comforts.history.setWindowKept(start.windowKept);
}

}  // namespace orv
