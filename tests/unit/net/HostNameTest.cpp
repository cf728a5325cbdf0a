/*
 * Checks which strings are accepted as a host and which numbers as a port, using cases at the
 * edges of the rules.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/net/HostName.h"

TEST(HostName, WhatCanNameAHost) {
    // A label may have 63 characters but not 64. Colons pass in ::1, yet a host with a port behind
    // it is refused.
    const struct {
        std::string text;
        bool host;
    } cases[] = {
        {"127.0.0.1", true},
        {"::1", true},
        {"game-1.example.org", true},
        {"localhost", true},
        {"example.org.", true},
        {std::string(63, 'a') + ".b", true},
        {"", false},
        {"not an address", false},
        {"300.1.1.1", false},  // digits only: taken for an IPv4 literal, which it is not
        {"1.2.3", false},
        {"-a.b", false},
        {"a..b", false},
        {"a_b", false},
        {std::string(64, 'a') + ".b", false},
        {std::string(300, 'a'), false},
        {"host:29000", false},
        {"a\nb", false},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::isHostName(c.text), c.host) << c.text;
}

TEST(HostName, Ports) {
    // 1 and 65535 are the inclusive ends of the range.
    for (long long p : {1LL, 29000LL, 65535LL}) EXPECT_TRUE(rt::isPort(p)) << p;
    for (long long p : {0LL, -5LL, 65536LL, 70000LL}) EXPECT_FALSE(rt::isPort(p)) << p;
}
