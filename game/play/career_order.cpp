// Career order and the identity by which a completed level is remembered.
#include "game/play/career_order.h"

#include "game/data/game_data.h"
#include "model/board.h"
#include "model/level.h"
#include "model/level_bank.h"

bool stepToNextUnlocked(int* bank, int* level) {
    if (gBuiltInBankCount <= 0) return false;
    int b = *bank, l = *level;
    for (;;) {
        if (++l >= gBuiltInBanks[b]->levelCount) {
            l = 0;
            if (++b >= gBuiltInBankCount) b = 0;
        }
        if (b == *bank && l == *level) return false;
        if (gBuiltInBanks[b]->unlockedMask & (1u << l)) break;
    }
    if (b == 0 && l == 0 && gBuiltInBankCount > 1) b = 1;
    *bank = b;
    *level = l;
    return true;
}

unsigned int completionIdentity(Level& level) {
    const bool wasLeft = gDriveOnLeft != 0;
    const int setting = gDriveOnLeftSetting;
    const int offsetX = gBoardOffsetX, offsetY = gBoardOffsetY;
    Level* const levels[] = {&level};
    setDriveSide(true, levels, 1);
    // Placing keeps the cars to send and to receive (flags 0); the points follow the side.
    for (int i = 0; i < level.carPortCount; ++i) level.carPorts[i]->place(0);
    const unsigned int identity = level.checksum();
    setDriveSide(wasLeft, levels, 1);
    for (int i = 0; i < level.carPortCount; ++i) level.carPorts[i]->place(0);
    gDriveOnLeftSetting = setting;
    gBoardOffsetX = offsetX;
    gBoardOffsetY = offsetY;
    return identity;
}
