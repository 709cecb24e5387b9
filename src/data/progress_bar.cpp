#include "data/progress_bar.h"

#include "core/numbers.h"
#include "core/utils_log.h"

void showProgress(engine::Image& bar, float progress) {
    UtilsLog::log("进度条：" + numbers::plain(progress));
    bar.setFill(progress > 0 ? std::max(progress, 0.075f) : 0);
}
