#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "numeros/Monto.h"

// One pair of movement line and serial of the serial browser's history:
// what the row shows, already as text, and the few raw values that the
// browser and the printed list still need (the key read back when the row is
// opened, the type, the amounts).
struct FilaConsultaSerial {
  // "_", the running number, "_", the movement line, "_", the name of its
  // document's key column: what the browser reads back to open the row.
  QString clave;
  qint32 numero = 0;  // running number, 1 for the newest
  qint32 idMovimientoInventario = 0;
  qint32 tipo = 0;
  QString idItem;
  QString serial;
  QString origen;              // short name of the movement type
  QString depositoInicial;     // a transfer's "source>destination", else the line's warehouse
  QString depositoActual;      // the serial's warehouse while its stay is open
  QString depositoSerial;      // the serial row's current warehouse, whatever its stay
  QDate fecha;                 // the movement's day
  QString fechaTexto;          // short date
  QString campoClave;          // document key column of the type (empty for system moves)
  QString documento;           // the value of that column, empty when it has none
  qint32 estado = 0;
  QString validacion;          // display text of the check state
  bool cicloCerrado = false;   // idCiclo set: the stay ended
  Monto costo;
  Monto pvp;
  QString costoTexto;          // entries, exits and sales
  QString pvpTexto;            // sales
  QString categoria;
  QString hex;                 // first alternate, else the stored hexadecimal form
  QStringList valores;         // V01 to V05, empty for Null
};
