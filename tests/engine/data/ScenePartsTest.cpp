/*
 * Checks scenes whose objects are spread over several files, with the parts listed in the main
 * file and stored beside it.
 */
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "tests/engine/data/SceneFixture.h"
#include "tests/engine/script/host/HostManager.h"

using host::HostManager;

namespace {

// A scene split into parts: their roots follow the scene's own in the order listed, and
// references reach from one file into another.
TEST_F(SceneFiles, PartsAddTheirRootsInOrderAndReferenceAcrossFiles) {
    Write("scene/world.json", R"({"objects": [{"name": "Board", "children": [{"name": "Slot"}]}]})");
    // Board/Slot is defined in the other part, so this reference can be resolved only with the
    // objects of both files at hand.
    Write("scene/managers.json",
          R"({"objects": [{"name": "Manager", "components": [{"type": "HostManager", "target": "@Board/Slot"}]}]})");
    Load(R"({"objects": [{"name": "First"}], "parts": ["world.json", "managers.json"]})");
    const auto& roots = e->scene().Roots();
    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(roots[0]->gameObject()->name, "First");
    EXPECT_EQ(roots[1]->gameObject()->name, "Board");
    EXPECT_EQ(roots[2]->gameObject()->name, "Manager");
    EXPECT_EQ(roots[2]->gameObject()->GetComponent<HostManager>()->target.Get(), e->scene().Find("Board/Slot"));
}

// The first two faults lie inside a part, so the message must name that part's file. The third is
// an entry that is not a file name, so the message names its place in the list. Searching for
// fragments leaves the rest of the wording open.
TEST_F(SceneFiles, ABadPartIsNamedInTheMessage) {
    Write("scene/loose.json", R"({"objects": [], "extra": 1})");
    EXPECT_NE(LoadMessage(R"({"parts": ["loose.json"]})").find("loose.json: a scene part holds"), std::string::npos);
    Write("scene/typo.json", R"({"objects": [{"name": "M", "components": [{"type": "HostManager", "sped": 1}]}]})");
    EXPECT_NE(LoadMessage(R"({"parts": ["typo.json"]})").find("typo.json"), std::string::npos);
    EXPECT_NE(LoadMessage(R"({"parts": [3]})").find("parts[0]"), std::string::npos);
}

}  // namespace
