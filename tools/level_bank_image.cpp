// Banks to and from their stored bytes, the levels written by the game's own writer.
#include "tools/level_bank_image.h"

#include <bit>

#include "core/memory_stream.h"
#include "model/board.h"
#include "model/checksum.h"
#include "model/level.h"
#include "model/level_bank_file.h"

namespace {

void putU32(std::vector<uint8_t>& out, uint32_t v) {
    // Least significant byte first.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Level::write's bytes, with the requirement byte in front of the name when there is one.
std::vector<uint8_t> levelBytes(const Level& level) {
    std::vector<uint8_t> bytes(static_cast<size_t>(level.storedSize()));
    MemoryStream stream(reinterpret_cast<char*>(bytes.data()), 0, static_cast<int>(bytes.size()));
    level.write(stream);
    if (level.unlockRequirement == 0) return bytes;
    // The stored byte is kLevelRequirementBase minus the requirement.
    const uint8_t requirementByte = static_cast<uint8_t>(kLevelRequirementBase - level.unlockRequirement);
    const bool guarded = level.name.length() > 0 &&
                         static_cast<uint8_t>(level.name.text()[0]) >= kFirstLevelRequirementByte;
    if (guarded) {
        bytes[1] = requirementByte;  // the guard byte the writer put there says requirement 0
    } else {
        // The leading byte goes up by one to count the inserted byte, and the requirement byte is
        // inserted right after it.
        bytes[0] = static_cast<uint8_t>(bytes[0] + 1);
        bytes.insert(bytes.begin() + 1, requirementByte);
    }
    return bytes;
}

}  // namespace

std::vector<uint8_t> encodeBankImage(const LevelBank& bank) {
    using namespace LevelBankFile;
    std::vector<uint8_t> image;
    // The check word covers the body, so it is left as zero until the body is complete.
    putU32(image, 0);  // the check word, below
    putU32(image, std::bit_cast<uint32_t>(kVersion));
    const int nameLength = bank.name.length();
    const bool requirementByte =
        bank.unlockRequirement != 0 || (nameLength > 0 && static_cast<uint8_t>(bank.name.text()[0]) > kHighestNameByte);
    // The length byte counts the name, its terminating zero and the requirement byte if there is
    // one.
    image.push_back(static_cast<uint8_t>(nameLength + 1 + (requirementByte ? 1 : 0)));
    if (requirementByte) image.push_back(static_cast<uint8_t>(kRequirementBase - bank.unlockRequirement));
    image.insert(image.end(), bank.name.text(), bank.name.text() + nameLength);
    image.push_back(0);
    // The title is length-prefixed with no terminator.
    image.push_back(static_cast<uint8_t>(bank.title.length()));
    image.insert(image.end(), bank.title.text(), bank.title.text() + bank.title.length());
    image.push_back(static_cast<uint8_t>(bank.levelCount));
    for (int i = 0; i < bank.levelCount; ++i) {
        const std::vector<uint8_t> level = levelBytes(*bank.levels[i]);
        image.insert(image.end(), level.begin(), level.end());
    }
    ProductSumChecksum check;
    // The check is taken over the plain body from kBodyOffset, before scrambling. It is then
    // stored least significant byte first in the first four bytes, which stay unscrambled.
    for (size_t i = kBodyOffset; i < image.size(); ++i) addChecksumByte(check, image[i]);
    const uint32_t word = check.word();
    for (int i = 0; i < 4; ++i) image[static_cast<size_t>(i)] = static_cast<uint8_t>(word >> (8 * i));
    LevelBankScrambler::scramble(reinterpret_cast<char*>(image.data()) + kBodyOffset,
                                 static_cast<int>(image.size()) - kBodyOffset);
    return image;
}

std::vector<uint8_t> encodeBankList(const std::vector<const LevelBank*>& banks) {
    // One count byte, then each bank image preceded by its size as a 4-byte little-endian word.
    std::vector<uint8_t> entry{static_cast<uint8_t>(banks.size())};
    for (const LevelBank* bank : banks) {
        const std::vector<uint8_t> image = encodeBankImage(*bank);
        putU32(entry, static_cast<uint32_t>(image.size()));
        entry.insert(entry.end(), image.begin(), image.end());
    }
    return entry;
}

namespace {

void adoptBank(LevelBank* bank, BankSource* source) {
    // The source takes ownership of the bank. Its per-level solutions and level lines are reset to
    // one empty entry for each level.
    source->bank.reset(bank);
    source->solutions.assign(static_cast<size_t>(bank->levelCount), {});
    source->levelLines.assign(static_cast<size_t>(bank->levelCount), 0);
}

}  // namespace

bool decodeBankImage(const uint8_t* bytes, size_t size, bool testCheckWord, BankSource* source,
                     std::string* error) {
    // The size is capped because MemoryStream takes an int length.
    if (size > static_cast<size_t>(INT32_MAX)) return *error = "too large for a level bank", false;
    std::vector<uint8_t> copy(bytes, bytes + size);  // the reader unscrambles in place
    MemoryStream stream(reinterpret_cast<char*>(copy.data()), 0, static_cast<int>(copy.size()));
    BankReadError why = BankReadError::None;
    // Passing the size asks read to test the check word; passing 0 skips that test.
    LevelBank* bank = LevelBank::read(stream, testCheckWord ? static_cast<int>(size) : 0, &why);
    if (!bank) return *error = bankReadErrorText(why), false;
    adoptBank(bank, source);
    return true;
}

bool decodeBankList(const uint8_t* bytes, size_t size, std::vector<BankSource>* sources, std::string* error) {
    if (size == 0) return *error = "no bank count", false;
    if (size > static_cast<size_t>(INT32_MAX)) return *error = "too large for a list of banks", false;
    std::vector<uint8_t> copy(bytes, bytes + size);
    MemoryStream stream(reinterpret_cast<char*>(copy.data()), 0, static_cast<int>(copy.size()));
    const int count = static_cast<int>(stream.readU8());
    // The count check happens before sources is cleared, so this error leaves sources as it was. A
    // later failure leaves the banks read so far adopted and the remaining entries empty.
    if (count > kMaxBuiltInBanks) return *error = "more than " + std::to_string(kMaxBuiltInBanks) + " banks", false;
    sources->clear();
    sources->resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        LevelBank* bank = loadBankFromStream(stream);
        if (!bank) return *error = "bank " + std::to_string(i) + " cannot be read", false;
        adoptBank(bank, &(*sources)[static_cast<size_t>(i)]);
    }
    // Bytes left after the last bank are refused, so the count must match the data exactly.
    if (stream.position != stream.end) return *error = "unexpected bytes after the last bank", false;
    return true;
}

uint32_t storedLevelIdentity(const Level& level) {
    // Works on a clone so the caller's level is left unchanged.
    std::unique_ptr<Level> placed(level.clone());
    const uint8_t side = gDriveOnLeft;
    // Ports are placed with gDriveOnLeft set to 1, and the old value is restored afterwards. The
    // identity therefore does not depend on the current side setting.
    gDriveOnLeft = 1;
    for (int i = 0; i < placed->carPortCount; ++i) placed->carPorts[i]->place(0);
    gDriveOnLeft = side;
    return placed->checksum();
}
