/*
 * Turns an account class into permission numbers and, by asking a caller-supplied check about each
 * of them, into the flags the statement window works from. The table loader repeats this for
 * accounts 1 to 3 and adds the window's own right, so later lookups read the stored flags without
 * asking again.
 */
#include "cuentas/PermisosCuenta.h"

const PermisosCuenta::Numeros& PermisosCuenta::NumerosDe(ClaseCuenta clase) {
  static const Numeros cobrar{164, 25031, 25030, 488, 570, 571};
  static const Numeros pagar{558, 560, 559, 0, 572, 573};
  static const Numeros personal{563, 565, 564, 0, 574, 575};
  switch (clase) {
    case ClaseCuenta::Cobrar:
      return cobrar;
    case ClaseCuenta::Pagar:
      return pagar;
    case ClaseCuenta::Personal:
      break;
  }
  return personal;
}

PermisosCuenta PermisosCuenta::Cargar(ClaseCuenta clase, const Verificador& verificar) {
  const Numeros& n = NumerosDe(clase);
  // A number of 0 or an empty checker gives false without a call, so Pagar and Personal, whose
  // due-date number is 0, never get the flag to change a due date.
  auto tiene = [&](qint32 p) { return p > 0 && verificar && verificar(p); };
  PermisosCuenta c;
  c.Acceso = tiene(n.acceso);
  c.NotaCredito = tiene(n.notaCredito);
  c.NotaDebito = tiene(n.notaDebito);
  c.ModificarVencimiento = tiene(n.modificarVencimiento);
  c.PagoPorCaja = tiene(n.pagoPorCaja);
  c.PagoPorBanco = tiene(n.pagoPorBanco);
  c.RegistrarPago = c.PagoPorCaja || c.PagoPorBanco;
  c.AnularPago = c.RegistrarPago;
  return c;
}

TablaPermisosCuenta TablaPermisosCuenta::Cargar(const PermisosCuenta::Verificador& verificar) {
  TablaPermisosCuenta t;
  for (qint32 k = 1; k <= 3; ++k)
    t.cuentas_[static_cast<size_t>(k) - 1] = PermisosCuenta::Cargar(static_cast<ClaseCuenta>(k), verificar);
  t.ventana_ = verificar && verificar(kPermisoVentana);
  return t;
}

const PermisosCuenta& TablaPermisosCuenta::De(qint32 numero) const {
  static const PermisosCuenta ninguno;
  if (numero < 1 || numero > 3) return ninguno;
  return cuentas_[static_cast<size_t>(numero) - 1];
}

qint32 TablaPermisosCuenta::PrimeraVisible() const {
  for (qint32 k = 1; k <= 3; ++k)
    if (cuentas_[static_cast<size_t>(k) - 1].Acceso) return k;
  return 0;
}
