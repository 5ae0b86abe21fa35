/*
 * Keeps the service addresses only in enciphered form and deciphers them on each call. The
 * GameSettings constructor fills both the records and statistics addresses twice, enciphered as
 * stored and deciphered for use.
 */
#include "settings/game_settings.h"

#include "settings/text_cipher.h"

namespace welka {
namespace {

// The built-in addresses, enciphered as the program keeps them.
constexpr char kBuiltInAccountStored[] = "AZDYiihzvVvnihrzz5VS-cev8oWNa8TtsmF_4IdgDam";
constexpr char kConfigurationStored[] = "AZDYiihzvVvnihrzz5VS-cev8oWNUe-xWWwfcF3pU7";

// An address that fails to decipher becomes an empty string rather than an error.
std::string Deciphered(const char* stored) { return DecipherText(stored).value_or(""); }

}  // namespace

// These stay outside the unnamed namespace because the header declares them extern.
const char kBuiltInRecordsStored[] = "AZDYiihzvVvnihrzz5VS-cev8oWN07dalPAzYiiOEL2";
const char kBuiltInStatsStored[] = "AZDYiihzvVvnihrzz5VS-cev8oWNN7cVjC6BqTrm";

std::string BuiltInRecordsAddress() { return Deciphered(kBuiltInRecordsStored); }
std::string BuiltInStatsAddress() { return Deciphered(kBuiltInStatsStored); }
std::string BuiltInAccountAddress() { return Deciphered(kBuiltInAccountStored); }
std::string ServiceConfigurationAddress() { return Deciphered(kConfigurationStored); }

// ApplyServiceConfiguration may later replace these addresses with those from the configuration
// page.
GameSettings::GameSettings()
    : recordsStored(kBuiltInRecordsStored),
      recordsAddress(BuiltInRecordsAddress()),
      statsStored(kBuiltInStatsStored),
      statsAddress(BuiltInStatsAddress()),
      accountAddress(BuiltInAccountAddress()) {}

}  // namespace welka
