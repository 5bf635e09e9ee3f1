/*
 * Checks which UI element receives a press and where its release goes. Panels with a recording
 * component are laid over one another, simulated pointers press them, and the recorders write to
 * one shared journal whose order the tests compare. An entry reads as the event, the object's
 * name, the button and the finger. A hit and a receiver are separate things here: the topmost
 * graphic is hit, then the press climbs its parents to find a taker.
 */
#include "UiFixture.h"

#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using engine::Vec2;
using Strings = std::vector<std::string>;
using uitest::Box;
using uitest::Recorder;

namespace {

// On the 1280x720 screen this spans x 490 to 690 and the right one 590 to 790, so they share 590
// to 690.
const Box kLeft{{0.5f, 0.5f}, {0.5f, 0.5f}, {-50, 0}, {200, 200}};
const Box kRight{{0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {200, 200}};
const Vec2 kOverlap{640, 360};   // inside both
const Vec2 kLeftOnly{560, 360};  // only inside the left one
const Vec2 kOutside{50, 50};

class Routing : public uitest::UiTest {
protected:
    GameObject* Receiver(GameObject* parent, const std::string& name, const Box& b) {
        GameObject* go = Panel(parent, name, b);
        go->AddComponent<Recorder>();
        return go;
    }
    // The journal is shared by the recorders, so a test with a second stage must clear it or count
    // the earlier entries as well.
    Strings& Journal() { return Recorder::Journal(); }
};

TEST_F(Routing, LaterSiblingOverEarlierChildOverParentHigherCanvasOverAll) {
    GameObject* low = MakeCanvas("Low", 0);
    GameObject* back = Receiver(low, "Back", kLeft);
    Receiver(low, "Front", kRight);
    // Centred at 590 - 60 = 530 and 20 wide, it ends at 540, well short of the front panel's left
    // edge at 590.
    Receiver(back, "Child", {{0.5f, 0.5f}, {0.5f, 0.5f}, {-60, 0}, {20, 20}});
    Tap(kOverlap);
    Tap({530, 360});  // the child of the back panel, which the front panel does not cover
    Tap(kLeftOnly);   // the back panel only
    EXPECT_EQ(Journal(), (Strings{"down Front 0 0", "up Front 0 0", "down Child 0 0", "up Child 0 0",
                                  "down Back 0 0", "up Back 0 0"}));

    // A canvas created earlier but sorted higher takes the press first.
    Journal().clear();
    GameObject* high = MakeCanvas("High", 5);
    // Now first among its siblings, the canvas would lie at the bottom by position; its order of 5
    // alone can lift it.
    high->transform()->SetSiblingIndex(0);
    Receiver(high, "Popup", kLeft);
    Tap(kOverlap);
    EXPECT_EQ(Journal(), (Strings{"down Popup 0 0", "up Popup 0 0"}));
}

TEST_F(Routing, HiddenDisabledAndNonTargetElementsLetPressesThrough) {
    GameObject* canvas = MakeCanvas("Canvas");
    Receiver(canvas, "Under", kLeft);
    GameObject* inactive = Receiver(canvas, "Inactive", kLeft);
    inactive->SetActive(false);
    GameObject* disabled = Receiver(canvas, "Disabled", kLeft);
    disabled->GetComponent<engine::Image>()->SetEnabled(false);
    GameObject* label = Receiver(canvas, "Label", kLeft);
    label->GetComponent<engine::Image>()->raycastTarget = false;
    // Its image stays on, so it is still hit and blocks the panels beneath, although it cannot
    // take the press.
    Receiver(canvas, "DisabledReceiver", kLeft)->GetComponent<Recorder>()->SetEnabled(false);
    Tap(kOverlap);
    // The last panel is hit, but its only receiver is off: nothing takes the press.
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(events->IsPointerOverUI());

    // Index 4 is the fifth panel made, DisabledReceiver; keep the order of creation above or this
    // hides the wrong one.
    canvas->transform()->GetChild(4)->gameObject()->SetActive(false);
    Tap(kOverlap);
    EXPECT_EQ(Journal(), (Strings{"down Under 0 0", "up Under 0 0"}));
}

TEST_F(Routing, PressBubblesFromTheHitElementToTheFirstObjectWithHooks) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* area = Receiver(canvas, "Area", kLeft);
    GameObject* icon = Panel(area, "Icon", {});
    icon->AddComponent<uitest::Bystander>();
    Tap(kOverlap);
    EXPECT_EQ(Journal(), (Strings{"down Area 0 0", "up Area 0 0"}));
    // Raycast returns the graphic that was hit, not the parent that took the press.
    EXPECT_EQ(events->Raycast(kOverlap), icon);
    EXPECT_EQ(events->Raycast(kOutside), nullptr);
}

TEST_F(Routing, ReleaseGoesToThePressedReceiverWhereverItHappens) {
    GameObject* canvas = MakeCanvas("Canvas");
    Receiver(canvas, "Left", kLeft);
    Receiver(canvas, "Right", {{0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {100, 100}});
    Press(kLeftOnly);
    Frame();
    MoveTo({940, 360});
    Release({940, 360});  // over the other receiver
    Frame();
    Release(kLeftOnly);   // a release with no press is dropped
    Frame();
    EXPECT_EQ(Journal(), (Strings{"down Left 0 0", "up Left 0 0"}));
    // The dropped release sent no event, but it still moved the pointer from 940 back to 560.
    EXPECT_EQ(events->pointerPosition(), Vec2(560, 360));
}

TEST_F(Routing, SecondFingerAndRightButtonArePressesOfTheirOwn) {
    GameObject* canvas = MakeCanvas("Canvas");
    Receiver(canvas, "Area", kLeft);
    Receiver(canvas, "Other", {{0.5f, 0.5f}, {0.5f, 0.5f}, {300, 0}, {100, 100}});
    // The arguments after the position are button and finger. Each pair is followed as its own
    // press, and the events of a single frame must arrive in the order they were made.
    Press(kLeftOnly, 0, 0);
    Press({940, 360}, 0, 1);  // a second finger on the other element
    Press(kLeftOnly, 1, 0);   // the right button while the left is held
    Release(kLeftOnly, 1, 0);
    Release(kOutside, 0, 1);
    Release(kOutside, 0, 0);
    Frame();
    EXPECT_EQ(Journal(), (Strings{"down Area 0 0", "down Other 0 1", "down Area 1 0", "up Area 1 0",
                                  "up Other 0 1", "up Area 0 0"}));
    // Each finger keeps its own last position; this one was last seen at its release.
    EXPECT_EQ(events->pointerPosition(1), kOutside);
}

TEST_F(Routing, MaskHidesWhatLiesOutsideIt) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* view = Receiver(canvas, "View", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
    view->AddComponent<engine::Mask>();
    Receiver(view, "Item", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 40}});
    Tap({640, 360});
    // The item reaches from x 490 to 790, but the mask ends at 690, so a tap at 760 finds nothing.
    Tap({760, 360});  // on the item, beyond the view's edge
    EXPECT_EQ(Journal(), (Strings{"down Item 0 0", "up Item 0 0"}));
}

TEST_F(Routing, TextIsNoTargetUnlessAskedTo) {
    GameObject* canvas = MakeCanvas("Canvas");
    Receiver(canvas, "Under", kLeft);
    GameObject* caption = Element(canvas, "Caption", kLeft);
    caption->AddComponent<engine::Text>();
    caption->AddComponent<Recorder>();
    Tap(kOverlap);
    // Text starts out as no target. The caption is the later sibling, so once it is one it covers
    // the panel.
    caption->GetComponent<engine::Text>()->raycastTarget = true;
    Tap(kOverlap);
    EXPECT_EQ(Journal(), (Strings{"down Under 0 0", "up Under 0 0", "down Caption 0 0", "up Caption 0 0"}));
}

}  // namespace
