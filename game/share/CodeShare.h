#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/share/BridgeCode.h"

namespace game {

// "Copy code" and "Paste code": the bridge in build mode, or the run's bridge with what the
// run gave on the result panels, goes to the clipboard as a code (in the browser as a link to
// the page with #b=CODE); a pasted code, or the link the game was opened with, reloads its
// level in build mode and draws its bars as "Edit bridge" does. After Play on a pasted bridge
// the result panel says whether the run matched the sender's.
class CodeShare : public engine::Component {
public:
    static inline engine::Ref<CodeShare> codeShare;
    // One on each result panel, each in a pill that shows with it.
    std::vector<engine::Ref<engine::Text>> matchNotes;

    void Awake() override;
    // After the start-up sequence and the bridge keeper: takes the code pasted before the
    // reload, and on the program's first start the link it was opened with.
    void Start() override;
    void Update() override;

    void Copy();
    void Paste();
    // A code as pasted; a refused one changes nothing and says why.
    void Open(const std::string& text);

private:
    BridgeCode Current() const;
    BridgeCode::Claim RunClaimed() const;
    void TellMatch();

    static inline std::optional<BridgeCode> pending;  // pasted, opened after the reload
    static inline bool linkOpened = false;
    std::optional<BridgeCode> opened;  // this load's pasted code
    bool told = false;
};

}  // namespace game
