/*
 * Adds up time over successive calls and returns a message once loading or a train run has lasted
 * too long, and an empty string otherwise.
 */
#include "game/core/GameWatch.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/Saves.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

bool Shown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

}  // namespace

std::string GameWatch::operator()(engine::Engine&, double seconds) {
    const Saves* saves = Saves::saves.Get();
    // A call that finds the panel hidden starts the count again.
    loading = saves && Shown(saves->LoadingPan) ? loading + seconds : 0;
    if (loading > kLongestLoading) return "the loading screen has been up for " + std::to_string(int(loading)) + " s";
    const UIManager* ui = UIManager::uIManager.Get();
    const bool undecided = ui && ui->game_time && !Shown(ui->WinPan) && !Shown(ui->LossPan);
    // At a timeScale of 2, 60 seconds passed in count as 120; at 0 the count stands still.
    running = undecided ? running + seconds * double(engine::Time::timeScale) : 0;
    if (running > kLongestRun)
        return "a run has gone on for " + std::to_string(int(running)) + " s of game time without an outcome";
    return "";
}

}  // namespace game
