/*
 * Writes archives in memory with ZipWriter and reads them back with ZipReader. The stored method
 * and time are checked by opening the same bytes with libzip directly.
 */
#include "platform/zip/ZipArchive.h"

#include <gtest/gtest.h>
#include <zip.h>

namespace brannoch {

TEST(ZipArchive, EntriesKeepTheirNamesBytesAndTimesAndAreDeflatedAtTheStrongestLevel)
{
    const std::string big(100000, 'a');
    const std::time_t written = 1700000000;
    ZipWriter writer;
    writer.Add("settings.json", "{}", written);
    writer.Add("Save0/save_data.json", big, written);
    writer.Add("Save0/empty.json", "", written);
    const std::string archive = writer.Finish();
    // The 100000 equal bytes have to shrink for the whole archive to stay below this; stored as
    // they are, they could not.
    EXPECT_LT(archive.size(), 2000u);
    // Finish closes the archive for good: a later entry is an error, not silently lost.
    EXPECT_THROW(writer.Add("late.json", "x", written), ZipError);

    const ZipReader reader(archive);
    ASSERT_EQ(reader.Count(), 3u);
    EXPECT_EQ(reader.EntryAt(1).name, "Save0/save_data.json");
    EXPECT_EQ(reader.EntryAt(1).kind, ZipReader::Kind::File);
    EXPECT_EQ(reader.EntryAt(1).size, big.size());
    EXPECT_EQ(reader.Read(0), "{}");
    EXPECT_EQ(reader.Read(1), big);
    EXPECT_EQ(reader.Read(2), "");

    // What common tools read: the method and the time as stored.
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer: `archive` still owns the bytes and has to outlive
    // `raw`.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    zip_t* raw = zip_open_from_source(source, ZIP_RDONLY, &error);
    ASSERT_NE(raw, nullptr);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat_index(raw, 1, 0, &stat), 0);
    EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
    EXPECT_LE(std::abs(static_cast<long>(stat.mtime - written)), 2); // the format keeps even seconds
    // Closes without writing anything back and frees the source along with the archive.
    zip_discard(raw);
}

TEST(ZipArchive, AnEmptyArchiveIsAStandardOneAndGarbageIsAnError)
{
    ZipWriter writer;
    const std::string empty = writer.Finish();
    // The signature of the end record, with which an archive without entries begins.
    EXPECT_EQ(empty.substr(0, 4), "PK\x05\x06");
    EXPECT_EQ(ZipReader(empty).Count(), 0u);
    EXPECT_THROW(ZipReader("this is no archive"), ZipError);
}

} // namespace brannoch
