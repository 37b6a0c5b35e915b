// The start-up messages.
#include "app/shell_texts.h"

const char* const kResourcesErrorText =
    "An error occurred creating internal resources.\n\nPlease restart your computer and try launching\n%s again.";
const char* const kDirect3DErrorText =
    "Failed to initialise display!\n\n%s requires at least a 16-bit desktop to\nrun in a window or a 640x480 "
    "16/32bit full-screen mode.\nYour video card must also support DirectX (R) 8.1.\nPlease check your display "
    "settings and restart %s.";
const char* const kDisplayErrorText =
    "Failed to initialise display!\n\n%s requires at least a 800x640 16-bit desktop to\nrun in a window or a "
    "640x480 16/32bit full-screen mode.\nYour video card must also support DirectX (R) 8.1 or OpenGL.\nPlease "
    "check your display settings and restart %s.";
const char* const kStartErrorText =
    "An error occurred starting the game.\n\nPlease restart your computer and try launching\n%s again.";
const char* const kPerUserSettingsText =
    "%s cannot keep its settings for every user of this computer.\n\nYour settings, progress and high scores "
    "will be kept for your own user account.";

// Only the pair "%s" is replaced; any other '%' is copied as it stands, so a trailing '%' followed
// by the terminator stays in the text. kDirect3DErrorText has two %s and gets the name twice.
std::string withProductName(const char* pattern) {
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            out += kProductName;
            // Steps over the 's' so that it is not copied after the name.
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}
