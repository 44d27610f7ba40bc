/*
 * Checks when CreateFicObjects makes the global FIC server and token task. Both appear only while
 * the engine settings offer the shared-data-tokens gestalt and the engine is alive. FreeFicObjects
 * clears both pointers again. TearDown restores the gestalt and the alive flag after freeing, so
 * every test starts from an engine that offers tokens and runs.
 */
#include <gtest/gtest.h>

#include "CHostEngine.h"
#include "TestProcess.h"
#include "DAECalls.h"
#include "FicTokenGlobals.h"
#include "TestControl.h"

namespace
{
class FicTokenGlobalsTest : public ::testing::Test
{
protected:
    // The DAE is loaded once for the whole suite, not per test.
    static void SetUpTestSuite() { LoadDAE(); }
    void TearDown() override
    {
        // Objects are freed before the settings are restored, so a test that changed them never
        // leaves a task behind.
        FreeFicObjects();
        CEngineSettings& settings = CHostEngine::Instance().Settings();
        settings.SetGestalt(kFicGestaltSharedDataTokens, 1);
        settings.fAlive = true;
    }
};
} // namespace

TEST_F(FicTokenGlobalsTest, ServerAndTaskAreMadeWhenTheEngineOffersTokens)
{
    CreateFicObjects();
    EXPECT_NE(gOurFicServer, nullptr);
    EXPECT_NE(gOurTokenTask, nullptr);

    FreeFicObjects();
    EXPECT_EQ(gOurFicServer, nullptr);
    EXPECT_EQ(gOurTokenTask, nullptr);
}

TEST_F(FicTokenGlobalsTest, NothingIsMadeWithoutTokensOrARunningEngine)
{
    CEngineSettings& settings = CHostEngine::Instance().Settings();
    settings.RemoveGestalt(kFicGestaltSharedDataTokens);
    CreateFicObjects();
    EXPECT_EQ(gOurTokenTask, nullptr);

    settings.SetGestalt(kFicGestaltSharedDataTokens, 0);  // the answer itself is not looked at
    settings.fAlive = false;
    CreateFicObjects();
    EXPECT_EQ(gOurTokenTask, nullptr);

    settings.fAlive = true;
    CreateFicObjects();
    EXPECT_NE(gOurTokenTask, nullptr);
}

TEST_F(FicTokenGlobalsTest, ProcessInitialisedWithoutATaskSendsNoTokens)
{
    CTestProcess process;
    process.AddControl(new CTestControl("Gain"));
    ASSERT_EQ(process.Initialize(), 0);
    // The process was initialised while no task existed. It keeps answering without tokens: a zero
    // name id, and values that apply directly.
    CreateFicObjects();  // too late for this process

    EXPECT_EQ(process.ControlNameId(1), 0u);
    EXPECT_EQ(process.SetControlValue(1, 9), 0);
    SInt32 value = 0;
    process.GetControlValue(1, &value);
    EXPECT_EQ(value, 9);
}
