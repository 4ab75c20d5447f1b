#pragma once
#include <QString>
#include <QtGlobal>

// What the accounts window hands the touch point of sale for one account:
// copies, so nothing the sale window does reaches back into the accounts
// window's own rights or state.
struct CuentaTouchRestaurant {
  qint32 Modo = 0;  // 0 a new account (or plain sale), 1 an existing one
  qint32 idVenta = 0;
  QString Ambiente;
  qint32 TipoAmbiente = -1;
  QString Mesero;
  QString Mesa;
  QString Cliente;
  bool CambioArticulo = false;
  // The rights 481, 486, 480 and 615 as the accounts window read them.
  bool Permiso481 = false;
  bool Permiso486 = false;
  bool Permiso480 = false;
  bool Permiso615 = false;
};
