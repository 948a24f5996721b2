#include "StartProgram.h"
#include "platform/Runtime.h"

int main(int argc, char **argv)
{
    return platform::run(argc, argv, startProgram);
}
