#include "Bosses.h"

namespace orv::gen {

void paintTsuzuri(Canvas&, int) {}

}  // namespace orv::gen
