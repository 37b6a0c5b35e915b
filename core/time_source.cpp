// Selection of the time source the clock and the frame loop read.
#include "core/time_source.h"

namespace {
TimeSource* gTimeSource = nullptr;
}

TimeSource* currentTimeSource() { return gTimeSource ? gTimeSource : systemTimeSource(); }

void setTimeSource(TimeSource* s) { gTimeSource = s; }
