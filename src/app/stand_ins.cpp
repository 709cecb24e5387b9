#include "app/stand_ins.h"

namespace app {

StandIns::StandIns(const Options&) {}

}  // namespace app
