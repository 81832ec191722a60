/*
 * Builds and reads zip archives in memory with libzip, turning its errors into ZipError. The
 * writer collects entries with `Add`; its buffer is filled only when `Finish` closes the archive
 * and reads the bytes back, after which both methods throw. The reader opens its bytes at
 * construction and then looks entries up by index, from 0 to `Count` - 1. Ownership shapes much of
 * the code: libzip takes over a source only when the call that receives it succeeds.
 */
#include "platform/zip/ZipArchive.h"

#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <zip.h>

namespace brannoch {

namespace {
constexpr int strongestDeflate = 9;
constexpr zip_uint32_t regularFileMode = S_IFREG | 0644;

[[noreturn]] void Fail(const std::string& what, zip_error_t* error)
{
    const std::string reason = error ? zip_error_strerror(error) : "unknown error";
    throw ZipError(what + ": " + reason);
}

[[noreturn]] void Fail(const std::string& what, zip_t* archive)
{
    Fail(what, archive ? zip_get_error(archive) : nullptr);
}

/// An archive of no entries: the end-of-directory record alone, which is what common tools write for it.
std::string EmptyArchive()
{
    std::string record(22, '\0');
    std::memcpy(record.data(), "PK\x05\x06", 4);
    return record;
}
} // namespace

ZipWriter::ZipWriter()
{
    zip_error_t error;
    zip_error_init(&error);
    _buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!_buffer)
        Fail("Cannot create an archive", &error);
    _archive = zip_open_from_source(_buffer, ZIP_TRUNCATE, &error);
    // The destructor does not run when a constructor throws, so the buffer is freed here.
    if (!_archive) {
        zip_source_free(_buffer);
        _buffer = nullptr;
        Fail("Cannot create an archive", &error);
    }
    // The archive owns one reference; this one keeps the bytes readable after it closes.
    zip_source_keep(_buffer);
    zip_error_fini(&error);
}

ZipWriter::~ZipWriter()
{
    // An archive still open here was never finished and is dropped unwritten. The second release
    // gives up the reference kept in the constructor.
    if (_archive)
        zip_discard(_archive);
    if (_buffer)
        zip_source_free(_buffer);
}

void ZipWriter::Add(const std::string& name, std::string_view bytes, std::time_t lastWrite)
{
    if (!_archive)
        throw ZipError("The archive is already finished");
    // libzip frees the copy once the archive is written; an empty entry needs none.
    void* copy = nullptr;
    if (!bytes.empty()) {
        copy = std::malloc(bytes.size());
        if (!copy)
            throw ZipError("Out of memory for " + name);
        std::memcpy(copy, bytes.data(), bytes.size());
    }
    zip_source_t* source = zip_source_buffer(_archive, copy, bytes.size(), copy ? 1 : 0);
    // Until a source exists the copy belongs to this method; from then on, freeing the source
    // frees the copy too.
    if (!source) {
        std::free(copy);
        Fail("Cannot add " + name, _archive);
    }
    const zip_int64_t index = zip_file_add(_archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        zip_source_free(source);
        Fail("Cannot add " + name, _archive);
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    // The Unix mode sits in the upper 16 bits of the attributes: 0100644, which is 0x81A4, becomes
    // 0x81A40000, and `EntryAt` shifts it back down.
    if (zip_set_file_compression(_archive, entry, ZIP_CM_DEFLATE, strongestDeflate) != 0
        || zip_file_set_mtime(_archive, entry, lastWrite, 0) != 0
        || zip_file_set_external_attributes(_archive, entry, 0, ZIP_OPSYS_UNIX, regularFileMode << 16) != 0)
        Fail("Cannot add " + name, _archive);
    // Counts calls, not names: a repeated name replaces its entry, so two calls can leave one
    // entry. `Finish` only asks whether the count is 0.
    ++_entries;
}

std::string ZipWriter::Finish()
{
    if (!_archive)
        throw ZipError("The archive is already finished");
    if (zip_close(_archive) != 0)
        Fail("Cannot write the archive", _archive);
    // A successful close has already freed the archive, so the destructor must not discard it.
    // After a failed close the pointer stays and the destructor does.
    _archive = nullptr;
    // libzip writes no archive when there are no entries, so the buffer would have nothing to
    // return.
    if (_entries == 0)
        return EmptyArchive();

    if (zip_source_open(_buffer) != 0)
        Fail("Cannot read the archive back", zip_source_error(_buffer));
    std::string bytes;
    zip_source_seek(_buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(_buffer);
    zip_source_seek(_buffer, 0, SEEK_SET);
    if (size > 0) {
        bytes.resize(static_cast<std::size_t>(size));
        if (zip_source_read(_buffer, bytes.data(), static_cast<zip_uint64_t>(size)) != size) {
            zip_source_close(_buffer);
            Fail("Cannot read the archive back", zip_source_error(_buffer));
        }
    }
    zip_source_close(_buffer);
    return bytes;
}

ZipReader::ZipReader(std::string archive)
    : _bytes(std::move(archive))
{
    zip_error_t error;
    zip_error_init(&error);
    // The source reads straight from `_bytes` without a copy, so the string must stay unchanged
    // while the archive is open.
    zip_source_t* source = zip_source_buffer_create(_bytes.data(), _bytes.size(), 0, &error);
    if (!source)
        Fail("Cannot open the archive", &error);
    _archive = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!_archive) {
        zip_source_free(source);
        Fail("Cannot open the archive", &error);
    }
    zip_error_fini(&error);
}

ZipReader::~ZipReader()
{
    if (_archive)
        zip_discard(_archive);
}

std::size_t ZipReader::Count() const
{
    const zip_int64_t count = zip_get_num_entries(_archive, 0);
    return count < 0 ? 0 : static_cast<std::size_t>(count);
}

ZipReader::Entry ZipReader::EntryAt(std::size_t index) const
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(_archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
        Fail("Cannot read entry " + std::to_string(index), _archive);
    // A size the archive does not give is reported as 0, so 0 does not prove that an entry is
    // empty.
    Entry entry { stat.name, Kind::File, (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0 };
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(_archive, index, 0, &system, &attributes) != 0)
        Fail("Cannot read entry " + entry.name, _archive);
    const zip_uint32_t mode = attributes >> 16;
    // The mode counts only for entries marked as Unix; 0120777, for example, is a link. This test
    // comes first, so a link whose name ends in "/" is still a link.
    if (system == ZIP_OPSYS_UNIX && S_ISLNK(mode))
        entry.kind = Kind::Link;
    else if (!entry.name.empty() && entry.name.back() == '/')
        entry.kind = Kind::Folder;
    return entry;
}

std::string ZipReader::Read(std::size_t index) const
{
    zip_file_t* file = zip_fopen_index(_archive, index, 0);
    if (!file)
        Fail("Cannot open entry " + std::to_string(index), _archive);
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const zip_int64_t read = zip_fread(file, buffer, sizeof buffer);
        if (read < 0) {
            // The reason is copied first, because closing the file frees the error it comes from.
            const std::string reason = zip_error_strerror(zip_file_get_error(file));
            zip_fclose(file);
            throw ZipError("Cannot read entry " + std::to_string(index) + ": " + reason);
        }
        if (read == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(read));
    }
    // Closing checks the entry's checksum.
    if (zip_fclose(file) != 0)
        Fail("Damaged entry " + std::to_string(index), _archive);
    return bytes;
}

} // namespace brannoch
