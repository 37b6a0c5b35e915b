// The main menu's news ticker and the options' volume sliders, as a player meets them.
#include "game/gui_names.h"
#include "game/widgets/ticker_element.h"
#include "gui/gui_element.h"
#include "headless_fixture.h"

namespace {
class MenuWidgets : public HeadlessFixture {
protected:
    TickerElement* ticker() const {
        GuiElement* host = runner.element(GuiName::TickerHost);
        return host ? dynamic_cast<TickerElement*>(host->firstChild) : nullptr;
    }
    // Draw calls made inside the ticker's window in one frame.
    int drawsInTickerWindow() {
        const TickerElement* t = ticker();
        runner.renderer().clearCalls();
        runner.step();
        int draws = 0;
        bool inside = false;
        for (const RecordedCall& call : runner.renderer().calls()) {
            if (call.op == "setClipRect") {
                inside = call.args.size() == 4 && call.args[0] == int(t->absoluteX) &&
                         call.args[1] == int(t->absoluteY) && call.args[2] == t->clipRect->w;
            } else if (inside && call.op.rfind("draw", 0) == 0) {
                ++draws;
            }
        }
        return draws;
    }
};
}  // namespace

TEST_F(MenuWidgets, TheNewsRunsWhenTheMenuOpensAndTakesItsItemsInTurn) {
    runner.runFor(2000);  // the letterbox opens and the menu slides in
    ASSERT_TRUE(runner.isAttached(GuiName::TickerPanel));
    TickerElement* t = ticker();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->incoming, runner.element(GuiName::TickerItem0));
    EXPECT_GT(drawsInTickerWindow(), 0);

    for (int item : {GuiName::TickerItem1, GuiName::TickerItem2}) {
        const GuiElement* before = t->incoming;
        for (int i = 0; i < 200 && t->incoming == before; ++i) runner.step();
        ASSERT_EQ(t->incoming, runner.element(item));
        EXPECT_EQ(t->outgoing, before);  // the one that reached the top goes on out
        EXPECT_TRUE(runner.isAttached(item));
        EXPECT_GT(drawsInTickerWindow(), 0);
    }
    EXPECT_FALSE(runner.isAttached(GuiName::TickerItem0));  // gone once two have followed it
}
