#include "support/statehome.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Every unit operation appends to the programming history: the tests and
    // the programs they start write theirs into a folder of this run.
    const std::string stateHome = vorn::test::privateStateHome();
    const int status = RUN_ALL_TESTS();
    vorn::test::removeStateHome(stateHome);
    return status;
}
