#include "UiFixture.h"

#include "engine/scene/Transform.h"
#include "engine/ui/GridLayout.h"

using engine::GameObject;
using engine::RectTransform;
using engine::ScreenRect;
using engine::Vec2;
using uitest::Box;

namespace {

void ExpectRect(const ScreenRect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.w, w, 1e-3f);
    EXPECT_NEAR(r.h, h, 1e-3f);
}

class Layout : public uitest::UiTest {
protected:
    // A layout made for 1920x1080: a 200x100 button 20 units in from the top-right corner
    // and a bar stretched along the bottom edge, 10 units in from each side.
    void Build() {
        GameObject* canvas = MakeCanvas("Canvas");
        canvas->GetComponent<engine::Canvas>()->referenceResolution = {1920, 1080};
        corner = Element(canvas, "Corner", {{1, 1}, {1, 1}, {-20, -20}, {200, 100}, {1, 1}});
        bar = Element(canvas, "Bar", {{0, 0}, {1, 0}, {0, 10}, {-20, 60}, {0.5f, 0}});
    }
    GameObject* corner = nullptr;
    GameObject* bar = nullptr;
};

struct ScreenCase {
    int w, h;
};

class LayoutOnScreens : public Layout, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(LayoutOnScreens, CornerButtonKeepsItsCornerAndScalesWithHeight) {
    const auto [w, h] = GetParam();
    Screen(w, h);
    Build();
    const float s = float(h) / 1080.f;
    ExpectRect(corner->GetComponent<RectTransform>()->screenRect(), w - 20 * s - 200 * s, h - 20 * s - 100 * s,
               200 * s, 100 * s);
    // Stretched along the bottom: as wide as the screen less the insets, as tall as scaled.
    ExpectRect(bar->GetComponent<RectTransform>()->screenRect(), 10 * s, 10 * s, w - 20 * s, 60 * s);
}

INSTANTIATE_TEST_SUITE_P(WideAndSquarish, LayoutOnScreens,
                         ::testing::Values(ScreenCase{1280, 720}, ScreenCase{1920, 1080}, ScreenCase{2560, 1440},
                                           ScreenCase{1024, 768}, ScreenCase{2048, 1536}));

TEST_F(Layout, ScreenChangeIsPickedUpWithoutRebuilding) {
    Build();
    Screen(1024, 768);
    const ScreenRect r = corner->GetComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(r.x + r.w, 1024 - 20 * 768.f / 1080.f, 1e-3f);
}

TEST_F(Layout, ChildrenResolveInTheirParentAndFollowItsScale) {
    GameObject* canvas = MakeCanvas("Canvas");  // one unit a pixel at 1280x720
    GameObject* panel = Element(canvas, "Panel", {{0, 0}, {0, 0}, {100, 100}, {400, 200}, {0, 0}});
    GameObject* group = e.scene().CreateObject("Group", panel->transform());  // no RectTransform
    GameObject* child = Element(group, "Child", {{0, 1}, {0, 1}, {10, -10}, {50, 20}, {0, 1}});
    ExpectRect(child->GetComponent<RectTransform>()->screenRect(), 110, 270, 50, 20);

    // A held button shrinks about its pivot, and its children with it.
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(panel->GetComponent<RectTransform>()->screenRect(), 100, 100, 200, 100);
    ExpectRect(child->GetComponent<RectTransform>()->screenRect(), 105, 185, 25, 10);
    EXPECT_NEAR(child->GetComponent<RectTransform>()->PixelsToUnits({10, 10}).y, 20, 1e-4f);
}

TEST_F(Layout, ElementOffAnyCanvasIsPlacedOnTheScreenAtOnePixelAUnit) {
    GameObject* loose = e.scene().CreateObject("Loose");
    auto* rt = loose->AddComponent<RectTransform>();
    rt->sizeDelta = {100, 50};
    ExpectRect(rt->screenRect(), 590, 335, 100, 50);
    EXPECT_EQ(rt->canvas(), nullptr);
}

}  // namespace

namespace {

TEST_F(Layout, GridLaysActiveChildrenInRowsFromTheTopAndFitsTheirHeight) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* list = Element(canvas, "List", {{0, 1}, {0, 1}, {0, 0}, {300, 0}, {0, 1}});
    auto* grid = list->AddComponent<engine::GridLayout>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->padding = {0, 5};
    grid->columns = 2;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 6; ++i) cells.push_back(Element(list, "Cell" + std::to_string(i), {}));
    cells[1]->SetActive(false);
    grid->Apply();

    EXPECT_FLOAT_EQ(list->GetComponent<RectTransform>()->sizeDelta.y, 5 + 3 * 50 + 2 * 10 + 5);
    // Two columns of 100 with 10 between, centred in 300: from x 45. The fourth active cell
    // opens the second row's right column.
    ExpectRect(cells[0]->GetComponent<RectTransform>()->screenRect(), 45, 720 - 5 - 50, 100, 50);
    ExpectRect(cells[4]->GetComponent<RectTransform>()->screenRect(), 155, 720 - 65 - 50, 100, 50);
    ExpectRect(cells[5]->GetComponent<RectTransform>()->screenRect(), 45, 720 - 125 - 50, 100, 50);
}

}  // namespace
