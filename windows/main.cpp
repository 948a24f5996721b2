/*
 * platform::run takes the arguments and Module1::Main, and its result becomes the exit code.
 */
#include "Startup.h"
#include "platform/Runtime.h"

int main(int argc, char **argv)
{
    return platform::run(argc, argv, Module1::Main);
}
