/*
 * Compresses and expands whole strings with zlib, and builds the text and binary wrappings on top
 * of that. Packed text is compressed and then put into Base64; scrambling is a separate step over
 * any bytes. Each zlib stream is ended by a guard made right after its initialisation succeeds, so
 * an exception on the way frees it too.
 */
#include "core/codec/compression.h"

#include <memory>

#define ZLIB_CONST
#include <zlib.h>

#include "core/codec/bytes.h"
#include "core/codec/unicode.h"

namespace codec {
namespace {

constexpr int defaultMemoryLevel = 8;
constexpr std::string_view lineMark = "↵";

using Ending = std::unique_ptr<z_stream, int (*)(z_stream*)>;

// Members not named here become zero, and zlib takes null allocator pointers to mean its own. The
// stream only points at the bytes, so they must outlive it.
z_stream streamOver(std::string_view bytes) {
    return {.next_in = reinterpret_cast<const Bytef*>(bytes.data()), .avail_in = uInt(bytes.size())};
}

[[noreturn]] void fail(const z_stream& stream, int status) {
    // zlib reports this when it can make no progress. While inflating there is room for output, so
    // it is the input that ran out; empty input ends here as well.
    if (status == Z_BUF_ERROR) throw Error("zlib: the stream is cut short");
    throw Error(std::string("zlib: ") + (stream.msg ? stream.msg : zError(status)));
}

std::string deflateAll(std::string_view bytes, int windowBits) {
    z_stream stream = streamOver(bytes);
    int status =
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, defaultMemoryLevel, Z_DEFAULT_STRATEGY);
    if (status != Z_OK) fail(stream, status);
    const Ending ending(&stream, deflateEnd);

    // deflateBound gives the most that these settings can produce, so a single call with Z_FINISH
    // is enough and any status but Z_STREAM_END is a failure.
    std::string result(deflateBound(&stream, bytes.size()), 0);
    stream.next_out = reinterpret_cast<Bytef*>(result.data());
    stream.avail_out = uInt(result.size());
    status = deflate(&stream, Z_FINISH);
    if (status != Z_STREAM_END) fail(stream, status);
    result.resize(stream.total_out);
    return result;
}

void requireKey(std::string_view key) {
    if (key.empty()) throw std::invalid_argument("The scrambling key is empty");
}

}  // namespace

std::string compress(std::string_view bytes) { return deflateAll(bytes, MAX_WBITS); }

// A negative window size tells zlib to leave out its header and checksum.
std::string compressRaw(std::string_view bytes) { return deflateAll(bytes, -MAX_WBITS); }

std::string inflate(std::string_view compressed) {
    z_stream stream = streamOver(compressed);
    int status = inflateInit(&stream);
    if (status != Z_OK) fail(stream, status);
    const Ending ending(&stream, inflateEnd);

    std::string result;
    // Runs until zlib meets the end of the stream, not until the input is used up. A stream that
    // is cut short therefore reaches a round without progress and raises, and bytes after the end
    // are ignored.
    while (status != Z_STREAM_END) {
        char chunk[16384];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) fail(stream, status);
        // Checked before the chunk is appended, so the result stays within the limit however far a
        // small input expands. Exactly 16 MiB is still accepted.
        if (stream.total_out > maxInflatedBytes) throw Error("zlib: the stream holds more than 16 MiB");
        result.append(chunk, sizeof chunk - stream.avail_out);
    }
    return result;
}

std::uint32_t adler32(std::uint32_t running, std::string_view bytes) {
    // Given a null pointer, zlib would start the sum anew.
    if (bytes.empty()) return running;
    // Passing each result on as `running` gives the same sum for a text in pieces as for the
    // whole. A standard Adler-32 sum starts from 1.
    return std::uint32_t(adler32_z(running, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::string packText(std::string_view text) { return toBase64(compress(text)); }

std::string unpackText(std::string_view packed) {
    std::string digits;
    // The mark takes several bytes in UTF-8 and is cut out whole, since fromBase64 would refuse
    // it: "ab↵cd" becomes "abcd".
    for (auto mark = packed.find(lineMark); mark != packed.npos; mark = packed.find(lineMark)) {
        digits += packed.substr(0, mark);
        packed.remove_prefix(mark + lineMark.size());
    }
    // What is left of `packed` is the part after the last mark, or the whole text when there was
    // none.
    return validUtf8(inflate(fromBase64(digits.append(packed))));
}

std::string scramble(std::string_view bytes, std::string_view key, char filler) {
    requireKey(key);
    std::string scrambled;
    // The exact final length: 5 bytes under a 2-byte key make two complete rounds, so 5 + 5 / 2 =
    // 7.
    scrambled.reserve(bytes.size() + bytes.size() / key.size());
    for (std::size_t place = 0; const char byte : bytes) {
        scrambled += char(byte ^ key[place]);
        if (++place < key.size()) continue;
        // Also added when the last byte completes a round: 4 bytes under a 2-byte key give 6, the
        // last of them a filler.
        scrambled += filler;
        place = 0;
    }
    return scrambled;
}

std::string unscramble(std::string_view scrambled, std::string_view key) {
    // With an empty key the loop below would take each byte for a filler and drop it.
    requireKey(key);
    std::string bytes;
    bytes.reserve(scrambled.size());
    for (std::size_t place = 0; const char byte : scrambled) {
        // After a full round the next byte is dropped whatever its value, so the reader need not
        // know which filler was used. The other bytes are XORed with the same key bytes again,
        // which restores them.
        if (place == key.size()) {
            place = 0;
        } else {
            bytes += char(byte ^ key[place++]);
        }
    }
    return bytes;
}

}  // namespace codec
