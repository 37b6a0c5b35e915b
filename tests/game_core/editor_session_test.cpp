// The random editor session, a few seeds of it: every save read back holds what the editor
// showed, every load shows what the file holds, and the editor is always reached again. The
// fuzzer fuzz_editor_session plays the same session far longer.
#include <gtest/gtest.h>

#include "bank_screen_fixture.h"
#include "editor_session.h"

namespace {
constexpr int kSteps = 2000;

class EditorSessionTest : public BankScreenFixture, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(EditorSessionTest, SavesAndLoadsAgreeWithWhatTheEditorShows) {
    loadGameSettings();
    EditorSession session(folder.string(), GetParam());
    ASSERT_TRUE(session.start()) << session.failure();
    for (int i = 0; i < kSteps; ++i) ASSERT_TRUE(session.step()) << "step " << i << ": " << session.failure();
    EXPECT_GT(session.saves, 0);
    EXPECT_GT(session.loads, 0);
    EXPECT_GT(session.edits, 0);
    std::printf("seed %u: %d saves, %d loads, %d levels edited checked\n", GetParam(), session.saves, session.loads,
                session.edits);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EditorSessionTest, ::testing::Values(1u, 2u, 3u, 4u));
}  // namespace
