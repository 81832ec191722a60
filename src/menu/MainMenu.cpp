/*
 * Puts "v" before `BRANNOCH_VERSION` to make the menu's version text.
 */
#include "menu/MainMenu.h"

namespace brannoch {

std::string VersionLabel()
{
    return std::string("v") + BRANNOCH_VERSION;
}

} // namespace brannoch
