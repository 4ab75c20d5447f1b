#pragma once
#include <QString>
#include <QtGlobal>

// What a station needs to know of a stored sale or restaurant account
// before acting on it, read afresh each time (another station may have
// closed, annulled or deleted it meanwhile).
struct EstadoVentaGuardada {
  // The row was found; when not, every other field but idVenta is blank.
  bool Existe = false;
  qint32 idVenta = 0;
  bool VentaRealizada = false;
  bool Anulado = false;
  bool Borrador = false;
  // The waiter or cashier who owns it.
  QString idUsuario;
  // The ambient and table of an account; empty for a plain sale.
  QString Ambiente;
  QString Mesa;
};
