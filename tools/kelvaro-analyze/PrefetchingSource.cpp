/*
 * Decodes the wrapped source on a background thread, up to kChunksAhead chunks of kChunkFrames
 * ahead of the caller, so decoding overlaps with the caller's own work. The reader thread fills
 * chunks and queues them in filled. read, on the caller's thread, takes them one at a time through
 * currentChunk, copies frames out of them, and hands each used chunk back through spare for the
 * reader to refill. mutex guards filled, spare and stopping, and changed wakes whichever side is
 * waiting. A chunk with zero or negative frames ends the reader and stays current, so every later
 * read sees the same end or failure.
 */
#include "PrefetchingSource.h"

#include <algorithm>
#include <cstring>

PrefetchingSource::PrefetchingSource(std::unique_ptr<AudioSource> inner_) : inner(std::move(inner_))
{
    // The thread starts in the body, after inner has been moved in, so readAhead never sees an
    // empty inner.
    reader = std::thread([this] { readAhead(); });
}

PrefetchingSource::~PrefetchingSource()
{
    {
        std::lock_guard lock(mutex);
        // Set under the lock so that a reader between checking its predicate and sleeping cannot
        // miss it.
        stopping = true;
    }
    changed.notify_all();
    // stopping is only checked between chunks, so this may wait for an inner->read already in
    // progress.
    reader.join();
}

void PrefetchingSource::readAhead()
{
    for (;;)
    {
        std::unique_ptr<Chunk> chunk;
        {
            std::unique_lock lock(mutex);
            // Waiting for room bounds the memory to kChunksAhead queued chunks plus the current
            // one and the spares.
            changed.wait(lock, [this] { return stopping || filled.size() < kChunksAhead; });
            if (stopping)
                return;
            if (!spare.empty())
            {
                chunk = std::move(spare.front());
                spare.pop_front();
            }
        }
        // No chunk to reuse yet: at the start, until the consumer has returned some to spare.
        if (!chunk)
        {
            chunk = std::make_unique<Chunk>();
            chunk->left.resize(kChunkFrames);
            chunk->right.resize(kChunkFrames);
        }
        // Decoded outside the lock, so the consumer can keep taking queued chunks meanwhile.
        chunk->frames = inner->read(chunk->left.data(), chunk->right.data(), kChunkFrames);
        chunk->error = chunk->frames < 0 ? inner->error() : std::string();
        // Zero frames is the end of the stream and negative is a failure; either is still queued
        // so the consumer sees it, and the thread then ends.
        const bool last = chunk->frames <= 0;
        {
            std::lock_guard lock(mutex);
            filled.push_back(std::move(chunk));
        }
        changed.notify_all();
        if (last)
            return;
    }
}

PrefetchingSource::Chunk* PrefetchingSource::currentChunk()
{
    // A terminal chunk is returned on every call without locking, so the end or the failure
    // repeats for every later read.
    if (current && (current->frames <= 0 || currentOffset < current->frames))
        return current.get();
    std::unique_lock lock(mutex);
    if (current)
        spare.push_back(std::move(current));
    // The reader always queues a terminal chunk before it ends, so this wait is eventually met.
    changed.wait(lock, [this] { return !filled.empty(); });
    current = std::move(filled.front());
    filled.pop_front();
    currentOffset = 0;
    lock.unlock();
    // Notified after unlocking: the reader may be waiting for room in filled.
    changed.notify_all();
    return current.get();
}

int32_t PrefetchingSource::read(float* left, float* right, int32_t frames)
{
    int32_t done = 0;
    while (done < frames)
    {
        Chunk* chunk = currentChunk();
        if (chunk->frames < 0 && done > 0)
            break; // the frames before the failure first; the failure with the next read
        if (chunk->frames < 0)
        {
            failure = chunk->error;
            return -1;
        }
        // End of stream: a short count, or 0 when nothing was copied.
        if (chunk->frames == 0)
            break;
        // For example, asked for 1000 with done 600 and a chunk of 4096 at offset 4000: min(400,
        // 96) copies 96, and the loop moves on to the next chunk for the other 304.
        const int32_t count = std::min(frames - done, chunk->frames - currentOffset);
        std::memcpy(left + done, chunk->left.data() + currentOffset, size_t(count) * sizeof(float));
        std::memcpy(right + done, chunk->right.data() + currentOffset, size_t(count) * sizeof(float));
        currentOffset += count;
        done += count;
    }
    return done;
}
