// The stored form of level banks: writing, reading with its check word, and the scrambler.
#include <algorithm>
#include <bit>

#include "core/exception.h"
#include "core/memory_stream.h"
#include "model/checksum.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/level_bank_file.h"

using namespace LevelBankFile;

// Holds kVersion until an image is read, and after any refused one.
float gLastBankVersion = kVersion;

int LevelBankFile::requirementOfByte(uint8_t b) {
    // Example: 129 gives 93, 222 gives 0, 223 gives 32 and 255 gives 0, which is why
    // kNoRequirementByte reads as no requirement. readBankBody calls this only for bytes above
    // kHighestNameByte.
    return b <= kRequirementBase ? kRequirementBase - b : kHighRequirementBase - b;
}

namespace {

int rotationCount(uint8_t chain) {
    const int multiplied = static_cast<uint8_t>(chain * kRotationMultiplier);
    // Depends only on the previous plain byte and yields 0 to 7. For the seed 0x5A (90), the
    // product 450 keeps its low byte 194, which shifted is 48. 90 / 3 is 30, and 30 ^ 48 = 46, so
    // 46 & 7 gives a rotation of 6.
    return ((chain / kRotationDivisor) ^ (multiplied >> kRotationShift)) & 7;
}

// The & 7 turns a rotation of 0 into a shift of 0 rather than 8, so the byte comes back unchanged.
uint8_t rotateLeft(uint8_t b, int r) { return static_cast<uint8_t>((b << r) | (b >> ((8 - r) & 7))); }
uint8_t rotateRight(uint8_t b, int r) { return static_cast<uint8_t>((b >> r) | (b << ((8 - r) & 7))); }

uint8_t indexTerm(int i) { return static_cast<uint8_t>(i * kScrambleIndexMultiplier); }

// What the writer stores of a name: at most kMaxBankNameLength bytes, and one fewer when a
// requirement byte has to go in front so that the first character survives reading.
struct StoredBankName {
    const char* bytes;
    int length;
    bool guardByte;
    // Counts the name, its terminator and any guard byte: a 10-byte unguarded name gives 11.
    int fieldLength() const { return length + 1 + (guardByte ? 1 : 0); }
};

StoredBankName storedBankName(const String& name) {
    int length = std::min(name.length(), kMaxBankNameLength);
    // A leading byte above kHighestNameByte would be read back as a requirement. The guard byte
    // takes that place, and the name loses one more byte so the field stays within 48.
    const bool guard = length > 0 && static_cast<uint8_t>(name.text()[0]) > kHighestNameByte;
    if (guard) length = std::min(length, kMaxBankNameLength - 1);
    return {name.text(), length, guard};
}

int storedTitleLength(const String& title) { return std::min(title.length(), kMaxTitleLength); }

ProductSumChecksum checksumOf(const char* bytes, int count) {
    ProductSumChecksum check;
    for (int i = 0; i < count; ++i) addChecksumByte(check, static_cast<uint8_t>(bytes[i]));
    return check;
}

void readText(ByteStream& stream, String& text, int length) {
    // One byte more than is read, for the terminator added after it.
    char* buffer = text.buffer(length + 1);
    stream.read(buffer, length);
    buffer[length] = 0;
}

// Everything after the check word; stream shortfalls pass as IOException.
BankReadError readBankBody(MemoryStream& stream, LevelBank& bank) {
    // The version is written as the float's bit pattern. gLastBankVersion keeps it even when the
    // image is refused for it.
    const float version = stream.readFloat();
    gLastBankVersion = version;
    if (version > kVersion) return BankReadError::Version;

    int nameLength = static_cast<int>(stream.readU8());
    if (nameLength > kMaxNameField) return BankReadError::NameLength;
    if (nameLength == 0) {
        bank.setName("");
    } else {
        const uint8_t first = static_cast<uint8_t>(stream.readU8());
        if (first > kHighestNameByte) {
            bank.unlockRequirement = requirementOfByte(first);
            --nameLength;
        } else {
            // seek takes an offset from origin. Stepping back one byte returns the first byte to
            // the name.
            stream.seek(stream.position - 1 - stream.origin);
        }
        // nameLength still counts the stored terminator, so the read takes it along with the name.
        readText(stream, bank.name, nameLength);
    }
    const int titleLength = static_cast<int>(stream.readU8());
    if (titleLength > kMaxTitleLength) return BankReadError::TitleLength;
    readText(stream, bank.title, titleLength);

    const int levels = static_cast<int>(stream.readU8());
    if (levels > kMaxBankLevels) return BankReadError::LevelCount;
    for (int i = 0; i < levels; ++i) {
        Level* level = Level::read(stream);
        if (!level) return BankReadError::BadLevel;
        // At most 25 levels reach this point in a new bank, so appending cannot fail. Levels
        // already appended are freed with the bank when a later one fails.
        bank.appendLevel(level);
    }
    return BankReadError::None;
}

// Lets callers report and return in one expression; out may be null.
BankReadError refuse(BankReadError* out, BankReadError error) {
    if (out) *out = error;
    return error;
}

}  // namespace

void LevelBankScrambler::scramble(char* bytes, int count) {
    uint8_t chain = kScrambleSeed;
    for (int i = 0; i < count; ++i) {
        const uint8_t plain = static_cast<uint8_t>(bytes[i]);
        // Adds the index term, subtracts the previous plain byte and applies the mask, all modulo
        // 256, then rotates by the count drawn from that previous byte. Every output byte
        // therefore depends on its position and on the byte before it.
        const uint8_t t = static_cast<uint8_t>((indexTerm(i) + plain - chain) ^ kScrambleMask);
        bytes[i] = static_cast<char>(rotateLeft(t, rotationCount(chain)));
        chain = plain;
    }
}

void LevelBankScrambler::unscramble(char* bytes, int count) {
    uint8_t chain = kScrambleSeed;
    for (int i = 0; i < count; ++i) {
        // Undoes the steps in reverse order. The recovered plain byte becomes the chain, so this
        // must run front to back.
        const uint8_t t = rotateRight(static_cast<uint8_t>(bytes[i]), rotationCount(chain));
        const uint8_t plain = static_cast<uint8_t>(chain + (t ^ kScrambleMask) - indexTerm(i));
        bytes[i] = static_cast<char>(plain);
        chain = plain;
    }
}

int LevelBank::storedSize() const {
    // kFixedSize already counts the name terminator, which fieldLength counts too, hence the - 1.
    // A 10-byte name, a 5-byte title and no levels give 12 - 1 + 11 + 5 = 27, the bytes write
    // produces.
    int size = kFixedSize - 1 + storedBankName(name).fieldLength() + storedTitleLength(title);
    for (int i = 0; i < levelCount; ++i) size += levels[i]->storedSize();
    return size;
}

bool LevelBank::write(MemoryStream& stream) const {
    const int start = stream.position;
    try {
        stream.writeU32(0);  // the check word, filled in below
        stream.writeU32(std::bit_cast<uint32_t>(kVersion));
        const StoredBankName stored = storedBankName(name);
        stream.writeU8(static_cast<uint8_t>(stored.fieldLength()));
        if (stored.guardByte) stream.writeU8(kNoRequirementByte);
        stream.write(stored.bytes, stored.length);
        stream.writeU8(0);
        const int titleLength = storedTitleLength(title);
        stream.writeU8(static_cast<uint8_t>(titleLength));
        stream.write(title.text(), titleLength);
        stream.writeU8(static_cast<uint8_t>(levelCount));
        for (int i = 0; i < levelCount; ++i) levels[i]->write(stream);
    } catch (IOException* e) {
        deleteException(e);
        // The stream is left partly written when false is returned.
        return false;
    }
    char* image = stream.data + start;
    const int bodySize = stream.position - start - kBodyOffset;
    // The check word is taken over the plain body and stored low byte first, unscrambled, ahead of
    // the scrambled body.
    const uint32_t checkWord = checksumOf(image + kBodyOffset, bodySize).word();
    for (int i = 0; i < 4; ++i) image[i] = static_cast<char>(checkWord >> (8 * i));
    LevelBankScrambler::scramble(image + kBodyOffset, bodySize);
    return true;
}

LevelBank* LevelBank::read(MemoryStream& stream, int size, BankReadError* error) {
    // Set first, so that a refused image never reports the version of an earlier one.
    gLastBankVersion = kVersion;
    refuse(error, BankReadError::None);
    const int total = stream.end - stream.origin;
    if (total < kBodyOffset) return refuse(error, BankReadError::TooShort), nullptr;
    // A positive size must equal the whole stream, so a file read in full is checked end to end.
    if (size > 0 && size != total) return refuse(error, BankReadError::SizeMismatch), nullptr;
    char* image = stream.data + stream.origin;
    // Unscrambles in place before any test, so the buffer stays unscrambled even when the image is
    // refused.
    LevelBankScrambler::unscramble(image + kBodyOffset, total - kBodyOffset);
    stream.seek(0);
    const uint32_t checkWord = stream.readU32();
    // With size 0, the check word is read past but not compared.
    if (size > 0 && checksumOf(image + kBodyOffset, total - kBodyOffset).word() != checkWord)
        return refuse(error, BankReadError::CheckWord), nullptr;

    LevelBank* bank = new LevelBank();
    // An IOException leaves this at Truncated.
    BankReadError result = BankReadError::Truncated;
    try {
        result = readBankBody(stream, *bank);
        // A file must end with its last level; trailing bytes mean it is not what it claims.
        if (result == BankReadError::None && size > 0 && stream.position != stream.end)
            result = BankReadError::TrailingBytes;
    } catch (IOException* e) {
        deleteException(e);
    }
    if (result != BankReadError::None) {
        refuse(error, result);
        // Deleting the bank also frees the levels it had already taken.
        delete bank;
        return nullptr;
    }
    return bank;
}

const char* bankReadErrorText(BankReadError error) {
    switch (error) {
        case BankReadError::None: return "no error";
        case BankReadError::TooShort: return "too short for a level bank";
        case BankReadError::SizeMismatch: return "size does not match the image";
        case BankReadError::CheckWord: return "check word does not match the contents";
        case BankReadError::Version: return "written by a later version";
        case BankReadError::NameLength: return "bank name longer than 48 bytes";
        case BankReadError::TitleLength: return "bank title longer than 48 bytes";
        case BankReadError::LevelCount: return "more than 25 levels";
        case BankReadError::BadLevel: return "a level cannot be read";
        case BankReadError::Truncated: return "file ends inside a field";
        case BankReadError::TrailingBytes: return "unexpected bytes after the last level";
    }
    return "unknown error";
}

LevelBank* loadBankFromStream(MemoryStream& stream) {
    uint32_t length = 0;
    // Refuses a length longer than the bytes left, so the inner stream never reaches past the
    // buffer.
    if (!stream.tryReadU32(&length) || !stream.hasBytesLeft(length)) return nullptr;
    MemoryStream image(stream.data, stream.position, static_cast<int>(length));
    // Size 0 skips both the check word test and the trailing-byte test.
    LevelBank* bank = LevelBank::read(image, 0);
    // The outer stream moves past the image even when the bank is null.
    stream.position += static_cast<int>(length);
    return bank;
}
