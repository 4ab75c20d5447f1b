#pragma once
#include <QString>
#include <QtGlobal>

// What the card registry needs to write a card's standard look-up query for
// the search window.
struct PeticionCadenaBusqueda {
  qint32 Ficha = -1;
  QString Texto;               // what the user typed; empty lists everything
  bool SoloActivo = true;      // leave hidden or inactive rows out
  QString InfoAdic01, InfoAdic02, InfoAdic03, InfoAdic04;
  bool BusquedaExacta = false;
  QString ModoBusqueda;        // "directo" for a direct key match
  bool TextoCompleto = false;  // full-text search
};
