/*
 * Takes the address once at creation; Open tests it again because page is public.
 */
#include "game/ui/ProjectPage.h"

#include "engine/platform/SystemInfo.h"
#include "engine/scene/GameObject.h"
#include "game/ui/GameSettings.h"

namespace game {

void ProjectPage::Awake() {
    page = GameSettings::Text("project", "page");
    if (!Usable()) gameObject()->SetActive(false);
}

// The prefix is 8 characters long, so at least one more must follow.
bool ProjectPage::Usable() const { return page.starts_with("https://") && page.size() > 8; }

void ProjectPage::Open() const {
    if (Usable()) engine::SystemInfo::OpenURL(page);
}

}  // namespace game
