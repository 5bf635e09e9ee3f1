#pragma once
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace engine {

// The persistent preferences store: integers and strings by key. Every write reaches the
// disk atomically (a fresh temporary file, flush, rename), so a crash leaves the old or the
// new file. Top-level members of the file that the store does not know are written back as
// they were. Until Open is called the store lives in memory only.
class Prefs {
public:
    // Opens the store at path, creating missing folders; a symbolic link is written through.
    // A file that cannot be read is moved aside (path + ".unreadable", then ".unreadable-2",
    // ...), the log says so, and the store starts empty. When another copy of the program
    // has the same file open, the log says so and this copy reads it but never writes it.
    static void Open(const std::string& path);
    // Forgets the file and every value; the store is in memory again.
    static void Close();
    static const std::string& Path();
    static bool ReadOnly();  // another copy of the program holds the file
    // Where an application keeps its store: $XDG_DATA_HOME/appName/prefs.json, by default
    // under ~/.local/share; in the browser /saves/appName/prefs.json, kept in IndexedDB.
    static std::string DefaultPath(const std::string& appName);

    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static bool HasKey(const std::string& key);
    // A key holds one kind: writing an integer replaces a string of the same key and back.
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();  // writes are already durable; kept for callers that ask

private:
    using Entry = std::variant<int, std::string>;
    struct OpenFile;
    static std::map<std::string, Entry>& Store();
    static std::unique_ptr<OpenFile>& File();
    static void Put(const std::string& key, Entry value);
    static bool Load(const std::string& text);  // false for a file of the wrong shape
    static std::string Serialize();
    static void Write();
};

}  // namespace engine
