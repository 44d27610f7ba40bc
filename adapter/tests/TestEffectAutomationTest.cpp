// The automation round trip with the host's automation engine running: what the engine stand-in
// receives for an edit in the editor, and what an applied value does.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "AdapterHostFixture.h"
#include "AdapterValues.h"
#include "CAutomationSeam.h"
#include "CPTAdapterProcess.h"
#include "CTestEffect.h"
#include "FicExports.h"
#include "SFicSDSToken.h"

namespace
{
// Host control 2 is the effect's gain parameter, the one after the master bypass.
constexpr SInt32 kGain = 2;

struct SToken
{
    OSType type;
    OSType subType;
    FicSDSNameId target;
    bool operator==(const SToken&) const = default;
};

// The host's listener for window-size tokens, which the automation seam does not hear.
class CWindowSizeListener
{
public:
    // Owns its own server, task and listener. The listener hears only set-value tokens of subtype
    // WNRS and queues them on the task.
    CWindowSizeListener()
        : fServer(FicNewServer()), fTask(FicNewObject(fServer, FicFindStandardType(fServer, kFicTokenTaskObjectType))),
          fListener(FicNewObject(fServer, FicFindStandardType(fServer, kFicListenerObjectType)))
    {
        FicSDSSetListenerType(fListener, kTokenSetValue);
        FicSDSSetListenerSubType(fListener, kTokenWindowSize);
        FicSDSSetListenerTask(fListener, fTask);
    }
    ~CWindowSizeListener()
    {
        // Deleted in reverse order of creation: listener, then task, then server.
        FicDelete(fListener);
        FicDelete(fTask);
        FicDelete(fServer);
    }
    CWindowSizeListener(const CWindowSizeListener&) = delete;
    CWindowSizeListener& operator=(const CWindowSizeListener&) = delete;

    std::vector<std::vector<Byte>> Received()
    {
        std::vector<std::vector<Byte>> tokens;
        SFicSDSToken* token = nullptr;
        // The comma expression fetches the next token first and then stops the loop once none is
        // left.
        while (FicSDSGetTokenAndTaskVal(fTask, nullptr, nullptr, &token), token != nullptr)
        {
            const Byte* bytes = reinterpret_cast<const Byte*>(token);
            // Copies exactly fSize bytes, the token's own stated length, before handing the token
            // back.
            tokens.emplace_back(bytes, bytes + token->fSize);
            FicSDSDoneWithToken(token);
        }
        return tokens;
    }

    static constexpr OSType kTokenWindowSize = FourCC("WNRS");

private:
    FicObjectRef fServer;
    FicObjectRef fTask;
    FicObjectRef fListener;
};

class TestEffectAutomation : public CAdapterHostFixture
{
protected:
    void SetUp() override
    {
        LoadGroup(true);
        fIndex = Instantiate(kStereoType);
        fEffect = &EffectOf<CTestEffect>(kStereoType, fIndex);
        fGainName = Process(kStereoType, fIndex).ControlNameId(kGain);
        ASSERT_NE(fGainName, 0u);
        // Drains the tokens from instantiation and clears the recorded setParameter calls, so each
        // test sees only its own.
        Received();
        fEffect->setParameterCalls.clear();
    }

    std::vector<SToken> Received()
    {
        std::vector<SToken> tokens;
        // fValues always holds just the values from the latest call.
        fValues.clear();
        while (auto bytes = fSeam.NextToken())
        {
            SFicSDSValueToken token{};
            std::memcpy(&token, bytes->data(), std::min(bytes->size(), sizeof token));
            if (token.fHead.fSubType == kTokenGIAC)
                continue;
            tokens.push_back({token.fHead.fType, token.fHead.fSubType, token.fHead.fTarget});
            if (token.fHead.fSubType == kTokenControlValue)
                fValues.push_back(SInt32(token.fValue));
        }
        return tokens;
    }

    CAutomationSeam fSeam;
    SInt32 fIndex = 0;
    CTestEffect* fEffect = nullptr;
    FicSDSNameId fGainName = 0;
    std::vector<SInt32> fValues;
};

TEST_F(TestEffectAutomation, AnEditorEditTravelsAsTouchSetValueAndReleaseAndLeavesTheEffectAlone)
{
    ASSERT_TRUE(fEffect->sendCallback(QVEffect::kCallbackSetParameter, CTestEffect::kGain, 0.75f, nullptr, 0));
    // Touch, control value and a second touch for the release, all as set-value tokens addressed
    // to the gain control.
    EXPECT_EQ(Received(), (std::vector<SToken>{{kTokenSetValue, kTokenTouch, fGainName},
                                               {kTokenSetValue, kTokenControlValue, fGainName},
                                               {kTokenSetValue, kTokenTouch, fGainName}}));
    // The edited value travels in host form: 0.75 becomes ToHostControlValue(0.75f).
    EXPECT_EQ(fValues, std::vector<SInt32>{ToHostControlValue(0.75f)});
    EXPECT_TRUE(fEffect->setParameterCalls.empty()) << "the host applies the value";
}

TEST_F(TestEffectAutomation, AnAppliedValueReachesSetParameterAndReturnsAsTheCurrentValue)
{
    ASSERT_EQ(host::UpdateControlValue(kStereoType, fIndex, kGain, 0), 0);
    // The applied value reaches setParameter once, converted back to the effect's range and
    // flagged true.
    EXPECT_EQ(fEffect->setParameterCalls,
              (std::vector<CTestEffect::SSetParameter>{{CTestEffect::kGain, ToEffectValue(0), true}}));
    // The host hears the applied value back as a current-value token, not as another set-value
    // token.
    EXPECT_EQ(Received(), (std::vector<SToken>{{kTokenCurrentValue, kTokenControlValue, fGainName}}));
    EXPECT_EQ(fValues, std::vector<SInt32>{ToHostControlValue(ToEffectValue(0))});
}

TEST_F(TestEffectAutomation, AnEditorResizeRequestResizesTheAdapterViewAndSendsOneWindowSizeToken)
{
    const FicSDSNameId processName = Process(kStereoType, fIndex).ProcessNameId();
    ASSERT_NE(processName, 0u);
    CPlugInView& adapterView = AdapterView(kStereoType, fIndex);
    // Top 5 and left 7. Only the corner matters, because the resize keeps it.
    adapterView.SetRect(Rect{5, 7, 100, 100});
    CWindowSizeListener listener;
    // Width 640 is packed into the high 16 bits and height 300 into the low 16 bits. The view's
    // bottom becomes 5 + 300 = 305 and its right 7 + 640 = 647.
    ASSERT_TRUE(fEffect->sendCallback(QVEffect::kCallbackResizeWindow, (640 << 16) | 300, 0.0f, nullptr, 0));
    EXPECT_EQ(adapterView.GetRect(), (Rect{5, 7, 305, 647})) << "640 wide, 300 high from its top-left corner";
    const std::vector<std::vector<Byte>> tokens = listener.Received();
    ASSERT_EQ(tokens.size(), 1u);
    SFicSDSToken token{};
    ASSERT_EQ(tokens[0].size(), sizeof token);
    std::memcpy(&token, tokens[0].data(), sizeof token);
    EXPECT_EQ(token.fTarget, processName);
    EXPECT_EQ(token.fType, kTokenSetValue);
    EXPECT_EQ(token.fManufacturer, kTokenManufacturer);
    EXPECT_EQ(token.fProtocol, FourCC("Proc"));
    // 38 is also the copied token's whole length, checked at the sizeof comparison above.
    EXPECT_EQ(token.fSize, 38);
}

TEST_F(TestEffectAutomation, WithoutTheAutomationEngineAnEditAppliesAtOnce)
{
    // Reloads the group without the automation engine and makes a new process. The edit then lands
    // in the effect directly, and no tokens are sent.
    LoadGroup(false);
    fIndex = Instantiate(kStereoType);
    auto& effect = EffectOf<CTestEffect>(kStereoType, fIndex);
    ASSERT_TRUE(effect.sendCallback(QVEffect::kCallbackSetParameter, CTestEffect::kGain, 0.75f, nullptr, 0));
    EXPECT_FLOAT_EQ(effect.getParameter(CTestEffect::kGain), 0.75f);
    EXPECT_TRUE(Received().empty());
}
} // namespace
