// The fonts.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_FONTS(X) \
    X(Font, HeadingFont, 0) /* numbers, headings, the file rows */                      \
    X(Font, PanelFont, 1)   /* panel texts: bank information */                         \
    X(Font, NameFont, 2)    /* level and bank names, the edit boxes */
