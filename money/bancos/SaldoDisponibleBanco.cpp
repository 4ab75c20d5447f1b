#include "bancos/SaldoDisponibleBanco.h"

#include <algorithm>

#include "bancos/MovimientosBancoCuenta.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"

SaldoDisponibleBanco::SaldoDisponibleBanco(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

std::optional<Monto> SaldoDisponibleBanco::Disponible(const QString& idCB) {
  // The figure is the movements window's; reading it is not the window's
  // work, so its right is not asked here (the payment's route right was).
  MovimientosBancoCuenta cuenta(db_, sesion_, [](qint32) { return true; });
  const auto c = cuenta.Cargar(idCB);
  if (!c) return std::nullopt;
  // An expense sent but not yet released has already left as far as a new
  // payment is concerned: what the bank still owes it is spoken for.
  return c->Disponible + c->Bloqueado;
}

QString SaldoDisponibleBanco::Texto(const QString& idCB, const QString& salida, const QString& disponible) {
  return QStringLiteral("El monto que sale de la cuenta %1 (%2) es mayor que su saldo disponible (%3).")
             .arg(idCB, salida, disponible) +
         QStringLiteral("\r\n\r\n¿Desea registrar el pago de todas formas?");
}

bool SaldoDisponibleBanco::ConfirmarSalidas(const std::vector<std::pair<QString, Monto>>& salidas) {
  if (db_.NivelTransaccion() > 0) return true;
  // One sum an account, in the order the accounts first came.
  std::vector<std::pair<QString, Monto>> cuentas;
  for (const auto& salida : salidas) {
    const QString& idCB = salida.first;
    const Monto& monto = salida.second;
    if (idCB.isEmpty() || !(Monto() < monto)) continue;
    auto it = std::find_if(cuentas.begin(), cuentas.end(),
                           [&idCB](const auto& c) { return c.first.compare(idCB, Qt::CaseInsensitive) == 0; });
    if (it == cuentas.end())
      cuentas.emplace_back(idCB, monto);
    else
      it->second += monto;
  }
  const QString mascara = AjustesCampos().sDefaultMascaraMoneda;
  for (const auto& [idCB, monto] : cuentas) {
    const auto disponible = Disponible(idCB);
    if (!disponible || !(*disponible < monto)) continue;
    const QString texto =
        Texto(idCB, FormatoValores::formatear(monto, mascara), FormatoValores::formatear(*disponible, mascara));
    if (ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Exclamation | vb::DefaultButton2,
                                 Seguridad::NombreProducto()) != vb::Yes)
      return false;
  }
  return true;
}
