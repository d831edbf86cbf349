// Keeps the game library non-empty until its first subsystem lands.
namespace game {
const char* GameVersion() { return "0.1"; }
}  // namespace game
