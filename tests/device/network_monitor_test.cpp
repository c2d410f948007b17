// The network monitor: a forced state ignores what the desktop reports, from the start or
// from the moment it is forced.
#include <gtest/gtest.h>

#include "platform/device/network_monitor.h"

namespace {

using device::NetworkMode;
using device::NetworkMonitor;

TEST(NetworkMonitorTest, AForcedStateIgnoresTheDesktop) {
  struct Case {
    NetworkMode mode;
    bool online;
  };
  for (const Case c : {Case{NetworkMode::Online, true}, Case{NetworkMode::Offline, false}}) {
    NetworkMonitor m(c.mode);
    EXPECT_TRUE(m.Forced());
    m.Observe(!c.online);
    EXPECT_EQ(m.Pump(), c.online);
    m.Force(!c.online);
    EXPECT_EQ(m.Online(), !c.online);
  }
}

TEST(NetworkMonitorTest, ForcingEndsTheDesktopsReports) {
  NetworkMonitor m(NetworkMode::Auto);
  EXPECT_FALSE(m.Forced());
  m.Force(false);
  m.Observe(true);
  EXPECT_TRUE(m.Forced());
  EXPECT_FALSE(m.Pump());
}

TEST(NetworkMonitorTest, ModesByTheirWords) {
  EXPECT_EQ(device::ParseNetworkMode("auto"), NetworkMode::Auto);
  EXPECT_EQ(device::ParseNetworkMode("online"), NetworkMode::Online);
  EXPECT_EQ(device::ParseNetworkMode("offline"), NetworkMode::Offline);
  EXPECT_EQ(device::ParseNetworkMode("Offline"), std::nullopt);
}

}  // namespace
