/*
 * Hands the command line to the editor and returns its exit code.
 */
#include "app/application.h"

int main(int argc, char* argv[])
{
    return pelkor::runEditor(argc, argv);
}
