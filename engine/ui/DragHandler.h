#pragma once

namespace engine {

struct PointerEventData;

// A component that follows a pointer dragged from a press on it or on one of its
// children. Mixed into a Component. A drag begins once the pointer has moved past the
// event system's threshold, unless the handler wants every move at once.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual bool UsesDragThreshold() const { return true; }
    virtual void OnBeginDrag(const PointerEventData& e) = 0;
    virtual void OnDrag(const PointerEventData& e) = 0;
    virtual void OnEndDrag(const PointerEventData& e) = 0;
};

}  // namespace engine
