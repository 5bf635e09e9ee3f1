/*
 * Resolves the target, finds the operation by name and argument count, and invokes it with the
 * stored arguments. A vanished target, an unknown operation or a std::invalid_argument is logged
 * and ends the call; other exceptions reach the caller.
 */
#include "engine/ui/BoundCall.h"

#include <exception>

#include "engine/platform/Log.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void BoundCall::Invoke() const {
    Component* c = target.Get();
    if (!c) {
        Log::Line("Bound call " + op + ": its target is gone");
        return;
    }
    // The component's own class info comes first; the registry is asked only when it has none.
    const ClassInfo* info = c->info() ? c->info() : TypeRegistry::Get().InfoOf(*c);
    const OpInfo* found = info ? info->FindOp(op, args.size()) : nullptr;
    if (!found) {
        Log::Line("Bound call: " + c->gameObject()->Path() + " has no operation " + op);
        return;
    }
    try {
        found->invoke(c, args);
    } catch (const std::invalid_argument& e) {
        Log::Line("Bound call " + op + " on " + c->gameObject()->Path() + ": " + e.what());
    }
}

}  // namespace engine
