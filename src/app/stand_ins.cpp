#include "app/stand_ins.h"

namespace app {

StandIns::StandIns(const Options& options) { phone::install(options.phone); }

}  // namespace app
