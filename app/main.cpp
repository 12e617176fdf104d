// Quendal: computes the cryptographic digest of text typed into its window.

#include "app/startup.h"

int main(int argc, char **argv)
{
    return thisapp::runApplication(argc, argv);
}
