#include "game/ui/GuiLbl.h"

namespace game {

GuiLbl::Registry GuiLbl::CurrentVisible;

}  // namespace game
