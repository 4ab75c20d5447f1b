#pragma once
#include <QtGlobal>

// What the program knows of one card number: the window class it opens
// (and its variants), its title in the string table and whether it has a
// standard look-up query.
struct DatosFicha {
  // What asking for the card's window gives.
  enum class Apertura {
    Ventana,          // a window of the class below
    ExitoSinVentana,  // success, with no window to show
    Fallo,            // no window: the number is not a card
  };
  // Whether the card has a standard look-up query; the part that owns the
  // card's table registers it (RegistroConsultasBusqueda).
  enum class Busqueda { Ninguna, Propia, Items };

  qint32 numero = -1;
  Apertura apertura = Apertura::Fallo;
  // Window class of each variant, the usual one first; nullptr ends the
  // list. Card 0: the customer card, the short card and the tax-id capture;
  // cards 40 and 63: the full window and the light one.
  const char* ventanas[3] = {nullptr, nullptr, nullptr};
  // String-table number of the title; 0 for none.
  int titulo = 0;
  Busqueda busqueda = Busqueda::Ninguna;
  // The table the generic code-table card edits for this number, or nullptr.
  const char* tablaTipo2 = nullptr;
};
