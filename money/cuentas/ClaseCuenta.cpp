/*
 * Holds one fixed table of the three ledger accounts and hands out references or pointers into it,
 * found by enum value, by number or by ledger code.
 */
#include "cuentas/ClaseCuenta.h"

#include <array>

namespace {
const std::array<DatosClaseCuenta, 3>& clases() {
  static const std::array<DatosClaseCuenta, 3> c = {{
      {ClaseCuenta::Cobrar, QStringLiteral("CXCOBRAR"), QStringLiteral("idCliente"), QStringLiteral("Clientes"),
       QStringLiteral("SaldosClientes"), 0},
      {ClaseCuenta::Pagar, QStringLiteral("CXPAGAR"), QStringLiteral("idProveedor"), QStringLiteral("Proveedores"),
       QStringLiteral("SaldosProveedores"), 1},
      {ClaseCuenta::Personal, QStringLiteral("PERSONAL"), QStringLiteral("idPersonal"), QStringLiteral("Personal"),
       QStringLiteral("SaldosPersonal"), 36},
  }};
  return c;
}
}  // namespace

const DatosClaseCuenta& DatosClaseCuenta::De(ClaseCuenta clase) {
  // The rows stand in enum order, so a class is found at its number minus one: Pagar (2) reads
  // index 1. A reordered table would answer with another account's names.
  return clases()[static_cast<size_t>(static_cast<qint32>(clase) - 1)];
}

const DatosClaseCuenta* DatosClaseCuenta::PorNumero(qint32 numero) {
  if (numero < 1 || numero > 3) return nullptr;
  return &clases()[static_cast<size_t>(numero - 1)];
}

const DatosClaseCuenta* DatosClaseCuenta::PorCodigo(const QString& codigo) {
  for (const auto& d : clases())
    if (d.codigo == codigo) return &d;
  return nullptr;
}
