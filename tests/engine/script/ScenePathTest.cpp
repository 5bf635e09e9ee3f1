/*
 * Resolves text paths against a loaded scene and checks what they read, what they write and how
 * they fail. Read and Write pass each path through ScenePath::Resolve with the fixture's scene. A
 * path begins with a class name, which leads to the instance in its registry slot or to a static,
 * with Time, or with @ and an object's place in the tree. Failures are expected as ScriptError
 * with the reason in its text. The slot, Cells and Time::timeScale are static, so changes to them
 * outlast a test unless they are undone.
 */
#include <gtest/gtest.h>

#include "engine/platform/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Transform.h"
#include "engine/script/ScenePath.h"
#include "engine/script/ScriptError.h"
#include "engine/time/Time.h"
#include "engine/ui/Slider.h"
#include "tests/engine/script/host/HostCrate.h"
#include "tests/engine/script/host/HostManager.h"
#include "tests/engine/script/host/HostTypes.h"

using engine::GameObject;
using engine::ScenePath;
using engine::Value;
using host::HostManager;

namespace {

// Root (HostManager, rotated 90 degrees) with children Lid (HostCrate) and Knob (Slider).
class Paths : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        host::RegisterHostTypes();
        e.SetScenes({[](engine::Engine& en) {
            auto& s = en.scene();
            GameObject* root = s.CreateObject("Root");
            root->transform()->SetLocalPosition({1, 2, 0});
            root->transform()->SetLocalRotation(engine::Quat::Euler(0, 0, 90));
            auto* m = root->AddComponent<HostManager>();
            m->numbers = {4, 5};
            m->records = {{"a", 1}};
            GameObject* lid = s.CreateObject("Lid", root->transform());
            // The root stands at (1, 2) and is turned by 90 degrees, so this local (1, 0) points
            // up and Lid's world position is (1, 3). World and local coordinates therefore differ,
            // and a test can tell which of them a path gives.
            lid->transform()->SetLocalPosition({1, 0, 0});
            // Pointing back at the root lets a path go from the manager to the lid and back again.
            lid->AddComponent<host::HostCrate>()->lid = root;
            m->target = lid;
            s.CreateObject("Knob", root->transform())->AddComponent<engine::Slider>();
        }});
        e.LoadNow(0);
        HostManager::Cells.clear();
        // Filled after the load, because the object has to be in the scene before Find can return
        // it.
        HostManager::Cells[engine::Vec2{2, -3}] = e.scene().Find("Root/Lid");
    }
    // Cells would otherwise carry references to this test's objects into the next test.
    void TearDown() override { HostManager::Cells.clear(); }

    // An object reads as its bare name and a text as its name in quotes, so Root and "Root" are
    // different results.
    std::string Read(const std::string& path) { return ScenePath::Resolve(path, &e.scene()).Read().ToString(); }
    void Write(const std::string& path, const Value& v) { ScenePath::Resolve(path, &e.scene()).Write(v); }

    engine::Engine e;
};

// Names that HostManager does not declare are looked for on its object: count and child mean the
// two children, position the place in the world. In child[1].value no component is named and the
// Slider's value is found all the same, while child[1].Slider.maxValue names it. A key that Cells
// does not hold reads as null and is no error.
TEST_F(Paths, ReadFieldsElementsStaticsAndBuiltIns) {
    struct Case {
        const char* path;
        const char* value;
    } cases[] = {
        {"HostManager", "Root"},
        {"HostManager.hostManager", "Root"},
        {"HostManager.numbers[1]", "5"},
        {"HostManager.numbers.count", "2"},
        {"HostManager.records[0].name", "\"a\""},
        {"HostManager.target", "Lid"},
        {"HostManager.target.position.x", "1"},
        {"HostManager.target.position.y", "3"},
        {"HostManager.target.HostCrate.lid.rotation.z", "90"},
        {"HostManager.Cells.count", "1"},
        {"HostManager.Cells[2,-3].name", "\"Lid\""},
        {"HostManager.Cells[0,0]", "null"},
        {"HostManager.count", "2"},
        {"HostManager.child[1].value", "0"},
        {"HostManager.child[1].Slider.maxValue", "1"},
        {"HostManager.Transform.localPosition.x", "1"},
        {"HostManager.enabled", "true"},
        {"@Root/Lid.hits", "0"},
        {"@Root/Lid.activeInHierarchy", "true"},
        {"@Root.name", "\"Root\""},
        {"@Root.tag", "\"Untagged\""},
        {"Time.fixedDeltaTime", "0.02"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Read(c.path), c.value);
    }
}

TEST_F(Paths, WriteFieldsPropertiesAndPlacement) {
    Write("HostManager.numbers[0]", 9);
    Write("HostManager.records[0].value", 3);
    Write("HostManager.child[1].value", 0.25);  // a property: set through its setter
    Write("HostManager.Transform.localPosition.y", 7);
    Write("HostManager.rotation.z", 135);
    // By now the root has been moved to a height of 7 and turned to 135 degrees, so the world
    // height has to be converted through the parent's new placement. The check below allows for
    // the rounding in that.
    Write("HostManager.target.position.y", 10);
    Write("@Root/Lid.active", false);
    Write("Time.timeScale", 0.5);
    auto* m = HostManager::hostManager.Get();
    EXPECT_EQ(m->numbers[0], 9);
    EXPECT_EQ(m->records[0].value, 3);
    EXPECT_FLOAT_EQ(e.scene().Find("Root/Knob")->GetComponent<engine::Slider>()->value(), 0.25f);
    EXPECT_FLOAT_EQ(m->transform()->localPosition().y, 7);
    EXPECT_NEAR(m->target->transform()->position().y, 10, 1e-5);
    EXPECT_EQ(Read("HostManager.rotation.z"), "135");
    EXPECT_FALSE(e.scene().Find("Root/Lid")->activeSelf());
    EXPECT_EQ(engine::Time::timeScale, 0.5f);
    // The scale is global and TearDown does not put it back. The checks above are EXPECTs, which
    // do not leave the test when they fail, so this line is still reached.
    engine::Time::timeScale = 1;
}

// The reason has to name the piece of the path that failed. HostRecord is a registered type, but
// it has no slot to begin from. Index 2 is the first one past a list of two. Cells[0,0] alone
// reads as null, and only asking for its name is an error.
TEST_F(Paths, PathsThatLeadNowhereSayWhy) {
    struct Case {
        const char* path;
        const char* why;
    } cases[] = {
        {"Nowhere.x", "no class Nowhere"},
        {"HostRecord.x", "HostRecord has no registry slot"},
        {"HostManager.nothing", "has no property, component or component field nothing"},
        {"HostManager.numbers[2]", "HostManager.numbers[2] is out of range: the list has 2"},
        {"HostManager.numbers", "is a list, not a single value"},
        {"HostManager.position", "has parts x, y and z"},
        {"HostManager.child[5]", "Root has 2 children"},
        {"HostManager.Cells[0,0].name", "HostManager.Cells[0,0] is null"},
        {"HostManager.numbers[x]", "bad index [x]"},
        {"HostManager.numbers[1", "[ is not closed"},
        {"Time.nothing", "Time has no member nothing"},
        {"@Root/Ghost.name", "no object at Root/Ghost"},
        {"HostManager..x", "a name is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            Read(c.path);
            // Reached only when Read returned; without it a path that resolves by mistake would
            // pass.
            ADD_FAILURE() << "read without an error";
        } catch (const engine::ScriptError& err) {
            EXPECT_NE(std::string(err.what()).find(c.why), std::string::npos) << err.what();
        }
    }
    // Each of these paths leads somewhere but cannot take the value: activeInHierarchy depends on
    // the parents as well, a text does not fit an int element, and the frame count cannot be set.
    EXPECT_THROW(Write("HostManager.activeInHierarchy", true), engine::ScriptError);
    EXPECT_THROW(Write("HostManager.numbers[0]", "text"), engine::ScriptError);
    EXPECT_THROW(Write("Time.frameCount", 3), engine::ScriptError);
}

TEST_F(Paths, AnEmptySlotReadsNullAndStaticsStayReachable) {
    // This empties the slot and leaves the object in the scene. The class name then reads as null,
    // a static such as Cells needs no instance and still works, and a field such as score has
    // nothing to be read from.
    HostManager::hostManager = nullptr;
    EXPECT_EQ(Read("HostManager"), "null");
    EXPECT_EQ(Read("HostManager.Cells.count"), "1");
    EXPECT_THROW(Read("HostManager.score"), engine::ScriptError);
}

}  // namespace
