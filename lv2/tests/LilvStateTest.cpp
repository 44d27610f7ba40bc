// The plug-in's state as lilv keeps it for its hosts: taken from an instance with Mono and Link on,
// restored into a new instance, in memory and through a state file on disk. Both the controls and
// the effect's blob must come back as they were.
#include "LilvHost.h"
#include "ProgramRun.h"

#include <lv2/state/state.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>

namespace
{
using LilvStateHandle = std::unique_ptr<LilvState, void (*)(LilvState*)>;
using Blob = std::vector<unsigned char>;

constexpr uint32_t kBlock = 64;
// Bank 0, Mono 1.0, Link 1.0, big-endian.
const Blob kMonoAndLinkOn = {0, 0, 0, 0, 0x3F, 0x80, 0, 0, 0x3F, 0x80, 0, 0};

class LilvStateTest : public ::testing::Test
{
protected:
    LilvHost host;

    std::unique_ptr<LilvPluginInstance> instance()
    {
        auto made = std::make_unique<LilvPluginInstance>(host, 48000.0, kBlock);
        EXPECT_TRUE(made->isValid());
        return made;
    }

    // An instance whose effect has taken Mono and Link from their ports.
    std::unique_ptr<LilvPluginInstance> monoAndLinked()
    {
        auto made = instance();
        made->control("mono") = 1.0f;
        made->control("link") = 1.0f;
        made->run(kBlock);
        return made;
    }

    LilvStateHandle snapshot(LilvPluginInstance& from)
    {
        return {lilv_state_new_from_instance(host.plugin(), from.get(), host.uris().mapFeature(), nullptr, nullptr,
                                             nullptr, nullptr, LilvPluginInstance::portValue, &from, 0,
                                             from.features()),
                lilv_state_free};
    }

    // The blob the plug-in itself gives through the state interface.
    static Blob blobOf(LilvPluginInstance& from)
    {
        const auto* state =
            static_cast<const LV2_State_Interface*>(lilv_instance_get_extension_data(from.get(), LV2_STATE__interface));
        Blob blob;
        const auto store = [](LV2_State_Handle handle, uint32_t, const void* value, size_t size, uint32_t, uint32_t) {
            const auto* bytes = static_cast<const unsigned char*>(value);
            static_cast<Blob*>(handle)->assign(bytes, bytes + size);
            return LV2_STATE_SUCCESS;
        };
        EXPECT_EQ(state->save(lilv_instance_get_handle(from.get()), store, &blob, 0, from.features()),
                  LV2_STATE_SUCCESS);
        return blob;
    }

    static std::map<std::string, float> portValuesOf(const LilvState& state)
    {
        std::map<std::string, float> values;
        lilv_state_emit_port_values(
            &state,
            [](const char* symbol, void* into, const void* value, uint32_t size, uint32_t) {
                if (size == sizeof(float))
                    (*static_cast<std::map<std::string, float>*>(into))[symbol] = *static_cast<const float*>(value);
            },
            &values);
        return values;
    }

    // Restores into a new instance as a host does, ports included: the blob takes effect at once,
    // the ports with the next block, and the instance then gives the state it was given.
    void expectRestoredFrom(const LilvState& state, const LilvState& original)
    {
        const auto restored = instance();
        ASSERT_EQ(blobOf(*restored), Blob(kMonoAndLinkOn.size(), 0));
        lilv_state_restore(&state, restored->get(), LilvPluginInstance::setPortValue, restored.get(), 0,
                           restored->features());
        EXPECT_EQ(blobOf(*restored), kMonoAndLinkOn) << "before a block";
        EXPECT_EQ(restored->control("mono"), 1.0f);
        EXPECT_EQ(restored->control("link"), 1.0f);
        restored->run(kBlock);
        EXPECT_EQ(blobOf(*restored), kMonoAndLinkOn) << "after a block";
        EXPECT_TRUE(lilv_state_equals(snapshot(*restored).get(), &original));
    }
};
} // namespace

TEST_F(LilvStateTest, HoldsTheControlsAndTheEffectsBlob)
{
    const auto source = monoAndLinked();
    ASSERT_EQ(blobOf(*source), kMonoAndLinkOn);
    const LilvStateHandle state = snapshot(*source);
    ASSERT_TRUE(state);
    EXPECT_EQ(lilv_state_get_num_properties(state.get()), 1u);
    const std::map<std::string, float> expected = {{"mono", 1.0f}, {"link", 1.0f}, {"reset", 0.0f}};
    EXPECT_EQ(portValuesOf(*state), expected);
}

TEST_F(LilvStateTest, RestoresIntoANewInstance)
{
    const auto source = monoAndLinked();
    const LilvStateHandle state = snapshot(*source);
    expectRestoredFrom(*state, *state);
}

TEST_F(LilvStateTest, ASavedStateFileLoadsBackIntoANewInstance)
{
    const auto source = monoAndLinked();
    const LilvStateHandle state = snapshot(*source);
    const ScratchFolder folder;
    const std::string bundle = folder.path("session.lv2");
    ASSERT_EQ(lilv_state_save(host.world(), host.uris().mapFeature(), host.uris().unmapFeature(), state.get(),
                              nullptr, bundle.c_str(), "kelvaro.ttl"),
              0);

    const std::string file = bundle + "/kelvaro.ttl";
    std::ifstream written(file);
    const std::string text{std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("\"AAAAAD+AAAA/gAAA\""), std::string::npos) << "the blob in base64 in\n" << text;
    const LilvStateHandle loaded{
        lilv_state_new_from_file(host.world(), host.uris().mapFeature(), nullptr, file.c_str()), lilv_state_free};
    ASSERT_TRUE(loaded) << file;
    EXPECT_STREQ(lilv_node_as_uri(lilv_state_get_plugin_uri(loaded.get())),
                 lilv_node_as_uri(lilv_plugin_get_uri(host.plugin())));
    EXPECT_TRUE(lilv_state_equals(loaded.get(), state.get()));

    expectRestoredFrom(*loaded, *state);
}
