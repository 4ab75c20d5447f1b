#pragma once
#include <QtGlobal>

#include <array>
#include <functional>

#include "cuentas/ClaseCuenta.h"

// What the statement window lets a user do on one account, read once when
// the window opens. Paying and voiding need the cash or the bank route.
struct PermisosCuenta {
  bool Acceso = false;
  bool NotaCredito = false;
  bool NotaDebito = false;
  bool ModificarVencimiento = false;
  bool RegistrarPago = false;
  bool PagoPorCaja = false;
  bool PagoPorBanco = false;
  bool AnularPago = false;

  // The rights' numbers of one account; 0 where the account has none.
  struct Numeros {
    qint32 acceso;
    qint32 notaCredito;
    qint32 notaDebito;
    qint32 modificarVencimiento;
    qint32 pagoPorCaja;
    qint32 pagoPorBanco;
  };
  static const Numeros& NumerosDe(ClaseCuenta clase);

  // Asks each right of the account, silently.
  using Verificador = std::function<bool(qint32 permiso)>;
  static PermisosCuenta Cargar(ClaseCuenta clase, const Verificador& verificar);
};

// The statement window's rights: the window's own and one record per
// account, indexed by the account's number (1 to 3).
class TablaPermisosCuenta {
 public:
  static constexpr qint32 kPermisoVentana = 20071;

  static TablaPermisosCuenta Cargar(const PermisosCuenta::Verificador& verificar);

  // The window may be used: its own right and at least one account's.
  bool PermisoOK() const { return ventana_ && (cuentas_[0].Acceso || cuentas_[1].Acceso || cuentas_[2].Acceso); }
  bool Ventana() const { return ventana_; }
  const PermisosCuenta& De(ClaseCuenta clase) const { return cuentas_[static_cast<size_t>(clase) - 1]; }
  // An account number outside 1 to 3 has no rights at all.
  const PermisosCuenta& De(qint32 numero) const;
  // The first account whose tab the user sees; 0 for none.
  qint32 PrimeraVisible() const;

 private:
  bool ventana_ = false;
  std::array<PermisosCuenta, 3> cuentas_{};
};
