/*
 * Describes CustomLevel, CustomLevels and CustomLevelEditor to the engine's type registry: their
 * data members and the methods that can be reached by name. The strings repeat the C++ names, so
 * renaming a member here means deciding about its string as well.
 */
#include "game/custom/CustomTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/custom/CustomLevelEditor.h"
#include "game/custom/CustomLevels.h"

namespace game {

// A friend of CustomLevels, because it takes the addresses of that class's private statics, chosen
// and toBuild.
void RegisterCustomTypes() {
    engine::TypeRegistry& r = engine::TypeRegistry::Get();
    // It starts after the start-up sequence (Saves, 100) and before the bridge keeper (110),
    // which opens build mode itself to draw a bridge again.
    r.Struct<CustomLevel>("CustomLevel")
        .Field("camSize", &CustomLevel::camSize)
        .Field("extraAnchors", &CustomLevel::extraAnchors)
        .Field("wagons", &CustomLevel::wagons)
        .Field("budget", &CustomLevel::budget);
    // The two statics are registered apart from the fields because they belong to the class and
    // outlive a scene's component. Leave is the only method registered; Play, Choose and Keep are
    // plain C++ calls, Play for one from CustomLevelEditor::Play.
    r.Component<CustomLevels>("CustomLevels")
        .Slot("customLevels", &CustomLevels::customLevels)
        .Static("chosen", &CustomLevels::chosen)
        .Static("toBuild", &CustomLevels::toBuild)
        .Field("wagonKinds", &CustomLevels::wagonKinds)
        .Field("captions", &CustomLevels::captions)
        .Field("catalogueOnly", &CustomLevels::catalogueOnly)
        .Field("ownOnly", &CustomLevels::ownOnly)
        .Op("Leave", &CustomLevels::Leave)
        .Order(105);
    using E = CustomLevelEditor;
    // NextKind is the one operation here with an argument, the wagon's place from 0. The list of
    // levels, the working copy and the page are left out, as Open fills them anew.
    r.Component<E>("CustomLevelEditor")
        .Field("panel", &E::panel)
        .Field("pageText", &E::pageText)
        .Field("cameraText", &E::cameraText)
        .Field("anchorsText", &E::anchorsText)
        .Field("budgetText", &E::budgetText)
        .Field("wagonSlots", &E::wagonSlots)
        .Field("wagonImages", &E::wagonImages)
        .Field("kindSprites", &E::kindSprites)
        .Field("budgetLeast", &E::budgetLeast)
        .Field("budgetMost", &E::budgetMost)
        .Field("budgetStep", &E::budgetStep)
        .Op("Open", &E::Open)
        .Op("Close", &E::Close)
        .Op("CameraUp", &E::CameraUp)
        .Op("CameraDown", &E::CameraDown)
        .Op("ToggleAnchors", &E::ToggleAnchors)
        .Op("AddWagon", &E::AddWagon)
        .Op("RemoveWagon", &E::RemoveWagon)
        .Op("NextKind", &E::NextKind)
        .Op("BudgetUp", &E::BudgetUp)
        .Op("BudgetDown", &E::BudgetDown)
        .Op("PreviousLevel", &E::PreviousLevel)
        .Op("NextLevel", &E::NextLevel)
        .Op("Play", &E::Play);
}

}  // namespace game
