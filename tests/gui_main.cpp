#include "support/statehome.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Test discovery runs this binary at build time, possibly without a display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    // Every unit operation appends to the programming history: the tests and
    // the programs they start write theirs into a folder of this run.
    const std::string stateHome = vorn::test::privateStateHome();
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QApplication::setFont(QFont("Liberation Sans", 9));
    const int status = RUN_ALL_TESTS();
    vorn::test::removeStateHome(stateHome);
    return status;
}
