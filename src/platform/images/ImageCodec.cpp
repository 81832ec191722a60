/*
 * Keeps the installed codec in an atomic pointer that does not own it. The codec must outlive its
 * use, and callers that can do without one ask `Installed` before `Current`.
 */
#include "platform/images/ImageCodec.h"

#include <atomic>
#include <stdexcept>

namespace brannoch {

namespace {
std::atomic<ImageCodec*> current { nullptr };
} // namespace

ImageCodec& ImageCodec::Current()
{
    ImageCodec* codec = current.load();
    if (!codec)
        throw std::logic_error("No picture codec is installed");
    return *codec;
}

bool ImageCodec::Installed()
{
    return current.load() != nullptr;
}

void ImageCodec::Install(ImageCodec* codec)
{
    current.store(codec);
}

} // namespace brannoch
