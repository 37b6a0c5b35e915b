// String: capacities, copies, case handling, left and right.
#include <gtest/gtest.h>

#include "core/string.h"

TEST(String, AssignGrowsToFitAndNeverShrinks) {
    String s;
    // The default capacity is 128. A 200-character text needs 201 with its terminator, and
    // assigning a shorter text afterwards leaves the capacity at 201.
    EXPECT_EQ(s.capacity(), 128);
    const std::string longText(200, 'x');
    s.assign(longText.c_str());
    EXPECT_EQ(s.capacity(), 201);
    EXPECT_EQ(s.length(), 200);
    s.assign("0123456789");
    EXPECT_EQ(s.capacity(), 201);
    EXPECT_STREQ(s.text(), "0123456789");
}

TEST(String, AssignNullEmptiesAndKeepsCapacity) {
    String s("hello");
    // Construction from text sizes the buffer to the text plus terminator, 6 for "hello", while
    // construction from null falls back to 128.
    EXPECT_EQ(s.capacity(), 6);
    s.assign(nullptr);
    EXPECT_EQ(s.capacity(), 6);
    EXPECT_EQ(s.length(), 0);
    EXPECT_EQ(String(static_cast<const char*>(nullptr)).capacity(), 128);
}

TEST(String, AssignFromItsOwnTextIsSafe) {
    String s("abcdef");
    // The source points two bytes into the string's own buffer.
    s.assign(s.text() + 2);
    EXPECT_STREQ(s.text(), "cdef");
}

TEST(String, CopiesAreSizedToTheirText) {
    String a("abc");
    a.reserve(50);
    // A copy is sized to a's text plus terminator, 4, not to the 50 reserved in a, while copyFrom
    // keeps the receiver's 128.
    String b(a);
    EXPECT_EQ(b.capacity(), 4);
    EXPECT_STREQ(b.text(), "abc");
    String c;
    c.copyFrom(a);
    EXPECT_STREQ(c.text(), "abc");
    EXPECT_EQ(c.capacity(), 128);
}

TEST(String, ReserveKeepsTextAndBufferGivesWritableSpace) {
    String s("ab");
    s.reserve(2);
    // A reserve below the current 3 changes nothing. buffer(64) grows the capacity to exactly 64
    // with the terminator included, and buffer(0) returns the same pointer without reallocating.
    EXPECT_EQ(s.capacity(), 3);
    char* p = s.buffer(64);
    EXPECT_EQ(s.capacity(), 64);
    EXPECT_STREQ(p, "ab");
    std::snprintf(p, 64, "%s-%d", "level", 7);
    EXPECT_STREQ(s.text(), "level-7");
    EXPECT_EQ(s.buffer(0), p);
}

TEST(String, LeftAndRightClampToTheLength) {
    String abc("abc");
    String l = abc.left(5);
    EXPECT_STREQ(l.text(), "abc");
    // left(5) on a 3-character string clamps to 3, so the result is sized to 4.
    EXPECT_EQ(l.capacity(), 4);
    String r = String("abcdef").right(2);
    EXPECT_STREQ(r.text(), "ef");
    EXPECT_EQ(r.capacity(), 3);
    EXPECT_STREQ(String("abcdef").left(0).text(), "");
    EXPECT_STREQ(String("abc").right(9).text(), "abc");
}

TEST(String, ToUpperTouchesOnlyAsciiLetters) {
    String s("ab1z\xE9\x80Q!");
    s.toUpper();
    EXPECT_STREQ(s.text(), "AB1Z\xE9\x80Q!");
}

TEST(String, CompareNoCase) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // '[' is 0x5B, between 'Z' at 0x5A and 'a' at 0x61; expecting it to sort below 'a' shows that
    // letters are compared as lower case.
    const Case cases[] = {
        {"Level", "LEVEL", 0}, {"abc", "abd", -1}, {"ABD", "abc", 1}, {"ab", "abc", -1}, {"", "", 0}, {"[", "a", -1},
    };
    for (const Case& c : cases) {
        const int r = String(c.a).compareNoCase(String(c.b));
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}
