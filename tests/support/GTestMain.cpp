// main() of the core tests: a fresh home first, then GoogleTest.
#include <gmock/gmock.h>

#include "TestHome.h"

int main(int argc, char** argv) {
    tavimere::test::prepareTestHome();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
