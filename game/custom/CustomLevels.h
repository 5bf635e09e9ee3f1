#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/levels/Level.h"
#include "game/share/CustomLevel.h"

namespace game {

// Plays a level of the player's own. The level chosen stays chosen across the reloads of its
// play (restart, "Edit bridge") until a catalogue level is chosen or the player goes back to
// the main menu; while it is chosen the start-up sequence builds it in place of the level
// "CurLevel" names, with no level number, so nothing of it reaches the progress.
class CustomLevels : public engine::Component {
public:
    static inline engine::Ref<CustomLevels> customLevels;
    // The wagon template of each wagon kind, from 0.
    std::vector<engine::Ref<engine::GameObject>> wagonKinds;
    // The level captions that name the level; what shows only for a catalogue level, and only
    // for one's own.
    std::vector<engine::Ref<engine::Text>> captions;
    std::vector<engine::Ref<engine::GameObject>> catalogueOnly;
    std::vector<engine::Ref<engine::GameObject>> ownOnly;

    void Awake() override;
    // After the start-up sequence: names the level and opens build mode when asked.
    void Start() override;
    void Update() override;

    static std::optional<CustomLevel> Chosen();
    static void Choose(const std::optional<CustomLevel>& level);
    // The level as a catalogue record, wagons by kind; a kind without a template adds none.
    Level Record(const CustomLevel& level) const;
    // Reloads into build mode on that level.
    void Play(const CustomLevel& level);
    // A level opened from a code joins the kept ones, unless one just like it is there.
    static void Keep(const CustomLevel& level);
    // Back to the catalogue's levels; bound ahead of the buttons that leave the level.
    void Leave();

private:
    friend void RegisterCustomTypes();
    void NameLevel() const;
    static void Tell(const std::string& key);

    // Statics, so they survive the reloads; at most one level.
    static inline std::vector<CustomLevel> chosen;
    static inline bool toBuild = false;  // asked by Play before its reload
};

}  // namespace game
