#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/physics/ForceLimit.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/time/Sequence.h"
#include "game/construction/Bar.h"
#include "game/construction/Point.h"

namespace game {

class GameManager;
class Strengthening;

// Turns touches in the build view into bars of the selected kind: a press starts a bar on
// the grid, each frame stretches it to the pointer, and the release places, pays for,
// rejects or cancels it. One step of undo takes the last joined bar away with a refund.
class BarCreator : public engine::Component {
public:
    static inline engine::Ref<BarCreator> barCreator;
    engine::Ref<GameManager> myGameManager;
    std::vector<engine::Ref<engine::GameObject>> Bars;  // one template per bar kind, as the toolbar
    bool BarCreationStarted = false;
    bool can_back_motion = false;  // the undo is available
    engine::Ref<Bar> CurrentBar;
    engine::Ref<engine::GameObject> BarToInstantiate;
    engine::Ref<engine::GameObject> PointStartLeft;
    engine::Ref<engine::GameObject> PointStartRight;
    engine::Ref<engine::GameObject> PointDopLeft;
    engine::Ref<engine::GameObject> PointDopRight;
    engine::Ref<engine::Transform> barParent;
    engine::Ref<Point> CurrentStartPoint;
    engine::Ref<Point> CurrentEndPoint;
    engine::Ref<engine::GameObject> PointToInstatntiate;
    engine::Ref<engine::Transform> PointParent;
    engine::Vec2 Cur_Start_Pos;
    engine::Ref<engine::GameObject> Back_Btn;  // the undo button

    // Registers the creator and dims the undo button.
    void Awake() override;
    // The loose end of a drag follows the pointer.
    void Update() override;
    // Presses and releases on the construction area (handed on by ConstructionArea).
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;

    void DeleteCurrentBar();
    // Takes the last joined bar away; nothing while a bar is being drawn, whose start may be
    // a point of that bar.
    void Back_Last_Motion();
    // Ends a drag in progress as a tap would: no bar, nothing paid, a fresh point freed.
    void CancelDrag();
    // Takes any joined bar away as the undo takes the last one, with its own price back; the
    // undo keeps its one step unless that step was this bar. Nothing while a bar is drawn or
    // a refused one waits to go.
    void Erase(Bar* bar);

    // What a release of the drag at a screen point would do, by the very tests the release
    // makes, in their order; the drag's loose end must already follow that point.
    enum class Release { join, cancel, above_limit, same_points, off_row, off_deck, beyond_anchors, no_money, road_below };
    Release Judge(engine::Vec2 screen) const;
    // Where the pointer of the drag under way is now, in screen pixels.
    engine::Vec2 DragPointer() const;

private:
    // What one joining did, so that the undo takes back exactly that, whatever later
    // drags leave in the Current fields.
    struct Joining {
        engine::Ref<Bar> bar;
        engine::Ref<Point> start;
        engine::Ref<Point> end;
        bool paid = false;
    };

    void StartBarCreation(engine::Vec2 StartPosition);
    Point* NewPoint(engine::Vec2 at) const;
    void FollowPointer(engine::Vec2 screen);
    bool WithinAnchors() const;
    bool CanPay(bool carb) const;
    void RejectWithMessage(const char* key);
    void pointup_help(bool fail);
    void carbon_help(bool carb);
    void FinishBarCreation(bool budget);
    bool SameAsJoined() const;
    void MergeEndPoint();
    void ConnectJoints();
    void Strengthen(Point* end);
    engine::Sequence help_fail(Joining rejected);
    void StartRemoval();
    void TakeBack();
    void TakeAway(const Joining& j) const;
    std::vector<Strengthening*> GemBars() const;
    static void RemoveFrom(Point* point, const Bar* bar);
    void FreeIfBare(Point* point) const;
    static void CancelPoint(Point* point, const char* line);
    static void Forget(Point* point);
    void Refund(const Joining& j) const;
    static void RefundOwn(const Bar& bar);
    void ShowUndo(bool available) const;

    Joining last;
    int removalsDue = 0;  // refused bars that go at the next frame
    int dragPointer = 0;  // the finger or mouse that started the drag
};

}  // namespace game
