#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/BoundCall.h"

namespace engine {

class Button;

// Presses a button from the keyboard. The key works exactly when a tap on the button would:
// its object shown, the button enabled and interactable, nothing lying over its centre. The
// first shortcut that acts takes the press, so a key opens a panel without also closing it.
// With quit set, the key ends the program instead of clicking, on the same condition; with
// onKey given, it runs those calls instead (a second key for the same button, doing another
// of its control's operations).
class KeyShortcut : public Component {
public:
    std::string key;  // as Input names it: "Space", "Escape", "Z", "1"
    bool ctrl = false;
    bool quit = false;
    Ref<Button> button;
    std::vector<BoundCall> onKey;

    // Within reach of a tap now.
    static bool Tappable(const Button& button);

    void Update() override;
};

}  // namespace engine
