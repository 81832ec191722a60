/*
 * Keeps one pointer to the sheets in use without owning them, so they must be withdrawn before
 * they are destroyed.
 */
#include "platform/files/FileSheets.h"

namespace brannoch {

namespace {
FileSheets* current = nullptr;
} // namespace

FileSheets* FileSheets::Current()
{
    return current;
}

void FileSheets::Install(FileSheets* sheets)
{
    current = sheets;
}

void FileSheets::Withdraw(FileSheets* sheets)
{
    if (current == sheets)
        current = nullptr;
}

} // namespace brannoch
