// The own-address boxes of the welcome dialog.
#include <gtest/gtest.h>

#include "link/lan_addresses.h"

namespace welka {
namespace {

TEST(LanAddresses, InterfacesThenPublicThenLoop) {
  const auto boxes = AddressBoxes({"192.168.1.5", "10.0.0.2"}, QStringLiteral("203.0.113.7"),
                                  QStringLiteral("service"));
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0], (AddressBox{"192.168.1.5", ""}));
  EXPECT_EQ(boxes[2], (AddressBox{"203.0.113.7", "service"}));
  EXPECT_EQ(boxes[3], (AddressBox{"127.0.0.1", "Loop"}));
  // The service did not answer: its box stays empty.
  EXPECT_EQ(AddressBoxes({}, std::nullopt, "service")[0], (AddressBox{"", "service"}));
  // Six boxes at most.
  const QStringList six = {"1.1.1.1", "2.2.2.2", "3.3.3.3", "4.4.4.4", "5.5.5.5", "6.6.6.6"};
  EXPECT_EQ(AddressBoxes(six, QStringLiteral("7.7.7.7"), "s").size(), 6u);
  for (const QString& a : OwnIpv4Addresses()) EXPECT_NE(a, QStringLiteral("127.0.0.1"));
}

}  // namespace
}  // namespace welka
