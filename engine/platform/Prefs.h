#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/FileTrouble.h"

namespace engine {

// The persistent preferences store: integers and strings by key. Every write reaches the
// disk atomically (a fresh temporary file, flush, rename), so a crash leaves the old or the
// new file. Top-level members of the file that the store does not know are written back as
// they were. Until Open is called the store lives in memory only.
//
// A write that does not reach the disk leaves the previous file as it was and is tried again
// at the next write; the store keeps a notice for the player, once per cause, until one
// goes through.
class Prefs {
public:
    // What the player is to be told about where progress goes.
    struct Notice {
        enum class Kind {
            OtherCopy,  // another copy of the program holds the file: this one does not save
            NotSaved,   // a write failed, for the reason in why
            KeptHere,   // there is no home folder: progress is kept in folder
        };
        Kind kind = Kind::NotSaved;
        FileTrouble why = FileTrouble::Other;
        std::string folder;  // the folder of the file
        bool operator==(const Notice&) const = default;
    };

    // Opens the store at path, creating missing folders; a symbolic link is written through.
    // A file that cannot be read is moved aside (path + ".unreadable", then ".unreadable-2",
    // ...; a link is moved itself), the log says so, and the store starts empty. When another
    // copy of the program has the same file open, the log says so and this copy reads it but
    // writes nothing until that copy has let it go: then its own values are the truth.
    // A homeless path stands in for the home folder the user lacks (see DefaultPath): the log
    // and a notice say where progress is kept.
    static void Open(const std::string& path, bool homeless = false);
    // Writes what is held back, forgets the file and every value; the store is in memory again.
    static void Close();
    static const std::string& Path();
    // This copy may not write the file: another copy holds it (tried again on every call).
    static bool ReadOnly();
    // Where an application keeps its store: $XDG_DATA_HOME/appName/prefs.json, by default
    // under the home folder's .local/share (HOME, else the user's entry in the password
    // database); without either, under the working folder, and homeless says so. In the
    // browser /saves/appName/prefs.json, kept in IndexedDB.
    static std::string DefaultPath(const std::string& appName, bool* homeless = nullptr);

    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static bool HasKey(const std::string& key);
    // A key holds one kind: writing an integer replaces a string of the same key and back.
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();  // writes are already durable; kept for callers that ask

    // Held writes: while on, a change only marks the store, and Flush writes every change
    // since the last one in one durable write, so that the values one step of the program
    // changes reach the disk together or not at all. The engine flushes at the end of every
    // frame and Close flushes. Off, every change is written at once.
    static void HoldWrites(bool on);
    static void Flush();

    // The notices raised since the last call, oldest first.
    static std::vector<Notice> TakeNotices();

private:
    using Entry = std::variant<int, std::string>;
    struct OpenFile;
    static std::map<std::string, Entry>& Store();
    static std::unique_ptr<OpenFile>& File();
    static void Put(const std::string& key, Entry value);
    static bool Load(const std::string& text);  // false for a file of the wrong shape
    static std::string Serialize();
    static void Changed();
    static void Write();
    static bool TakeLock();
    static void Trouble(std::optional<Notice> notice, const std::string& line);
};

}  // namespace engine
