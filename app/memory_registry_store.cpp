// The in-memory registry: keys by normalised path, values by normalised name.
#include "app/memory_registry_store.h"

#include <cstring>
#include <iterator>

namespace {
// The registry refuses key names longer than this.
constexpr size_t kMaxKeyNameLength = 255;

// Only the ASCII letters A to Z are folded, so two names that differ only in their case meet at
// one map entry; a null text reads as the empty name.
std::string lowerCase(const char* text) {
    std::string s(text ? text : "");
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The root's enum number and a backslash come first, so the two roots never share entries:
// CurrentUser with "Software\\X" gives "1\\software\\x".
std::string rootedPath(RegistryRoot root, const char* path) {
    return std::to_string(static_cast<int>(root)) + "\\" + lowerCase(path);
}

// The run counts the characters since the last backslash, so a single name of 256 characters
// fails, while any number of 255-character names joined by backslashes pass.
bool keyNamesFit(const char* path) {
    size_t run = 0;
    for (const char* p = path; *p; ++p) {
        run = (*p == '\\') ? 0 : run + 1;
        if (run > kMaxKeyNameLength) return false;
    }
    return true;
}

// An open key: the key's path, looked up on every access so that a deleted key reads as gone.
struct OpenKey {
    std::string path;
};
}  // namespace

RegistryHandle MemoryRegistryStore::openKey(RegistryRoot root, const char* path, bool create, long* error) {
    // Read-only machine keys refuse even the opening of a key that exists; openKeyForReading lifts
    // the flag around its call.
    if (machineKeysReadOnly && root == RegistryRoot::LocalMachine) {
        *error = kAccessDenied;
        return nullptr;
    }
    if (!keyNamesFit(path)) {
        *error = kInvalidParameter;
        return nullptr;
    }
    const std::string full = rootedPath(root, path);
    if (!keys_.count(full)) {
        if (!create) {
            *error = kFileNotFound;
            return nullptr;
        }
        // Every key above the new one is created too. The search starts past the root's backslash,
        // so for "0\\a\\b\\c" it adds "0\\a" and "0\\a\\b" before the full path; operator[] leaves
        // any key that already exists untouched.
        for (size_t cut = full.find('\\', full.find('\\') + 1); cut != std::string::npos; cut = full.find('\\', cut + 1))
            keys_[full.substr(0, cut)];
        keys_[full];
    }
    // The count drops again only in closeKey, so each handle returned here must be closed once.
    ++openHandles_;
    *error = 0;
    // The handle is a heap OpenKey holding the path alone, which keyOf looks up on every use.
    return new OpenKey{full};
}

RegistryHandle MemoryRegistryStore::openKeyForReading(RegistryRoot root, const char* path, long* error) {
    const bool readOnly = machineKeysReadOnly;
    // The flag is put back afterwards whatever the open gave, so a caller's read-only setting
    // survives.
    machineKeysReadOnly = false;
    RegistryHandle key = openKey(root, path, false, error);
    machineKeysReadOnly = readOnly;
    return key;
}

bool MemoryRegistryStore::valueName(RegistryHandle handle, int index, std::string* name) {
    const Key* key = keyOf(handle);
    if (!key || index < 0 || static_cast<size_t>(index) >= key->size()) return false;
    // Indices follow the map's order, by lower-case name rather than the order of writing, and
    // advance walks there one step at a time.
    auto it = key->begin();
    std::advance(it, index);
    *name = it->first;
    return true;
}

void MemoryRegistryStore::closeKey(RegistryHandle key) {
    if (!key) return;
    delete static_cast<OpenKey*>(key);
    --openHandles_;
}

MemoryRegistryStore::Key* MemoryRegistryStore::keyOf(RegistryHandle handle) {
    // A handle whose key was deleted finds nothing here, so reads on it report Missing and writes
    // fail.
    if (!handle) return nullptr;
    auto it = keys_.find(static_cast<OpenKey*>(handle)->path);
    return it == keys_.end() ? nullptr : &it->second;
}

RegistryReadStatus MemoryRegistryStore::readValue(RegistryHandle handle, const char* name, void* buffer, int* size,
                                                  RegistryValueType* type) {
    Key* key = keyOf(handle);
    if (!key) return RegistryReadStatus::Missing;
    auto it = key->find(lowerCase(name));
    if (it == key->end()) return RegistryReadStatus::Missing;
    const Value& v = it->second;
    // Like the registry's 8-bit interface, a string stored without its terminator reads with one.
    const bool addTerminator = v.type == RegistryValueType::String && (v.bytes.empty() || v.bytes.back() != 0);
    const int stored = static_cast<int>(v.bytes.size());
    const int needed = stored + (addTerminator ? 1 : 0);
    const int room = *size;
    *size = needed;
    if (type) *type = v.type;
    if (!buffer) return RegistryReadStatus::Ok;
    if (needed > room) return RegistryReadStatus::TooLarge;
    if (stored > 0) std::memcpy(buffer, v.bytes.data(), stored);
    if (addTerminator) static_cast<char*>(buffer)[stored] = 0;
    return RegistryReadStatus::Ok;
}

bool MemoryRegistryStore::writeValue(RegistryHandle handle, const char* name, RegistryValueType type,
                                     const void* data, int size) {
    Key* key = keyOf(handle);
    // A negative size fails, and so does a positive size with null data; size 0 stores an empty
    // value.
    if (!key || size < 0 || (size > 0 && !data)) return false;
    const unsigned char* bytes = static_cast<const unsigned char*>(data);
    (*key)[lowerCase(name)] = Value{type, std::vector<unsigned char>(bytes, bytes + size)};
    return true;
}

bool MemoryRegistryStore::deleteKey(RegistryRoot root, const char* path) {
    const std::string full = rootedPath(root, path);
    if (!keys_.erase(full)) return false;
    // The trailing backslash limits the sweep to keys below: deleting "0\\a" removes "0\\a\\b" but
    // keeps "0\\ab".
    const std::string below = full + "\\";
    auto it = keys_.lower_bound(below);
    while (it != keys_.end() && it->first.compare(0, below.size(), below) == 0) it = keys_.erase(it);
    return true;
}
