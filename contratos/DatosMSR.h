#pragma once
#include <QString>

// One successful read of a magnetic-stripe card, as the card reader of the
// identification devices hands it over. A field the card does not carry is
// empty. The tracks hold their data without the start and end sentinels.
struct DatosMSR {
  // The first name, the middle name or initial and the surname, joined by
  // single blanks (an empty part leaves no blank).
  QString NombreCompleto;
  QString PrimerNombre;
  QString SegundoNombre;
  QString Apellido;
  QString NumeroCuenta;
  // The card's expiry as it carries it: four digits, YYMM.
  QString Expiracion;
  QString Track1;
  QString Track2;
  QString Track3;
  QString Track4;
  // Left as it came by the program; the reader's own use.
  bool LecturaAceptada = true;
};
