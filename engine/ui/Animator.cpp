#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Frame times add up in floating point; a clip of 0.5 s ends after 30 frames of 1/60 s.
constexpr double kSlack = 1e-6;

Component* FindTarget(Transform& root, const AnimationClip::Curve& curve) {
    Transform* t = curve.path.empty() ? &root : root.Find(curve.path);
    return t ? t->gameObject()->FindComponent(curve.component) : nullptr;
}

// Walks "field.member.member" from a place in memory and sets the number there.
bool SetMember(Cursor at, std::string_view members, float v) {
    while (at && !members.empty()) {
        auto dot = members.find('.');
        at = at.type->Member(at.ptr, members.substr(0, dot));
        members = dot == std::string_view::npos ? std::string_view{} : members.substr(dot + 1);
    }
    return at && at.type->Set(at.ptr, Value(v));
}

// A property is read whole, changed and set again, so its setter sees the change.
bool SetNumber(Component& c, std::string_view path, float v) {
    const ComponentInfo* info = TypeRegistry::Get().InfoOf(c);
    auto dot = path.find('.');
    const FieldInfo* f = info ? info->FindField(path.substr(0, dot)) : nullptr;
    if (!f) return false;
    std::string_view members = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    if (!f->IsProperty()) return SetMember(f->At(&c), members, v);
    auto whole = f->type->New();
    f->getter(&c, whole.get());
    if (!SetMember({whole.get(), f->type}, members, v)) return false;
    f->setter(&c, whole.get());
    return true;
}

}  // namespace

const Animator::State* Animator::Find(const std::string& stateName) const {
    for (const State& s : states)
        if (s.name == stateName && s.clip) return &s;
    return nullptr;
}

void Animator::Play(const std::string& stateName) {
    const State* s = Find(stateName);
    if (!s) {
        Log::Line("animator on " + gameObject()->name + ": no state \"" + stateName + "\"");
        return;
    }
    current = stateName;
    elapsed = 0;
    // The first key shows at once; time counts from the next frame on, whichever
    // component started the state earlier in this frame.
    startFrame = Time::frameCount;
    Apply(*s->clip, 0.f);
}

bool Animator::IsPlaying(const std::string& stateName) const { return !current.empty() && current == stateName; }

void Animator::Update() {
    const State* s = current.empty() ? nullptr : Find(current);
    if (!s || Time::frameCount == startFrame) return;
    const AnimationClip& clip = *s->clip;
    elapsed += Time::unscaledDeltaTime;
    if (clip.loop) {
        Apply(clip, clip.length > 0 ? float(std::fmod(elapsed, double(clip.length))) : 0.f);
    } else if (elapsed + kSlack >= clip.length) {
        Apply(clip, clip.length);  // the last key exactly, however the frames fell
        current.clear();
    } else {
        Apply(clip, float(elapsed));
    }
}

void Animator::Apply(const AnimationClip& clip, float t) {
    for (const AnimationClip::Curve& curve : clip.curves)
        if (Component* target = FindTarget(*transform(), curve)) SetNumber(*target, curve.field, curve.Evaluate(t));
}

}  // namespace engine
