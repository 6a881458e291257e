// SPDX-License-Identifier: GPL-3.0-or-later
#include "knowledge/FileStamp.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>

namespace knowledge {

namespace {

// Turns what stat reports into a comparable stamp, and computes a 64-bit digest of bytes that
// arrive in pieces. Add mixes whole 32-byte stripes into four lanes and holds the remainder in
// pending_ for the next call. Value folds the lanes, the total length and that remainder into a
// result without changing them, so more bytes can still be added afterwards.
long long Nanoseconds(const struct timespec& time) {
    return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ULL;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ULL;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ULL;

// bits must lie between 1 and 63: at 0 the right shift would be by 64, which is undefined.
std::uint64_t RotateLeft(std::uint64_t value, int bits) {
    return (value << bits) | (value >> (64 - bits));
}

// The digest is never stored: the machine's own byte order serves.
std::uint64_t Read64(const unsigned char* at) {
    std::uint64_t value;
    // Copied rather than read through a cast pointer, since the bytes may lie at any alignment.
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::uint32_t Read32(const unsigned char* at) {
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::uint64_t Round(std::uint64_t lane, std::uint64_t input) {
    return RotateLeft(lane + input * kPrime2, 31) * kPrime1;
}

std::uint64_t Merge(std::uint64_t hash, std::uint64_t lane) {
    return (hash ^ Round(0, lane)) * kPrime1 + kPrime4;
}

}  // namespace

FileStamp StampOf(const struct stat& info) {
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    stamp.modifiedNs = Nanoseconds(info.st_mtim);
    stamp.changedNs = Nanoseconds(info.st_ctim);
    return stamp;
}

FileStamp StampOf(const std::filesystem::path& file) {
    struct stat info {};
    // Any failure of stat, not just a missing file, gives the stamp whose exists is false.
    if (::stat(file.c_str(), &info) != 0)
        return FileStamp{};
    return StampOf(info);
}

Digest::Digest() : lanes_{kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1} {}

void Digest::Add(std::string_view bytes) {
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const end = at + bytes.size();
    total_ += bytes.size();
    auto stripe = [this](const unsigned char* from) {
        for (int i = 0; i < 4; ++i)
            lanes_[i] = Round(lanes_[i], Read64(from + 8 * i));
    };
    // With 20 bytes pending and 50 arriving, 12 complete the stripe, the loop below takes 32 more
    // and 6 stay pending.
    if (pendingSize_ > 0) {
        const std::size_t take = std::min<std::size_t>(kStripe - pendingSize_, bytes.size());
        std::memcpy(pending_ + pendingSize_, at, take);
        pendingSize_ += take;
        at += take;
        // Leaving here matters: the code below would set pendingSize_ to 0 and lose the bytes just
        // gathered.
        if (pendingSize_ < kStripe)
            return;
        stripe(pending_);
        pendingSize_ = 0;
    }
    for (; end - at >= static_cast<std::ptrdiff_t>(kStripe); at += kStripe)
        stripe(at);
    pendingSize_ = static_cast<std::size_t>(end - at);
    if (pendingSize_ > 0)
        std::memcpy(pending_, at, pendingSize_);
}

std::uint64_t Digest::Value() const {
    std::uint64_t hash;
    // Asks total_, not pendingSize_: after exactly 32 bytes nothing is pending, yet the lanes hold
    // them.
    if (total_ >= kStripe) {
        hash = RotateLeft(lanes_[0], 1) + RotateLeft(lanes_[1], 7) + RotateLeft(lanes_[2], 12) +
               RotateLeft(lanes_[3], 18);
        for (const std::uint64_t lane : lanes_)
            hash = Merge(hash, lane);
    } else {
        hash = kPrime5;
    }
    hash += total_;
    const unsigned char* at = pending_;
    const unsigned char* const end = pending_ + pendingSize_;
    // At most 31 bytes remain; 15, for example, go as one group of 8, one of 4 and three single
    // bytes.
    for (; end - at >= 8; at += 8)
        hash = RotateLeft(hash ^ Round(0, Read64(at)), 27) * kPrime1 + kPrime4;
    if (end - at >= 4) {
        hash = RotateLeft(hash ^ (static_cast<std::uint64_t>(Read32(at)) * kPrime1), 23) * kPrime2 +
               kPrime3;
        at += 4;
    }
    for (; at < end; ++at)
        hash = RotateLeft(hash ^ (*at * kPrime5), 11) * kPrime1;
    // Multiplying carries changes only towards higher bits; the shifts bring them back down to the
    // low ones.
    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime3;
    hash ^= hash >> 32;
    return hash;
}

std::uint64_t DigestOf(std::string_view bytes) {
    Digest digest;
    digest.Add(bytes);
    return digest.Value();
}

}  // namespace knowledge
