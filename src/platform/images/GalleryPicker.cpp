/*
 * Keeps one pointer to the picker in use without owning it, so a picker must be withdrawn before
 * it is destroyed.
 */
#include "platform/images/GalleryPicker.h"

namespace brannoch {

namespace {
GalleryPicker* current = nullptr;
} // namespace

GalleryPicker* GalleryPicker::Current()
{
    return current;
}

void GalleryPicker::Install(GalleryPicker* picker)
{
    current = picker;
}

void GalleryPicker::Withdraw(GalleryPicker* picker)
{
    if (current == picker)
        current = nullptr;
}

} // namespace brannoch
