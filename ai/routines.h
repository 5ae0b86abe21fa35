// The four play routines of the computer player: the cheapest card to give away (LowCard), points
// for the partner's trick (ThrowPoints), the last seat following a side suit (FollowToWin) and
// play in the trump suit or in trumps led (TrumpPlay). Each returns a slot of the seat's hand and
// records its labels in the view's trace.
#pragma once

#include "ai/seat_view.h"

namespace welka {

// A card of the suit beats when its strength is greater than this; 0: any card will do.
using Beat = int;

enum class Fallback { Highest, Lowest, None };

// The cheapest card: a non-trump card that is neither an ace nor a ten-pointer and not of a
// protected suit, else any non-trump card, else the weakest trump; cards are scanned by strength
// from 1 upwards and, on equal strength, by slot. 0 only for an empty hand.
int LowCard(const SeatView& v);

// Points for a trick the partner wins (label "PB-"). Ends in LowCard.
int ThrowPoints(const SeatView& v);

// The last seat follows side suit x, beating `beat` (label "NK"). The hand holds x.
int FollowToWin(const SeatView& v, int x, Beat beat);

// Play in suit x, the trump suit or the trumps led (label "KO"). 0 when the fallback is None and
// no rule fires.
int TrumpPlay(const SeatView& v, int x, Beat beat, Fallback fallback);

}  // namespace welka
