// The car-port and spray-shop panels as the player clicks them: the send and receive
// queues, the steppers and their ends, the spray-shop colours wrapping and the shop drawn still.
#include <gtest/gtest.h>

#include "game/widgets/car_port_panel_element.h"
#include "game/widgets/colour_queue.h"
#include "game/widgets/spray_shop_panel_element.h"
#include "gui/colour_box_element.h"
#include "model/board.h"
#include "render/recording/recording_renderer.h"
#include "widget_fixture.h"

namespace {

// The car-port dialog as the interface data lays it out, at (106, 86) on the screen.
class CarPortPanel : public WidgetFixture {
protected:
    CarPortPanel() {
        GuiElement* dialog = showTree(40, Rect{106, 86, 300, 260});
        element(dialog, 720, Rect{0, 0, 232, 64});
        element<ColourBoxElement>(element<ButtonElement>(dialog, 661, Rect{20, 68, 110, 22}), -1, Rect{0, 0, 110, 22}, 0u);
        element<ColourBoxElement>(element<ButtonElement>(dialog, 666, Rect{140, 68, 110, 22}), -1, Rect{0, 0, 110, 22}, 0u);
        GuiElement* send = element(dialog, 684, Rect{0, 94, 300, 120});
        palette(send, 690);
        stepper(send, 682, 124, 52);
        stepper(send, 680, 200, 52);
        stepper(send, 688, 124, 90);
        stepper(send, 686, 200, 90);
        GuiElement* receive = element(dialog, 706, Rect{0, 94, 300, 120});
        palette(receive, 712);
        stepper(receive, 710, 124, 60);
        stepper(receive, 708, 200, 60);
        panel = new CarPortPanelElement(Rect{0, 0, 300, 260});
        dialog->appendChild(panel);
        EXPECT_TRUE(panel->bound());
        port.sendLength = 0;
        port.receiveLength = 0;
        panel->open(&port);
        update();
    }
    void palette(GuiElement* page, int id) {
        GuiElement* p = element(page, id, Rect{20, 18, 200, 24});  // wider than its seven colours
        for (int c = 0; c < 7; ++c) add<ColourBoxElement>(p, Rect{24.0f * c, 0, 24, 24}, 0xFF000000u);
    }
    void stepper(GuiElement* page, int id, float x, float y) {
        element<ColourBoxElement>(element<ButtonElement>(page, id, Rect{x, y, 24, 24}), -1, Rect{0, 0, 24, 24}, 0u);
    }
    void clickColour(int column) { click(138 + 24 * column, 210); }
    void clickDrawnCar(int k) { click(131 + 26 * k, 100); }
    void receivePage() { click(301, 165); }
    std::vector<int> sendQueue() const {
        std::vector<int> q;
        for (int i = 0; i < panel->edited.sendLength; ++i) q.push_back(queueColour(panel->edited.sendColours, i));
        return q;
    }

    CarPort port;
    CarPortPanelElement* panel;
};

TEST_F(CarPortPanel, SendQueueAppendsDropsItsOldestAtEightAndRemovesByDrawnPosition) {
    for (int column : {0, 1, 2}) clickColour(column);  // red, green, blue
    EXPECT_EQ(sendQueue(), (std::vector<int>{1, 2, 4}));
    clickDrawnCar(0);  // drawn last colour first: blue
    EXPECT_EQ(sendQueue(), (std::vector<int>{1, 2}));

    for (int column : {2, 3, 4, 5, 6, 0}) clickColour(column);
    EXPECT_EQ(sendQueue(), (std::vector<int>{1, 2, 4, 3, 6, 5, 7, 1}));
    clickColour(1);  // a ninth: the first goes
    EXPECT_EQ(sendQueue(), (std::vector<int>{2, 4, 3, 6, 5, 7, 1, 2}));
    clickDrawnCar(0);  // the eighth colour; the first seven stay
    EXPECT_EQ(sendQueue(), (std::vector<int>{2, 4, 3, 6, 5, 7, 1}));
    clickDrawnCar(3);  // the fourth colour: only the later ones move down
    EXPECT_EQ(sendQueue(), (std::vector<int>{2, 4, 3, 5, 7, 1}));
    clickDrawnCar(6);  // past the queue's end
    clickColour(7);    // a column the palette does not have
    click(106 + 5, 100);  // left of the first car
    EXPECT_EQ(sendQueue(), (std::vector<int>{2, 4, 3, 5, 7, 1}));
}

TEST_F(CarPortPanel, ReceiveQueueKeepsItsOrderAndNeverOutgrowsItsWord) {
    gGameConstants[GameConstant::ReceiveQueueLimit] = 12;  // data asking for more than a word holds
    receivePage();
    EXPECT_TRUE(panel->receivePanel->flags & ElementFlag::Visible);
    EXPECT_FALSE(panel->sendPanel->flags & ElementFlag::Visible);
    for (int i = 0; i < 10; ++i) clickColour(i % 7);
    EXPECT_EQ(panel->edited.receiveLength, 8);
    EXPECT_EQ(queueColour(panel->edited.receiveColours, 0), 4);  // the third colour clicked
    clickDrawnCar(0);  // drawn first colour first
    EXPECT_EQ(panel->edited.receiveLength, 7);
    EXPECT_EQ(queueColour(panel->edited.receiveColours, 0), 3);
    EXPECT_EQ(panel->edited.sendLength, 0);
}

TEST_F(CarPortPanel, CountsAndIntervalStopAtTheirEnds) {
    struct Case {
        const char* what;
        bool receive;
        int x, y;
        int16_t CarPort::*field;
        int16_t start, expected;
    } cases[] = {
        {"receive count up", true, 318, 246, &CarPort::receiveCount, 31, 32},
        {"receive count down", true, 242, 246, &CarPort::receiveCount, 2, 1},
        {"send count up, no further than a level stores", false, 318, 282, &CarPort::sendCount, 254, 255},
        {"send count down", false, 242, 282, &CarPort::sendCount, 1, 0},
        {"interval up", false, 318, 244, &CarPort::sendInterval, 7500, 8000},
        {"interval down", false, 242, 244, &CarPort::sendInterval, 500, 0},
    };
    for (const Case& c : cases) {
        panel->open(&port);
        if (c.receive) receivePage();
        panel->edited.*c.field = c.start;
        click(c.x, c.y);
        click(c.x, c.y);
        click(c.x, c.y);
        EXPECT_EQ(panel->edited.*c.field, c.expected) << c.what;
    }
    EXPECT_EQ(port.sendCount, 8);  // the panel edits a copy
}

class SprayShopPanel : public WidgetFixture {
protected:
    SprayShopPanel() {
        GuiElement* dialog = showTree(44, Rect{136, 106, 240, 220});
        for (int id : {998, 999, 1000, 1001}) element(dialog, id, Rect{0, 0, 32, 32});
        panel = new SprayShopPanelElement(Rect{0, 0, 240, 220});
        dialog->appendChild(panel);
        gDriveOnLeft = 0;
        shop.direction = 0;
        panel->open(&shop);
        update();
    }
    ~SprayShopPanel() override { gDriveOnLeft = 1; }
    SprayShop shop;
    SprayShopPanelElement* panel;
};

TEST_F(SprayShopPanel, ButtonsStandByOrientationAndColoursWrap) {
    // East-west, cars keeping right: A from at (a + 32, b + 40) with a = 88, b = 70.
    EXPECT_EQ(panel->aFromButton->rect.x, 120);
    EXPECT_EQ(panel->aFromButton->rect.y, 110);
    EXPECT_EQ(panel->bToButton->rect.x, 88);

    panel->edited.sides[0].fromColour = 7;
    const int x = 136 + 120 + 16, y = 106 + 110 + 16;
    click(x, y);
    EXPECT_EQ(panel->edited.sides[0].fromColour, 0);
    click(x, y, true);
    EXPECT_EQ(panel->edited.sides[0].fromColour, 7);
    click(x, y, true);
    EXPECT_EQ(panel->edited.sides[0].fromColour, 6);
    EXPECT_EQ(shop.sides[0].fromColour, 0);  // the panel edits a copy
    EXPECT_EQ(soundsOf(kClickSound), 3);
}

TEST_F(SprayShopPanel, DrawsTheShopAsAPanelSoItsSignsStandStill) {
    // Only depth 0 draws the signs opaque; any other depth cross-fades them with the shop's timer.
    static float drawnAt;
    drawnAt = -1;
    gWidgetHooks.drawSprayShop = [](Renderer&, const SprayShop&, int, int, float depth) { drawnAt = depth; };
    RecordingRenderer r(640, 480, RendererKind::OpenGL);
    panel->draw(r);
    EXPECT_EQ(drawnAt, 0.0f);
}

}  // namespace
