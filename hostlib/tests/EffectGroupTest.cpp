// The effect group and its types as the host sees them through the routine table.

#include <gtest/gtest.h>

#include <string>

#include "CEffectGroup.h"
#include "DAECalls.h"
#include "FicTokenGlobals.h"
#include "GuardedOutput.h"
#include "HostRoutines.h"
#include "TestEffectGroup.h"

namespace
{
// The first byte is the length; it goes through UInt8 so that a length above 127 is not taken as
// negative.
std::string Pascal(const char* text)
{
    return std::string(text + 1, size_t(UInt8(text[0])));
}

class EffectGroup : public CHostFixture
{
};

TEST_F(EffectGroup, TypesStayHiddenUntilTheHostEnablesTheirKindThenCountFromOne)
{
    // count is seeded with -1 so that the test sees 0 actually written while no kind is enabled.
    LoadGroup(false);
    SInt16 count = -1;
    ASSERT_EQ(host::GetNumProcessTypes(&count), 0);
    EXPECT_EQ(count, 0);

    ASSERT_EQ(host::EnablePlugInType(kOfflineKind), 0);
    ASSERT_EQ(host::GetNumProcessTypes(&count), 0);
    EXPECT_EQ(count, 1);
    OSType maker = 0, product = 0, type = 0;
    ASSERT_EQ(host::GetProcessTypeIDs(1, &maker, &product, &type), 0);
    EXPECT_EQ(type, kOfflineType) << "the visible type comes first";

    // Enabling the real-time kind adds two types behind the offline one, so the indexes count from
    // 1 up to 3.
    ASSERT_EQ(host::EnablePlugInType(kRealTimeKind), 0);
    ASSERT_EQ(host::GetNumProcessTypes(&count), 0);
    EXPECT_EQ(count, 3);
    const OSType inOrder[] = {kOfflineType, kMonoType, kStereoType};  // enabled first, listed first
    for (SInt32 index = 1; index <= 3; ++index)
    {
        ASSERT_EQ(host::GetProcessTypeIDs(index, &maker, &product, &type), 0);
        EXPECT_EQ(type, inOrder[index - 1]);
        EXPECT_EQ(maker, kTestMaker);
        EXPECT_EQ(product, kTestProduct);
    }
    // An index past the last visible type is refused with -77.
    EXPECT_EQ(host::GetProcessTypeIDs(4, &maker, &product, &type), -77);
}

TEST_F(EffectGroup, FreeingTheSecondOfThreeProcessesGivesItsIndexToTheNextOne)
{
    EXPECT_EQ(Instantiate(kStereoType), 1);
    EXPECT_EQ(Instantiate(kStereoType), 2);
    EXPECT_EQ(Instantiate(kStereoType), 3);
    // Freeing index 2 once succeeds; freeing it again fails because no process holds it any more.
    ASSERT_EQ(host::FreeProcess(kStereoType, 2), 0);
    EXPECT_EQ(host::FreeProcess(kStereoType, 2), -7126);
    // The next stereo process takes the freed index 2 rather than 4.
    EXPECT_EQ(Instantiate(kStereoType), 2);
    EXPECT_EQ(Instantiate(kMonoType), 1) << "each type numbers its own processes";
    // Three stereo processes and one mono process are live.
    EXPECT_EQ(gProcessGroup->GetNumProcesses(), 4);
}

TEST_F(EffectGroup, ThePlugInsResourceMapStaysOpenWhileProcessesLiveAndClosesWithTheGroup)
{
    EXPECT_EQ(CProcessGroup::GetResourceOpenCount(), 0);
    const SInt32 first = Instantiate(kMonoType);
    Instantiate(kMonoType);
    // Two live processes hold the map open once, not twice.
    EXPECT_EQ(CProcessGroup::GetResourceOpenCount(), 1);
    ASSERT_EQ(host::FreeProcess(kMonoType, first), 0);
    // Freeing one process while another lives leaves the map open; only deleting the group closes
    // it.
    EXPECT_EQ(CProcessGroup::GetResourceOpenCount(), 1);
    delete gProcessGroup;
    gProcessGroup = nullptr;
    EXPECT_EQ(CProcessGroup::GetResourceOpenCount(), 0);
}

TEST_F(EffectGroup, TokenGlobalsLiveFromTheFirstProcessToTheLast)
{
    // The gestalt turns on shared data tokens, so the first instantiation sets up the token task.
    Settings().SetGestalt(kFicGestaltSharedDataTokens, 1);
    const SInt32 first = Instantiate(kStereoType);
    EXPECT_NE(gOurTokenTask, nullptr);
    const SInt32 second = Instantiate(kMonoType);
    ASSERT_EQ(host::FreeProcess(kStereoType, first), 0);
    EXPECT_NE(gOurTokenTask, nullptr);
    ASSERT_EQ(host::FreeProcess(kMonoType, second), 0);
    // Freeing the last process clears both token globals.
    EXPECT_EQ(gOurTokenTask, nullptr);
    EXPECT_EQ(gOurFicServer, nullptr);
}

TEST_F(EffectGroup, AFailedFirstInstantiationLeavesNothingBehind)
{
    Settings().SetGestalt(kFicGestaltSharedDataTokens, 1);
    // The token setup is made to fail with -1, and it is reset right after so that later code sees
    // success again.
    Settings().fInitFicResult = -1;
    SInt32 index = 77;
    EXPECT_EQ(host::InstantiateProcess(kStereoType, &index), -1);
    Settings().fInitFicResult = 0;
    // The out index keeps its seeded 77, and no process, resource map or server is left behind.
    EXPECT_EQ(index, 77);
    EXPECT_EQ(gProcessGroup->GetNumProcesses(), 0);
    EXPECT_EQ(CProcessGroup::GetResourceOpenCount(), 0);
    EXPECT_EQ(gOurFicServer, nullptr);
}

TEST_F(EffectGroup, InstantiationNumberGrowsWithEveryProcess)
{
    // Freeing a process does not take its number back, so one create, one free and one more create
    // add 2.
    const SInt32 before = gInstanciationNum;
    const SInt32 process = Instantiate(kMonoType);
    ASSERT_EQ(host::FreeProcess(kMonoType, process), 0);
    Instantiate(kMonoType);
    EXPECT_EQ(gInstanciationNum, before + 2);
}

// The number is part of each process's name in the host's namespace.
TEST_F(EffectGroup, AGroupLoadedAgainNumbersItsProcessesFromZeroAgain)
{
    Settings().SetGestalt(kFicGestaltSharedDataTokens, 1);
    // The group is loaded twice so that the second load's numbering starts over, and the mono
    // process made after it is expected to be Inst0.
    LoadGroup();
    Instantiate(kMonoType);
    Instantiate(kStereoType);
    LoadGroup();
    const SInt32 process = Instantiate(kMonoType);

    using NameIDRoutine = ComponentResult(OSType, SInt32, void**);
    // The output starts with every bit set, so an unwritten answer cannot match; GuardsIntact
    // checks that the routine wrote only this one word.
    GuardedOutput<void*> processName(reinterpret_cast<void*>(~uintptr_t(0)));
    // Routine 85 of the table is called with the signature declared above.
    ASSERT_EQ(Routine<NameIDRoutine>(85)(kMonoType, process, processName.get()), 0);
    EXPECT_TRUE(processName.GuardsIntact());
    char baseName[256] = {};
    dynamic_cast<CEffectGroup&>(*gProcessGroup).GetSDSBaseName(baseName);
    FicSDSNameId expected = 0;
    // The expected id is looked up by the path made from the group's base name.
    ASSERT_EQ(gDAE.FicSDSGetNameId(0, (std::string(baseName) + "/Inst0").c_str(), &expected), 0);
    EXPECT_NE(expected, 0u);
    EXPECT_EQ(processName.value(), reinterpret_cast<void*>(uintptr_t(expected))) << "the whole word is the id";
}

TEST_F(EffectGroup, GestaltsOfGroupAndTypes)
{
    struct SCase
    {
        OSType type;
        SInt32 selector;
        SInt32 question;
        SInt32 answer;
    };
    // value starts as the question and must end as the answer for that type and selector.
    const SCase cases[] = {
        {kStereoType, 5, 0, 3},           // side chain: the port after the two inputs
        {kMonoType, 5, 0, 0},             // not declared
        {kMonoType, 8, 0, 1},             // added by the type
        {kMonoType, 7, 0, 1},             // every effect type
        {kMonoType, 29, 0, 1},            // stem formats defined
        {kMonoType, 14, 0, 1},            // a group gestalt, whatever the type
        {kMonoType, 28, SInt32(FourCC("midi")), 2},
        {kMonoType, 28, SInt32(FourCC("audi")), 0},
        {kMonoType, 32, 0, 1},            // generic sample-rate support
        {kMonoType, 99, 0, 0},
    };
    for (const SCase& test : cases)
    {
        SInt32 value = test.question;
        ASSERT_EQ(host::Gestalt(test.type, test.selector, &value), 0);
        EXPECT_EQ(value, test.answer) << "selector " << test.selector;
    }
}

TEST_F(EffectGroup, NamesArePickedByTheRoomTheHostGives)
{
    char name[64] = {};
    // With room for 5 the short name is chosen, with 12 the middle one and with 63 the long one.
    ASSERT_EQ(host::GetProcessTypeName(kStereoType, 5, name), 0);
    EXPECT_EQ(Pascal(name), "TFX");
    ASSERT_EQ(host::GetProcessTypeName(kStereoType, 12, name), 0);
    EXPECT_EQ(Pascal(name), "Test Effect");
    ASSERT_EQ(host::GetProcessTypeName(kStereoType, 63, name), 0);
    EXPECT_EQ(Pascal(name), "Hostlib Test Effect");
    ASSERT_EQ(host::GetProcessTypeName(FourCC("????"), 12, name), 0);
    EXPECT_EQ(Pascal(name), "Test Plug-In");
    // An unknown type answers with the plug-in's name, and the manufacturer's name follows the
    // same rule by room.
    ASSERT_EQ(host::GetManufacturerName(2, name), 0);
    EXPECT_EQ(Pascal(name), "TM");
}

TEST_F(EffectGroup, ProcessNamespaceBaseEndsWithTheVersionsLowByte)
{
    char base[256] = {};
    auto* group = dynamic_cast<CEffectGroup*>(gProcessGroup);
    ASSERT_NE(group, nullptr);
    group->GetSDSBaseName(base);
    EXPECT_STREQ(base, "Plug-Ins/Test Maker Incorporated/Hostlib Test Plug-In/4");
}

TEST_F(EffectGroup, RelatedTypesAreFoundByChannelsAndKind)
{
    SPlugInSpec spec = {kTestMaker, kTestProduct, kMonoType, {}};
    // A mono type asked for two inputs and two outputs leads to the stereo type.
    ASSERT_EQ(host::GetRelatedProcessType(&spec, 2, 2), 0);
    EXPECT_EQ(spec.fTypeID, kStereoType);

    spec = {kTestMaker, kTestProduct, kStereoType, {}};
    ASSERT_EQ(host::GetRelatedProcessType(&spec, 3, 2), 0);
    EXPECT_EQ(spec.fTypeID, kStereoType) << "three inputs answer 0 without searching";

    // Negative inputs search the offline kind; that search and another maker's type are refused
    // with -7055, while an unknown type gives -7125.
    EXPECT_EQ(host::GetRelatedProcessType(&spec, -3, 1), -7055) << "no offline type with fixed stereo formats";
    spec = {FourCC("othr"), kTestProduct, kMonoType, {}};
    EXPECT_EQ(host::GetRelatedProcessType(&spec, 2, 2), -7055) << "another maker's type";
    spec = {kTestMaker, kTestProduct, FourCC("none"), {}};
    EXPECT_EQ(host::GetRelatedProcessType(&spec, 2, 2), -7125);
}

TEST_F(EffectGroup, TypeAnswersChannelCountsWhateverTheProcessIndex)
{
    SInt16 inputs = 0;
    // Process index 77 does not exist, yet the type still answers its channel count.
    ASSERT_EQ(host::GetNumAudioInputs(kStereoType, 77, &inputs), 0);
    EXPECT_EQ(inputs, 2);
    SInt32 kind = 0;
    ASSERT_EQ(host::GetPlugInType(kOfflineType, &kind), 0);
    EXPECT_EQ(kind, 1);
}

TEST_F(EffectGroup, PlugInStringsAreTheDefinedTextsAndLeaveOthersUntouched)
{
    const SInt32 process = Instantiate(kOfflineType);
    auto* effect = dynamic_cast<CEffectProcess*>(gProcessGroup->FindProcessType(kOfflineType)->GetProcessFromIndex(process));
    // Only string 7 is defined; string 2 keeps the caller's "old" text, and string 5 is refused
    // with -7000.
    effect->DefineDialogString(7, "Render");
    unsigned char text[256] = {3, 'o', 'l', 'd'};
    ASSERT_EQ(host::GetPlugInString(kOfflineType, process, 2, text), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), "old");
    ASSERT_EQ(host::GetPlugInString(kOfflineType, process, 7, text), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), text[0]), "Render");
    EXPECT_EQ(host::GetPlugInString(kOfflineType, process, 5, text), -7000) << "offline region names are not changed";
}

TEST_F(EffectGroup, SampleRateReachesLiveAndNewProcesses)
{
    const SInt32 first = Instantiate(kStereoType);
    // The rate set between the two instantiations reaches the live process and is given to the new
    // one.
    ASSERT_EQ(host::SetSampleRate(96000), 0);
    const SInt32 second = Instantiate(kStereoType);
    for (SInt32 index : {first, second})
    {
        auto* type = gProcessGroup->FindProcessType(kStereoType);
        EXPECT_EQ(type->GetProcessFromIndex(index)->GetSampleRate(), 96000);
    }
}

TEST(ResourceFile, NestedUsesOpenAndCloseThePlugInMapOnce)
{
    const SInt16 hostFile = CProcessGroup::CurrentResourceFile();
    // The first use answers the host's current file and opens the plug-in map; the nested use
    // answers the plug-in file without reopening it.
    const SInt16 first = CProcessGroup::UseResourceFile();
    const SInt16 plugInFile = CProcessGroup::GetPlugInResourceFile();
    const SInt16 second = CProcessGroup::UseResourceFile();
    EXPECT_EQ(first, hostFile);
    EXPECT_EQ(second, plugInFile);
    EXPECT_EQ(CProcessGroup::GetPlugInResourceFile(), plugInFile) << "the map is opened once";
    // Restores go in reverse order: the inner one keeps the map open, and the outer one closes it
    // and returns to the host's file.
    CProcessGroup::RestoreResourceFile(second);
    EXPECT_EQ(CProcessGroup::GetResourceOpenCount(), 1);
    EXPECT_EQ(CProcessGroup::CurrentResourceFile(), plugInFile);
    CProcessGroup::RestoreResourceFile(first);
    EXPECT_EQ(CProcessGroup::GetResourceOpenCount(), 0);
    EXPECT_EQ(CProcessGroup::GetPlugInResourceFile(), -1);
    EXPECT_EQ(CProcessGroup::CurrentResourceFile(), hostFile);
}
} // namespace
