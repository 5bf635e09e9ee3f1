/*
 * Runs a scenario text line by line against a program that the scenario itself starts and stops.
 * RunText splits a line into tokens, Execute finds the handler in a table, and the handler works
 * through app, a resolved PathNode or the platform's input, preferences and log. A handler throws
 * when its command cannot run; RunText turns that into an ERROR line and goes on, except that bad
 * scene data ends the run. Expectations go to report, which points to a live object just while
 * RunText runs.
 */
#include "engine/script/ScenarioRunner.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/data/LoadError.h"
#include "engine/math/NumberRange.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/script/AdsScript.h"
#include "engine/script/ClipboardScript.h"
#include "engine/script/DataFileScript.h"
#include "engine/script/PathNode.h"
#include "engine/script/ScenePath.h"
#include "engine/script/ScriptError.h"
#include "engine/script/ScriptValue.h"

namespace engine {

namespace {

// Checks the number of words after the command name, both bounds inclusive, so that a handler can
// index a afterwards.
void Need(const std::vector<ScriptToken>& a, size_t min, size_t max, const char* usage) {
    if (a.size() < min || a.size() > max) throw ScriptError(std::string("usage: ") + usage);
}

double NumberArg(const ScriptToken& t) {
    auto v = ScriptValue::Literal(t);
    // A quoted "5" is a text and is refused, although it looks like a number.
    if (t.quoted || !v || !v->IsNumber()) throw ScriptError("expected a number, found " + t.text);
    return v->AsNumber();
}

// A number for a float: one beyond its range is refused as NaN is, never made infinite.
float FloatArg(const ScriptToken& t) {
    const double d = NumberArg(t);
    if (!FitsIn<float>(d)) throw ScriptError(t.text + " is beyond the range of a float");
    return float(d);
}

// A whole number from min to max.
long long WholeArg(const ScriptToken& t, long long min, long long max) {
    double d = NumberArg(t);
    if (d != std::trunc(d)) throw ScriptError("expected a whole number, found " + t.text);
    // FitsIn must come before the casts, since converting a double beyond the range is undefined.
    // 1e30 is whole and passes the test above, so it is stopped here.
    if (!FitsIn<long long>(d) || (long long)d < min || (long long)d > max)
        throw ScriptError(t.text + " is out of range: " + std::to_string(min) + " to " + std::to_string(max));
    return (long long)d;
}

constexpr long long kMaxScreen = 65536;  // pixels a side, as no display has more

const std::string& TextArg(const ScriptToken& t) {
    if (!t.quoted) throw ScriptError("expected a text in double quotes, found " + t.text);
    return t.text;
}

// A stored integer reads the same whatever fallback is asked for; a string does not.
Value PrefValue(const std::string& key) {
    if (!Prefs::HasKey(key)) return {};
    // A stored 7 gives 7 both times and is returned as a number; a stored text gives INT_MIN and
    // INT_MAX, which differ, so it is read as a string.
    int low = Prefs::GetInt(key, INT_MIN), high = Prefs::GetInt(key, INT_MAX);
    if (low == high) return Value(low);
    return Value(Prefs::GetString(key));
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
    // An all-blank string leaves b at npos, which substr would reject with an exception.
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// The component that carries operation op: the node's own, or the first on its object.
Component* OperationOwner(const PathNode& at, const std::string& op, size_t argc) {
    // A path that ends at a reference field stands for what the reference leads to.
    const PathNode node = at.Target();
    if (node.kind() == PathNode::What::Null) throw ScriptError(node.where() + " is null (an empty slot or reference)");
    auto has = [&](const Component* c) {
        const OpInfo* info = c->info() ? c->info()->FindOp(op, argc) : nullptr;
        // The argument count is compared again, so callers can fetch the same operation with
        // FindOp and use the result unchecked.
        return info && info->args.size() == argc;
    };
    if (node.component() && has(node.component())) return node.component();
    // Another component of the same object will do, so an operation can be called through a
    // sibling or through the object itself.
    if (node.object())
        for (auto& c : node.object()->Components())
            if (!c->IsRemoved() && has(c.get())) return c.get();
    throw ScriptError(node.where() + " has no operation " + op + " with " + std::to_string(argc) + " argument(s)");
}

}  // namespace

// app is built from setup.makeEngine, so setup has to be declared before app in the class.
ScenarioRunner::ScenarioRunner(Setup s, std::ostream& o) : setup(std::move(s)), app(setup.makeEngine), out(o) {
    // What the device says is fixed too, so that a scenario is the same run on any machine
    // until it says otherwise.
    app.SetSeed(setup.seed);
    app.SetClock(kDefaultClock);
    SystemInfo::OverrideLanguage("English");
}

ScenarioRunner::~ScenarioRunner() {
    SystemInfo::ClearOverride();
    DateTime::ResetClock();
}

// A new command needs an entry here and a handler that takes the words after its name. The table
// is built on first use.
const std::map<std::string, ScenarioRunner::Handler>& ScenarioRunner::Commands() {
    static const std::map<std::string, Handler> table = {
        {"prefs", &ScenarioRunner::DoPrefs},          {"system-language", &ScenarioRunner::DoSystemLanguage},
        {"clock", &ScenarioRunner::DoClock},          {"seed", &ScenarioRunner::DoSeed},
        {"screen", &ScenarioRunner::DoScreen},        {"start", &ScenarioRunner::DoStart},
        {"reload", &ScenarioRunner::DoReload},        {"restart-app", &ScenarioRunner::DoRestartApp},
        {"frames", &ScenarioRunner::DoFrames},        {"seconds", &ScenarioRunner::DoSeconds},
        {"call", &ScenarioRunner::DoCall},            {"click", &ScenarioRunner::DoClick},
        {"press", &ScenarioRunner::DoPress},          {"move", &ScenarioRunner::DoMove},
        {"release", &ScenarioRunner::DoRelease},      {"tap", &ScenarioRunner::DoTap},
        {"flick", &ScenarioRunner::DoFlick},          {"key", &ScenarioRunner::DoKey},
        {"wheel", &ScenarioRunner::DoWheel},
        {"expect", &ScenarioRunner::DoExpect},        {"await", &ScenarioRunner::DoAwait},
        {"expect-pref", &ScenarioRunner::DoExpectPref},
        {"expect-log", &ScenarioRunner::DoExpectLog}, {"expect-no-log", &ScenarioRunner::DoExpectNoLog},
        {"clear-log", &ScenarioRunner::DoClearLog},   {"set", &ScenarioRunner::DoSet},
        {"print", &ScenarioRunner::DoPrint},          {"screenshot", &ScenarioRunner::DoScreenshot},
        {"keep", &ScenarioRunner::DoKeep},            {"include", &ScenarioRunner::DoInclude},
        {"ads", &ScenarioRunner::DoAds},              {"expect-ads", &ScenarioRunner::DoExpectAds},
        {"data-file", &ScenarioRunner::DoDataFile},   {"expect-data-file", &ScenarioRunner::DoExpectDataFile},
        {"clipboard", &ScenarioRunner::DoClipboard},  {"expect-clipboard", &ScenarioRunner::DoExpectClipboard},
    };
    return table;
}

int ScenarioRunner::RunFile(const std::string& path) {
    std::error_code ec;
    std::ifstream in;
    // A directory can open as a stream on some platforms, so the file type is checked first; the
    // error_code form keeps a failed check from throwing.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path);
    std::stringstream text;
    if (in.is_open()) text << in.rdbuf();
    // An empty file passes this test and is reported by RunText as having no command.
    if (!in.is_open() || in.bad()) {
        out << "ERROR " << path << ": cannot be read as a scenario file" << std::endl;
        out << "0 passed, 1 failed" << std::endl;
        return 1;
    }
    return RunText(path, text.str());
}

// Returns 0 when nothing failed, 1 when something did, and 2 for bad scene data, which outranks 1.
int ScenarioRunner::RunText(const std::string& name, const std::string& text) {
    ScenarioReport r(name, out);
    // Handlers reach the local r through this pointer, so it is cleared before r goes out of
    // scope.
    report = &r;
    scriptName = name;
    std::istringstream lines(text);
    std::string line;
    int status = 0;
    bool anyCommand = false;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Set before the split, so that a line the tokenizer rejects is reported under its own
        // number.
        r.At(number, Trim(line));
        try {
            Args words = ScriptTokenizer::Split(line);
            if (words.empty()) continue;
            // Set before Execute, so a command that fails still counts as one.
            anyCommand = true;
            Execute(words);
        } catch (const LoadError& e) {
            r.Error(e.what());
            status = 2;  // bad scene data ends the run, as it ends the program
            break;
        } catch (const std::exception& e) {
            r.Error(e.what());
        }
    }
    app.Stop();
    // A scenario that does nothing proves nothing: most likely the wrong file.
    if (!anyCommand) {
        r.At(1, "");
        r.Error("no command in the whole file");
    }
    r.Summary();
    report = nullptr;
    if (status) return status;
    return r.failures() ? 1 : 0;
}

void ScenarioRunner::Execute(const Args& words) {
    const auto& table = Commands();
    // A quoted first word is not looked up, so "start" in quotes is an unknown command.
    auto it = words[0].quoted ? table.end() : table.find(words[0].text);
    if (it == table.end()) throw ScriptError("unknown command " + words[0].text);
    (this->*(it->second))(Args(words.begin() + 1, words.end()));
}

PathNode ScenarioRunner::Resolve(const std::string& path) {
    return ScenePath::Resolve(path, app.running() ? &app.current().scene() : nullptr);
}

// Tries a literal, then a kept value, then a path, so an expectation can compare two parts of the
// game. The $ is dropped for the lookup: what was kept as best is read back as $best.
Value ScenarioRunner::ValueOf(const ScriptToken& t) {
    if (auto v = ScriptValue::Literal(t)) return *v;
    if (!t.quoted && t.text[0] == '$') {
        auto found = kept.find(t.text.substr(1));
        if (found == kept.end()) throw ScriptError("nothing kept as " + t.text);
        return found->second;
    }
    return Resolve(t.text).Read();
}

void ScenarioRunner::MarkLog() { logMark = Log::Count(); }

std::optional<std::string> ScenarioRunner::LogLineWith(const std::string& text) const {
    const auto& lines = Log::Lines();
    const size_t dropped = Log::Dropped();
    // logMark counts lines from the beginning, while Lines has lost the dropped ones from its
    // front. With a mark of 120 and 100 dropped, the search starts at index 20; with 150 dropped
    // it starts at 0, where the unsigned subtraction would have wrapped.
    for (size_t i = logMark > dropped ? logMark - dropped : 0; i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return lines[i];
    return std::nullopt;
}

void ScenarioRunner::DoPrefs(const Args& a) {
    const char* usage = "prefs clear | set-int KEY N | set-string KEY \"TEXT\" | delete KEY";
    if (a.empty()) throw ScriptError(std::string("usage: ") + usage);
    const std::string& what = a[0].text;
    if (what == "clear") {
        Need(a, 1, 1, usage);
        Prefs::DeleteAll();
    } else if (what == "set-int") {
        Need(a, 3, 3, usage);
        Prefs::SetInt(a[1].text, int(WholeArg(a[2], INT_MIN, INT_MAX)));
    } else if (what == "set-string") {
        Need(a, 3, 3, usage);
        Prefs::SetString(a[1].text, TextArg(a[2]));
    } else if (what == "delete") {
        Need(a, 2, 2, usage);
        Prefs::DeleteKey(a[1].text);
    } else {
        throw ScriptError(std::string("usage: ") + usage);
    }
}

void ScenarioRunner::DoSystemLanguage(const Args& a) {
    Need(a, 1, 1, "system-language NAME");
    SystemInfo::OverrideLanguage(a[0].text);
}

void ScenarioRunner::DoClock(const Args& a) {
    Need(a, 1, 1, "clock \"YYYY-MM-DD HH:MM:SS\"");
    auto at = DateTime::Parse(TextArg(a[0]));
    if (!at) throw ScriptError("not a date and time of the form \"YYYY-MM-DD HH:MM:SS\": " + a[0].text);
    app.SetClock(*at);
}

void ScenarioRunner::DoSeed(const Args& a) {
    Need(a, 1, 1, "seed N");
    app.SetSeed(uint64_t(WholeArg(a[0], 0, LLONG_MAX)));
}

void ScenarioRunner::DoScreen(const Args& a) {
    Need(a, 2, 2, "screen W H");
    Input::screenWidth = int(WholeArg(a[0], 1, kMaxScreen));
    Input::screenHeight = int(WholeArg(a[1], 1, kMaxScreen));
}

void ScenarioRunner::DoStart(const Args& a) {
    Need(a, 0, 0, "start");
    // Marked before the start, so expect-log also sees what loading the first scene writes.
    MarkLog();
    app.Start();
}

void ScenarioRunner::DoReload(const Args& a) {
    Need(a, 0, 0, "reload");
    MarkLog();
    app.Reload();
}

void ScenarioRunner::DoRestartApp(const Args& a) {
    Need(a, 0, 0, "restart-app");
    // This leaves the program stopped; a start command has to follow.
    app.Restart();
}

void ScenarioRunner::DoFrames(const Args& a) {
    Need(a, 1, 1, "frames N");
    app.Frames(long(WholeArg(a[0], 0, LONG_MAX)));
}

void ScenarioRunner::DoSeconds(const Args& a) {
    Need(a, 1, 1, "seconds S");
    double s = NumberArg(a[0]);
    if (s < 0) throw ScriptError("a duration is not negative");
    app.Seconds(s);
}

void ScenarioRunner::DoCall(const Args& a) {
    if (a.empty() || a[0].quoted) throw ScriptError("usage: call CLASS.OP [ARG ...] or call PATH.OP [ARG ...]");
    auto steps = ScenePath::Parse(a[0].text);
    // The last step is the operation and those before it lead to its owner, so at least two are
    // needed and the last cannot be an index. For "call Door.Open 2", Door is resolved and Open is
    // sought with one argument.
    if (steps.size() < 2 || steps.back().type != PathStep::Type::Name)
        throw ScriptError("call names an operation after a path: CLASS.OP");
    std::vector<Value> args;
    for (size_t i = 1; i < a.size(); ++i) args.push_back(ValueOf(a[i]));
    Scene* scene = app.running() ? &app.current().scene() : nullptr;
    PathNode owner = ScenePath::Resolve(steps, steps.size() - 1, scene);
    const std::string& op = steps.back().name;
    Component* c = OperationOwner(owner, op, args.size());
    // An invalid_argument gets the operation's name put in front; other exceptions pass to RunText
    // as they are.
    try {
        c->info()->FindOp(op, args.size())->invoke(c, args);
    } catch (const std::invalid_argument& e) {
        throw ScriptError(op + ": " + e.what());
    }
}

void ScenarioRunner::DoClick(const Args& a) {
    Need(a, 1, 1, "click PATH");
    PathNode node = Resolve(a[0].text);
    // A button's Click is what a tap does: nothing while it is hidden or not interactable.
    Component* button = OperationOwner(node, "Click", 0);
    // The operation is invoked directly: unlike tap, this queues no pointer event and runs no
    // frame.
    button->info()->FindOp("Click", 0)->invoke(button, {});
}

// Turns the world coordinates in the first two words into a screen point, with z taken as 0. A
// missing converter and one that returns nothing give the same error.
Vec2 ScenarioRunner::ScreenPoint(const Args& a) {
    Vec3 world{FloatArg(a[0]), FloatArg(a[1]), 0};
    auto p = setup.worldToScreen ? setup.worldToScreen(world) : std::nullopt;
    if (!p) throw ScriptError("there is no main camera to see the point through");
    return *p;
}

// kind is a PointerInput::Type passed as an int. Three words mean the secondary button and four
// mean a finger number; with two, button and finger are both 0.
void ScenarioRunner::Pointer(const Args& a, int kind, bool tap) {
    int button = 0, finger = 0;
    if (a.size() == 3) {
        if (a[2].quoted || a[2].text != "secondary")
            throw ScriptError("the pointer's third word can only be secondary or finger N");
        button = 1;
    }
    if (a.size() == 4) {
        if (a[2].quoted || a[2].text != "finger")
            throw ScriptError("the pointer's third word can only be secondary or finger N");
        finger = int(WholeArg(a[3], 0, INT_MAX));
    }
    Vec2 at = ScreenPoint(a);
    // Throws when no program runs, before an event is queued that no frame would take in.
    app.current();
    Input::Push({PointerInput::Type(kind), at, button, finger});
    // A tap goes down and up at the same point before the one frame below runs.
    if (tap) Input::Push({PointerInput::Type::Up, at, button, finger});
    app.Frames(1);
}

void ScenarioRunner::DoPress(const Args& a) {
    Need(a, 2, 4, "press X Y [secondary | finger N]");
    Pointer(a, int(PointerInput::Type::Down), false);
}

void ScenarioRunner::DoMove(const Args& a) {
    Need(a, 2, 4, "move X Y [finger N]");
    Pointer(a, int(PointerInput::Type::Move), false);
}

void ScenarioRunner::DoRelease(const Args& a) {
    Need(a, 2, 4, "release X Y [secondary | finger N]");
    Pointer(a, int(PointerInput::Type::Up), false);
}

void ScenarioRunner::DoTap(const Args& a) {
    Need(a, 2, 2, "tap X Y");
    Pointer(a, int(PointerInput::Type::Down), true);
}

// A press and a release at another point in the same frame: no move comes between them.
void ScenarioRunner::DoFlick(const Args& a) {
    Need(a, 4, 4, "flick X1 Y1 X2 Y2");
    // ScreenPoint reads the first two words it is given, so the second point is passed as a slice
    // from the third word on.
    const Vec2 from = ScreenPoint(a), to = ScreenPoint(Args(a.begin() + 2, a.end()));
    app.current();
    Input::Push({PointerInput::Type::Down, from, 0, 0});
    Input::Push({PointerInput::Type::Up, to, 0, 0});
    app.Frames(1);
}

// A key press as the window reads it, with Ctrl held when asked; one frame.
void ScenarioRunner::DoKey(const Args& a) {
    Need(a, 1, 2, "key NAME [ctrl]");
    if (a.size() == 2 && (a[1].quoted || a[1].text != "ctrl")) throw ScriptError("the key's second word can only be ctrl");
    app.current();
    Input::PushKey(a[0].text, a.size() == 2);
    app.Frames(1);
}

// The mouse moves to the point and the wheel turns there; one frame.
void ScenarioRunner::DoWheel(const Args& a) {
    Need(a, 3, 3, "wheel X Y NOTCHES");
    const Vec2 at = ScreenPoint(a);
    app.current();
    Input::Push({PointerInput::Type::Move, at, 0, 0});
    Input::PushScroll(FloatArg(a[2]));
    app.Frames(1);
}

// got is filled before the comparison, so the caller can print the actual value on failure. An
// unknown operator or a bad path throws, and so counts as an error rather than a failed
// expectation.
bool ScenarioRunner::Holds(const Args& a, Value& got) {
    if (!ScriptValue::IsOperator(a[1].text)) throw ScriptError("unknown comparison " + a[1].text);
    got = Resolve(a[0].text).Read();
    return ScriptValue::Compare(got, a[1].text, ValueOf(a[2]));
}

void ScenarioRunner::DoExpect(const Args& a) {
    Need(a, 3, 3, "expect PATH OP VALUE");
    Value got;
    if (Holds(a, got)) report->Pass();
    else report->Fail(got.ToString());
}

// Work that ends on the real clock (a file written on a thread) is waited for with frames a
// few milliseconds apart, until the expectation holds or the real seconds are up.
void ScenarioRunner::DoAwait(const Args& a) {
    Need(a, 4, 4, "await PATH OP VALUE SECONDS");
    const double limit = NumberArg(a[3]);
    if (limit < 0) throw ScriptError("a duration is not negative");
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
    Value got;
    // Checked once before the wait, so a limit of 0 is a single test with no frame run.
    bool held = Holds(a, got);
    while (!held && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // A round sleeps 5 ms but advances the game by 1/60 s, so game time can outrun real time:
        // a limit of 1 s allows up to about 200 rounds, or 3.3 s of game time.
        app.Frames(1);
        held = Holds(a, got);
    }
    if (held) report->Pass();
    else report->Fail(got.ToString());
}

// For a missing key, the three-word form compares an empty value, and a failure prints absent
// instead of that value.
void ScenarioRunner::DoExpectPref(const Args& a) {
    Need(a, 2, 3, "expect-pref KEY OP VALUE | expect-pref KEY absent");
    Value got = PrefValue(a[0].text);
    bool holds = false;
    if (a.size() == 2) {
        if (a[1].text != "absent") throw ScriptError("usage: expect-pref KEY absent");
        holds = !Prefs::HasKey(a[0].text);
    } else {
        if (!ScriptValue::IsOperator(a[1].text)) throw ScriptError("unknown comparison " + a[1].text);
        holds = ScriptValue::Compare(got, a[1].text, ValueOf(a[2]));
    }
    if (holds) report->Pass();
    else report->Fail(Prefs::HasKey(a[0].text) ? got.ToString() : "absent");
}

void ScenarioRunner::DoExpectLog(const Args& a) {
    Need(a, 1, 1, "expect-log \"TEXT\"");
    // Searches the lines since the last start, reload or clear-log; a match anywhere within a line
    // will do.
    if (LogLineWith(TextArg(a[0]))) report->Pass();
    else report->Fail("no such line");
}

void ScenarioRunner::DoExpectNoLog(const Args& a) {
    Need(a, 1, 1, "expect-no-log \"TEXT\"");
    auto line = LogLineWith(TextArg(a[0]));
    if (!line) report->Pass();
    else report->Fail("\"" + *line + "\"");
}

void ScenarioRunner::DoAds(const Args& a) {
    AdsScript::Command(a);
    app.Frames(1);  // the listener hears it in this frame
}

void ScenarioRunner::DoExpectAds(const Args& a) {
    Need(a, 1, 1, "expect-ads \"TEXT\"");
    if (AdsScript::Requested(TextArg(a[0]))) report->Pass();
    else report->Fail("no such request");
}

void ScenarioRunner::DoDataFile(const Args& a) { DataFileScript::Write(a); }

void ScenarioRunner::DoExpectDataFile(const Args& a) {
    // Check returns what it found when the expectation does not hold and nothing when it does, so
    // a value here means failure.
    if (auto found = DataFileScript::Check(a)) report->Fail(*found);
    else report->Pass();
}

void ScenarioRunner::DoClipboard(const Args& a) { ClipboardScript::Set(a); }

void ScenarioRunner::DoExpectClipboard(const Args& a) {
    if (auto found = ClipboardScript::Check(a)) report->Fail(*found);
    else report->Pass();
}

void ScenarioRunner::DoClearLog(const Args& a) {
    Need(a, 0, 0, "clear-log");
    // No line is deleted; the mark moves past the existing ones, which hides them from later
    // searches.
    MarkLog();
}

void ScenarioRunner::DoSet(const Args& a) {
    Need(a, 2, 2, "set PATH VALUE");
    // Write refuses a vector or another composite as a whole, so the path has to name a part, as
    // in position.x.
    Resolve(a[0].text).Write(ValueOf(a[1]));
}

void ScenarioRunner::DoPrint(const Args& a) {
    Need(a, 1, 1, "print PATH");
    report->Print(a[0].text + " = " + Resolve(a[0].text).Read().ToString());
}

void ScenarioRunner::DoKeep(const Args& a) {
    Need(a, 2, 2, "keep NAME PATH");
    // The value is read now, and ValueOf later returns it without following the path again. A name
    // used twice holds the newer value.
    kept[a[0].text] = Resolve(a[1].text).Read();
}

// The commands of another file, beside this one, as if written here.
void ScenarioRunner::DoInclude(const Args& a) {
    Need(a, 1, 1, "include FILE");
    // Relative to the folder of the main scenario, also for an include within an included file,
    // because scriptName does not change here.
    const std::filesystem::path file = std::filesystem::path(scriptName).parent_path() / a[0].text;
    std::ifstream in(file);
    if (!in) throw ScriptError("cannot open " + file.string());
    // At is not called for these lines, so their results are reported under the number and text of
    // the include line.
    for (std::string line; std::getline(in, line);)
        if (Args words = ScriptTokenizer::Split(line); !words.empty()) Execute(words);
}

void ScenarioRunner::DoScreenshot(const Args& a) {
    Need(a, 1, 1, "screenshot FILE.png");
    if (!setup.screenshot) throw ScriptError("this program cannot draw, so it takes no screenshots");
    app.current();
    // The callback returns an empty string on success and otherwise the reason it failed.
    std::string why = setup.screenshot(a[0].text);
    if (!why.empty()) throw ScriptError(why);
}

}  // namespace engine
