#pragma once
#include <QString>
#include <QtGlobal>

// Where one printed field of a cheque goes: its left and top edges and its
// width in twips (1440 to the inch), and the font it is printed in. The name
// is the field's own and never stored.
struct CampoCheque {
  QString Nombre;
  qint32 X = 0;
  qint32 Y = 0;
  qint32 Ancho = 0;
  QString NombreFuente;
  float TamanoFuente = 10.0f;

  bool operator==(const CampoCheque&) const = default;
};
