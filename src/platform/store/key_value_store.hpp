#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rw {

/// Preferences that survive a restart: int, float and string values by key, kept in one SQLite file.
/// Every write is committed and synced before it returns, so a crash, a kill or a power cut never loses a
/// value the game was told is stored. Reading a key that holds another type gives the default, except that
/// a number stored as text reads as that number.
///
/// Every value also lives in memory, and reads come from there: whatever the disk does (full, read-only,
/// gone), the game plays on with every value it set. A write the disk refuses is reported once and written
/// through with the next write that succeeds, or when the store closes. One process at a time holds a
/// folder's store; another finds it `InUse`. Main thread only.
class KeyValueStore {
public:
    enum class OpenStatus {
        Opened,             ///< the file in the directory, found or newly created
        RecoveredCorrupt,   ///< the old file was unreadable; it was renamed aside and a fresh one started
        InMemory,           ///< no usable file: values last until the process ends
        ReadOnly,           ///< the file's values are read; changes last until the process ends
        InUse,              ///< another process holds this folder's store; nothing is read or written
    };

    static constexpr const char* fileName = "prefs.sqlite";

    /// Opens `fileName` in `directory`, creating both when missing. Never throws: openStatus() and
    /// openReport() say what happened, and the store works in every case.
    explicit KeyValueStore(const std::filesystem::path& directory);
    /// A store that lives in memory only, on purpose (tools and tests); openReport() stays empty.
    KeyValueStore();
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    /// $XDG_DATA_HOME/roadwright when that is an absolute path, else $HOME/.local/share/roadwright;
    /// empty when neither variable helps (the store then works in memory).
    static std::filesystem::path defaultDirectory();

    OpenStatus openStatus() const;
    /// One line for the log when something went wrong at open (a file moved aside, a directory that cannot
    /// hold the file); empty when the file opened cleanly.
    const std::string& openReport() const;
    /// The file in use; empty in memory.
    const std::filesystem::path& filePath() const;

    int getInt(std::string_view key, int defaultValue = 0) const;
    float getFloat(std::string_view key, float defaultValue = 0) const;
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;
    bool hasKey(std::string_view key) const;

    /// Each returns once the value is durably stored; false (and an error line in the log) when it could not be.
    bool setInt(std::string_view key, int value);
    bool setFloat(std::string_view key, float value);
    bool setString(std::string_view key, std::string_view value);
    bool deleteKey(std::string_view key);

    /// Keeps the value at once (every read sees it) and leaves its write to the file for later: a value that
    /// changes many times a second, as a slider being dragged, then costs one write instead of one per change.
    /// It reaches the file with commitPending(), with the next write of any key, or when the store closes.
    void setFloatLater(std::string_view key, float value);
    /// True while a value set for later is not in the file yet.
    bool hasPending() const;
    /// Writes every value set for later; true when the file holds them (or there were none).
    bool commitPending();
    /// Transactions committed to the file since the store opened.
    int commitCount() const;

    /// Every key in byte order with its value as text (floats in their shortest exact form).
    std::vector<std::pair<std::string, std::string>> entries() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

}  // namespace rw
