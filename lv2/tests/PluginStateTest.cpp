// The plug-in's state: the effect's blob under the plug-in's key; a host's damaged or foreign state
// changes nothing.
#include "Lv2TestHost.h"
#include "ZodizedezMeter.h"

#include <lv2/atom/atom.h>

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace
{
// One saved value as the plug-in handed it over: a copy of its bytes and its type URID.
struct StoredValue
{
    std::vector<unsigned char> bytes;
    uint32_t type = 0;
};

// The host's side of save and restore: a map from key to value.
struct StateStore
{
    // Keyed by URID; a second store under the same key replaces the first.
    std::map<uint32_t, StoredValue> values;

    // The store callback handed to save copies the bytes, so the plug-in's buffer need not outlive
    // the call; the flags argument is dropped.
    static LV2_State_Status store(LV2_State_Handle handle, uint32_t key, const void* value, size_t size,
                                  uint32_t type, uint32_t)
    {
        const auto* bytes = static_cast<const unsigned char*>(value);
        static_cast<StateStore*>(handle)->values[key] = {{bytes, bytes + size}, type};
        return LV2_STATE_SUCCESS;
    }

    // The retrieve callback handed to restore returns null for an unknown key and leaves size,
    // type and flags unset. A found value comes back with its stored type, flagged as plain old
    // data, and points into the map, so it stays valid while the store is unchanged.
    static const void* retrieve(LV2_State_Handle handle, uint32_t key, size_t* size, uint32_t* type,
                                uint32_t* flags)
    {
        auto& values = static_cast<StateStore*>(handle)->values;
        const auto found = values.find(key);
        if (found == values.end())
            return nullptr;
        *size = found->second.bytes.size();
        *type = found->second.type;
        *flags = LV2_STATE_IS_POD;
        return found->second.bytes.data();
    }
};

class Lv2PluginState : public ::testing::Test
{
protected:
    Lv2TestHost host;
    // The key and the chunk type are mapped through the same host the instances use, so the URIDs
    // match the ones the plug-in sees.
    const uint32_t key = host.map("http://www.auvenor.example.com/lv2/kelvaro#state");
    const uint32_t chunk = host.map(LV2_ATOM__Chunk);

    std::unique_ptr<Lv2TestInstance> instance(float mono)
    {
        auto made = std::make_unique<Lv2TestInstance>(host, 44100.0, Lv2Offer{}, 64);
        made->connectAll();
        // The control is written after connectAll and then one block is run, so the instance has
        // played with this Mono value before any save.
        made->control(host.layout().parameterPort(kParamMono)) = mono;
        made->run(64);
        return made;
    }

    StateStore saved(Lv2TestInstance& from)
    {
        StateStore store;
        EXPECT_EQ(from.state()->save(from.get(), StateStore::store, &store, 0, nullptr), LV2_STATE_SUCCESS);
        return store;
    }

    // Mono shows as the right output carrying the left input's half.
    static bool isMono(Lv2TestInstance& instance)
    {
        instance.audio(Lv2PortLayout::kAudioInputLeft)[0] = 1.0f;
        instance.audio(Lv2PortLayout::kAudioInputRight)[0] = 0.0f;
        instance.run(1);
        return instance.audio(Lv2PortLayout::kAudioOutputRight)[0] == 0.5f;
    }
};
} // namespace

TEST_F(Lv2PluginState, SavesTheEffectsBlobAndRestoresItIntoAnotherInstance)
{
    auto source = instance(1.0f);
    StateStore store = saved(*source);
    ASSERT_EQ(store.values.count(key), 1u);
    // The expected blob is twelve bytes compared byte for byte; any change to the blob's layout
    // needs this table changed with it.
    const std::vector<unsigned char> monoOn = {0, 0, 0, 0, 0x3F, 0x80, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(store.values[key].bytes, monoOn);
    EXPECT_EQ(store.values[key].type, chunk);

    auto target = instance(0.0f);
    ASSERT_FALSE(isMono(*target));
    // Restoring into an instance made with Mono off must turn mono on, and saving that instance
    // again must give the same bytes back.
    EXPECT_EQ(target->state()->restore(target->get(), StateStore::retrieve, &store, 0, nullptr), LV2_STATE_SUCCESS);
    EXPECT_TRUE(isMono(*target));
    EXPECT_EQ(saved(*target).values[key].bytes, monoOn);
}

TEST_F(Lv2PluginState, IgnoresADamagedOrForeignState)
{
    auto source = instance(1.0f);
    const StateStore good = saved(*source);
    struct Fault
    {
        const char* what;
        // Each damage gets the key and a second type URID, the string atom type, so that one case
        // can store a mapped type that is not a chunk.
        void (*damage)(StateStore&, uint32_t key, uint32_t otherType);
    };
    const Fault faults[] = {
        {"no value under the key", [](StateStore& s, uint32_t key, uint32_t) { s.values.erase(key); }},
        {"another type", [](StateStore& s, uint32_t key, uint32_t other) { s.values[key].type = other; }},
        {"cut short", [](StateStore& s, uint32_t key, uint32_t) { s.values[key].bytes.resize(8); }},
        {"too long", [](StateStore& s, uint32_t key, uint32_t) { s.values[key].bytes.resize(16); }},
        {"a value above 1", [](StateStore& s, uint32_t key, uint32_t) { s.values[key].bytes[4] = 0x40; }},
        {"a value that is not a number", [](StateStore& s, uint32_t key, uint32_t) {
             auto& b = s.values[key].bytes;
             b[4] = 0x7F, b[5] = 0xC0;
         }},
        {"a bank that does not exist", [](StateStore& s, uint32_t key, uint32_t) { s.values[key].bytes[3] = 7; }},
    };
    for (const Fault& fault : faults)
    {
        // Every fault starts from a fresh copy of the good store, so the damages never add up.
        StateStore damaged = good;
        fault.damage(damaged, key, host.map(LV2_ATOM__String));
        auto target = instance(0.0f);
        EXPECT_NE(target->state()->restore(target->get(), StateStore::retrieve, &damaged, 0, nullptr),
                  LV2_STATE_SUCCESS)
            << fault.what;
        // A refused restore must also leave the target as it was, with Mono off.
        EXPECT_FALSE(isMono(*target)) << fault.what;
    }
}

TEST_F(Lv2PluginState, WithoutAMapThereIsNoStateToSaveOrRestore)
{
    // Instantiated with nothing offered: save must then report a missing feature and store
    // nothing.
    Lv2TestInstance unmapped(host, 44100.0, Lv2Offer{false, false, std::nullopt}, 64);
    StateStore store;
    EXPECT_EQ(unmapped.state()->save(unmapped.get(), StateStore::store, &store, 0, nullptr),
              LV2_STATE_ERR_NO_FEATURE);
    EXPECT_TRUE(store.values.empty());
}
