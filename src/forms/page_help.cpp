// The Help menu: usage window, version window, home page.

#include "forms/form1.h"

void TForm1::setupHelpMenu() {}
