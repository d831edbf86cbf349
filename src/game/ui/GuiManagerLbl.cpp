/*
 * Holds the one registry that all labels of this class share.
 */
#include "game/ui/GuiManagerLbl.h"

namespace game {

GuiManagerLbl::Registry GuiManagerLbl::CurrentVisible;

}  // namespace game
