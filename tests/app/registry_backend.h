// Registry tests run over every store the build has: a fresh in-memory store, and in the
// Windows build also the real registry under a key of the tests' own. Errors that a key
// wrapper reports are recorded instead of shown, so no message box waits for a click.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/memory_registry_store.h"
#include "app/registry_store.h"

// Memory gives each test a fresh MemoryRegistryStore of its own, while System runs the same test
// against the store that systemRegistryStore() returns.
enum class RegistryBackend { Memory, System };

// Passes everything to the store under test but keeps the errors to itself.
class ErrorRecordingStore final : public RegistryStore {
public:
    // The inner store is borrowed, not owned, so it must outlive this wrapper; in the fixture it
    // is either memory_ or the system store.
    explicit ErrorRecordingStore(RegistryStore* inner) : inner_(inner) {}
    RegistryHandle openKey(RegistryRoot root, const char* path, bool create, long* error) override {
        return inner_->openKey(root, path, create, error);
    }
    RegistryHandle openKeyForReading(RegistryRoot root, const char* path, long* error) override {
        return inner_->openKeyForReading(root, path, error);
    }
    void closeKey(RegistryHandle key) override { inner_->closeKey(key); }
    bool valueName(RegistryHandle key, int index, std::string* name) override { return inner_->valueName(key, index, name); }
    RegistryReadStatus readValue(RegistryHandle key, const char* name, void* buffer, int* size,
                                 RegistryValueType* type) override {
        return inner_->readValue(key, name, buffer, size, type);
    }
    bool writeValue(RegistryHandle key, const char* name, RegistryValueType type, const void* data,
                    int size) override {
        return inner_->writeValue(key, name, type, data, size);
    }
    bool deleteKey(RegistryRoot root, const char* path) override { return inner_->deleteKey(root, path); }
    // This is the only call not passed on: each reported code is appended in order, so a test can
    // count the reports, as in one after a failed key creation and still one after later calls on
    // that key.
    void reportError(long error) override { reportedErrors.push_back(error); }

    std::vector<long> reportedErrors;

private:
    RegistryStore* inner_;
};

// A value as the store holds it.
struct StoredValue {
    // Set only when the sized second read returns Ok, so a missing key or a missing value leaves
    // it false with type Binary and no bytes.
    bool present = false;
    RegistryValueType type = RegistryValueType::Binary;
    std::vector<unsigned char> bytes;
};

class RegistryBackendTest : public ::testing::TestWithParam<RegistryBackend> {
protected:
    static constexpr const char* kTestKeyPath = "SOFTWARE\\Halvorne\\Corvanel Ostrel Tests";

    // The order matters: the test key is deleted from the inner store before any test runs, so a
    // key left by an earlier run of the System case cannot leak in; then the wrapper is installed,
    // so RegistryKey calls reach the store through it.
    void SetUp() override {
        if (GetParam() == RegistryBackend::Memory) memory_ = std::make_unique<MemoryRegistryStore>();
        inner_ = memory_ ? memory_.get() : systemRegistryStore();
        store_ = std::make_unique<ErrorRecordingStore>(inner_);
        inner_->deleteKey(RegistryRoot::LocalMachine, kTestKeyPath);
        setRegistryStore(store_.get());
    }
    void TearDown() override {
        // The installed store is cleared first because store_ is destroyed with the fixture, and a
        // pointer to it left installed would outlive it.
        setRegistryStore(nullptr);
        inner_->deleteKey(RegistryRoot::LocalMachine, kTestKeyPath);
        if (memory_) {
            // Only the memory store can count handles, so this check catches a RegistryKey or
            // helper that never closed its key on that store alone.
            EXPECT_EQ(memory_->openHandles(), 0) << "a key was left open";
        }
    }

    // Writes a raw value under the test key, bypassing RegistryKey.
    void put(const char* name, RegistryValueType type, const std::vector<unsigned char>& bytes) {
        // Writes straight to the inner store with create set, so the key is made if missing and
        // nothing goes through the recording wrapper.
        long error = 0;
        RegistryHandle key = inner_->openKey(RegistryRoot::LocalMachine, kTestKeyPath, true, &error);
        ASSERT_NE(key, nullptr);
        ASSERT_TRUE(inner_->writeValue(key, name, type, bytes.data(), static_cast<int>(bytes.size())));
        inner_->closeKey(key);
    }

    // Reads in two steps: a null buffer first to learn the size, then a read into that many bytes,
    // trimmed again to the size the second read returns; text("ab") comes back as 3 bytes.
    StoredValue stored(const char* name) {
        StoredValue v;
        long error = 0;
        RegistryHandle key = inner_->openKey(RegistryRoot::LocalMachine, kTestKeyPath, false, &error);
        if (!key) return v;
        int size = 0;
        if (inner_->readValue(key, name, nullptr, &size, nullptr) == RegistryReadStatus::Ok) {
            v.bytes.resize(size);
            v.present = inner_->readValue(key, name, v.bytes.data(), &size, &v.type) == RegistryReadStatus::Ok;
            v.bytes.resize(size);
        }
        inner_->closeKey(key);
        return v;
    }

    // Little-endian: dword(128) is {128, 0, 0, 0} and dword(0xFFFFFFFE) is {0xFE, 0xFF, 0xFF,
    // 0xFF}.
    static std::vector<unsigned char> dword(unsigned v) {
        return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
                static_cast<unsigned char>(v >> 24)};
    }
    // Appends the terminator, so text("bank") is 5 bytes.
    static std::vector<unsigned char> text(const std::string& s) {
        std::vector<unsigned char> bytes(s.begin(), s.end());
        bytes.push_back(0);
        return bytes;
    }

    std::unique_ptr<ErrorRecordingStore> store_;

private:
    std::unique_ptr<MemoryRegistryStore> memory_;
    RegistryStore* inner_ = nullptr;
};

// The real registry is only used in Windows builds.
inline std::vector<RegistryBackend> registryBackends() {
#ifdef _WIN32
    return {RegistryBackend::Memory, RegistryBackend::System};
#else
    return {RegistryBackend::Memory};
#endif
}

// Used as the suffix of each instantiated test name, so a failure shows which store it ran on.
inline std::string registryBackendName(const ::testing::TestParamInfo<RegistryBackend>& info) {
    return info.param == RegistryBackend::Memory ? "Memory" : "System";
}
