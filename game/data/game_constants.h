// The 57 game constants (archive entry 299) by name: their order, and the values the code
// that reads each one allows. The data build checks data/game_constants.toml against this list.
#pragma once

#include <cstdint>

inline constexpr int kGameConstantCount = 57;
inline constexpr int kGameConstantsBytes = kGameConstantCount * 4;

// X(name, lowest, highest) in stored order; the comment gives the word's role in the code.
// GUI numbers (elements, transitions, images, rects) are limited to what an int16 id holds.
#define CORVANEL_GAME_CONSTANTS(X) \
    X(SendTabImage, 0, 32767)             /* image of the car-port panel's send tab as it opens */ \
    X(SendCountX, 0, 640)                 /* x of the send-count text in the car-port panel */ \
    X(ReceiveTabImage, 0, 32767)          /* image of the receive tab once the send tab is clicked */ \
    X(QueueX, 0, 640)                     /* x of the queues; term of the swatch row's y */ \
    X(ColourWrap, -1, -1)                 /* value at which a stepped-down colour wraps to 7 */ \
    X(SendPage, 0, 32767)                 /* element: the car-port panel's send page */ \
    X(SpriteCell, 32, 32)                 /* width of a 32-pixel sprite cell, a pixel step */ \
    X(ReceivePage, 0, 32767)              /* element: the car-port panel's receive page */ \
    X(Zero, 0, 0)                         /* first index, zero offset and lowest scroll position */ \
    X(PromptIdleTransition, 0, 32767)     /* transition: an idle prompt closes the dialogs */ \
    X(ReceiveQueueColumn, 6, 6)           /* car-sheet column of the receive queue's sprites */ \
    X(DirectionMask, 3, 3)                /* direction bits of the arrow palette's selection */ \
    X(SlotsPerGrid, 25, 25)               /* slots of the bank slot grid */ \
    X(MessageTransition, 0, 32767)        /* transition: show the message box over the board */ \
    X(EditorLevelStartTransition, 0, 32767)  /* transition: the editor's level starts */ \
    X(BankDialogTransition, 0, 32767)     /* transition: the bank save/open dialog */ \
    X(ReceiveQueueLimit, 1, 8)            /* longest receive queue; an editor tool's pixel offset */ \
    X(EditorTestWonTransition, 0, 32767)  /* transition: an editor test run ends */ \
    X(RatingPips, 10, 10)                 /* rating pips + 1; y offset of a spray-shop drawing */ \
    X(QueuePitch, 26, 26)                 /* pitch of a queue cell */ \
    X(QueueStrip, 0, 32767)               /* element: the car-port panel's queue strip */ \
    X(ReceiveCountX, 0, 640)              /* x of the receive-count text */ \
    X(LeaveEditorTransition, 0, 32767)    /* transition: leave the editor, nothing modified */ \
    X(ShowCustomLevelsTransition, 0, 32767)  /* transition: show the loaded custom levels */ \
    X(Unused24, -2147483647 - 1, 2147483647) \
    X(EditorDivisor, 1, 64)               /* divisor of the editor tools (tile-sheet cells per row) */ \
    X(RowShift, 3, 3)                     /* shift: 8 cells per row (palette rows, tile-sheet rows) */ \
    X(CustomLevelsDialogTransition, 0, 32767)  /* transition: the custom-levels file dialog */ \
    X(TabRowY, 0, 480)                    /* y of the arrow palette's direction tabs */ \
    X(Two, 2, 2)                          /* small gap and inset; index of the file browser's third row */ \
    X(NoDirection, -2147483647 - 1, -2147483647 - 1)  /* the palette's no-direction flag (sign bit) */ \
    X(RotationFreeTile, 16, 16)           /* the tile code that no rotation changes; a y position */ \
    X(SwatchWidth, 1, 640)                /* swatch width; x of the information panel's pips */ \
    X(Unused33, -2147483647 - 1, 2147483647) \
    X(HintPanelSpareElement, 0, 32767)    /* element the hint panel looks up and never uses */ \
    X(VisibleFileRows, 5, 5)              /* visible rows of the file browser */ \
    X(Unused36, -2147483647 - 1, 2147483647) \
    X(RatingMinusButton, 0, 32767)        /* element: the rating selector's minus button */ \
    X(EditorPixelOffset, -640, 640)       /* pixel offset of the editor tools' icons */ \
    X(One, 1, 1)                          /* first colour set; a shift; default hint minutes */ \
    X(LeaveEditorPromptTransition, 0, 32767)  /* transition: ask to save before leaving the editor */ \
    X(PaletteColumnWidth, 1, 640)         /* column width of the receive colour palette */ \
    X(RatingPlusButton, 0, 32767)         /* element: the rating selector's plus button */ \
    X(UnlitPipImage, 0, 32767)            /* image of an unlit rating-selector pip */ \
    X(AFromButton, 0, 32767)              /* element: the spray-shop panel's "A from" colour */ \
    X(ColumnMask, 7, 7)                   /* column mask of the button grids (8 columns) */ \
    X(BToButton, 0, 32767)                /* element: the spray-shop panel's "B to" colour */ \
    X(HintPanelTransition, 0, 32767)      /* transition: open the hint panel */ \
    X(PanelInset, 12, 12)                 /* inset of a panel's tile, the ghost arrow and the queue strip */ \
    X(NibbleShift, 4, 4)                  /* bits per colour of a sequence; number of direction tabs */ \
    X(ValidSlotRect, 0, 32767)            /* rect: a bank slot's status icon when its level is valid */ \
    X(ScrollTrack, 0, 32767)              /* element: the file browser's scroll track */ \
    X(SwatchRowY, 0, 480)                 /* y of the palette's swatch row */ \
    X(ScoreUnscrambleSeed, -2147483647 - 1, 2147483647)  /* low byte seeds reading the high scores */ \
    X(Unused54, -2147483647 - 1, 2147483647) \
    X(ScoreScrambleSeed, -2147483647 - 1, 2147483647)  /* low byte seeds saving the high scores */ \
    X(Unused56, -2147483647 - 1, 2147483647)

// Indices into gGameConstants: gGameConstants[GameConstant::QueuePitch].
namespace GameConstant {
enum : int {
#define CORVANEL_GAME_CONSTANT_INDEX(name, lowest, highest) name,
    CORVANEL_GAME_CONSTANTS(CORVANEL_GAME_CONSTANT_INDEX)
#undef CORVANEL_GAME_CONSTANT_INDEX
};
}  // namespace GameConstant

struct GameConstantRule {
    const char* name;
    int32_t lowest;
    int32_t highest;
};

inline constexpr GameConstantRule kGameConstantRules[] = {
#define CORVANEL_GAME_CONSTANT_RULE(name, lowest, highest) {#name, lowest, highest},
    CORVANEL_GAME_CONSTANTS(CORVANEL_GAME_CONSTANT_RULE)
#undef CORVANEL_GAME_CONSTANT_RULE
};
static_assert(sizeof kGameConstantRules / sizeof kGameConstantRules[0] == kGameConstantCount);
