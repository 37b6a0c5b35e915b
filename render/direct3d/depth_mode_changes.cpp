// Only the differences between two depth modes reach the device.
#include "render/direct3d/depth_mode_changes.h"

#include "render/render_types.h"

// Off flags always report 0, on is reported only when the cached mode had that part off, and a
// compare other than the two allowed leaves zFunction 0.
DepthModeChanges depthModeChanges(int cached, int flags) {
    DepthModeChanges c{-1, 0, -1};
    if (flags & kDepthTestOff) c.zEnable = 0;
    else if (cached & kDepthTestOff) c.zEnable = 1;
    const int compare = flags & kDepthCompareMask;
    if (compare == kDepthCompareLess || compare == kDepthCompareLessEqual) c.zFunction = compare;
    if (flags & kDepthWritesOff) c.zWrite = 0;
    else if (cached & kDepthWritesOff) c.zWrite = 1;
    return c;
}
