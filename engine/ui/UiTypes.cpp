/*
 * Ties string names to the interface classes' members and methods in the shared TypeRegistry, so
 * they can be reached by name. RegisterUiTypes is the one way in: it registers the scene types,
 * then hands the same registry to three file-local helpers for layout, graphics and controls. Each
 * helper builds one chain per type. The strings stand apart from the C++ names, so renaming a
 * member leaves its registered name as it was until the string is edited too.
 */
#include "engine/ui/UiTypes.h"

#include "engine/scene/SceneTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/AspectGate.h"
#include "engine/ui/BoundCall.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ShownInReplays.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

void RegisterLayout(TypeRegistry& r) {
    r.Component<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    r.Component<Canvas>("Canvas")
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceResolution", &Canvas::referenceResolution);
    r.Component<Mask>("Mask").Field("showMaskGraphic", &Mask::showMaskGraphic);
    // Registered by name alone, like SafeArea below: without an entry here the type would be
    // unknown to the registry even though it offers no fields.
    r.Component<ShownInReplays>("ShownInReplays");
    r.Component<AspectGate>("AspectGate").Field("card", &AspectGate::card).Field("minAspect", &AspectGate::minAspect);
    r.Component<SafeArea>("SafeArea");
    // Apply is entered with Op beside the settings, so the layout can be invoked by name as well
    // as configured.
    r.Component<GridLayout>("GridLayout")
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("padding", &GridLayout::padding)
        .Field("columns", &GridLayout::columns)
        .Field("centerColumns", &GridLayout::centerColumns)
        .Field("fitHeight", &GridLayout::fitHeight)
        .Op("Apply", &GridLayout::Apply);
}

void RegisterGraphics(TypeRegistry& r) {
    // No values are passed, only names, so a name's place in the list is all that links it to an
    // enumerator. Keep both lists in the order of the enum declarations.
    RegisterEnum<ImageMode>({"Simple", "Sliced", "Tiled", "Filled"});
    // The names run row by row, three to a row, so a place is row * 3 + column: MiddleCenter is
    // row 1, column 1, hence 4. Inserting a name in the middle would shift those after it.
    RegisterEnum<TextAlign>({"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                             "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"});
    // Shared fields only: a graphic is always an image or a text.
    r.Struct<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
    // Base<Graphic> refers to the Graphic entry above for color and raycastTarget, so a field
    // shared by images and texts is added there once and not in both chains.
    r.Component<Image>("Image")
        .Base<Graphic>()
        .Field("sprite", &Image::sprite)
        // Written "imageType": a component entry keeps "type" for the component's own kind.
        .Field("imageType", &Image::type)
        .Field("fillAmount", &Image::fillAmount)
        .Field("cornerRadius", &Image::cornerRadius);
    r.Component<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("bold", &Text::bold)
        .Field("alignment", &Text::alignment)
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minSize", &Text::minSize)
        .Field("maxSize", &Text::maxSize);
}

void RegisterControls(TypeRegistry& r) {
    // A record and not a component, hence Struct, as with Graphic.
    r.Struct<BoundCall>("BoundCall")
        .Field("target", &BoundCall::target)
        .Field("op", &BoundCall::op)
        .Field("args", &BoundCall::args);
    // onClick is data and Click is the operation; the two names are easily confused.
    r.Component<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("targetGraphic", &Button::targetGraphic)
        .Field("onClick", &Button::onClick)
        .Op("Click", &Button::Click);
    r.Component<KeyShortcut>("KeyShortcut")
        .Field("key", &KeyShortcut::key)
        .Field("ctrl", &KeyShortcut::ctrl)
        .Field("quit", &KeyShortcut::quit)
        .Field("button", &KeyShortcut::button)
        .Field("onKey", &KeyShortcut::onKey);
    // The range comes before the value, so that a copied value is clamped to the copied range.
    r.Component<Slider>("Slider")
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("interactable", &Slider::interactable)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Property("value", &Slider::value, &Slider::SetValue);
    // The scroll position is a Property, so that a write by name goes through
    // SetVerticalNormalizedPosition instead of straight into a member.
    r.Component<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Property("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition,
                  &ScrollRect::SetVerticalNormalizedPosition);
}

}  // namespace

void RegisterUiTypes() {
    // Called here so that a caller wanting the interface types need not register the scene types
    // separately.
    RegisterSceneTypes();
    // Bound by reference so that the helpers fill the shared registry; plain auto would ask for a
    // copy.
    auto& r = TypeRegistry::Get();
    RegisterLayout(r);
    RegisterGraphics(r);
    RegisterControls(r);
}

}  // namespace engine
