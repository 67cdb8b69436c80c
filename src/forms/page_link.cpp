// Handlers of the link tag page.

#include "forms/form1.h"

void TForm1::setupLinkPage() {}
