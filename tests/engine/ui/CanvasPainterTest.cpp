/*
 * Checks what the canvas painter sends to its drawing interface, using a painter that writes each
 * call down as text. Scenes are built from panels, masks and text, the screen size sets the scale,
 * and the list of calls is compared whole, so a wrong order fails as surely as a wrong rectangle.
 * The last test goes through a complete engine with a null backend and counts what one draw
 * produces.
 */
#include "UiFixture.h"

#include "engine/render/NullUiPainter.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ShownInReplays.h"
#include "engine/ui/Text.h"

using engine::GameObject;
using Strings = std::vector<std::string>;

namespace {

// Writes down each call as "quad X,Y WxH", "text WORDS SIZE", "clip X,Y WxH" or "unclip".
class PaperPainter : public engine::UiPainter {
public:
    Strings calls;
    void Quad(const engine::UiQuad& q) override { calls.push_back("quad " + Rect(q.rect)); }
    void Text(const engine::UiText& t) override {
        calls.push_back("text " + t.text + " " + engine::Value(t.fontSize).ToString());
    }
    void PushClip(const engine::ScreenRect& r) override { calls.push_back("clip " + Rect(r)); }
    void PopClip() override { calls.push_back("unclip"); }

private:
    static std::string Rect(const engine::ScreenRect& r) {
        // Whole floats print without decimals, so a rectangle reads "200,200 100x100".
        auto n = [](float v) { return engine::Value(v).ToString(); };
        return n(r.x) + "," + n(r.y) + " " + n(r.w) + "x" + n(r.h);
    }
};

class Painting : public uitest::UiTest {};

TEST_F(Painting, CanvasesBottomUpParentsUnderChildrenMasksAroundTheirChildren) {
    // The canvas with order 2 is created first, so creation order alone would paint it first; its
    // quad must come last.
    GameObject* top = MakeCanvas("Top", 2);
    Panel(top, "Dialog", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {0, 0}});
    GameObject* low = MakeCanvas("Low", 0);
    GameObject* view = Panel(low, "View", {{0, 0}, {0, 0}, {100, 100}, {50, 50}, {0, 0}});
    // The view has an image from Panel, but with its graphic off it adds a clip and no quad of its
    // own.
    view->AddComponent<engine::Mask>()->showMaskGraphic = false;
    auto* label = Element(view, "Label", {{0, 0}, {1, 1}, {0, 0}, {0, 0}})->AddComponent<engine::Text>();
    label->text = "Go";
    label->fontSize = 20;
    // An inactive object and a disabled image are two separate ways to be left out; neither may
    // appear in the list.
    Panel(low, "Hidden", {})->SetActive(false);
    Panel(low, "Off", {})->GetComponent<engine::Image>()->SetEnabled(false);

    Screen(2560, 1440);  // two pixels a unit
    PaperPainter paper;
    engine::CanvasPainter::PaintScene(e.scene(), paper, engine::CanvasPainter::Layer::Rest);
    // Doubled by the scale: the view at 100,100 sized 50 clips at 200,200 sized 100, font size 20
    // becomes 40, and the 10-unit dialog is 20 pixels wide.
    EXPECT_EQ(paper.calls, (Strings{"clip 200,200 100x100", "text Go 40", "unclip", "quad 0,0 20x20"}));
}

// A caption that replays keep, inside a clipping view, beside a button they leave out: each
// layer paints its own elements under the same clips.
TEST_F(Painting, WhatReplaysKeepIsALayerOfItsOwn) {
    GameObject* canvas = MakeCanvas("Canvas", 0);
    GameObject* view = Panel(canvas, "View", {{0, 0}, {0, 0}, {100, 100}, {50, 50}, {0, 0}});
    view->AddComponent<engine::Mask>()->showMaskGraphic = false;
    GameObject* caption = Panel(view, "Caption", {{0, 0}, {0, 0}, {0, 0}, {30, 10}, {0, 0}});
    // The marker sits on the caption alone, yet its child text is expected in the replayed layer
    // too, so it covers the objects below it.
    caption->AddComponent<engine::ShownInReplays>();
    auto* words = Element(caption, "Words", {{0, 0}, {1, 1}, {0, 0}, {0, 0}})->AddComponent<engine::Text>();
    words->text = "Level 3";
    words->fontSize = 10;
    Panel(view, "Pause", {{0, 0}, {0, 0}, {40, 0}, {10, 10}, {0, 0}});
    Screen(1280, 720);  // a pixel a unit
    struct Case {
        engine::CanvasPainter::Layer layer;
        Strings calls;
    };
    // The clip pair appears in both layers, since the view holds something for each. Pause starts
    // 40 units into the view, hence x 100 + 40 = 140.
    const Case cases[] = {
        {engine::CanvasPainter::Layer::Replayed, {"clip 100,100 50x50", "quad 100,100 30x10", "text Level 3 10", "unclip"}},
        {engine::CanvasPainter::Layer::Rest, {"clip 100,100 50x50", "quad 140,100 10x10", "unclip"}},
    };
    for (const Case& c : cases) {
        // A fresh painter per case keeps the first layer's calls out of the second comparison.
        PaperPainter paper;
        engine::CanvasPainter::PaintScene(e.scene(), paper, c.layer);
        EXPECT_EQ(paper.calls, c.calls);
    }
}

TEST(InterfaceDrawing, EventSystemPaintsTheCanvasesAfterTheWorldIsDrawn) {
    // This test does without the UI fixture, so it registers the types and builds the engine
    // itself.
    engine::RegisterUiTypes();
    engine::Engine en;
    auto* render = en.Add<engine::RenderSystem>(engine::RenderSystem::Backend::Null);
    en.Add<engine::EventSystem>();
    en.SetScenes({[](engine::Engine& x) {
        auto* canvas = x.scene().CreateObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* label = x.scene().CreateObject("Label", canvas->transform());
        label->AddComponent<engine::RectTransform>();
        label->AddComponent<engine::Image>();
        label->AddComponent<engine::Text>()->text = "Play";
    }});
    en.LoadNow(0);
    en.Frame(1.0 / 60.0);
    en.Draw();
    // The null backend supplies this painter; with another type the reference cast would throw
    // std::bad_cast and fail the test.
    auto& painter = dynamic_cast<engine::NullUiPainter&>(render->Painter());
    // The label holds both an image and a text, which gives one quad and one text for the single
    // Draw.
    EXPECT_EQ(painter.quads, 1);
    EXPECT_EQ(painter.texts, 1);
}

}  // namespace
