// Colour requests on a scripted generator: who receives, who sends, the bonus car, the
// announcement of the first request; the request colours and their release.
#include <gtest/gtest.h>

#include "game/timed/timed_requests.h"
#include "timed_fixture.h"

namespace {

class RequestTest : public TimedBoardTest {
protected:
    void SetUp() override {
        TimedBoardTest::SetUp();
        gPlaySession.carsPerRequest = 5;
        gPlaySession.requestTimerMs = 4000;
        gPlaySession.emergencyCountdownMs = 20000;
        gPlaySession.bonusCarChance = 0.125f;
        gPlaySession.baseSpeed = 2;
        gRequestTimerMs = 0;
        gFirstRequestPending = 0;
    }
};

TEST_F(RequestTest, NewReceiverDrawsReceiverSenderChanceAndBonusIndexInThatOrder) {
    for (int i = 0; i < 4; ++i) addPort();
    // Receiver index 2 of 4, sender index 1 of 4, u = 0.5 < 5 x 0.125, bonus index 3 of 5.
    RandomScript::set({drawForIndex(2, 4), drawForIndex(1, 4), 16384, drawForIndex(3, 5)});
    issueColourRequest(CarColour::Green, 0);
    EXPECT_EQ(RandomScript::drawn, 4u);
    const CarPort& receiver = *gCarPorts[2];
    EXPECT_EQ(receiver.receiveColours, 2u);
    EXPECT_EQ(receiver.receiveLength, 1);
    EXPECT_EQ(receiver.carsToReceive, 65535);
    EXPECT_EQ(receiver.receiveRequestMs, 4000);
    const CarPort& sender = *gCarPorts[1];
    EXPECT_EQ(sender.sendColours, 2u);
    EXPECT_EQ(sender.carsLeftToSend, 5);
    EXPECT_EQ(sender.sendInterval, 1000);
    EXPECT_EQ(sender.sendRequestMs, 4000);
    EXPECT_EQ(sender.carSpeed, 2);
    EXPECT_EQ(sender.bonusCarIndex, 3);
}

TEST_F(RequestTest, WaitingReceiverIsReusedWithoutADraw) {
    addPort();
    CarPort& waiting = addPort();
    waiting.receiveColours = CarColour::Red;
    waiting.receiveLength = 1;
    waiting.carsToReceive = 12;
    waiting.sendColours = CarColour::Blue;  // still sending: not a sender
    waiting.carsLeftToSend = 2;
    addPort();
    // Sender index 1 of the two free senders, then u = 0.5, not below the chance: no bonus car.
    RandomScript::set({drawForIndex(1, 2), 16384});
    issueColourRequest(CarColour::Red, 0);
    EXPECT_EQ(RandomScript::drawn, 2u);
    EXPECT_EQ(waiting.carsToReceive, 65535);
    EXPECT_EQ(waiting.receiveRequestMs, 4000);
    EXPECT_EQ(gCarPorts[2]->sendColours, 1u);
    EXPECT_EQ(gCarPorts[2]->bonusCarIndex, -1);
    EXPECT_EQ(gCarPorts[0]->receiveColours, 0u);
}

TEST_F(RequestTest, FirstRequestAnnouncesForTenSecondsEvenWithoutAReceiver) {
    CarPort& only = addPort();
    gFirstRequestPending = 1;
    gRequestTimerMs = 8000;
    RandomScript::set({});
    issueColourRequest(CarColour::Emergency, -1);
    EXPECT_EQ(gFirstRequestPending, 0);
    EXPECT_EQ(gRequestTimerMs, 18000);
    EXPECT_EQ(only.receiveRequestMs, 10000);
    EXPECT_EQ(only.carsLeftToSend, 3);  // an emergency asks for 3 cars whatever the setting
    EXPECT_EQ(only.emergencyCountdownMs, 20000);
    EXPECT_EQ(RandomScript::drawn, 2u);  // receiver and sender, no bonus draws

    // The one car-port now receives and sends: a second request finds no receiver, and the
    // announcement flag consumed by it stays consumed.
    only.carsLeftToSend = 0;
    only.receiveColours = CarColour::Blue;
    gFirstRequestPending = 1;
    issueColourRequest(CarColour::Green, 1);
    EXPECT_EQ(gFirstRequestPending, 0);
    EXPECT_EQ(only.receiveColours, 4u);
    EXPECT_EQ(only.sendColours, 8u);

    only.sendColours = CarColour::Red;  // no sender: nothing at all
    only.carsLeftToSend = 2;
    gFirstRequestPending = 1;
    issueColourRequest(CarColour::Green, 1);
    EXPECT_EQ(gFirstRequestPending, 1);
}

TEST_F(RequestTest, RequestColoursAndReleases) {
    gPlaySession.colourSet = (1 << CarColour::Emergency) | (1 << CarColour::Blue);
    gPlaySession.emergencyChance = 0.25f;
    RandomScript::set({8000, 32767, drawForIndex(3, 8)});
    EXPECT_EQ(drawRequestColour(), CarColour::Emergency);
    EXPECT_EQ(drawRequestColour(), CarColour::Blue);
    gPlaySession.colourSet = 1 << CarColour::Emergency;
    RandomScript::set({32767});
    EXPECT_EQ(drawRequestColour(), 0);  // no plain colour allowed: no request, no hang

    CarPort& done = addPort();
    done.receiveColours = CarColour::Red, done.receiveLength = 1;
    CarPort& busy = addPort();
    busy.receiveColours = CarColour::Green, busy.receiveLength = 1;
    busy.sendColours = CarColour::Green, busy.sendLength = 1, busy.carsLeftToSend = 1;
    CarPort& carsLeft = addPort();
    carsLeft.receiveColours = CarColour::Blue, carsLeft.receiveLength = 1;
    carOfSpeed(CarColour::Blue, 2);
    releaseFinishedRequests();
    EXPECT_EQ(done.receiveColours, 0u);
    EXPECT_EQ(done.receiveLength, 0);
    EXPECT_EQ(busy.receiveColours, 2u);
    EXPECT_EQ(carsLeft.receiveColours, 4u);
}

TEST_F(RequestTest, MixedColourRotatesOnlyOnceNoneIsLeft) {
    const int32_t plain = (1 << CarColour::Red) | (1 << CarColour::Green) | (1 << CarColour::Blue);
    gPlaySession.colourSet = plain | (1 << CarColour::Cyan);
    CarPort& port = addPort();
    port.receiveColours = CarColour::Cyan, port.receiveLength = 1;
    RandomScript::set({drawForIndex(0, 3)});
    rotateMixedColour();
    EXPECT_EQ(gPlaySession.colourSet, plain | (1 << CarColour::Cyan));
    port.receiveColours = 0, port.receiveLength = 0;
    rotateMixedColour();
    EXPECT_EQ(gPlaySession.colourSet, plain | (1 << CarColour::Magenta));
}

}  // namespace
