#pragma once

#include <memory>
#include <string>

namespace brannoch {

/// A downloaded preview picture of an announcement, as the bytes of its file; the screen decodes it.
using PreviewPicture = std::shared_ptr<const std::string>;

} // namespace brannoch
