// Kills the game with SIGKILL while it saves, again and again, and checks after each kill
// that the preferences file is one the game wrote and that the game starts on it with the
// progress it holds.
//   save_kill_test TRESTLE KILLS [SEED]
// Each round runs TRESTLE on a scenario that starts the real game on the file, checks the
// counters it finds, then earns a star and a gem and saves, a frame at a time, over and over,
// until it is killed at a random moment (now and then while it is still starting up). Every
// counter in the store must be exactly the record's: what one frame changes is written at once.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "game/core/ProgressRecord.h"

namespace fs = std::filesystem;
using engine::Log;
using engine::Prefs;

namespace {

constexpr int kSavesPerRound = 3000;           // more than a round lives to make
constexpr auto kLongestSaving = std::chrono::microseconds(40000);
constexpr auto kLongestStartUp = std::chrono::microseconds(250000);
const std::string kReady = "Time.frameCount = ";

// The four counters, as the store holds them and as the progress record does.
struct Progress {
    game::Saving stored, recorded;
};

const struct {
    const char* key;
    int game::Saving::*member;
} kCounters[] = {{"Gems", &game::Saving::crystals},
                 {"MaxLevel", &game::Saving::level},
                 {"CurSucha", &game::Saving::cur_sucha},
                 {"StarCount", &game::Saving::star_count}};

[[noreturn]] void Fail(int round, const std::string& why) {
    std::cerr << "round " << round << ": " << why << std::endl;
    std::exit(1);
}

void WriteScenario(const fs::path& file, const game::Saving& expected) {
    std::ofstream out(file);
    out << "start\n";
    for (const auto& c : kCounters) out << "expect-pref " << c.key << " == " << expected.*c.member << "\n";
    out << "expect-pref SavingUnreadable absent\n"
        << "print Time.frameCount\n";
    for (int i = 0; i < kSavesPerRound; ++i) out << "call GameManager.StarGemsUpdate 1 1\ncall Saves.Saving\nframes 1\n";
}

// Reads the file as the game does: it must be readable, and hold a readable record.
Progress ReadBack(const std::string& prefs, int round) {
    Log::Clear();
    Prefs::Open(prefs);
    for (const auto& line : Log::Lines()) Fail(round, "the file was not accepted: " + line);
    Progress p;
    for (const auto& c : kCounters) p.stored.*c.member = Prefs::GetInt(c.key);
    auto record = game::ProgressRecord::Read(Prefs::GetString("Saving"));
    if (!record) Fail(round, "the progress record cannot be read: " + Prefs::GetString("Saving"));
    p.recorded = *record;
    if (Prefs::HasKey("SavingUnreadable")) Fail(round, "a record was kept as unreadable");
    Prefs::Close();
    return p;
}

// The gems only go up, and every counter in the store is the record's.
void CheckVersion(const Progress& before, const Progress& now, int round) {
    if (now.recorded.crystals < before.recorded.crystals)
        Fail(round, "the record went back from " + std::to_string(before.recorded.crystals) + " gems");
    for (const auto& c : kCounters)
        if (now.stored.*c.member != now.recorded.*c.member)
            Fail(round, std::string(c.key) + " is " + std::to_string(now.stored.*c.member) + ", the record's " +
                            std::to_string(now.recorded.*c.member));
}

// A kill may leave the temporary file of the write it stopped, which the next start clears;
// nothing may pile up, and nothing may ever be found unreadable.
void CheckFolder(const fs::path& folder, int round) {
    int temporary = 0;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.find(".unreadable") != std::string::npos) Fail(round, name + " was kept aside as unreadable");
        temporary += name.find(".tmp") != std::string::npos;
    }
    if (temporary > 1) Fail(round, "temporary files pile up beside the store");
}

struct Child {
    pid_t pid = -1;
    FILE* out = nullptr;  // what the scenario prints
};

Child Launch(const std::string& trestle, const fs::path& scenario, const std::string& prefs) {
    int fds[2];
    if (pipe(fds) != 0) std::exit(2);
    Child c;
    c.pid = fork();
    if (c.pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        freopen("/dev/null", "w", stderr);  // the game's log
        close(fds[0]);
        close(fds[1]);
        execl(trestle.c_str(), trestle.c_str(), "--headless", "--script", scenario.c_str(), "--prefs", prefs.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    c.out = fdopen(fds[0], "r");
    return c;
}

// Reads the scenario's report up to the line that says the game is running; a failed
// expectation before it is a progress lost at start-up.
bool AwaitReady(Child& c, int round) {
    char line[4096];
    while (std::fgets(line, sizeof line, c.out)) {
        const std::string s = line;
        if (s.rfind("FAIL", 0) == 0 || s.rfind("ERROR", 0) == 0) Fail(round, "the game started wrong: " + s);
        if (s.rfind(kReady, 0) == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: save_kill_test TRESTLE KILLS [SEED]\n";
        return 2;
    }
    const std::string trestle = fs::absolute(argv[1]).string();
    const int kills = std::atoi(argv[2]);
    std::mt19937_64 random(argc > 3 ? std::strtoull(argv[3], nullptr, 10) : std::random_device{}());
    signal(SIGPIPE, SIG_IGN);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetEcho(false);

    const fs::path folder = fs::temp_directory_path() / ("trestle-kill-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string prefs = (folder / "prefs.json").string();
    const fs::path scenario = folder / "saves.scn";
    Prefs::Open(prefs);
    Prefs::SetString("Saving", game::ProgressRecord::Write(game::Saving{}));
    Prefs::Close();

    Progress last = ReadBack(prefs, 0);
    int killed = 0, duringStartUp = 0, finished = 0;
    for (int round = 1; killed < kills; ++round) {
        WriteScenario(scenario, last.recorded);
        Child c = Launch(trestle, scenario, prefs);
        const bool early = random() % 4 == 0;
        std::uniform_int_distribution<long> wait(0, (early ? kLongestStartUp : kLongestSaving).count());
        if (!early && !AwaitReady(c, round)) Fail(round, "the game ended before it was running");
        std::this_thread::sleep_for(std::chrono::microseconds(wait(random)));
        kill(c.pid, SIGKILL);
        int status = 0;
        waitpid(c.pid, &status, 0);
        std::fclose(c.out);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
            ++killed;
            duringStartUp += early;
        } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            ++finished;  // it ran every save before the kill came
        } else {
            Fail(round, "the game failed on its own (status " + std::to_string(status) + ")");
        }
        const Progress now = ReadBack(prefs, round);
        CheckVersion(last, now, round);
        CheckFolder(folder, round);
        last = now;
    }
    fs::remove_all(folder);
    std::cout << killed << " kills (" << duringStartUp << " during start-up), " << finished
              << " rounds ended on their own; " << last.recorded.crystals
              << " gems saved in all; every file valid, every counter the record's"
              << std::endl;
    return 0;
}
