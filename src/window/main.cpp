#include "window/programm.h"

int main(int argc, char* argv[])
{
    return Fensterprogramm(argc, argv);
}
