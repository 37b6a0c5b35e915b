// RegistryKey over the current registry store.
#include "app/registry_key.h"

#include <algorithm>
#include <cstring>

RegistryRoot gRegistryRoot = RegistryRoot::LocalMachine;

RegistryKey::RegistryKey(const char* path, bool create, RegistryRoot root) { open(path, create, root); }

RegistryKey::~RegistryKey() { close(); }

bool RegistryKey::open(const char* path, bool create, RegistryRoot root) {
    close();
    RegistryStore* store = currentRegistryStore();
    long error = 0;
    key_ = store->openKey(root, path, create, &error);
    // The code comes back from the call itself; the thread's last error would not hold it.
    if (!key_ && create) store->reportError(error);
    return key_ != nullptr;
}

void RegistryKey::close() {
    if (!key_) return;
    currentRegistryStore()->closeKey(key_);
    key_ = nullptr;
}

int RegistryKey::valueSize(const char* name) {
    if (!key_) return -1;
    int size = 0;
    // A null buffer makes this a size query. A string stored without its terminator counts one
    // byte more here.
    const RegistryReadStatus r = currentRegistryStore()->readValue(key_, name, nullptr, &size, nullptr);
    return r == RegistryReadStatus::Missing ? -1 : size;
}

bool RegistryKey::setDword(const char* name, int value) {
    const unsigned v = static_cast<unsigned>(value);
    // The bytes are little-endian: -2 is stored as FE FF FF FF.
    const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    return key_ && currentRegistryStore()->writeValue(key_, name, RegistryValueType::Dword, bytes, 4);
}

bool RegistryKey::setString(const char* name, const char* text) {
    // text must not be null, since strlen reads it; "ab" is written as 3 bytes.
    return key_ && currentRegistryStore()->writeValue(key_, name, RegistryValueType::String, text,
                                                      static_cast<int>(std::strlen(text)) + 1);
}

bool RegistryKey::setBinary(const char* name, const void* data, int size) {
    return key_ && currentRegistryStore()->writeValue(key_, name, RegistryValueType::Binary, data, size);
}

int RegistryKey::getDword(const char* name, int defaultValue) {
    if (!key_) return defaultValue;
    unsigned char bytes[4] = {0, 0, 0, 0};
    int size = 4;
    // A value longer than four bytes gives TooLarge, and the default is then written over it. A
    // shorter one keeps the zeroed high bytes: the two bytes 34 12 read as 0x1234.
    if (currentRegistryStore()->readValue(key_, name, bytes, &size, nullptr) == RegistryReadStatus::Ok)
        return static_cast<int>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<unsigned>(bytes[3]) << 24);
    setDword(name, defaultValue);
    return defaultValue;
}

String RegistryKey::getString(const char* name, const char* defaultText) {
    if (!key_) return String(defaultText);
    // The extra byte past kStringRoom leaves room for the terminator written below.
    char text[kStringRoom + 1];
    int size = kStringRoom;
    if (currentRegistryStore()->readValue(key_, name, text, &size, nullptr) != RegistryReadStatus::Ok) {
        setString(name, defaultText);
        return String(defaultText);
    }
    // A value stored without a terminator still ends inside the buffer.
    text[std::min(size, kStringRoom)] = 0;
    return String(text);
}

int RegistryKey::getBinary(const char* name, void* buffer, int bufferSize, const void* defaultData,
                           int defaultSize) {
    if (key_) {
        int size = bufferSize;
        // On TooLarge the code falls through to the default, which replaces the stored value when
        // a default is given.
        if (currentRegistryStore()->readValue(key_, name, buffer, &size, nullptr) == RegistryReadStatus::Ok)
            return size;
    }
    if (!defaultData) return 0;
    if (key_) setBinary(name, defaultData, defaultSize);
    // Negative sizes are clamped to 0: a bufferSize of 8 with a defaultSize of 12 copies 8 bytes.
    const int count = std::max(0, std::min(bufferSize, defaultSize));
    if (count > 0) std::memcpy(buffer, defaultData, count);
    return count;
}
