// The runner's own test program: the platform plus the test host's components.
#include "engine/app/Application.h"
#include "tests/engine/script/host/HostPointerLog.h"
#include "tests/engine/script/host/HostTypes.h"

int main(int argc, char** argv) {
    engine::Application::Hooks hooks;
    hooks.name = "trestle_testhost";
    hooks.registerTypes = host::RegisterHostTypes;
    hooks.addSubsystems = [](engine::Engine& e) { e.Add<host::HostPointerLog>(); };
    return engine::Application::Run(argc, argv, hooks);
}
