// The pictures: sprite sheets and interface images, and the rectangles cut from them.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_ART(X) \
    X(Image, SceneryImageFirst, 0)        /* scenery sheets 0..5, one per theme */              \
    X(Image, SceneryImageLast, 5)                                                               \
    X(Image, InterfaceAtlasImage, 7)      /* lit look: slot face, lit pips, connectors */        \
    X(Image, InterfaceNormalImage, 8)     /* colour-matrix copies of 7 */                        \
    X(Image, InterfaceHoverImage, 9)                                                            \
    X(Image, InterfaceDisabledImage, 10)  /* also the unlit pips */                              \
    X(Image, ArrowImage, 11)              /* 32 x 32: column direction, row colour set - 1 */    \
    X(Image, BoardOverlayImage, 12)       /* junction highlights x 192, emergency sign y 224 */  \
    X(Image, CarColour3Image, 13)         /* car sheets: 8 headings x 32 px */                   \
    X(Image, CarColour0Image, 14)                                                               \
    X(Image, CarColour1Image, 15)                                                               \
    X(Image, CarColour2Image, 16)                                                               \
    X(Image, CarColour4Image, 17)                                                               \
    X(Image, CarColour5Image, 18)                                                               \
    X(Image, CarColour6Image, 19)                                                               \
    X(Image, CarColour7Image, 20)                                                               \
    X(Image, ParticleImage, 21)           /* 128 x 256, 28 cells of 32 x 32 */                   \
    X(Image, CarPortImage, 23)            /* bodies (64 d, 0, 64, 58) and the E/W parts */       \
    X(Image, TileSheetImage, 24)          /* 64 x 48 cells: column (c-1) & 3, row (c-1) >> 2 */  \
    X(Image, GlowImage, 30)               /* glows, signal lamps, spray-shop signs */            \
    X(Image, EmergencyCarImage, 32)       /* car colour 8 */                                     \
    X(Image, SwatchImage, 33)             /* colour swatches and the gauge */                    \
    X(Image, BonusCarImage, 34)           /* row 0 tinted body, row 1 drawn under it */          \
    X(Rect, SceneryRectFirst, 1)          /* the scenery catalogue reads rects 1..133 */         \
    X(Rect, SceneryRectLast, 133)                                                               \
    X(Rect, ConnectorRect, 140)           /* level-select connector, gauge stud (image 7) */     \
    X(Rect, SlotFaceRect, 150)            /* slot-button face (image 7) */                       \
    X(Rect, PipRect, 167)                 /* 12 x 12 rating pip (image 7) */                     \
    X(Rect, AttentionFrameFirst, 213)     /* four animation frames 213..216 (image 7) */         \
    X(Rect, AttentionFrameLast, 216)                                                            \
    X(Rect, SlotInvalidIconRect, 228)     /* slot status icons (image 7) */                      \
    X(Rect, SlotValidIconRect, 229)                                                             \
    X(Rect, CarPortPartFirst, 235)        /* East parts 235..238, West 239..242 (image 23) */    \
    X(Rect, CarPortPartLast, 242)                                                               \
    X(Rect, BodyLampFirst, 248)           /* body lamps 248..251 (image 24) */                   \
    X(Rect, BodyLampLast, 251)                                                                  \
    X(Rect, SpraySignFirst, 258)          /* spray-shop signs 258..261, 286..289 (image 30) */   \
    X(Rect, SpraySignLast, 289)                                                                 \
    X(Rect, SignalLampFirst, 262)         /* car-port signal lamps 262..285 (image 30) */        \
    X(Rect, SirenGlowRect, 270)                                                                 \
    X(Rect, SignalLampLast, 285)                                                                \
    X(Rect, LampGlowRect, 290)            /* lamp glows (image 30) */                            \
    X(Rect, SignGlowRect, 291)                                                                  \
    X(Rect, GaugeFaceRect, 298)           /* image 33 */                                         \
    X(Rect, SwatchRectFirst, 300)         /* swatches of colour sets 1..7 (image 33) */          \
    X(Rect, SwatchRectLast, 306)                                                                \
    X(Rect, EmergencySwatchRect, 307)
