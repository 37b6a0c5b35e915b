#pragma once
// A temporary file name of the running test case's own. Every case is its own test process and
// cases run side by side in one temporary folder, so a fixed name would be shared between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

inline std::string testTempPath(const std::string& name) {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string owner = info ? std::string(info->test_suite_name()) + "." + info->name() : "no-test";
    std::replace(owner.begin(), owner.end(), '/', '_');
    return ::testing::TempDir() + owner + "-" + name;
}
