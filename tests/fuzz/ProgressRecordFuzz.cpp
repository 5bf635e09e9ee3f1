// Any text as a stored progress record: reading never crashes, and a record that is read is
// written so that it reads back to the same record.
#include <cstdint>
#include <string>

#include "game/core/ProgressRecord.h"
#include "tests/fuzz/FuzzFolder.h"

using game::ProgressRecord;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto record = ProgressRecord::Read(text);
    if (!record) return 0;
    const std::string written = ProgressRecord::Write(*record);
    const auto again = ProgressRecord::Read(written);
    if (!again) fuzz::Broken("a written record cannot be read back");
    if (ProgressRecord::Write(*again) != written) fuzz::Broken("a record changed on its way through the file");
    return 0;
}
