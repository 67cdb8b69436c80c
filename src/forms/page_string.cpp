// Handlers of the string tag page.

#include "forms/form1.h"

void TForm1::setupStringPage() {}
