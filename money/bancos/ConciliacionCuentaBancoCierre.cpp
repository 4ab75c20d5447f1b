/*
 * Adapts the bank closings to the interface of the movements window, adding the window's caption
 * to each marking and closing and reducing the closing's detailed outcome to what the window must
 * act on.
 */
#include "bancos/ConciliacionCuentaBancoCierre.h"

#include <utility>

ConciliacionCuentaBancoCierre::ConciliacionCuentaBancoCierre(clsDB& db, SesionCaja sesion, QString titulo)
    : cierre_(db, std::move(sesion)), titulo_(std::move(titulo)) {}

// The outcome is dropped here; the window learns it from `estado`, which keeps the former state
// when nothing was written.
void ConciliacionCuentaBancoCierre::ConciliarMovimiento(qint32 idMovimiento, bool& estado, QString& referencia) {
  cierre_.ConciliarMovimiento(idMovimiento, estado, referencia, titulo_);
}

IConciliacionCuentaBanco::ResultadoCierre ConciliacionCuentaBancoCierre::CerrarJornada(const QString& idCB) {
  switch (cierre_.CerrarJornada(idCB, titulo_)) {
    case CierreBancos::Cierre::Cerrada:
      return ResultadoCierre::Cerrada;
    // Each of these was told by the closing itself, or needs no word.
    case CierreBancos::Cierre::SinCuenta:
    case CierreBancos::Cierre::SinPermiso:
    case CierreBancos::Cierre::SinConciliados:
    case CierreBancos::Cierre::Cancelada:
    case CierreBancos::Cierre::Conflicto:
      return ResultadoCierre::NoRealizada;
    // CierreBancos shows no message for these two, so they go back as Fallida for the window to
    // report.
    case CierreBancos::Cierre::NoValida:
    case CierreBancos::Cierre::Fallida:
      break;
  }
  return ResultadoCierre::Fallida;
}

QString ConciliacionCuentaBancoCierre::ElegirJornada(const QString& idCB, bool soloUltima) {
  return cierre_.ElegirJornada(idCB, soloUltima);
}

bool ConciliacionCuentaBancoCierre::PrepararSaldosJornadaAbierta() { return cierre_.PrepararSaldosJornadaAbierta(); }
