/*
 * Looks through a field just read for operation calls and checks each against the component it
 * targets. Check descends through lists but not into the members of a record; CheckBinding finds
 * the component and operation, then CheckArgs tries the arguments. The check can also write: a
 * target lacking the operation is replaced by a component of the same object that has it.
 */
#include "engine/data/OpBindingCheck.h"

#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

namespace {

bool IsBinding(const Cursor& target, const Cursor& op) {
    return target && op && target.type->kind == Kind::ComponentRef && op.type->kind == Kind::String;
}

// ComponentInfo::FindOp is not relied on for the argument count, which is compared again here.
const OpInfo* FindOp(const Component* c, const std::string& name, size_t argc) {
    const OpInfo* found = c && c->info() ? c->info()->FindOp(name, argc) : nullptr;
    return found && found->args.size() == argc ? found : nullptr;
}

std::vector<Value> ArgsOf(const Cursor& args) {
    std::vector<Value> out;
    if (!args || args.type->kind != Kind::List) return out;
    for (size_t i = 0; i < args.type->Count(args.ptr); ++i) {
        Cursor e = args.type->At(args.ptr, i);
        out.push_back(e.type->Get(e.ptr));
    }
    return out;
}

// Tries each argument on a fresh value of the parameter's type, so the bound arguments stay as
// they are. FindOp has already matched the two counts.
void CheckArgs(const OpInfo& info, const std::vector<Value>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        auto probe = info.args[i]->New();
        if (!info.args[i]->Set(probe.get(), args[i]))
            throw DataError(".args[" + std::to_string(i) + "]",
                            "operation " + info.name + " cannot take " + args[i].ToString() + " here");
    }
}

void CheckBinding(const Cursor& target, const std::string& op, const std::vector<Value>& args) {
    Component* c = target.type->Get(target.ptr).AsComponent();
    if (!c) throw DataError(".target", "an operation call needs a target");
    // The component written has precedence; if it lacks the operation, the object's components are
    // tried in their order and the first match is stored as the target.
    if (!FindOp(c, op, args.size()))
        for (auto& other : c->gameObject()->Components())
            if (!other->IsRemoved() && FindOp(other.get(), op, args.size())) {
                target.type->Set(target.ptr, Value(Ref<Component>(other.get())));
                c = other.get();
                break;
            }
    const OpInfo* info = FindOp(c, op, args.size());
    if (!info)
        throw DataError(".op", "unknown operation \"" + op + "\" with " + std::to_string(args.size()) +
                                   " argument(s) on \"" + c->gameObject()->Path() + "\"");
    CheckArgs(*info, args);
}

}  // namespace

void OpBindingCheck::Check(Cursor field) {
    if (!field) return;
    if (field.type->kind == Kind::List) {
        for (size_t i = 0; i < field.type->Count(field.ptr); ++i) {
            try {
                Check(field.type->At(field.ptr, i));
            } catch (const DataError& e) {
                // Each list level puts its index in front: .op becomes [2].op, then [0][2].op in
                // an outer list.
                throw DataError("[" + std::to_string(i) + "]" + e.field, e.what());
            }
        }
        return;
    }
    if (field.type->kind != Kind::Struct) return;
    Cursor target = field.type->Member(field.ptr, "target");
    Cursor op = field.type->Member(field.ptr, "op");
    if (!IsBinding(target, op)) return;
    CheckBinding(target, *static_cast<const std::string*>(op.ptr), ArgsOf(field.type->Member(field.ptr, "args")));
}

}  // namespace engine
