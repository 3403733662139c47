#pragma once

#include "pack/Support.h"

namespace rt::pack {

/// Turns the `key`s of a template's nodes into entries of the nearest NamedReferences above them (the root gets one
/// when it needs it), and each reference "#@key" into the path of that node. Throws on a repeated or unknown key.
void GatherKeys(Json& root);

}  // namespace rt::pack
