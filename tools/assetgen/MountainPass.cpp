#include "SceneryKit.h"
#include "StageScenes.h"

namespace orv::gen {

void paintMountainPass(Canvas& c) {
    c.clear(rgb(30, 30, 40));
}

}  // namespace orv::gen
