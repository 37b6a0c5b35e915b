// The bonus events' table, their weighted pick and the timer that runs one.
#include "game/timed/bonus_event.h"

#include <cstdio>

#include "game/timed/bonus_effects.h"
#include "game/timed/timed_random.h"
#include "gui/text_element.h"

// Indexed by the event's value. The four pay rises share one banner, whose first line takes the
// amount through %d.
const BonusBanner gBonusBanners[kBonusEventCount] = {
    {"PAY RISE!", "You get %d", "bonus points!"},
    {"PAY RISE!", "You get %d", "bonus points!"},
    {"PAY RISE!", "You get %d", "bonus points!"},
    {"PAY RISE!", "You get %d", "bonus points!"},
    {"COLOR CRAZE!", "Looks like everyone", "wants that new car..."},
    {"RUSH HOUR!", "It's that time of", "day again..."},
    {"TIME OFF!", "Looks like we're getting", "off early today..."},
    {"EMERGENCY!", "Help those ambulances", "before it's too late!"},
    {"DOIN' OVERTIME!", "Looks like you're gonna", "get more kestrow..."},
    {"EASY DRIVIN'!", "Every good driver knows", "not to get stressed..."},
    {"GETTING LATE!", "Looks like everyone is", "in a hurry..."},
    {"CHANGING MINDS!", "Everyone's entitled to", "change their mind..."},
    {"EMPTY STREETS!", "", "Miracles can happen..."},
    {"EXTRA TIME!", "You get an extra 30", "seconds..."},
};

// Each row is indexed by the event's value, and a weight of 0 means the event is never drawn. Row
// 0 sums to 110, so PayRise500 takes 70 of 110 draws.
const int32_t gBonusEventWeights[kBonusWeightTables][kBonusEventCount] = {
    {70, 30, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    // the timed tutorial
    {20, 15, 10, 5, 10, 10, 5, 5, 5, 0, 0, 0, 0, 1},  // difficulty 1
    {20, 15, 10, 5, 5, 5, 5, 2, 3, 0, 2, 1, 1, 5},   // difficulty 2
    {20, 15, 10, 5, 10, 10, 5, 5, 5, 5, 5, 5, 1, 5},  // difficulty 3
    {20, 15, 10, 5, 10, 10, 5, 5, 5, 5, 5, 5, 1, 5},  // difficulty 4
};

BonusEvent gPreviousBonusEvent = BonusEvent::None;
BonusEventTimer gBonusEvent;

namespace {

// Time between the start and the apply, counted by tick.
constexpr int32_t kApplyDelayMs = 1000;
constexpr int32_t kEasyDrivinMs = 25000;
constexpr int32_t kGettingLateMs = 30000;
constexpr int32_t kOvertimeClockMs = 45000;
constexpr float kOvertimeMeter = -0.5f;
constexpr int32_t kPayRises[4] = {500, 1000, 2000, 5000};

BonusEvent drawWeighted(const int32_t* weights) {
    int total = 0;
    for (int e = 0; e < kBonusEventCount; ++e) total += weights[e];
    // With row 0, r = 0..69 gives PayRise500, 70..99 gives PayRise1000, 100..104 gives PayRise2000
    // and 105..109 gives PayRise5000.
    const int r = timedRandIndex(total);
    int sliceStart = 0;
    for (int e = 0; e < kBonusEventCount; ++e) {
        if (r < sliceStart + weights[e]) return static_cast<BonusEvent>(e);
        sliceStart += weights[e];
    }
    // Reached only when r falls outside every slice.
    return BonusEvent::None;
}

}  // namespace

const int32_t* bonusWeightsFor(bool tutorial, int difficulty) {
    if (tutorial) return gBonusEventWeights[0];
    // Difficulties 1..3 use their own row; 0, 4 and anything else use row 4.
    return gBonusEventWeights[difficulty >= 1 && difficulty <= 3 ? difficulty : 4];
}

int32_t payRiseAmount(BonusEvent event, int difficulty) {
    const int e = static_cast<int>(event);
    // For example, PayRise2000 at difficulty 3 gives 3 x 2000 = 6000.
    return e >= 0 && e < 4 ? difficulty * kPayRises[e] : 0;
}

void BonusEventTimer::bindBanner(TextElement* title, TextElement* firstLine, TextElement* secondLine) {
    banner_[0] = title;
    banner_[1] = firstLine;
    banner_[2] = secondLine;
}

void BonusEventTimer::setBanner(const BonusBanner& banner, int difficulty) {
    char first[64];
    const int32_t amount = payRiseAmount(event_, difficulty);
    // Only a pay rise formats its amount into the line. Other lines are copied through "%s", so a
    // % in them is never read as a format. Lines longer than 63 characters are cut.
    if (amount > 0)
        std::snprintf(first, sizeof first, banner.firstLine, amount);
    else
        std::snprintf(first, sizeof first, "%s", banner.firstLine);
    const char* lines[3] = {banner.title, first, banner.secondLine};
    for (int i = 0; i < 3; ++i)
        if (banner_[i]) banner_[i]->setText(lines[i], true);
}

bool BonusEventTimer::start(BonusEvent newEvent, int difficulty) {
    // Ending the old event first restores speeds when one speed event is replaced by another.
    endSpeedEvent(event_);
    event_ = newEvent;
    delayMs_ = kApplyDelayMs;
    parameters_[0] = parameters_[1] = 0;
    // A duration of 1 makes an event without a duration stop on the first tick after it is
    // applied.
    durationMs_ = 1;
    const int e = static_cast<int>(newEvent);
    // None (-1) lands here, so start(None) ends the running event and returns false.
    if (e < 0 || e >= kBonusEventCount) {
        event_ = BonusEvent::None;
        delayMs_ = durationMs_ = 0;
        return false;
    }
    if (newEvent == BonusEvent::EasyDrivin) durationMs_ = kEasyDrivinMs;
    if (newEvent == BonusEvent::GettingLate) durationMs_ = kGettingLateMs;
    setBanner(gBonusBanners[e], difficulty);
    return true;
}

void BonusEventTimer::tick(BonusEventTarget& target, int dtMs) {
    if (event_ == BonusEvent::None) return;
    if (delayMs_ > 0) {
        // With a 1000 ms delay and 400 ms ticks, the delay goes 600, 200, then 0. On that third
        // tick the event is applied, with no wait for another tick.
        delayMs_ = delayMs_ > dtMs ? delayMs_ - dtMs : 0;
        if (delayMs_ > 0) return;
    }
    if (delayMs_ == 0) {
        // -1 marks the event as applied; only from the next tick on is the duration counted.
        delayMs_ = -1;
        target.applyBonusEvent(event_, parameters_[0], parameters_[1]);
        return;
    }
    // EasyDrivin stops on the first tick where its 25000 ms since the apply tick have run out.
    durationMs_ -= dtMs;
    if (durationMs_ <= 0) stop();
}

void BonusEventTimer::stop() {
    endSpeedEvent(event_);
    event_ = BonusEvent::None;
    parameters_[0] = parameters_[1] = 0;
    delayMs_ = durationMs_ = 0;
}

bool pickBonusEvent(BonusEventTimer& timer, const BonusPickState& state) {
    // One generator step is spent before the weighted draws.
    timedRand();
    const int32_t* weights = bonusWeightsFor(state.tutorial, state.difficulty);
    // Overtime may be drawn only when the clock has at least 45 s left and the meter is at -0.5 or
    // above.
    const bool overtimeAllowed = state.levelClockMs >= kOvertimeClockMs && state.meter >= kOvertimeMeter;
    BonusEvent event;
    do {
        event = drawWeighted(weights);
    } while (event == gPreviousBonusEvent || (event == BonusEvent::DoinOvertime && !overtimeAllowed));
    gPreviousBonusEvent = event;
    return timer.start(event, state.difficulty);
}
