// Start-up: everything the program does is in app::run.

#include "app/program.h"

int main(int argc, char* argv[])
{
    return app::run(argc, argv);
}
