/*
 * Sends each diagnostic line to a bounded buffer, to a log file when one is set, and to standard
 * error while echo is on. Buffer and file are function-local statics built on first use, so the
 * order of static initialisation does not matter to them.
 */
#include "engine/platform/Log.h"

#include <cstdio>

#include "engine/platform/RecentList.h"

namespace engine {

namespace {

RecentList<std::string>& Buffer() {
    static RecentList<std::string> lines(Log::kKeptLines);
    return lines;
}
bool echo = true;

// The log file and its size so far; lines go through at once, so a crash keeps them.
struct LogFile {
    std::string path;
    size_t limit = Log::kFileBytes;
    std::FILE* file = nullptr;
    size_t size = 0;

    void Open(const char* mode) {
        file = std::fopen(path.c_str(), mode);
        size = 0;
        // Append mode continues an existing file, so its present size counts towards the limit.
        if (file && std::fseek(file, 0, SEEK_END) == 0)
            if (const long at = std::ftell(file); at > 0) size = size_t(at);
    }
    void Close() {
        if (file) std::fclose(file);
        file = nullptr;
    }
    void Write(const std::string& text) {
        if (!file) return;
        // The extra 1 is the newline: with a limit of 100 and 95 bytes written, a line of 5
        // characters rotates first. An empty file is not rotated, so an overlong line is still
        // written whole.
        if (size > 0 && size + text.size() + 1 > limit) Rotate();
        // Rotation may fail to open the new file; the line then skips the file.
        if (!file) return;
        std::fputs(text.c_str(), file);
        std::fputc('\n', file);
        std::fflush(file);
        size += text.size() + 1;
    }
    void Rotate() {
        Close();
        std::rename(path.c_str(), (path + ".1").c_str());
        Open("w");
    }
};

LogFile& File() {
    static LogFile file;
    return file;
}

}  // namespace

void Log::Line(const std::string& text) {
    Buffer().Push(text);
    File().Write(text);
    if (echo) std::fprintf(stderr, "%s\n", text.c_str());
}

const std::vector<std::string>& Log::Lines() { return Buffer().Items(); }
size_t Log::Dropped() { return Buffer().Dropped(); }
size_t Log::Count() { return Buffer().Total(); }
void Log::Clear() { Buffer().Clear(); }
void Log::SetEcho(bool on) { echo = on; }
void Log::SetKeptLines(size_t newest) { Buffer().SetKeep(newest); }

void Log::SetFile(const std::string& path, size_t maxBytes) {
    LogFile& f = File();
    f.Close();
    f.path = path;
    f.limit = maxBytes;
    if (!path.empty()) f.Open("a");
}

}  // namespace engine
