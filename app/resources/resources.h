#pragma once

namespace thisapp {

// Registers the compiled-in icons with Qt. The icons live in a static
// library, whose registration the linker would otherwise drop; safe to call
// more than once.
void initResources();

} // namespace thisapp
