#pragma once
#include <QString>

struct DatosMSR;

// Reads what a card reader typed or sent for one swipe of a payment or
// identity card (ISO/IEC 7813): track 1 "%B<account>^SURNAME/FIRST MI^YYMM...?",
// track 2 ";<account>=YYMM...?" (or ";<number>?", the number alone, as
// staff and loyalty cards carry it), then tracks 3 and 4 (";...?" each),
// kept as they were read. Blanks and line ends around and between the tracks are
// ignored; nothing else is.
//
// A reading is taken whole or not at all: a track without its end sentinel,
// a track 1 or 2 whose fields do not fit the card format, characters outside
// the tracks or more tracks than a card has all refuse the swipe (the reader
// then asks for another one). The card's data is never written anywhere by
// this class.
class PistasISO7813 {
 public:
  // Longest data of each track between its sentinels, as the standard
  // allows (79, 40 and 107 characters; track 4 as track 3).
  static constexpr int kLargoPista1 = 79;
  static constexpr int kLargoPista2 = 40;
  static constexpr int kLargoPista3 = 107;
  static constexpr int kLargoCuenta = 19;

  // Fills datos from the reading; false (datos cleared but for
  // LecturaAceptada) when the reading is not a whole card.
  static bool Leer(const QString& lectura, DatosMSR& datos);

  // The name field of track 1, "SURNAME/FIRST MI.TITLE", in its parts;
  // a name without "/" is all surname.
  static void PartirNombre(const QString& campo, QString& primer, QString& segundo, QString& apellido);
};
