// Installs a fresh in-memory registry for one test and reads and writes its raw values.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "app/memory_registry_store.h"
#include "app/registry_key.h"

// The fixture points the registry layer at store_ for one test and unhooks it afterwards, so every
// test begins with an empty in-memory registry.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { setRegistryStore(&store_); }
    // The store is unhooked first, then every key opened through store_ must have been closed.
    // Each helper below closes the handle it opens.
    void TearDown() override {
        setRegistryStore(nullptr);
        EXPECT_EQ(store_.openHandles(), 0) << "a key was left open";
    }

    // The caller must closeKey the returned handle. A null handle only fails the expectation, and
    // the caller still receives null.
    RegistryHandle gameKey() {
        long error = 0;
        RegistryHandle key = store_.openKey(RegistryRoot::LocalMachine, kSettingsKeyPath, true, &error);
        EXPECT_NE(key, nullptr);
        return key;
    }

    void put(const char* name, RegistryValueType type, const std::vector<unsigned char>& bytes) {
        RegistryHandle key = gameKey();
        EXPECT_TRUE(store_.writeValue(key, name, type, bytes.data(), static_cast<int>(bytes.size())));
        store_.closeKey(key);
    }
    // A DWORD is written as four little-endian bytes: 258 gives 02 01 00 00, and -1 gives FF FF FF
    // FF.
    void putDword(const char* name, int value) {
        const unsigned v = static_cast<unsigned>(value);
        put(name, RegistryValueType::Dword,
            {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
             static_cast<unsigned char>(v >> 24)});
    }
    // The terminating zero is stored and counted in the value's size.
    void putString(const char* name, const std::string& s) {
        std::vector<unsigned char> bytes(s.begin(), s.end());
        bytes.push_back(0);
        put(name, RegistryValueType::String, bytes);
    }

    // The value's bytes; present is false when it is missing.
    std::vector<unsigned char> stored(const char* name, bool* present = nullptr, RegistryValueType* type = nullptr) {
        // The first read passes a null buffer to learn the size, and the second fills a buffer of
        // that size. A missing value returns an empty vector, so only present tells it apart from
        // an empty value.
        RegistryHandle key = gameKey();
        int size = 0;
        std::vector<unsigned char> bytes;
        bool found = store_.readValue(key, name, nullptr, &size, type) == RegistryReadStatus::Ok;
        if (found) {
            bytes.resize(size);
            found = store_.readValue(key, name, bytes.data(), &size, type) == RegistryReadStatus::Ok;
        }
        store_.closeKey(key);
        if (present) *present = found;
        return bytes;
    }

    MemoryRegistryStore store_;
};
