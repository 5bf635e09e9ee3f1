#include "game/levels/Sucha_pref.h"

#include <string>

namespace game {

// The shop sets the price right after cloning the tile, before it starts.
void Sucha_pref::Start() {
    if (cost_txt) cost_txt->text = std::to_string(cost);
}

}  // namespace game
