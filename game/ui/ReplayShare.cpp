/*
 * Polls the engine's frame recorder each frame: it records only while a run is undecided, and the
 * button shows once recording has stopped with frames in hand. Share only starts the export; a
 * later Update picks up the result and tells the player through UIManager. The recorder is fetched
 * anew at each use and may be absent: the button then hides, Share does nothing and the queries
 * give false or 0. Without TRESTLE_REPLAYS only the hiding of the button remains.
 */
#include "game/ui/ReplayShare.h"

#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "game/ui/LocalisedTexts.h"
#include "game/ui/SavingNotice.h"
#include "game/ui/UIManager.h"

#ifdef TRESTLE_REPLAYS
#include <utility>

#include "engine/media/FrameRecorder.h"
#include "engine/media/PicturesFolder.h"
#include "engine/platform/Engine.h"
#include "game/levels/LevelManager.h"
#endif

namespace game {

void ReplayShare::ShowButton(bool show) {
    // Runs every frame, so SetActive is called only when the state really changes.
    if (button && button->activeSelf() != show) button->SetActive(show);
}

void ReplayShare::Tell(const std::string& key, const std::string& detail) const {
    const std::string text = LocalisedTexts::For(engine::Prefs::GetString("Language")).Text(key);
    // The detail goes on a line of its own under the text; with no UIManager the message is
    // dropped.
    if (UIManager::uIManager) UIManager::uIManager->Notification(detail.empty() ? text : text + "\n" + detail);
}

#ifdef TRESTLE_REPLAYS
namespace {
engine::FrameRecorder* Recorder() { return engine::Engine::Current().Get<engine::FrameRecorder>(); }

bool RunUndecided() {
    const UIManager* ui = UIManager::uIManager.Get();
    const LevelManager* lm = LevelManager::levelManager.Get();
    return ui && ui->game_time && lm && !lm->level_win && !lm->level_loss;
}
}  // namespace

void ReplayShare::Update() {
    engine::FrameRecorder* recorder = Recorder();
    if (!recorder) return ShowButton(false);
    recorder->SetRecording(RunUndecided());
    ShowButton(!recorder->recording() && recorder->frameCount() > 0);
    std::optional<engine::FrameRecorder::Written> done = recorder->TakeWritten();
    if (!done) return;
    if (done->ok) {
        lastWritten = done->path;
        engine::Log::Line("replay written to " + done->path);
        Tell("replay_saved", done->path);
    } else {
        engine::Log::Line("no replay written: " + done->error);
        // Reason is empty for FileTrouble::Other, and the folder then follows the headline
        // directly.
        const std::string reason = SavingNotice::Reason(done->why, engine::Prefs::GetString("Language"));
        Tell("replay_failed", (reason.empty() ? "" : reason + "\n") + done->folder);
    }
}

// Replays a program ended before they were whole are removed once, when the next one starts.
void ReplayShare::Awake() {
    static bool tidied = false;
    // The exchange sets the flag and returns its old value: the first Awake gets false and tidies,
    // later ones get true and leave.
    if (std::exchange(tidied, true)) return;
    engine::PicturesFolder::RemoveUnfinished(engine::PicturesFolder::Find(), fileStem);
}

void ReplayShare::Share() {
    if (engine::FrameRecorder* recorder = Recorder()) recorder->Export(engine::PicturesFolder::Find(), fileStem);
}

bool ReplayShare::writing() const {
    const engine::FrameRecorder* recorder = Recorder();
    return recorder && recorder->exporting();
}

int ReplayShare::replayFrames() const {
    const engine::FrameRecorder* recorder = Recorder();
    return recorder ? recorder->frameCount() : 0;
}
#else
// The browser build records nothing, so there is never a replay to offer.
void ReplayShare::Awake() {}
void ReplayShare::Update() { ShowButton(false); }
void ReplayShare::Share() {}
bool ReplayShare::writing() const { return false; }
int ReplayShare::replayFrames() const { return 0; }
#endif

}  // namespace game
