#pragma once

namespace engine {

struct PointerEventData;

// A component that takes clicks: a press and a release on the same element, with no drag
// between them. Mixed into a Component.
class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

}  // namespace engine
