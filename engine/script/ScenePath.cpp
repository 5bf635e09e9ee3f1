/*
 * Turns the text of a scenario path into steps and walks them to the PathNode they name. Parse
 * only checks the grammar; Root then picks the starting node from the first one or two steps and
 * reports through `used` how many it took, and Resolve applies the rest one by one. Nodes for
 * Time, System and Scene carry getters instead of values read in advance. Failures found here are
 * thrown as ScriptError with the path or name in the message.
 */
#include "engine/script/ScenePath.h"

#include <cstdlib>

#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/script/ScriptError.h"
#include "engine/script/ScriptValue.h"
#include "engine/platform/Engine.h"
#include "engine/platform/SystemInfo.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// strtof stops at the first character it cannot use, so "1.5x" leaves end at the x and is refused.
// Empty text leaves end at the terminator, which looks like success, hence the separate test.
// Blanks in front are skipped by strtof: "[1, 2]" reads like "[1,2]".
float ParseFloat(const std::string& s, const std::string& text) {
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (s.empty() || *end) throw ScriptError("bad number \"" + s + "\" in path " + text);
    return v;
}

// A comma decides the kind: "2,3" becomes a Key with x 2 and y 3, while "2" becomes an Index. With
// two commas, as in "1,2,3", the second half is "2,3" and fails as a number.
PathStep ParseBracket(const std::string& inner, const std::string& text) {
    PathStep step;
    auto comma = inner.find(',');
    if (comma != std::string::npos) {
        step.type = PathStep::Type::Key;
        step.x = ParseFloat(inner.substr(0, comma), text);
        step.y = ParseFloat(inner.substr(comma + 1), text);
        return step;
    }
    char* end = nullptr;
    step.type = PathStep::Type::Index;
    // A minus sign is accepted, so "[-1]" reaches PathNode::Index as -1; no bounds are known at
    // this point.
    step.index = std::strtol(inner.c_str(), &end, 10);
    if (inner.empty() || *end) throw ScriptError("bad index [" + inner + "] in path " + text);
    return step;
}

// Makes a node over a variable the node does not own, so `where` must outlive it. NumberAs checks
// against the variable's own type T and throws before the assignment, so a refused value leaves
// the old one in place. For a whole T, 2.7 is stored as 2.
template <class T>
PathNode Number(T* where, bool writable, const std::string& at) {
    std::function<bool(const Value&)> set;
    if (writable)
        set = [where, at](const Value& v) {
            *where = ScriptValue::NumberAs<T>(v, at);
            return true;
        };
    // The variable is read on each call of the getter. A read-only member passes an empty `set`.
    return PathNode::OfValue([where] { return Value(static_cast<double>(*where)); }, set, at);
}

}  // namespace

// "@Canvas/Panel.child[0]" gives Name "@Canvas/Panel", Name "child" and Index 0: a slash does not
// separate steps. The first step is always a Name, which Root relies on when it looks at
// steps[0].name.
std::vector<PathStep> ScenePath::Parse(const std::string& text) {
    std::vector<PathStep> steps;
    size_t i = 0;
    auto readName = [&] {
        size_t start = i;
        while (i < text.size() && text[i] != '.' && text[i] != '[' && text[i] != ']') ++i;
        // Reached for an empty path, a path starting with a bracket, a double dot or a dot at the
        // end.
        if (i == start) throw ScriptError("a name is missing in path " + text);
        PathStep s;
        s.name = text.substr(start, i - start);
        steps.push_back(s);
    };
    readName();
    while (i < text.size()) {
        if (text[i] == '.') {
            ++i;
            readName();
        } else if (text[i] == '[') {
            // The nearest closing bracket ends the step, so brackets cannot nest.
            auto close = text.find(']', i);
            if (close == std::string::npos) throw ScriptError("[ is not closed in path " + text);
            steps.push_back(ParseBracket(text.substr(i + 1, close - i - 1), text));
            i = close + 1;
        } else {
            // A stray "]" ends up here, and so does a name glued to a bracket, as in "a[0]b".
            throw ScriptError("unexpected \"" + std::string(1, text[i]) + "\" in path " + text);
        }
    }
    return steps;
}

// Writes steps back as path text, for instance the first two of a[2].b as "a[2]". A count beyond
// the end is cut to the number of steps.
std::string ScenePath::Text(const std::vector<PathStep>& steps, size_t count) {
    std::string out;
    for (size_t i = 0; i < count && i < steps.size(); ++i) {
        const PathStep& s = steps[i];
        if (s.type == PathStep::Type::Name) {
            if (i) out += '.';
            out += s.name;
        } else {
            out += '[';
            out += s.type == PathStep::Type::Index ? std::to_string(s.index) : Value(s.x).ToString() + "," + Value(s.y).ToString();
            out += ']';
        }
    }
    return out;
}

PathNode ScenePath::Resolve(const std::string& text, const Scene* scene) {
    auto steps = Parse(text);
    return Resolve(steps, steps.size(), scene);
}

// `count` must be at least 1 and no more than steps.size(), since neither is checked here. A null
// scene is accepted until the path starts at "@" or Scene.
PathNode ScenePath::Resolve(const std::vector<PathStep>& steps, size_t count, const Scene* scene) {
    size_t used = 0;
    PathNode node = Root(steps, count, scene, used);
    // Starts after the steps Root has used: "Time.timeScale" leaves nothing to do, "@Player.hp"
    // leaves Member("hp").
    for (size_t i = used; i < count; ++i) {
        const PathStep& s = steps[i];
        if (s.type == PathStep::Type::Name) node = node.Member(s.name);
        else if (s.type == PathStep::Type::Index) node = node.Index(s.index);
        else node = node.Key(s.x, s.y);
    }
    return node;
}

// The names Time, System and Scene are tested before the class registry, so a registered class
// with one of these names cannot be reached by a path.
PathNode ScenePath::Root(const std::vector<PathStep>& steps, size_t count, const Scene* scene, size_t& used) {
    const std::string& head = steps[0].name;
    if (head[0] == '@') {
        if (!scene) throw ScriptError("no scene is running: use start first");
        used = 1;
        GameObject* o = scene->Find(head.substr(1));
        if (!o) throw ScriptError("no object at " + head.substr(1));
        return PathNode::OfObject(o, head);
    }
    if (head == "Time") {
        // Tests `count`, not steps.size(), because a caller may resolve just a prefix: the first
        // step of "Time.timeScale" alone is an error too.
        if (count < 2 || steps[1].type != PathStep::Type::Name)
            throw ScriptError("Time needs a member: Time.timeScale");
        used = 2;
        return TimeMember(steps[1].name);
    }
    if (head == "System") {
        if (count < 2 || steps[1].type != PathStep::Type::Name)
            throw ScriptError("System needs a member: System.lastOpenedURL");
        used = 2;
        return SystemMember(steps[1].name);
    }
    if (head == "Scene") {
        if (count < 2 || steps[1].type != PathStep::Type::Name)
            throw ScriptError("Scene needs a member: Scene.objectCount");
        used = 2;
        return SceneMember(steps[1].name, scene);
    }
    return ClassRoot(steps, count, used);
}

// The running scene as a whole: how many objects it holds, to show that nothing piles up.
PathNode ScenePath::SceneMember(const std::string& name, const Scene* scene) {
    if (!scene) throw ScriptError("no scene is running: use start first");
    if (name != "objectCount") throw ScriptError("Scene has no member " + name);
    // The getter keeps the bare scene pointer and counts when called, so the node must not be used
    // once the scene is gone.
    return PathNode::OfValue([scene] { return Value(double(scene->Objects().size())); }, {}, "Scene." + name);
}

// A static field is looked for first, since it needs no instance and works for classes that are
// not components. Any other second step is left for Resolve: `used` is 1 and the member is looked
// up on the instance from the registry slot.
PathNode ScenePath::ClassRoot(const std::vector<PathStep>& steps, size_t count, size_t& used) {
    const std::string& head = steps[0].name;
    const ClassInfo* info = TypeRegistry::Get().FindClass(head);
    if (!info) throw ScriptError("no class " + head + " (a path starts at a class, at Time or at @Path/To/Object)");
    auto* component = dynamic_cast<const ComponentInfo*>(info);
    if (count >= 2 && steps[1].type == PathStep::Type::Name) {
        const FieldInfo* f = info->FindField(steps[1].name);
        if (f && f->isStatic) {
            used = 2;
            return PathNode::OfMemory(f->At(nullptr), head + "." + steps[1].name);
        }
    }
    if (!component || !component->slot) throw ScriptError(head + " has no registry slot");
    Component* instance = component->slot();
    // An empty slot is an error only when more steps follow; the class name alone yields a node
    // with a null component.
    if (!instance && count > 1) throw ScriptError("the registry slot of " + head + " is empty");
    used = 1;
    return PathNode::OfComponent(instance, head);
}

// What the game asked of the device: the language it was told, the last link it opened,
// whether it asked to end.
PathNode ScenePath::SystemMember(const std::string& name) {
    const std::string at = "System." + name;
    if (name == "language") return PathNode::OfValue([] { return Value(SystemInfo::Language()); }, {}, at);
    if (name == "lastOpenedURL") return PathNode::OfValue([] { return Value(SystemInfo::LastOpenedURL()); }, {}, at);
    // HasCurrent comes first so that Current is not called without an engine; the answer is then
    // false.
    if (name == "quitRequested")
        return PathNode::OfValue([] { return Value(Engine::HasCurrent() && Engine::Current().QuitRequested()); }, {}, at);
    throw ScriptError("System has no member " + name);
}

PathNode ScenePath::TimeMember(const std::string& name) {
    const std::string at = "Time." + name;
    if (name == "timeScale") return Number(&Time::timeScale, true, at);
    if (name == "fixedDeltaTime") return Number(&Time::fixedDeltaTime, true, at);
    if (name == "targetFrameRate") return Number(&Time::targetFrameRate, true, at);
    if (name == "framesPerFrame") return Number(&Time::framesPerFrame, true, at);
    if (name == "drawnFramesPerFrame") return Number(&Time::drawnFramesPerFrame, true, at);
    // From here on the members are read-only, as `false` leaves Number's setter empty.
    if (name == "deltaTime") return Number(&Time::deltaTime, false, at);
    if (name == "unscaledDeltaTime") return Number(&Time::unscaledDeltaTime, false, at);
    if (name == "time") return Number(&Time::time, false, at);
    if (name == "unscaledTime") return Number(&Time::unscaledTime, false, at);
    if (name == "realtimeSinceStartup") return Number(&Time::realtimeSinceStartup, false, at);
    if (name == "fixedTime") return Number(&Time::fixedTime, false, at);
    if (name == "frameCount") return Number(&Time::frameCount, false, at);
    throw ScriptError("Time has no member " + name);
}

}  // namespace engine
