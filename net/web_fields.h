// The field check of the account and passport dialogs, shared by the game (its lamps and buttons)
// and the service (which refuses what the dialogs would not send). Values are code page 1251.
//
// Allowed characters: Latin letters, Cyrillic letters (with Ё and ё), digits and ! ( ) , - . _ @
// (no blank). A field is invalid when it is empty, exactly one character long, longer than its
// limit, a password shorter than 4, or holds a character outside the set; otherwise good when it
// has no Cyrillic letter and acceptable when it has (only a city, or a passport nick, may: for the
// others Cyrillic makes it invalid). An e-mail is good only when its first at sign stands at
// position 2 or later and before the last character.
#pragma once

#include <string>
#include <string_view>

namespace welka::web {

enum class FieldGrade { Invalid, Acceptable, Good };
enum class FieldKind { Nick, Password, City, EMail, PassportNick, PassportCity };

int FieldLimit(FieldKind kind);  // 12, 12, 15, 30, 12, 15
bool IsAllowedFieldChar(unsigned char c);
bool IsCyrillicLetter(unsigned char c);
FieldGrade GradeField(FieldKind kind, std::string_view value);
inline bool AtLeastAcceptable(FieldGrade g) { return g != FieldGrade::Invalid; }

// Country codes: region digit 1..6, "-", a three-digit index up to the region's highest entry
// (Europe 48, Asia 51, North America 35, South America 14, Oceania 23, Africa 54).
int HighestCountryIndex(int region);  // -1 for a region that does not exist
bool IsCountryCode(std::string_view code);

// The chat's rule for texts and stamps: every character outside the allowed set (so every blank)
// becomes "_".
std::string ChatSafeText(std::string_view text);

}  // namespace welka::web
