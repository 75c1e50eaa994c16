#pragma once

#include "engine/content/Node.h"

namespace packer {

/// The top element of a document. Throws ContentError, naming `fileName` and the line.
engine::Node parseXml(std::string_view text, std::string_view fileName);

} // namespace packer
