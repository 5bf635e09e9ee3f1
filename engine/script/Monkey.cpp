/*
 * Drives a headless game with random input until the virtual time is used up or the game is stuck.
 * Run repeats Step, which picks one action by weight and then lets some frames pass, and Stuck
 * judges the state after it. Actions push pointer input or provider answers, and Frames moves both
 * the app and the played time. One generator, seeded once, feeds the random choices, so adding,
 * dropping or reordering a draw changes the rest of the run for a given seed.
 */
#include "engine/script/Monkey.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/platform/DateTime.h"
#include "engine/platform/Input.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/script/AdsScript.h"
#include "engine/script/ScriptError.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr size_t kRecentSteps = 25;

std::string Where(Vec2 p) {
    char s[48];
    std::snprintf(s, sizeof s, "(%.0f, %.0f)", double(p.x), double(p.y));
    return s;
}

// The button a press at this point reaches: the first one from the topmost element up.
Button* ButtonAt(Vec2 at) {
    // Climbing to the parents lets a hit on a button's label count for the button, while an
    // unrelated element on top hides it.
    EventSystem* events = EventSystem::Current();
    for (GameObject* o = events ? events->Raycast(at) : nullptr; o;) {
        if (auto* b = o->GetComponent<Button>()) return b;
        Transform* parent = o->transform()->parent();
        o = parent ? parent->gameObject() : nullptr;
    }
    return nullptr;
}

}  // namespace

// Later initializers read the member setup, since s has been moved from; setup therefore has to
// stay declared before app and random.
Monkey::Monkey(Setup s, std::ostream& o) : setup(std::move(s)), out(o), app(setup.makeEngine), random(setup.seed) {
    // The device is the same on every machine, its language one of a few, by the seed.
    static const char* const languages[] = {"English", "Russian", "Turkish", "Ukrainian", "German"};
    app.SetSeed(setup.seed);
    app.SetClock(kClock);
    // This is the first draw from the generator, made before the app starts in Run.
    SystemInfo::OverrideLanguage(languages[random() % std::size(languages)]);
}

// Done in the destructor, so the overrides are also lifted when an exception leaves Run.
Monkey::~Monkey() {
    SystemInfo::ClearOverride();
    DateTime::ResetClock();
}

int Monkey::Run() {
    app.Start();
    LearnButtons();
    double checked = 0;
    while (played < setup.seconds) {
        Step();
        // The difference is the whole step's length, including frames run inside a drag or a wait.
        const std::string why = Stuck(played - checked);
        checked = played;
        if (!why.empty()) {
            Report(why);
            app.Stop();
            return 1;
        }
    }
    app.Stop();
    Summary();
    return 0;
}

void Monkey::Summary() const {
    long presses = 0;
    std::string never;
    for (const auto& [path, n] : pressed) presses += n;
    for (const auto& path : known)
        if (!pressed.contains(path)) never += "\n  " + path;
    out << "monkey: " << long(played) << " s played in " << steps << " steps: " << pressed.size() << " of "
        << known.size() << " buttons pressed (" << presses << " presses), " << taps << " taps, " << drags
        << " drags, " << answers << " network answers, " << restarts << " restarts; never stuck" << std::endl;
    if (!never.empty()) out << "never within reach:" << never << std::endl;
}

// Every button of the scene, shown or not, so that the summary can name those never reached.
void Monkey::LearnButtons() {
    // The paths form a set, so learning again after a restart adds just the new ones.
    for (GameObject* o : app.current().scene().Objects())
        if (o->GetComponent<Button>()) known.insert(o->Path());
}

void Monkey::Step() {
    ++steps;
    // The roll is 0 to 99, so the bounds read as percentages: 45 press, 20 tap, 20 drag, 10
    // network answer, 4 idle, 1 restart.
    const int roll = int(random() % 100);
    if (roll < 45) PressButton();
    else if (roll < 65) TapAnywhere();
    else if (roll < 85) Drag();
    else if (roll < 95) AnswerNetwork();
    else if (roll < 99) Frames(long(random() % 300));  // a player who looks on
    else RestartProgram();
    // At least one frame follows each action, so pushed input gets a frame to be handled in and
    // Run's loop moves towards its end.
    Frames(1 + long(random() % 20));
}

void Monkey::PressButton() {
    auto reach = ReachableButtons();
    // With nothing to press the step still spends time, which counts towards being stuck.
    if (reach.empty()) return Frames(30);
    // Half the time the button pressed least so far, so that every one gets its turn.
    auto least = [&](const Reach& a, const Reach& b) {
        return pressed[a.button->gameObject()->Path()] < pressed[b.button->gameObject()->Path()];
    };
    // On a tie min_element takes the first in scene order: counts 2, 0, 0 select the second
    // button.
    const Reach& r = random() % 2 ? *std::min_element(reach.begin(), reach.end(), least) : reach[random() % reach.size()];
    const std::string path = r.button->gameObject()->Path();
    ++pressed[path];
    // Noted before the input is pushed, so the stamp is the moment the action begins.
    Note("press " + path + " at " + Where(r.at));
    Tap(r.at);
}

void Monkey::TapAnywhere() {
    auto at = random() % 2 ? SomethingInTheWorld() : std::nullopt;
    Vec2 p = at ? *at : AnyPoint();
    ++taps;
    Note("tap " + Where(p));
    Tap(p);
}

void Monkey::Drag() {
    auto from = SomethingInTheWorld();
    Vec2 p = from ? *from : AnyPoint();
    // value_or evaluates its argument in either case, so AnyPoint uses up two draws even when a
    // world point is found.
    Vec2 to = random() % 2 ? SomethingInTheWorld().value_or(AnyPoint()) : AnyPoint();
    const int moves = 2 + int(random() % 8);
    ++drags;
    Note("drag " + Where(p) + " to " + Where(to));
    Input::Push({PointerInput::Type::Down, p, 0, 0});
    Frames(1);
    // With 4 moves t runs 0.25, 0.5, 0.75, 1, so the last move lands on the target before the
    // release. A frame after each push spreads the drag over time.
    for (int i = 1; i <= moves; ++i) {
        const float t = float(i) / float(moves);
        Input::Push({PointerInput::Type::Move, p + (to - p) * t, 0, 0});
        Frames(1);
    }
    Input::Push({PointerInput::Type::Up, to, 0, 0});
}

// The advertising network answers whatever the game may be waiting for.
void Monkey::AnswerNetwork() {
    static const std::vector<std::vector<std::string>> answersOf = {
        {"rewarded-loaded"}, {"rewarded-failed"}, {"rewarded-closed", "true"}, {"rewarded-closed", "false"},
        {"interstitial-loaded", "true"}, {"interstitial-loaded", "false"}};
    const auto& words = answersOf[random() % answersOf.size()];
    std::vector<ScriptToken> tokens;
    // Unquoted, because the ads command refuses a quoted true or false.
    for (const auto& w : words) tokens.push_back({w, false});
    try {
        AdsScript::Command(tokens);
    } catch (const ScriptError&) {
        // Leaves before the count and the note, so answers that were refused do not appear in the
        // report.
        return;  // a program without scripted advertising
    }
    ++answers;
    Note("ads " + words[0] + (words.size() > 1 ? " " + words[1] : ""));
}

void Monkey::RestartProgram() {
    ++restarts;
    Note("restart the program");
    // The counters, the button paths and sinceWayOut carry over; they belong to the run, not to
    // one program start.
    app.Restart();
    app.Start();
    LearnButtons();
}

void Monkey::Tap(Vec2 at) {
    Input::Push({PointerInput::Type::Down, at, 0, 0});
    // No frame runs between press and release; both wait for the next call of Frames.
    Input::Push({PointerInput::Type::Up, at, 0, 0});
}

void Monkey::Frames(long count) {
    app.Frames(count);
    // The one place where played grows; advancing the app elsewhere would let the two drift apart.
    played += double(count) * ScenarioApp::kFrame;
}

std::vector<Monkey::Reach> Monkey::ReachableButtons() {
    std::vector<Reach> reach;
    if (!app.running()) return reach;
    for (GameObject* o : app.current().scene().Objects()) {
        auto* b = o->GetComponent<Button>();
        auto* rt = o->GetComponent<RectTransform>();
        if (!b || !rt || !b->isActiveAndEnabled() || !b->interactable) continue;
        const ScreenRect r = rt->screenRect();
        const Vec2 centre{r.x + r.w / 2, r.y + r.h / 2};
        // The centre has to lead back to this very button, which leaves out covered ones. A
        // rectangle at x 100, 50 wide, is probed at x 125.
        if (ButtonAt(centre) == b) reach.push_back({b, centre});
    }
    return reach;
}

// A point on the screen where something is drawn in the world: anchor points, bars, trains.
std::optional<Vec2> Monkey::SomethingInTheWorld() {
    // Without a projection the callers fall back to AnyPoint.
    if (!setup.worldToScreen || !app.running()) return std::nullopt;
    std::vector<Vec2> seen;
    for (GameObject* o : app.current().scene().Objects()) {
        auto* sprite = o->GetComponent<SpriteRenderer>();
        if (!sprite || !sprite->isActiveAndEnabled()) continue;
        auto p = setup.worldToScreen(o->transform()->position());
        if (p && p->x >= 0 && p->y >= 0 && p->x < float(Input::screenWidth) && p->y < float(Input::screenHeight))
            seen.push_back(*p);
    }
    if (seen.empty()) return std::nullopt;
    Vec2 p = seen[random() % seen.size()];
    // Near it rather than on it: an anchor is a small target and the grid lies around it.
    p.x += float(int(random() % 121) - 60);
    // The offset is -60 to 60. The cast to int comes before the subtraction, as an unsigned result
    // below zero would wrap.
    p.y += float(int(random() % 121) - 60);
    return p;
}

Vec2 Monkey::AnyPoint() {
    // Braces evaluate left to right, so x is drawn before y. Both screen sizes must be nonzero for
    // the remainder.
    return {float(random() % unsigned(Input::screenWidth)), float(random() % unsigned(Input::screenHeight))};
}

std::string Monkey::Stuck(double seconds) {
    if (!app.running()) return "";
    // Sampled once per step: one reachable button resets the sum, otherwise the full step is
    // added. Steps of 12, 12 and 8 s make 32, which exceeds the limit; exactly 30 does not.
    sinceWayOut = ReachableButtons().empty() ? sinceWayOut + seconds : 0;
    if (sinceWayOut > kNoWayOut) return "no button can be pressed for " + std::to_string(int(kNoWayOut)) + " s";
    return setup.watch ? setup.watch(app.current(), seconds) : "";
}

void Monkey::Note(const std::string& action) {
    // The stamp counts sixtieths of a virtual second: 2.5 s played gives 150.
    recent.push_back(std::to_string(long(played * 60)) + ": " + action);
    if (recent.size() > kRecentSteps) recent.pop_front();
}

void Monkey::Report(const std::string& why) const {
    // The seed is printed because the run can be replayed from it with the same setup.
    out << "STUCK after " << long(played) << " s (step " << steps << ", seed " << setup.seed << "): " << why << "\n"
        << "the last steps (frame: action):\n";
    for (const auto& r : recent) out << "  " << r << "\n";
    out.flush();
}

}  // namespace engine
