// What a depth-mode request changes on the device, against the mode last applied.
#pragma once

struct DepthModeChanges {
    int zEnable;      // -1 unchanged, 0 off, 1 on
    int zFunction;    // 0 unchanged, else kDepthCompareLess or kDepthCompareLessEqual
    int zWrite;       // -1 unchanged, 0 off, 1 on
};

DepthModeChanges depthModeChanges(int cachedFlags, int flags);
