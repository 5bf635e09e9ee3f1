/*
 * Checks how JSON scene and template files turn into objects, fields and references, and what
 * message a faulty file gives. The tests write their files into the fixture's fresh folder, then
 * load the scene into a new engine or ask LoadMessage for the text of the load error. References
 * are written "@path" for scene objects and "@#path" for templates, with an optional ":Type" or
 * ":Type[index]" to pick a component. The last test runs the whole application on a faulty scene.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/core/Probe.h"
#include "tests/engine/data/SceneFixture.h"
#include "tests/engine/script/host/HostCrate.h"
#include "tests/engine/script/host/HostManager.h"

using engine::GameObject;
using host::HostCrate;
using host::HostManager;

namespace {

// The template's root has no name here and takes that of its file, so "@#Crate/Lid" finds the
// child when this is saved as Crate.json.
constexpr const char* kCrate = R"({
  "tag": "Crate",
  "components": [{"type": "HostCrate", "lid": "@#Crate/Lid", "hits": 2}],
  "children": [{"name": "Lid", "position": [0, 0.5]}]
})";

TEST_F(SceneFiles, ReadsPlacementFieldsAndReferencesToLaterObjectsAndTemplates) {
    Write("templates/Crate.json", kCrate);
    // The component's fieldsFrom key names this file beside the scene. Its keys fill the fields
    // title and numbers, next to those written in the component itself.
    Write("scene/levels.json", R"({"numbers": [5, 6], "title": "from the catalogue"})");
    Load(R"({
      "templates": ["Crate"],
      "objects": [
        {"name": "Manager", "tag": "GameController", "layer": 6, "position": [1, 2], "rotation": 90, "scale": [2, 3],
         "components": [{"type": "HostManager", "fieldsFrom": "levels.json", "speed": 0.5,
                         "target": "@Board/Slot", "crate": "@#Crate", "records": [{"name": "r", "value": 4}]}]},
        {"name": "Board", "active": false, "children": [{"name": "Slot", "position": [3, 0, 1]}]},
        {"name": "Play", "components": [{"type": "Button", "onClick": [{"target": "@Manager", "op": "AddScore", "args": [2]}]}]}
      ]
    })");
    GameObject* manager = e->scene().Find("Manager");
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->tag, "GameController");
    EXPECT_EQ(manager->layer, 6);
    // Two numbers are enough for a position or a scale; the missing z is 0 for the position and 1
    // for the scale.
    EXPECT_EQ(manager->transform()->position(), (engine::Vec3{1, 2, 0}));
    EXPECT_NEAR(manager->transform()->rotation().ZAngle(), 90, 1e-4);
    EXPECT_EQ(manager->transform()->localScale(), (engine::Vec3{2, 3, 1}));
    EXPECT_FALSE(e->scene().Find("Board")->activeSelf());

    auto* m = manager->GetComponent<HostManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->title, "from the catalogue");
    EXPECT_EQ(m->numbers, (std::vector<int>{5, 6}));
    EXPECT_FLOAT_EQ(m->speed, 0.5f);
    ASSERT_EQ(m->records.size(), 1u);
    EXPECT_EQ(m->records[0].value, 4);
    EXPECT_EQ(m->target.Get(), e->scene().Find("Board/Slot"));
    // The field leads to the template itself, not to a copy in the scene.
    EXPECT_EQ(m->crate.Get(), e->templates().Find("Crate"));

    // A target written without a type is the component that has the operation.
    auto* play = e->scene().Find("Play")->GetComponent<engine::Button>();
    ASSERT_EQ(play->onClick.size(), 1u);
    EXPECT_EQ(play->onClick[0].target.Get(), m);
    // Comparing with the score before the click keeps the check independent of what loading left
    // in it.
    int before = m->score;
    play->Click();
    EXPECT_EQ(m->score, before + 2);
}

// The same lid reference is checked twice. In the template it leads to the template's own Lid; in
// a copy it must lead to the copy's Lid, or a change made through one crate would reach the
// template.
TEST_F(SceneFiles, TemplateReferencesPointIntoTheTemplateAndIntoEachCopy) {
    Write("templates/Crate.json", kCrate);
    Load(R"({"templates": ["Crate"], "objects": []})");
    GameObject* crate = e->templates().Find("Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->tag, "Crate");
    EXPECT_EQ(crate->GetComponent<HostCrate>()->lid.Get(), e->templates().Find("Crate/Lid"));

    GameObject* copy = e->scene().Instantiate(*crate, engine::Vec3{4, 0, 0}, engine::Quat::Identity());
    auto* c = copy->GetComponent<HostCrate>();
    EXPECT_EQ(c->hits, 2);
    EXPECT_EQ(c->lid.Get(), copy->transform()->Find("Lid")->gameObject());
    // The crate was placed at y 0 and its lid sits 0.5 above it.
    EXPECT_NEAR(c->lid->transform()->position().y, 0.5f, 1e-6);
}

TEST_F(SceneFiles, CreationStepsRunOnlyOnceTheWholeFileIsRead) {
    probe::Register();
    probe::Journal().clear();
    Load(R"({"objects": [
      {"name": "A", "components": [{"type": "Probe", "label": "a", "partner": "@B:LateProbe"}]},
      {"name": "B", "components": [{"type": "LateProbe", "label": "b", "target": "@A"}]},
      {"name": "C", "active": false, "components": [{"type": "Probe", "label": "c"}]}
    ]})");
    // The labels already show in the awake entries, so fields are set before the creation steps
    // run. C is inactive and adds nothing, and b starts last because of LateProbe's later order.
    std::vector<std::string> expected = {"awake a", "enable a", "awake b", "enable b", "start a", "start b"};
    EXPECT_EQ(probe::Journal(), expected);
    auto* a = e->scene().Find("A")->GetComponent<probe::Probe>();
    // LateProbe derives from Probe, so the partner field accepts it, and asking B for a Probe
    // finds the same component.
    EXPECT_EQ(a->partner.Get(), e->scene().Find("B")->GetComponent<probe::Probe>());
}

// One faulty scene with the message it must give. The path is left out of the message because it
// depends on the temporary folder of the run.
struct BrokenCase {
    const char* what;
    const char* scene;
    const char* message;  // after "FILE: "
};

// Indexes in a message count from 0, so records[1].name is the name in the second record. A static
// member is reported as unknown, just like a misspelt field. The range cases show where the limits
// lie: 2147483648 is one more than a 32-bit int holds, and a float ends near 3.4e38, so y at 3e38
// passes and the message names z at 1e300.
const BrokenCase kBroken[] = {
    {"unknown field", R"({"objects": [{"name": "M", "components": [{"type": "HostManager", "sped": 1}]}]})",
     R"(object "M", component HostManager, field sped: unknown field of HostManager)"},
    {"static field", R"({"objects": [{"name": "M", "components": [{"type": "HostManager", "launches": 1}]}]})",
     R"(object "M", component HostManager, field launches: unknown field of HostManager)"},
    {"wrong type", R"({"objects": [{"name": "M", "components": [{"type": "HostManager", "speed": "fast"}]}]})",
     R"(object "M", component HostManager, field speed: expected a number, found a text)"},
    {"wrong type inside a list",
     R"({"objects": [{"name": "M", "components": [{"type": "HostManager", "records": [{}, {"name": 3}]}]}]})",
     R"(object "M", component HostManager, field records[1].name: expected a text, found a number)"},
    {"dangling reference",
     R"({"objects": [{"name": "M", "children": [{"name": "K", "components": [{"type": "HostManager", "target": "@M/Q"}]}]}]})",
     R"(object "M/K", component HostManager, field target: no object at "M/Q")"},
    {"reference to a missing component",
     R"({"objects": [{"name": "M", "components": [{"type": "HostCrate"}, {"type": "Button", "targetGraphic": "@M"}]}]})",
     R"(object "M", component Button, field targetGraphic: "M" has no component Graphic of the type this field needs)"},
    {"component index past the last of its type",
     R"({"objects": [{"name": "M", "components": [{"type": "Image"}, {"type": "Button", "targetGraphic": "@M:Image[1]"}]}]})",
     R"(object "M", component Button, field targetGraphic: "M" has no component Image[1] of the type this field needs)"},
    {"unknown component", R"({"objects": [{"name": "M", "components": [{"type": "Nope"}]}]})",
     R"(object "M", field components[0].type: unknown component type "Nope")"},
    {"unknown operation",
     R"({"objects": [{"name": "M", "components": [{"type": "HostManager"}]},
        {"name": "Canvas", "children": [{"name": "Play", "components": [{"type": "Button", "onClick": [{"target": "@M", "op": "Ply"}]}]}]}]})",
     R"(object "Canvas/Play", component Button, field onClick[0].op: unknown operation "Ply" with 0 argument(s) on "M")"},
    {"argument of the wrong kind",
     R"({"objects": [{"name": "M", "components": [{"type": "HostManager"},
        {"type": "Button", "onClick": [{"target": "@M:HostManager", "op": "AddScore", "args": ["five"]}]}]}]})",
     R"(object "M", component Button, field onClick[0].args[0]: operation AddScore cannot take "five" here)"},
    {"unknown field of an object", R"({"objects": [{"name": "M", "colour": 1}]})",
     R"(object "M", field colour: unknown field of an object)"},
    {"object without a name", R"({"objects": [{"name": "M", "children": [{"tag": "x"}]}]})",
     R"(object "M/?", field name: every object needs a name)"},
    {"bad placement", R"({"objects": [{"name": "M", "position": [1, "a"]}]})",
     R"(object "M", field position: expected numbers in the list)"},
    {"unknown field of the file", R"({"objects": [], "lights": []})", R"(field lights: unknown field of a scene file)"},
    {"whole number out of range", R"({"objects": [{"name": "M", "components": [{"type": "HostManager", "score": 4294967296}]}]})",
     R"(object "M", component HostManager, field score: the number 4294967296 is out of range)"},
    {"float out of range", R"({"objects": [{"name": "M", "components": [{"type": "HostManager", "speed": -1e39}]}]})",
     R"(object "M", component HostManager, field speed: the number -1e+39 is out of range)"},
    {"placement out of range", R"({"objects": [{"name": "M", "layer": 2147483648, "position": [0, 1]}]})",
     R"(object "M", field layer: the number 2147483648 is out of range)"},
    {"position out of range", R"({"objects": [{"name": "M", "position": {"x": 0, "y": 3e38, "z": 1e300}}]})",
     R"(object "M", field position.z: the number 1e+300 is out of range)"},
};

TEST_F(SceneFiles, BadDataStopsTheLoadWithOneMessageNamingFileObjectAndField) {
    for (const auto& c : kBroken) {
        SCOPED_TRACE(c.what);
        // The whole text is compared, so a second message would fail the check. A scene that loads
        // by mistake fails too, because LoadMessage then returns an empty text.
        EXPECT_EQ(LoadMessage(c.scene), ScenePath() + ": " + c.message);
    }
}

TEST_F(SceneFiles, AReferenceCanNameTheSecondComponentOfAType) {
    Load(R"({"objects": [{"name": "M", "components": [{"type": "Image"}, {"type": "Image"},
                                                     {"type": "Button", "targetGraphic": "@M:Image[1]"}]}]})");
    GameObject* m = e->scene().Find("M");
    const auto images = m->GetComponents<engine::Image>();
    ASSERT_EQ(images.size(), 2u);
    // The index counts from 0 among the components of the named type, so Image[1] is the second
    // Image.
    EXPECT_EQ(m->GetComponent<engine::Button>()->targetGraphic.Get(), images[1]);
}

TEST_F(SceneFiles, MissingOrMalformedFilesAreNamed) {
    EXPECT_EQ(LoadMessage(R"({"templates": ["Ghost"]})"),
              ScenePath() + ": field templates[0]: no template file " + (dir / "templates" / "Ghost.json").string());
    // Common file systems allow about 255 bytes for one file name, so looking up 300 characters
    // can itself end in an error. The message must still be the one for a missing file.
    const std::string longName(300, 'E');
    EXPECT_EQ(LoadMessage(R"({"templates": [")" + longName + "\"]}"),
              ScenePath() + ": field templates[0]: no template file " + (dir / "templates" / (longName + ".json")).string());
    // rfind with position 0 tests for a prefix; the wording after the bracket is left open.
    EXPECT_EQ(LoadMessage(R"({"objects": [}")").rfind(ScenePath() + ": not valid JSON (", 0), 0u);

    // 1e400 does not fit even a double, so it fails while the text is parsed. The range cases in
    // the table do parse and are refused by the field they are meant for.
    EXPECT_EQ(LoadMessage(R"({"objects": [{"name": "M", "position": [1e400, 0]}]})").rfind(ScenePath() + ": not valid JSON (", 0),
              0u);
    // Builds 100001 nested objects, far beyond the limit of 256. Such depth must end in a message
    // and not in an exhausted stack.
    std::string deep = R"({"objects": [)";
    for (int i = 0; i < 100000; ++i) deep += R"({"name": "M", "children": [)";
    deep += R"({"name": "M"})";
    for (int i = 0; i < 100000; ++i) deep += "]}";
    EXPECT_EQ(LoadMessage(deep + "]}"), ScenePath() + ": objects are nested more than 256 deep");

    // A fault in a template is reported against the template's own file, and the object path
    // starts with Crate, the name taken from that file.
    Write("templates/Crate.json", R"({"children": [{"name": "Lid", "components": [{"type": "HostCrate", "hits": true}]}]})");
    EXPECT_EQ(LoadMessage(R"({"templates": ["Crate"]})"),
              (dir / "templates" / "Crate.json").string() +
                  R"(: object "Crate/Lid", component HostCrate, field hits: expected a number, found a boolean)");
}

TEST_F(SceneFiles, TheProgramEndsWithStatusTwoOnBadData) {
    Write("scene/main.json", kBroken[2].scene);
    // The prefs path points into the fixture's folder, so whatever the run stores there is removed
    // by TearDown.
    const std::vector<std::string> args = {"--headless", "--scene", ScenePath(), "--prefs", (dir / "prefs.json").string()};
    ::testing::internal::CaptureStderr();
    int status = engine::Application::Run(args, {});
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    // Standard error must hold the same text a caught load error gives, then one line break and
    // nothing more.
    EXPECT_EQ(err, ScenePath() + ": " + kBroken[2].message + "\n");
}

}  // namespace
