#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

typedef struct zip zip_t;
typedef struct zip_source zip_source_t;

namespace brannoch {

/// A zip archive that could not be built or read.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Builds a standard zip archive in memory, every entry deflated at the strongest level, so that the caller writes it
/// to its file in one atomic replace.
class ZipWriter {
public:
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    /// Adds a file entry; `name` uses "/" between folders.
    void Add(const std::string& name, std::string_view bytes, std::time_t lastWrite);
    /// Closes the archive and returns its bytes. The writer is spent afterwards.
    std::string Finish();

private:
    zip_source_t* _buffer = nullptr;
    zip_t* _archive = nullptr;
    std::size_t _entries = 0;
};

/// Reads the entries of a zip archive held in memory.
class ZipReader {
public:
    enum class Kind { File, Folder, Link };
    struct Entry {
        std::string name;
        Kind kind;
        std::uint64_t size;
    };

    explicit ZipReader(std::string archive);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    std::size_t Count() const;
    Entry EntryAt(std::size_t index) const;
    /// The entry's bytes, inflated.
    std::string Read(std::size_t index) const;

private:
    std::string _bytes;
    zip_t* _archive = nullptr;
};

} // namespace brannoch
