/*
 * Describes the construction components to the engine's type registry, giving string names to
 * their fields, static references and callable methods. RegisterConstructionTypes fetches the
 * registry and hands it to one helper per group; the helpers share nothing but that reference. A
 * string and its member pointer are separate, so renaming a C++ member leaves the registered name
 * as it was. The keeper's stored bridges and the hint's ghosts are left out, as those components
 * fill them at run time.
 */
#include "game/construction/ConstructionTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/construction/Bar.h"
#include "game/construction/BarCreator.h"
#include "game/construction/BarEraser.h"
#include "game/construction/BridgeKeeper.h"
#include "game/construction/BuildHint.h"
#include "game/construction/Change_Pos_One.h"
#include "game/construction/ConstructionArea.h"
#include "game/construction/DragPreview.h"
#include "game/construction/LoosePoints.h"
#include "game/construction/Point.h"
#include "game/construction/Strengthening.h"
#include "game/construction/StressView.h"
#include "game/construction/sizeControl.h"
#include "game/core/GameManager.h"

namespace game {

using engine::TypeRegistry;

namespace {

void RegisterPoints(TypeRegistry& r) {
    r.Component<Point>("Point")
        .Field("Runtime", &Point::Runtime)
        .Field("rbd", &Point::rbd)
        .Field("PointID", &Point::PointID)
        .Field("ConnectedBars", &Point::ConnectedBars);
    r.Component<Change_Pos_One>("Change_Pos_One").Field("Runtime", &Change_Pos_One::Runtime);
}

void RegisterBars(TypeRegistry& r) {
    // StartPosition and the transform are enough to recover a drawn bar, which stands at its
    // middle: a start of (1, 2) and a middle of (3, 2) give an end of (5, 2).
    r.Component<Bar>("Bar")
        .Field("Cost", &Bar::Cost)
        .Field("maxLenght", &Bar::maxLenght)
        .Field("StartPosition", &Bar::StartPosition)
        .Field("barSpriteRenderer", &Bar::barSpriteRenderer)
        .Field("child_mesh", &Bar::child_mesh)
        .Field("boxCollider", &Bar::boxCollider)
        .Field("StartJoint", &Bar::StartJoint)
        .Field("EndJoint", &Bar::EndJoint)
        .Field("StartJointCurrentLoad", &Bar::StartJointCurrentLoad)
        .Field("EndJointCurrentLoad", &Bar::EndJointCurrentLoad)
        .Field("_fail", &Bar::_fail)
        .Field("actualCost", &Bar::actualCost)
        .Op("UpdateCreatingBar", &Bar::UpdateCreatingBar)
        .Op("UpdateMaterial", &Bar::UpdateMaterial);
    r.Component<sizeControl>("sizeControl")
        .Field("sp_ren", &sizeControl::sp_ren)
        .Field("childs", &sizeControl::childs)
        .Field("active", &sizeControl::active)
        .Field("collis_on", &sizeControl::collis_on)
        .Field("cur_bar", &sizeControl::cur_bar)
        .Field("left_x", &sizeControl::left_x)
        .Field("right_x", &sizeControl::right_x)
        .Op("CheckRay", &sizeControl::CheckRay);
}

void RegisterCreator(TypeRegistry& r) {
    // The order of Bars matters: a stored bar's kind is an index into it, so moving a template
    // changes what saved bridges are made of. Template names matter too, as a drawn bar is matched
    // to its kind by name.
    r.Component<BarCreator>("BarCreator")
        .Slot("barCreator", &BarCreator::barCreator)
        .Field("myGameManager", &BarCreator::myGameManager)
        .Field("Bars", &BarCreator::Bars)
        .Field("BarCreationStarted", &BarCreator::BarCreationStarted)
        .Field("can_back_motion", &BarCreator::can_back_motion)
        .Field("CurrentBar", &BarCreator::CurrentBar)
        .Field("BarToInstantiate", &BarCreator::BarToInstantiate)
        .Field("PointStartLeft", &BarCreator::PointStartLeft)
        .Field("PointStartRight", &BarCreator::PointStartRight)
        .Field("PointDopLeft", &BarCreator::PointDopLeft)
        .Field("PointDopRight", &BarCreator::PointDopRight)
        .Field("barParent", &BarCreator::barParent)
        .Field("CurrentStartPoint", &BarCreator::CurrentStartPoint)
        .Field("CurrentEndPoint", &BarCreator::CurrentEndPoint)
        .Field("PointToInstatntiate", &BarCreator::PointToInstatntiate)
        .Field("PointParent", &BarCreator::PointParent)
        .Field("Cur_Start_Pos", &BarCreator::Cur_Start_Pos)
        .Field("Back_Btn", &BarCreator::Back_Btn)
        .Op("DeleteCurrentBar", &BarCreator::DeleteCurrentBar)
        .Op("Back_Last_Motion", &BarCreator::Back_Last_Motion);
    // Needs no fields, as it finds the creator and the eraser through their static slots at each
    // press.
    r.Component<ConstructionArea>("ConstructionArea");
    r.Component<LoosePoints>("LoosePoints").Field("loose", &LoosePoints::loose);
}

// It starts after the start-up sequence (Saves, 100), which builds the level it draws on.
void RegisterKeeper(TypeRegistry& r) {
    // Start reads the level number to choose the kept bridge, so running before the level is built
    // could offer the wrong one. Open and Reviewed take arguments and are not registered as
    // operations.
    r.Component<BridgeKeeper>("BridgeKeeper")
        .Slot("bridgeKeeper", &BridgeKeeper::bridgeKeeper)
        .Field("offer", &BridgeKeeper::offer)
        .Field("zoom", &BridgeKeeper::zoom)
        .Field("play", &BridgeKeeper::play)
        .Op("Keep", &BridgeKeeper::Keep)
        .Op("EditBridge", &BridgeKeeper::EditBridge)
        .Op("Rebuild", &BridgeKeeper::Rebuild)
        .Order(110);
    // The keeper reaches this view through its slot, calling Show before a redraw and Clear at
    // Play, and skips both when the slot is empty.
    r.Component<StressView>("StressView")
        .Slot("stressView", &StressView::stressView)
        .Field("mark", &StressView::mark)
        .Field("labels", &StressView::labels)
        .Field("labelTemplate", &StressView::labelTemplate)
        .Field("toggle", &StressView::toggle)
        .Field("toggleImage", &StressView::toggleImage)
        .Field("onColor", &StressView::onColor)
        .Field("offColor", &StressView::offColor)
        .Field("labelAbove", &StressView::labelAbove)
        .Field("labelOffset", &StressView::labelOffset)
        .Field("tint", &StressView::tint)
        .Op("Toggle", &StressView::Toggle);
}

void RegisterEraser(TypeRegistry& r) {
    // While armed is set, ConstructionArea sends presses of button 0 here and none to the creator.
    r.Component<BarEraser>("BarEraser")
        .Slot("barEraser", &BarEraser::barEraser)
        .Field("button", &BarEraser::button)
        .Field("reach", &BarEraser::reach)
        .Field("armed", &BarEraser::armed)
        .Op("Toggle", &BarEraser::Toggle)
        .Op("Disarm", &BarEraser::Disarm);
    r.Component<Strengthening>("Strengthening");
}

void RegisterPreview(TypeRegistry& r) {
    r.Component<DragPreview>("DragPreview")
        .Field("reach", &DragPreview::reach)
        .Field("costTag", &DragPreview::costTag)
        .Field("costText", &DragPreview::costText)
        .Field("coin", &DragPreview::coin)
        .Field("gem", &DragPreview::gem)
        .Field("reasonTag", &DragPreview::reasonTag)
        .Field("reasonText", &DragPreview::reasonText)
        .Field("refused", &DragPreview::refused)
        .Field("costLift", &DragPreview::costLift)
        .Field("reasonDrop", &DragPreview::reasonDrop)
        .Field("reasonPadding", &DragPreview::reasonPadding)
        .Field("warning", &DragPreview::warning);
}

// Like the keeper, it starts once the start-up sequence has built the level.
void RegisterHint(TypeRegistry& r) {
    // The numbers in hinted are indexes into the level's pass bridge, from which the ghosts are
    // laid again after a reload.
    r.Struct<HintSitting>("HintSitting")
        .Field("level", &HintSitting::level)
        .Field("losses", &HintSitting::losses)
        .Field("hinted", &HintSitting::hinted);
    // Being static, sittings outlasts the component, while each load adds at most one loss. With
    // lossesBeforeHint at 2, the first loss leaves the count at 1 and the button hidden; a second,
    // after a reload, makes it 2 and allows a hint. Sharing 110 with the keeper does no harm, as
    // only its static MemberOf is used.
    r.Component<BuildHint>("BuildHint")
        .Slot("buildHint", &BuildHint::buildHint)
        .Static("sittings", &BuildHint::sittings)
        .Field("button", &BuildHint::button)
        .Field("freeTag", &BuildHint::freeTag)
        .Field("priceTag", &BuildHint::priceTag)
        .Field("priceText", &BuildHint::priceText)
        .Field("ghost", &BuildHint::ghost)
        .Field("ghostParent", &BuildHint::ghostParent)
        .Field("lossesBeforeHint", &BuildHint::lossesBeforeHint)
        .Field("gemPrice", &BuildHint::gemPrice)
        .Op("Hint", &BuildHint::Hint)
        .Order(110);
}

}  // namespace

// A new construction component needs an entry in one of the helpers, and a new helper needs its
// call here, since the unnamed namespace hides them from other files.
void RegisterConstructionTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    RegisterPoints(r);
    RegisterBars(r);
    RegisterCreator(r);
    RegisterKeeper(r);
    RegisterPreview(r);
    RegisterEraser(r);
    RegisterHint(r);
}

}  // namespace game
