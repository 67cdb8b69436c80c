// The program as it ships, ended once its first frame is painted: the start-up and memory
// figures' subject.

#include "app/program.h"
#include "firstframe.h"

int main(int argc, char* argv[])
{
    return app::run(argc, argv, bench::quitAfterFirstFrame);
}
