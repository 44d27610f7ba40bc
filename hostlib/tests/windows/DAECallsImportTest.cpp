/*
 * Checks that LoadDAE and InitializeDSICalls fill gDAE and gDSI with the exact addresses the
 * loaded engine module exports, and then calls two of those entries to see that they answer.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "DAECalls.h"

// The calls are the engine library's own functions, as its export table names them.
TEST(DAECalls, EntryPointsAreTheEngineLibrarysExports)
{
    LoadDAE();
    InitializeDSICalls();

    // GetModuleHandleA loads nothing, so it finds the module only if LoadDAE already loaded it
    // under this name.
    const HMODULE engine = GetModuleHandleA("DAE.dll");
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(reinterpret_cast<void*>(gDAE.FicSDSDispatchToken), reinterpret_cast<void*>(GetProcAddress(engine, "FicSDSDispatchToken")));
    EXPECT_EQ(reinterpret_cast<void*>(gDAE.InitFic), reinterpret_cast<void*>(GetProcAddress(engine, "InitFic")));
    EXPECT_EQ(reinterpret_cast<void*>(gDSI.GetPlugInServices), reinterpret_cast<void*>(GetProcAddress(engine, "GetPlugInServices")));
    SInt32 answer = 0;
    EXPECT_EQ(gDAE.FicGestalt(kFicGestaltSharedDataTokens, &answer), 0);
    EXPECT_GT(gDSI.GetPlugInServices()->GetVersion(), 0);
}
