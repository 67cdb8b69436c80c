// The controls of the string tag page.

#include "forms/layouts.h"

namespace forms {

std::span<const ControlSpec> stringPageLayout() { return {}; }
std::span<const char* const> stringPageTabOrder() { return {}; }

}  // namespace forms
