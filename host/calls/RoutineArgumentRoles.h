#pragma once
// What each argument of a routine is to the host. Each role draws its value from the source when
// made, in argument order, gives the routine its C value (Get) and, for what it lends, checks its
// guard bytes afterwards (Intact).

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "CGuardedBlock.h"
#include "IArgumentSource.h"

// What the arguments of one call share: the text length its maxLen and its text output agree on,
// the type it names (for connections) and the last code it gave (the chunk id of a chunk).
struct SCallContext
{
    SInt32 fTextLength;
    OSType fType = 0;
    OSType fCode = 0;
};

namespace role
{
// The longest text buffer lent, and so the largest maxLen passed.
constexpr SInt32 kLongestText = 4096;
// Records the host hands over whose layout the plug-in does not know.
constexpr size_t kOpaqueRecordSize = 64;

struct SPassed
{
    bool Intact() const { return true; }
};

struct Type : SPassed
{
    OSType fValue;
    Type(IArgumentSource& source, SCallContext& context) : fValue(source.ProcessType()) { context.fType = fValue; }
    OSType Get() const { return fValue; }
};

struct Process : SPassed
{
    SInt32 fValue;
    Process(IArgumentSource& source, SCallContext&) : fValue(source.ProcessIndex()) {}
    SInt32 Get() const { return fValue; }
};

struct Index : SPassed
{
    SInt32 fValue;
    Index(IArgumentSource& source, SCallContext&) : fValue(source.Index()) {}
    SInt32 Get() const { return fValue; }
};

// A number of the host's, of the width the routine takes.
template <typename T>
struct Number : SPassed
{
    T fValue;
    Number(IArgumentSource& source, SCallContext&) : fValue(T(source.Number())) {}
    T Get() const { return fValue; }
};
using Long = Number<SInt32>;
using Short = Number<SInt16>;
using Flag = Number<Boolean>;
using Char = Number<char>;

struct Code : SPassed
{
    OSType fValue;
    Code(IArgumentSource& source, SCallContext& context) : fValue(source.Code()) { context.fCode = fValue; }
    OSType Get() const { return fValue; }
};

struct Where : SPassed
{
    Point fValue;
    Where(IArgumentSource& source, SCallContext&) : fValue{SInt16(source.Number()), SInt16(source.Number())} {}
    Point Get() const { return fValue; }
};

struct MaxLen : SPassed
{
    SInt32 fValue;
    MaxLen(IArgumentSource&, SCallContext& context) : fValue(context.fTextLength) {}
    SInt32 Get() const { return fValue; }
};

// Lent bytes; a routine writes into them or reads them.
struct SLent
{
    CGuardedBlock fBlock;
    explicit SLent(size_t size) : fBlock(size) {}
    bool Intact() const { return fBlock.GuardsIntact(); }
};

// A text output of maxLen + 1 bytes: none for a negative maxLen.
struct Text : SLent
{
    Text(IArgumentSource&, SCallContext& context)
        : SLent(size_t(std::clamp(context.fTextLength, -1, kLongestText) + 1))
    {
    }
    char* Get() { return reinterpret_cast<char*>(fBlock.Data()); }
};

// A text output of the fixed size the routine's contract gives.
template <typename Character, size_t kSize>
struct FixedText : SLent
{
    FixedText(IArgumentSource&, SCallContext&) : SLent(kSize) {}
    Character* Get() { return reinterpret_cast<Character*>(fBlock.Data()); }
};

template <typename T>
constexpr size_t RecordSize()
{
    if constexpr (requires { sizeof(T); })
        return sizeof(T);
    else
        return kOpaqueRecordSize;
}

// One value the routine writes, exactly as wide as the host's type.
template <typename Pointer>
struct Out : SLent
{
    using T = std::remove_pointer_t<Pointer>;
    Out(IArgumentSource&, SCallContext&) : SLent(sizeof(T)) {}
    Pointer Get() { return reinterpret_cast<Pointer>(fBlock.Data()); }
};

// A value the host sets and the routine may change (a sample count).
template <typename Pointer>
struct InOut : Out<Pointer>
{
    InOut(IArgumentSource& source, SCallContext& context) : Out<Pointer>(source, context)
    {
        const auto value = std::remove_pointer_t<Pointer>(source.Number());
        std::memcpy(this->fBlock.Data(), &value, sizeof value);
    }
};

// A record the host fills and hands over; with kMayLeaveOut the host may pass null instead.
template <typename Pointer, bool kMayLeaveOut>
struct Record : SLent
{
    using T = std::remove_cv_t<std::remove_pointer_t<Pointer>>;
    bool fLeftOut;
    Record(IArgumentSource& source, SCallContext&)
        : SLent(RecordSize<T>()), fLeftOut(kMayLeaveOut && source.LeaveOut())
    {
        source.FillRecord(fBlock.Data(), fBlock.Size());
    }
    Pointer Get() { return fLeftOut ? nullptr : reinterpret_cast<Pointer>(fBlock.Data()); }
};
template <typename Pointer>
using In = Record<Pointer, false>;
template <typename Pointer>
using Maybe = Record<Pointer, true>;

struct Port : SPassed
{
    GrafPtr fValue;
    Port(IArgumentSource& source, SCallContext&) : fValue(source.Port()) {}
    GrafPtr Get() const { return fValue; }
};

struct Connection : SPassed
{
    void* fValue;
    Connection(IArgumentSource& source, SCallContext& context) : fValue(source.Connection(context.fType)) {}
    void* Get() const { return fValue; }
};

void HostCallbackThatDoesNothing();

// A host callback, or none.
struct Callback : SPassed
{
    HostCallback fValue;
    Callback(IArgumentSource& source, SCallContext&)
        : fValue(source.LeaveOut() ? nullptr : &HostCallbackThatDoesNothing)
    {
    }
    HostCallback Get() const { return fValue; }
};

// A whole chunk in its own guarded block: one for the plug-in to read, or one to fill.
template <bool kToFill>
struct Chunk : SLent
{
    Chunk(IArgumentSource& source, SCallContext& context) : Chunk(source.Chunk(context.fType, context.fCode, kToFill)) {}
    explicit Chunk(const std::vector<Byte>& bytes) : SLent(bytes.size())
    {
        std::copy(bytes.begin(), bytes.end(), fBlock.Data());
    }
    auto Get()
    {
        using Pointer = std::conditional_t<kToFill, SFicPlugInChunk*, const SFicPlugInChunk*>;
        return reinterpret_cast<Pointer>(fBlock.Data());
    }
};
using ChunkIn = Chunk<false>;
using ChunkOut = Chunk<true>;
} // namespace role
