// The controls of the complex tag page.

#include "forms/layouts.h"

namespace forms {

std::span<const ControlSpec> complexPageLayout() { return {}; }
std::span<const char* const> complexPageTabOrder() { return {}; }

}  // namespace forms
