/*
 * Passes the command line to RunGenerateCommand and exits with its result.
 */
#include "cli/generate_command.h"

int main(int argc, char** argv)
{
    return RunGenerateCommand(argc, argv);
}
