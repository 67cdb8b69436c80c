// The controls of the link tag page.

#include "forms/layouts.h"

namespace forms {

std::span<const ControlSpec> linkPageLayout() { return {}; }
std::span<const char* const> linkPageTabOrder() { return {}; }

}  // namespace forms
