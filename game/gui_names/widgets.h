// The game widgets' hosts: palettes, object panels, dialogs, ticker and gauge.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_WIDGETS(X) \
    X(Tree, GaugePanel, 22)                /* the timed meter: the gauge needle's host */            \
    X(Tree, ArrowPaletteDialog, 38)        /* the editor's arrow toolbar dialog */                   \
    X(Tree, CarPortDialog, 40)             /* the car-port panel's host */                           \
    X(Tree, HintDialog, 43)                /* the hint panel's host */                               \
    X(Tree, SprayShopDialog, 44)           /* the spray-shop panel's host */                         \
    X(Tree, TickerItem0, 81)               /* the ten ticker messages, 81 to 90 */                   \
    X(Tree, TickerItem1, 82)                                                                         \
    X(Tree, TickerItem2, 83)                                                                         \
    X(Tree, TickerItem3, 84)                                                                         \
    X(Tree, TickerItem4, 85)                                                                         \
    X(Tree, TickerItem5, 86)                                                                         \
    X(Tree, TickerItem6, 87)                                                                         \
    X(Tree, TickerItem7, 88)                                                                         \
    X(Tree, TickerItem8, 89)                                                                         \
    X(Tree, TickerItem9, 90)                                                                         \
    X(Tree, LevelPropertiesDialog, 157)    /* name, subtitle, note and rating of a level */          \
    X(Tree, TickerPanel, 158)              /* the menu's news window, holding the ticker's host */   \
    X(Element, ArrowPaletteHost, 537)                                                                \
    X(Element, LevelNameBoxHost, 584)                                                                \
    X(Element, LevelSubtitleBoxHost, 595)                                                            \
    X(Element, LevelNoteBoxHost, 606)                                                                \
    X(Element, RatingSelectorHost, 627)                                                              \
    X(ImageElement, RatingPip0, 628)       /* pips 628-632 and 637-641 */                            \
    X(ImageElement, RatingPip1, 629)                                                                 \
    X(ImageElement, RatingPip2, 630)                                                                 \
    X(ImageElement, RatingPip3, 631)                                                                 \
    X(ImageElement, RatingPip4, 632)                                                                 \
    X(Element, RatingMinusButton, 634)     /* game constant RatingMinusButton */                     \
    X(Element, RatingPlusButton, 635)      /* game constant RatingPlusButton */                      \
    X(ImageElement, RatingPip5, 637)                                                                 \
    X(ImageElement, RatingPip6, 638)                                                                 \
    X(ImageElement, RatingPip7, 639)                                                                 \
    X(ImageElement, RatingPip8, 640)                                                                 \
    X(ImageElement, RatingPip9, 641)                                                                 \
    X(ButtonElement, CarPortSendTab, 661)                                                            \
    X(ButtonElement, CarPortReceiveTab, 666)                                                         \
    X(Element, IntervalUpButton, 680)                                                                \
    X(Element, IntervalDownButton, 682)                                                              \
    X(Element, CarPortSendPage, 684)       /* game constant SendPage */                              \
    X(Element, SendCountUpButton, 686)                                                               \
    X(Element, SendCountDownButton, 688)                                                             \
    X(Element, SendPalette, 690)                                                                     \
    X(Element, CarPortReceivePage, 706)    /* game constant ReceivePage */                           \
    X(Element, ReceiveCountUpButton, 708)                                                            \
    X(Element, ReceiveCountDownButton, 710)                                                          \
    X(Element, ReceivePalette, 712)                                                                  \
    X(Element, CarPortQueueStrip, 720)     /* game constant QueueStrip */                            \
    X(Element, HintOneMinute, 941)         /* the six options: button and selected sign */           \
    X(Element, HintOneMinuteSign, 943)                                                               \
    X(ImageElement, HintArrowIcon, 945)                                                              \
    X(Element, HintTwoMinutes, 946)                                                                  \
    X(Element, HintTwoMinutesSign, 948)                                                              \
    X(Element, HintFiveMinutes, 950)                                                                 \
    X(Element, HintFiveMinutesSign, 952)                                                             \
    X(Element, HintTenMinutes, 954)                                                                  \
    X(Element, HintTenMinutesSign, 956)                                                              \
    X(Element, HintFifteenMinutes, 958)                                                              \
    X(Element, HintFifteenMinutesSign, 960)                                                          \
    X(Element, HintCheckTick, 964)                                                                   \
    X(Element, HintThirtyMinutes, 966)                                                               \
    X(Element, HintThirtyMinutesSign, 968)                                                           \
    X(Element, SprayAFromButton, 998)      /* game constant AFromButton */                           \
    X(Element, SprayAToButton, 999)                                                                  \
    X(Element, SprayBToButton, 1000)       /* game constant BToButton */                             \
    X(Element, SprayBFromButton, 1001)                                                               \
    X(Element, TickerHost, 1383)                                                                     \
    X(Element, EffectsVolumeHost, 799)     /* the options' volume sliders */                         \
    X(Element, MusicVolumeHost, 800)                                                                 \
    X(Transition, HintDialogIn, 30)        /* game constant HintPanelTransition */                   \
    X(ActionList, OpenCarPortDialog, 59)                                                             \
    X(ActionList, OpenSprayShopDialog, 70)
