// Only web addresses from the settings may be opened.
#include <gtest/gtest.h>

#include "game/link_check.h"

// Each case pairs a link with the expected answer. Upper-case HTTPS passes, while a bare scheme, a
// leading space, CR/LF or DEL inside the link, and any other scheme fail.
TEST(LinkCheck, OnlyHttpAndHttpsAddressesWithoutControlCharactersAreOpened) {
    const struct {
        const char* link;
        bool openable;
    } cases[] = {
        {"http://example.com/", true},
        {"HTTPS://example.com/page?x=1", true},
        {"https://", false},
        {"", false},
        {"C:\\Windows\\System32\\cmd.exe", false},
        {"file:///C:/evil.exe", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.com", false},
        {"http://example.com/\r\nnext", false},
        {"http://example.com/\x7f", false},
        {" http://example.com/", false},
    };
    // The link is streamed into the failure message so a report names the case that broke.
    for (const auto& c : cases) EXPECT_EQ(isOpenableLink(c.link), c.openable) << c.link;
}
