#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

// One serial of a serialised document line, as the line's serial
// collection, its entry window and the stock's serial operations hand it to
// each other. An empty slot has an empty serial.
struct typeSerial {
  QString Serial;
  QString Hex;        // hexadecimal form of a decimal phone serial; empty when none
  QString Deposito;   // warehouse the serial is in; stored as DepositoActual
  qint32 Estado = 0;  // result of its check (EstadoSerial)
  bool Faltante = false;  // expected by a stock check but not found on the shelf
  qint32 idCiclo = 0;     // cycle that closed this stay; 0 for none
  QStringList Valores;    // data-form values, in the order of the mask's fields
  qint32 NumeroAlternos = 0;
  QStringList Alternos;   // alternate serials; Alternos[0] is the first (Alterno01)
};
