#pragma once
#include <string>

#include "engine/scene/Component.h"

namespace game {

// The heart button of the main menu: this build is sold in no phone store, so it opens the
// project's page from assets/settings.json in the browser. Without a plain https address
// there the button is hidden.
class ProjectPage : public engine::Component {
public:
    std::string page;  // from the settings when the button is created

    void Awake() override;
    void Open() const;

private:
    bool Usable() const;
};

}  // namespace game
