// The dispatcher a bundle exports beside the routine table (a Windows module has none).

#include <gtest/gtest.h>

#include <cstring>

#include "PlugInExports.h"

TEST(RoutineTable, DispatcherAnswersTheLongAtByte10OnlyWhenTheLongAtByte4IsZero)
{
    Byte record[16] = {};
    const SInt32 answer = 1234;
    std::memcpy(record + 10, &answer, sizeof answer);
    EXPECT_EQ(Dispatcher(record), 1234);
    record[4] = 1;
    EXPECT_EQ(Dispatcher(record), 0);
    EXPECT_EQ(Dispatcher(nullptr), 0);
}
