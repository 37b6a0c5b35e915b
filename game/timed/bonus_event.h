// Bonus events: the fourteen events, their banners, the weighted pick and the timer that
// delays, applies and ends one.
#pragma once

#include <cstdint>

class TextElement;

enum class BonusEvent : int32_t {
    None = -1,
    PayRise500 = 0,
    PayRise1000,
    PayRise2000,
    PayRise5000,
    ColorCraze,
    RushHour,
    TimeOff,
    Emergency,
    DoinOvertime,
    EasyDrivin,
    GettingLate,
    ChangingMinds,
    EmptyStreets,
    ExtraTime,
};
inline constexpr int kBonusEventCount = 14;

struct BonusBanner {
    const char* title;
    const char* firstLine;  // a format taking difficulty x amount for the pay rises
    const char* secondLine;
};
extern const BonusBanner gBonusBanners[kBonusEventCount];

// One table of weights for the timed tutorial, then one per difficulty 1..4.
inline constexpr int kBonusWeightTables = 5;
extern const int32_t gBonusEventWeights[kBonusWeightTables][kBonusEventCount];
const int32_t* bonusWeightsFor(bool tutorial, int difficulty);  // 4's for any other difficulty

extern BonusEvent gPreviousBonusEvent;  // the last event drawn; None at every timed level start

// The pay rise of an event at a difficulty; 0 for the other events.
int32_t payRiseAmount(BonusEvent event, int difficulty);

// What applying an event needs from the game.
class BonusEventTarget {
public:
    virtual ~BonusEventTarget() = default;
    virtual void applyBonusEvent(BonusEvent event, int32_t first, int32_t second) = 0;
};

class BonusEventTimer {
public:
    // The banner's three texts; any may be null (nothing is written to it).
    void bindBanner(TextElement* title, TextElement* firstLine, TextElement* secondLine);
    // Ends the running event (restoring speeds), then starts this one. False for a value
    // outside the table, which leaves no event.
    bool start(BonusEvent newEvent, int difficulty);
    void tick(BonusEventTarget& target, int dtMs);
    void stop();

    BonusEvent event() const { return event_; }
    int32_t delayMs() const { return delayMs_; }
    int32_t durationMs() const { return durationMs_; }

private:
    void setBanner(const BonusBanner& banner, int difficulty);

    BonusEvent event_ = BonusEvent::None;
    int32_t parameters_[2] = {0, 0};
    int32_t delayMs_ = 0;
    int32_t durationMs_ = 0;
    TextElement* banner_[3] = {nullptr, nullptr, nullptr};
};

extern BonusEventTimer gBonusEvent;

struct BonusPickState {
    bool tutorial = false;
    int difficulty = 1;
    int32_t levelClockMs = 0;
    float meter = 0;
};
// Draws an event (one generator step first, then the weighted pick, drawn again on the
// previous event and on an overtime the clock or meter does not allow), records it as the
// previous event and starts the timer. True when the banner should be shown.
bool pickBonusEvent(BonusEventTimer& timer, const BonusPickState& state);
