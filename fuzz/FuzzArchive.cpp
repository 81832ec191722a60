// Archives come from the player's exports and the cloud: any bytes are read to their end or refused with a ZipError.
#include "platform/zip/ZipArchive.h"

#include <cstdint>
#include <string>

using namespace brannoch;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const ZipReader reader(std::string(reinterpret_cast<const char*>(data), size));
        for (std::size_t i = 0; i < reader.Count(); ++i) {
            const ZipReader::Entry entry = reader.EntryAt(i);
            if (entry.kind == ZipReader::Kind::File)
                reader.Read(i);
        }
    } catch (const ZipError&) { }
    return 0;
}
