#pragma once
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Button.h"
#include "game/construction/Bar.h"
#include "game/construction/Bridge.h"
#include "game/ui/BuildViewZoom.h"

namespace game {

class BarCreator;

// Keeps the bridge of every run and draws it again on request. Play keeps the bars as they
// stand (KeptBridges writes them beside the preferences); "Edit bridge" on the win or loss
// panel reloads the level as restart does, opens build mode and draws the run's bridge bar by
// bar through BridgeBuilder, so each bar is paid for again and one that no longer fits is
// refused as a drawn one would be. Build mode also offers the level's kept bridge with one
// tap until the player draws or takes it.
class BridgeKeeper : public engine::Component {
public:
    static inline engine::Ref<BridgeKeeper> bridgeKeeper;
    engine::Ref<engine::GameObject> offer;  // the build-mode button that draws the kept bridge
    engine::Ref<BuildViewZoom> zoom;        // undone before drawing, or bars off the view are refused
    engine::Ref<engine::Button> play;       // not available while a bridge is drawn again

    void Awake() override;
    // After the start-up sequence has built the level: an edit asked for before the reload,
    // or the offer of the level's kept bridge.
    void Start() override;
    // The offer goes once a bar is drawn.
    void Update() override;

    void Keep();
    void EditBridge();
    void Rebuild();
    // How the run went, bar by bar in the order of the bridge kept at Play: kept with it, on
    // disk and for "Edit bridge".
    void Reviewed(const std::vector<float>& peaks, std::optional<size_t> broke, Bridge::Break place);
    // A drawn bar as a member of its bridge; nothing for a bar still being dragged.
    static std::optional<Bridge::Member> MemberOf(const Bar& bar, const BarCreator& creator);
    // Reloads into build mode on that level and draws the bridge there, as "Edit bridge" does.
    void Open(int level, Bridge bridge);

    // The bars of this load's run, kept at Play; nothing before it.
    const std::optional<Bridge>& runBridge() const { return run; }
    // The bars as they stand before the run moves them, in drawing order, and the bars
    // themselves in the same order.
    static Bridge BarsStanding(std::vector<engine::Ref<Bar>>& bars);

private:
    engine::Sequence Draw(Bridge bridge);
    void ShowOffer(bool on);
    void SetDrawing(bool on);
    static void ShowReview(const Bridge& bridge);
    static int LevelBuilt();

    static inline std::optional<Bridge> toEdit;  // asked for by the panel, drawn after the reload
    std::optional<Bridge> kept;                  // this level's, offered in build mode
    std::optional<Bridge> run;                   // the bars of this load's run
    bool drawing = false;
};

}  // namespace game
