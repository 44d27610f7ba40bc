// The effect's state blob, stored by the host as one chunk under the plug-in's own key.
#include "Lv2Plugin.h"

#include "QVEffect.h"
#include "QVEndian.h"

#include <cstring>
#include <vector>

namespace
{
constexpr size_t kWordSize = 4;

float storedValue(const unsigned char* bytes)
{
    float value = 0;
    std::memcpy(&value, bytes, kWordSize);
    qv_endian(&value, 1, kWordSize);
    return value;
}

int32_t storedBank(const unsigned char* bytes)
{
    int32_t bank = 0;
    std::memcpy(&bank, bytes, kWordSize);
    qv_endian(&bank, 1, kWordSize);
    return bank;
}
} // namespace

LV2_State_Status Lv2Plugin::save(LV2_State_Store_Function store, LV2_State_Handle handle)
{
    if (stateKey == 0)
        return LV2_STATE_ERR_NO_FEATURE;
    std::vector<unsigned char> blob(size_t(effect->getStateSize()));
    effect->saveState(blob.data());
    return store(handle, stateKey, blob.data(), blob.size(), chunkType, LV2_STATE_IS_POD | LV2_STATE_IS_PORTABLE);
}

LV2_State_Status Lv2Plugin::restore(LV2_State_Retrieve_Function retrieve, LV2_State_Handle handle)
{
    if (stateKey == 0)
        return LV2_STATE_ERR_NO_FEATURE;
    size_t size = 0;
    uint32_t type = 0;
    uint32_t flags = 0;
    const void* blob = retrieve(handle, stateKey, &size, &type, &flags);
    if (blob == nullptr)
        return LV2_STATE_ERR_NO_PROPERTY;
    if (type != chunkType)
        return LV2_STATE_ERR_BAD_TYPE;
    if (!isOwnStateBlob(blob, size))
        return LV2_STATE_ERR_UNKNOWN;
    effect->restoreState(blob, int32_t(size), false);
    return LV2_STATE_SUCCESS;
}

// The framework takes any blob and clamps what it reads; a host's session deserves the stricter
// check that the blob is one this effect wrote.
bool Lv2Plugin::isOwnStateBlob(const void* blob, size_t size) const
{
    if (size != size_t(effect->getStateSize()))
        return false;
    const auto* bytes = static_cast<const unsigned char*>(blob);
    const int32_t bank = storedBank(bytes);
    if (bank < 0 || bank >= effect->getBankCount())
        return false;
    for (size_t offset = kWordSize; offset < size; offset += kWordSize)
    {
        const float value = storedValue(bytes + offset);
        if (!(value >= 0.0f && value <= 1.0f))
            return false;
    }
    return true;
}
