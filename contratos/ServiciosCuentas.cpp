/*
 * Turns balance refreshes, customer advances and supplier payments into not-available notices and
 * writes nothing. The header's five-argument AdelantoCliente chooses between the two advance
 * methods by whether a step was given; both show the same text and return a default
 * AdelantoCuenta.
 */
#include "ServiciosCuentas.h"

#include <QString>

#include "ServicioVecino.h"

bool ServiciosCuentas::RefrescarSaldosCuentas(bool, QObject*) {
  return ServicioVecino::avisarNoDisponible(QStringLiteral("La actualización de saldos de cuentas"));
}

AdelantoCuenta ServiciosCuentas::AdelantoCliente(const QString&, const Monto&, const QString&, QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El abono a la cuenta del cliente"));
  return {};
}

// The step is never run: there is no transaction or movement to hand it, so whatever it would have
// stored is not stored either.
AdelantoCuenta ServiciosCuentas::AdelantoClienteVinculado(const QString&, const Monto&, const QString&, QWidget*,
                                                         const DentroAdelanto&) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El abono a la cuenta del cliente"));
  return {};
}

void ServiciosCuentas::NuevoPagoProveedor(qint32, const QString&, QWidget*) {
  ServicioVecino::avisarNoDisponible(QStringLiteral("El pago al proveedor"));
}
