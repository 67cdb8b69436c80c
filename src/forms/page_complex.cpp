// Handlers of the complex tag page.

#include "forms/form1.h"

void TForm1::setupComplexPage() {}
