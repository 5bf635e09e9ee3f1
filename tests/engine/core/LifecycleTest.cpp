/*
 * Checks the order in which component lifecycle calls run, and when objects and components appear
 * and vanish. The fixture registers the probe types and empties the journal; a builder passed to
 * Load then creates objects, and their creation and start steps run after the builder is done.
 * Probes write their calls, apart from Update, into the journal, which the tests compare with the
 * expected sequence. Later steps are driven by Frame, or by EndOfFrame where just the pending
 * destruction matters.
 */
#include <gtest/gtest.h>

#include "Probe.h"

using engine::Engine;
using engine::GameObject;
using engine::Ref;
using probe::Journal;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        probe::Register();
        // The journal is one static list for the whole test program, so entries left by an earlier
        // test would break the exact comparisons.
        Journal().clear();
    }
    // A scene built the way a scene file is read: objects first, lifecycle afterwards.
    void Load(const std::function<void(Engine&)>& build) {
        // The builder becomes scene 0 and runs inside LoadNow, so lambdas that capture a test's
        // locals by reference have filled them by the time Load returns.
        e.SetScenes({build});
        e.LoadNow(0);
    }
    Engine e;
};

// Awake and enable run as a pair for each object in scene order, whatever the execution order. The
// start steps are sorted by execution order first: LateProbe is registered with order 100, so b
// and d start before late-a and late-c, and scene order decides within each pair.
TEST_F(Lifecycle, LoadRunsEveryCreationStepThenStartsByExecutionOrderThenSceneOrder) {
    Load([](Engine& en) {
        auto& s = en.scene();
        probe::Add<probe::LateProbe>(s.CreateObject("A"), "late-a");
        probe::Add(s.CreateObject("B"), "b");
        probe::Add<probe::LateProbe>(s.CreateObject("C"), "late-c");
        probe::Add(s.CreateObject("D"), "d");
    });
    std::vector<std::string> expected = {"awake late-a", "enable late-a", "awake b",       "enable b",
                                         "awake late-c", "enable late-c", "awake d",       "enable d",
                                         "start b",      "start d",       "start late-a", "start late-c"};
    EXPECT_EQ(Journal(), expected);
}

TEST_F(Lifecycle, InactiveObjectAwakesOnFirstActivationAndStartsBeforeItsFirstFrame) {
    GameObject* hidden = nullptr;
    Load([&](Engine& en) {
        hidden = en.scene().CreateObject("Hidden");
        // Switched off inside the builder, before the creation steps run, so loading leaves no
        // journal entry for it.
        hidden->SetActive(false);
        probe::Add(hidden, "h");
    });
    EXPECT_TRUE(Journal().empty());
    e.Frame(probe::kFrame);
    EXPECT_TRUE(Journal().empty());

    hidden->SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"awake h", "enable h"}));
    e.Frame(probe::kFrame);
    EXPECT_EQ(Journal().back(), "start h");
    EXPECT_EQ(hidden->GetComponent<probe::Probe>()->counter, 1);  // started, then updated

    hidden->SetActive(false);
    hidden->SetActive(true);
    // Switching the object off and on again must not repeat Awake or Start, so both counts stay at
    // 1.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "awake h"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "start h"), 1);
}

TEST_F(Lifecycle, DisabledComponentAwakesButStartsOnlyWhenEnabled) {
    probe::Probe* p = nullptr;
    Load([&](Engine& en) {
        p = probe::Add(en.scene().CreateObject("X"), "x");
        p->SetEnabled(false);
    });
    e.Frame(probe::kFrame);
    // Awake depends on the object being active, not on the component being enabled, so it runs
    // alone here; enable, start and update wait for SetEnabled(true).
    EXPECT_EQ(Journal(), (std::vector<std::string>{"awake x"}));
    EXPECT_EQ(p->counter, 0);
    p->SetEnabled(true);
    e.Frame(probe::kFrame);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"awake x", "enable x", "start x"}));
    EXPECT_EQ(p->counter, 1);
}

TEST_F(Lifecycle, ChildOfInactiveParentIsInactiveInHierarchy) {
    GameObject *parent = nullptr, *child = nullptr;
    Load([&](Engine& en) {
        parent = en.scene().CreateObject("P");
        child = en.scene().CreateObject("C", parent->transform());
        probe::Add(child, "c");
        parent->SetActive(false);
    });
    // activeSelf is the child's own switch, while activeInHierarchy also takes its ancestors into
    // account, so just the second turns false with the parent.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(Journal().empty());
    parent->SetActive(true);
    EXPECT_EQ(Journal().front(), "awake c");
}

TEST_F(Lifecycle, DestroyedObjectIsReadableUntilTheEndOfTheFrameAndAbsentAfter) {
    Ref<GameObject> ref;
    Ref<probe::Probe> comp;
    Ref<GameObject> child;
    Load([&](Engine& en) {
        GameObject* go = en.scene().CreateObject("Doomed");
        child = en.scene().CreateObject("Kid", go->transform());
        comp = probe::Add(go, "doomed");
        ref = go;
    });
    // Destroy only marks the object. Until EndOfFrame the references, its fields and a lookup by
    // name keep working.
    e.scene().Destroy(ref.Get());
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->name, "Doomed");
    EXPECT_EQ(comp->label, "doomed");
    EXPECT_TRUE(ref->IsDestroyPending());
    EXPECT_EQ(e.scene().Find("Doomed"), ref.Get());

    // The deferred destruction happens here. The Ref handles turn false afterwards, so they can
    // still be asked about objects that are gone.
    e.scene().EndOfFrame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(child);  // children go with their parent
    EXPECT_EQ(e.scene().Find("Doomed"), nullptr);
    EXPECT_EQ(Journal().back(), "destroy doomed");
}

TEST_F(Lifecycle, DestroyedComponentLeavesItsObjectAtTheEndOfTheFrame) {
    GameObject* go = nullptr;
    Load([&](Engine& en) {
        go = en.scene().CreateObject("Holder");
        probe::Add(go, "gone");
    });
    auto* p = go->GetComponent<probe::Probe>();
    // After the frame the test asks this Ref, not the raw pointer, whether the component still
    // exists.
    Ref<probe::Probe> ref(p);
    e.scene().Destroy(p);
    EXPECT_EQ(go->GetComponent<probe::Probe>(), p);
    e.Frame(probe::kFrame);
    EXPECT_EQ(go->GetComponent<probe::Probe>(), nullptr);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, ComponentRemovedNowIsNoLongerFoundButStaysReadableThisFrame) {
    GameObject* go = nullptr;
    Load([&](Engine& en) {
        go = en.scene().CreateObject("Holder");
        probe::Add(go, "snapped");
    });
    auto* p = go->GetComponent<probe::Probe>();
    Ref<probe::Probe> ref(p);
    // Unlike Destroy, this detaches the component and runs its destroy step inside the call. The
    // component itself stays readable through the Ref until EndOfFrame.
    e.scene().RemoveComponentNow(p);
    EXPECT_EQ(go->GetComponent<probe::Probe>(), nullptr);
    EXPECT_EQ(Journal().back(), "destroy snapped");
    EXPECT_EQ(ref->label, "snapped");
    e.scene().EndOfFrame();
    EXPECT_FALSE(ref);
}

// The car's probe points into its own tree, at the wheel and the wheel's probe, while the wheel's
// probe points at an object outside it. In the copy, the inner references must lead to the copied
// counterparts, or the copy would act on the template's parts. Plain values such as counter and
// layer are carried over.
TEST_F(Lifecycle, CloneCopiesFieldsAndRepointsInternalReferences) {
    GameObject *tmpl = nullptr, *outside = nullptr;
    Load([&](Engine& en) {
        outside = en.scene().CreateObject("Outside");
        tmpl = en.templates().CreateObject("Car");
        GameObject* wheel = en.templates().CreateObject("Wheel", tmpl->transform());
        wheel->layer = 9;
        auto* root = probe::Add(tmpl, "car");
        auto* w = probe::Add(wheel, "wheel");
        root->target = wheel;
        root->partner = w;
        w->target = outside;
        w->counter = 7;
    });
    EXPECT_TRUE(Journal().empty());  // templates have no lifecycle

    GameObject* parent = e.scene().CreateObject("Train");
    GameObject* copy = e.scene().Instantiate(*tmpl, engine::Vec3{3, 1, 0}, engine::Quat::Identity(), parent->transform());
    auto* root = copy->GetComponent<probe::Probe>();
    GameObject* wheel = copy->transform()->Find("Wheel")->gameObject();
    auto* w = wheel->GetComponent<probe::Probe>();

    EXPECT_EQ(root->target.Get(), wheel);
    EXPECT_EQ(root->partner.Get(), w);
    EXPECT_EQ(w->target.Get(), outside);  // outside the copied tree: kept
    EXPECT_EQ(w->counter, 7);
    EXPECT_EQ(wheel->layer, 9);
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    EXPECT_FLOAT_EQ(copy->transform()->position().x, 3.f);
    // The copy's creation steps ran inside the call.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"awake car", "enable car", "awake wheel", "enable wheel"}));
}

// Once a scene is loaded, AddComponent runs awake and enable inside the call, instead of leaving
// them until the builder is done. Start waits for the next frame and by then sees the label.
TEST_F(Lifecycle, AddComponentAtRunTimeAwakesAtOnceAndStartsNextFrame) {
    Load([](Engine&) {});
    GameObject* go = e.scene().CreateObject("Late");
    probe::Add(go, "rt");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"awake ", "enable "}));  // label set after Awake
    e.Frame(probe::kFrame);
    EXPECT_EQ(Journal().back(), "start rt");
}

}  // namespace

// The scene keeps its lists of active components and its objects' inherited activity from one
// change to the next; each kind of change must show in the next answer.
TEST_F(Lifecycle, KeptListsFollowEveryChangeOfShape) {
    GameObject *a = nullptr, *b = nullptr, *box = nullptr;
    probe::Probe *pa = nullptr, *pb = nullptr;
    Load([&](Engine& en) {
        auto& s = en.scene();
        box = s.CreateObject("Box");
        a = s.CreateObject("A");
        b = s.CreateObject("B");
        pa = probe::Add(a, "a");
        pb = probe::Add(b, "b");
    });
    // Joins the labels in the order the scene lists them, so one short text shows both which
    // probes are active and how they are sorted.
    auto listed = [&] {
        std::string out;
        for (probe::Probe* p : e.scene().ActiveComponents<probe::Probe>()) out += p->label;
        return out;
    };
    // A step starts from the scene the previous one left, so the order of the rows matters.
    struct Step {
        const char* change;
        std::function<void()> apply;
        std::string expected;
        bool bActive;
    };
    // The list follows the position in the hierarchy. Box was created before A, so b moved into
    // Box comes ahead of a ("ba"), and moving it back to the root appends it at the end ("ab").
    // The second probe on b follows the first one on the same object, ahead of a, which gives
    // "bca".
    const std::vector<Step> steps = {
        {"as loaded", [] {}, "ab", true},
        {"box hidden, b moved into it", [&] { box->SetActive(false); b->transform()->SetParent(box->transform()); }, "a", false},
        {"box shown", [&] { box->SetActive(true); }, "ba", true},
        {"b back at the root, last", [&] { b->transform()->SetParent(nullptr); }, "ab", true},
        {"b first", [&] { b->transform()->SetSiblingIndex(0); }, "ba", true},
        {"a disabled", [&] { pa->SetEnabled(false); }, "b", true},
        {"a enabled, a second probe on b", [&] { pa->SetEnabled(true); probe::Add(b, "c"); }, "bca", true},
        {"a disabled and enabled again between two looks", [&] { pa->SetEnabled(false); pa->SetEnabled(true); }, "bca", true},
        {"b hidden", [&] { b->SetActive(false); }, "a", false},
        {"b shown", [&] { b->SetActive(true); }, "bca", true},
        {"b's first probe removed", [&] { e.scene().RemoveComponentNow(pb); }, "ca", true},
        {"b destroyed, frame ended", [&] { e.scene().Destroy(b); e.Frame(probe::kFrame); }, "a", true},
        {"a copied", [&] { e.scene().Instantiate(*a); }, "aa", true},
    };
    for (const Step& s : steps) {
        s.apply();
        EXPECT_EQ(listed(), s.expected) << s.change;
        // b is a raw pointer, and the object behind it is gone after the destroy step, so it is
        // read only while its label is expected in the list.
        if (s.expected.find('b') != std::string::npos) {
            EXPECT_EQ(b->activeInHierarchy(), s.bActive) << s.change;
        }
    }
}
