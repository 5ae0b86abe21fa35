// The welcome dialog's address and port fields in local-network mode.
#include <gtest/gtest.h>

#include "net/lan_address.h"

namespace welka {
namespace {

TEST(LanAddress, ServerAddressOnOk) {
  struct Row {
    const char* text;
    bool valid;
  };
  for (const Row& row : {
           Row{"127.0.0.1", true},
           Row{"192.168.1.20", true},
           Row{"255.255.255.255", true},
           Row{"10.0.0", false},        // three groups
           Row{"10.0.0.1.", false},     // "." at the end
           Row{"10.0.0.1.5", false},    // four dots
           Row{"10..0.1", false},       // an empty group
           Row{".10.0.1", false},
           Row{"1000.0.0.1", false},    // four digits
           Row{"256.0.0.1", false},     // beyond a byte
           Row{"", false},
       })
    EXPECT_EQ(IsServerAddress(row.text), row.valid) << row.text;
}

// The address field accepts half-typed or empty text made of digits and dots, such as "192.168.",
// and refuses letters and colons; the port field accepts digits only.
TEST(LanAddress, FieldsLetThroughOnlyTheirCharacters) {
  EXPECT_TRUE(AcceptsAddressText("192.168."));
  EXPECT_TRUE(AcceptsAddressText(""));
  EXPECT_FALSE(AcceptsAddressText("192.168.a"));
  EXPECT_FALSE(AcceptsAddressText("::1"));
  EXPECT_TRUE(AcceptsPortText("25666"));
  EXPECT_FALSE(AcceptsPortText("25 666"));
  EXPECT_FALSE(AcceptsPortText("-1"));
}

// ServerPort gives a port only for 1 to 65535; zero, empty text and anything from 65536 up give
// none.
TEST(LanAddress, PortOnOk) {
  EXPECT_EQ(ServerPort("25666"), 25666);
  EXPECT_EQ(ServerPort("1"), 1);
  EXPECT_EQ(ServerPort("65535"), 65535);
  EXPECT_EQ(ServerPort(""), std::nullopt);
  EXPECT_EQ(ServerPort("0"), std::nullopt);
  EXPECT_EQ(ServerPort("65536"), std::nullopt);
  EXPECT_EQ(ServerPort("99999"), std::nullopt);
}

}  // namespace
}  // namespace welka
