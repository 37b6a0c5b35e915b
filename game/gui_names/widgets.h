// The game widgets' hosts: palettes, object panels, dialogs, ticker and gauge.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

// Each entry gives the kind of element the number must name, an identifier and the number, for
// whatever X the including list defines. The same number can appear under another kind (Tree 44
// here, Transition 44 in play.h), and ActionList 59 and 70 appear again there under other names.
// Ticker item k is 81 + k. The rating pips skip 633 to 636, where the minus and plus buttons sit,
// so pip 5 is 637, not 633. Each hint option's selected sign is its button's number plus 2 (941
// and 943, up to 966 and 968); 945 and 964 fall between the pairs.
#define CORVANEL_GUI_NAMES_WIDGETS(X) \
    X(Tree, GaugePanel, 22)                /* the timed meter: the gauge needle's host */            \
    X(Tree, ArrowPaletteDialog, 38)        /* the editor's arrow toolbar dialog */                   \
    X(Tree, CarPortDialog, 40)             /* the car-port panel's host */                           \
    X(Tree, HintDialog, 43)                /* the hint panel's host */                               \
    X(Tree, SprayShopDialog, 44)           /* the spray-shop panel's host */                         \
    X(AttachedTree, TickerItem0, 81)       /* the ten ticker messages, 81 to 90 */                   \
    X(AttachedTree, TickerItem1, 82)                                                                 \
    X(AttachedTree, TickerItem2, 83)                                                                 \
    X(AttachedTree, TickerItem3, 84)                                                                 \
    X(AttachedTree, TickerItem4, 85)                                                                 \
    X(AttachedTree, TickerItem5, 86)                                                                 \
    X(AttachedTree, TickerItem6, 87)                                                                 \
    X(AttachedTree, TickerItem7, 88)                                                                 \
    X(AttachedTree, TickerItem8, 89)                                                                 \
    X(AttachedTree, TickerItem9, 90)                                                                 \
    X(Tree, LevelPropertiesDialog, 157)    /* name, subtitle, note and rating of a level */          \
    X(Tree, TickerPanel, 158)              /* the menu's news window, holding the ticker's host */   \
    X(InputHost, ArrowPaletteHost, 537)                                                              \
    X(InputHost, LevelNameBoxHost, 584)                                                              \
    X(InputHost, LevelSubtitleBoxHost, 595)                                                          \
    X(InputHost, LevelNoteBoxHost, 606)                                                              \
    X(InputHost, RatingSelectorHost, 627)                                                            \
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
    X(InputHost, SendPalette, 690)                                                                   \
    X(Element, CarPortReceivePage, 706)    /* game constant ReceivePage */                           \
    X(Element, ReceiveCountUpButton, 708)                                                            \
    X(Element, ReceiveCountDownButton, 710)                                                          \
    X(InputHost, ReceivePalette, 712)                                                                \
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
    X(FrontEndInputHost, EffectsVolumeHost, 799)     /* the options' volume sliders */                         \
    X(FrontEndInputHost, MusicVolumeHost, 800)                                                                 \
    X(Transition, HintDialogIn, 30)        /* game constant HintPanelTransition */                   \
    X(ActionList, OpenCarPortDialog, 59)                                                             \
    X(ActionList, OpenSprayShopDialog, 70)
