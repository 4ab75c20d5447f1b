#pragma once
#include <QString>
#include <QVariant>

#include "seguridad/LecturaFicha.h"
#include "unidades/DatosUnidad.h"

class clsDB;

// The units of measure of table Unidades, as the units card reads and
// writes them. The default unit "DEF" is never deleted here, and a unit
// that an item still uses is refused by the database, whose refusal the
// data layer tells in the system's words.
class AlmacenUnidades {
 public:
  static const QString kPredeterminada;  // "DEF"
  static constexpr int kLongitudCodigo = 12;
  static constexpr int kLongitudNombreCompleto = 25;
  static constexpr int kPrioridadMaxima = 10;

  explicit AlmacenUnidades(clsDB& db) : db_(db) {}

  // The unit's row; with agregar only the columns' sizes are read and d
  // keeps the defaults of a new unit.
  LecturaFicha Leer(const QString& codigo, bool agregar, DatosUnidad& d);
  // Defined sizes of Descripcion and Abreviatura, 0 when unknown.
  int LongitudDescripcion() const { return longitudDescripcion_; }
  int LongitudAbreviatura() const { return longitudAbreviatura_; }

  // A stored priority as the card shows it: 0 to 10 as stored; NULL, a
  // value out of range or not a number reads as 1.
  static int PrioridadLeida(const QVariant& valor);
  // The full name written beside the description: its first 25 characters.
  static QString NombreCompleto(const QString& descripcion);

  // Inserts (nuevo) or updates the unit; an empty code, description or
  // abbreviation stores nothing. The priority is kept within 0 to 10.
  bool Guardar(const DatosUnidad& d, bool nuevo);
  // Deletes the unit; "DEF" in any letter case is refused without asking
  // the database.
  bool Eliminar(const QString& codigo);

 private:
  clsDB& db_;
  int longitudDescripcion_ = 0;
  int longitudAbreviatura_ = 0;
};
