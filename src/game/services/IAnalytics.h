#pragma once
// The analytics service: named events with at most one parameter, as the game reports them
// ("UpFloor#2" with the new level, "END_Tutorial", "AdExperienceYes" at its location). Delivery is
// the implementation's business; the game never waits for it nor hears of its failures. The front
// end binds one in the container when events should go somewhere; without it they go nowhere.
#include <string_view>

namespace game {

class IAnalytics {
  public:
    // The parameter every level-carrying event uses.
    static constexpr std::string_view kLevel = "level";
    // The service's standard parameter for where in the game an event happened.
    static constexpr std::string_view kLocation = "location";

    virtual ~IAnalytics() = default;
    virtual void LogEvent(std::string_view name) = 0;
    virtual void LogEvent(std::string_view name, std::string_view parameter, int value) = 0;
    // A text-valued parameter; a service that keeps no texts records the event alone.
    virtual void LogEvent(std::string_view name, std::string_view /*parameter*/,
                          std::string_view /*value*/) {
        LogEvent(name);
    }
};

}  // namespace game
