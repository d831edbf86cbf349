#pragma once
// One manager card of the roster window: a waiting manager on a page, or the manager on the
// window's building (the current card). The window binds to its properties by name.
#include <string>

#include "engine/binding/Property.h"
#include "engine/render/Color.h"
#include "game/managers/ConfigBuff.h"

namespace game {

class ManagerItemContext : public engine::Context {
  public:
    ManagerItemContext();

    // The card's own copy of its manager's entry.
    ConfigBuff config;

    engine::Property<std::string> Name;          // the grade's name
    engine::Property<std::string> IconMain;      // the manager's picture
    engine::Property<engine::Color> NameColor;   // the grade's colour
    engine::Property<std::string> Desc;          // what the buff does
    engine::Property<std::string> DurationDesc;  // "Duration: 5m "
    engine::Property<std::string> Icon;          // never set
    engine::Property<std::string> MiniIcon;      // the buff kind's icon
    engine::Property<int> SkillType;             // the buff kind as a number, despite the name
    engine::Property<std::string> TimeLock;      // rest left, while locked
    engine::Property<float> UnlockPct;           // share of the rest behind him, while locked
    engine::Property<bool> IsVisibleLock;        // still resting
    engine::Property<bool> IsVisiblePlay;        // the window's figure is free to play

    // Takes a copy of the entry and fills the texts, icons and colour from it (in the current
    // language; the name colours are the roster window's).
    void Init(const ConfigBuff& entry);
    // The lock and play flags, the countdown and its progress, as of now.
    void Update();
    // Assigns this waiting manager to the window's building (the card's button).
    void Use();
    // The window's manager plays (the current card's play button).
    void Play();
};

}  // namespace game
