// Seats, partnerships, variants, suits and ranks: the vocabulary every part of the game shares.
#pragma once

#include <cstdint>

namespace welka {

// Seats are 1..4: 1 left, 2 top (the user's partner), 3 right, 4 bottom (the user).
inline constexpr int kSeats = 4;
inline constexpr int kUserSeat = 4;

// Team 1 = seats 1 and 3 (the opponents), team 2 = seats 2 and 4 (the user's side).
constexpr int TeamOf(int seat) { return seat % 2 == 1 ? 1 : 2; }
constexpr int PartnerOf(int seat) { return (seat + 1) % 4 + 1; }

enum class GameVariant : std::uint8_t { Portuguese = 1, Brazilian = 2, German = 3 };

constexpr bool IsValidVariant(int v) { return v >= 1 && v <= 3; }

// Cards per seat and per suit (N): 10, or 8 in the German variant.
constexpr int CardsPerSeat(GameVariant v) { return v == GameVariant::German ? 8 : 10; }
constexpr int CardsPerSuit(GameVariant v) { return CardsPerSeat(v); }
constexpr int DeckSize(GameVariant v) { return 4 * CardsPerSeat(v); }

inline constexpr int kMaxDeck = 40;
inline constexpr int kHandSlots = 10;

// Play passes s -> s+1 (clockwise on screen), or s -> s-1 in the Portuguese variant.
constexpr int NextSeat(int seat, GameVariant v) {
  if (v == GameVariant::Portuguese) return seat == 1 ? 4 : seat - 1;
  return seat == 4 ? 1 : seat + 1;
}

// Suit and rank characters are single bytes of code page 1251.
namespace suit {
inline constexpr char kHearts = '\xF7';    // ч
inline constexpr char kDiamonds = '\xE1';  // б
inline constexpr char kClubs = '\xEA';     // к
inline constexpr char kSpades = '\xEF';    // п
inline constexpr char kNone = '#';         // missing suit, and the suit of an empty slot
}  // namespace suit

// The four suits in index order 1..4.
inline constexpr char kSuits[4] = {suit::kHearts, suit::kDiamonds, suit::kClubs, suit::kSpades};

// Suit index 1..4 (ч, б, к, п); 0 for anything else.
constexpr int SuitIndex(char s) {
  switch (s) {
    case suit::kHearts: return 1;
    case suit::kDiamonds: return 2;
    case suit::kClubs: return 3;
    case suit::kSpades: return 4;
    default: return 0;
  }
}

namespace rank {
inline constexpr char kTen = '1';
inline constexpr char kJack = '\xC2';   // В
inline constexpr char kQueen = '\xC4';  // Д
inline constexpr char kKing = '\xCA';   // К
inline constexpr char kAce = '\xD2';    // Т
inline constexpr char kNone = '#';
}  // namespace rank

// Strength and points of an empty slot.
inline constexpr std::uint8_t kEmptyValue = 99;

}  // namespace welka
