#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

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
  // A new account at a table takes its table only once the touch window
  // has let the user in (a declined warning for the master user, or a
  // window that cannot be prepared, leaves the table free and makes no
  // account): the window runs this before it shows, and it turns the
  // account into the stored one (Modo 1, idVenta). False with the reason
  // when the table could not be taken; the window is then not shown.
  std::function<bool(CuentaTouchRestaurant& cuenta, QString& razon)> OcuparMesa;

  // A new sale at a cash counter (ambient kinds 0 and 1): a plain sale in
  // that ambient, not an account.
  bool VentaDeMostrador() const { return Modo == 0 && !CambioArticulo && (TipoAmbiente == 0 || TipoAmbiente == 1); }
};
