#include "Bosses.h"

namespace orv::gen {

void paintChibiki(Canvas&, int) {}

}  // namespace orv::gen
