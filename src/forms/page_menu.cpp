// Focus tracking, the Edit menu, the page reset and the export of the edit area.

#include "forms/form1.h"

void TForm1::setupMenuCommands() {}
