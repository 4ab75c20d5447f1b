#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>

#include "ServiciosSincronizacion.h"

class QObject;

// The processes the synchronisation frame runs, by their code: those other
// parts start are the contract's numbers.
namespace CodigoProceso {
constexpr qint32 TrasladoIngreso = ServiciosSincronizacion::kTrasladoIngreso;
constexpr qint32 SincronizarCantidad = 8;
constexpr qint32 SincronizarCantidad2 = 10;
constexpr qint32 CambioGarantia = ServiciosSincronizacion::kCambioGarantia;
constexpr qint32 SincronizarCantidad3 = 12;
constexpr qint32 GruposPermisos = ServiciosSincronizacion::kGruposPermisos;
constexpr qint32 ExportarTablaSimple = ServiciosSincronizacion::kExportarTablaSimple;
constexpr qint32 HomologarVCloud = ServiciosSincronizacion::kHomologarVCloud;
constexpr qint32 MontarHistoricoVCloud = ServiciosSincronizacion::kMontarHistoricoVCloud;
constexpr qint32 RecalcularMinimos = ServiciosSincronizacion::kRecalcularMinimos;
constexpr qint32 InstantaneaInventario = ServiciosSincronizacion::kInstantaneaInventario;
constexpr qint32 RefrescarSaldosCuentas = ServiciosSincronizacion::kRefrescarSaldosCuentas;
}  // namespace CodigoProceso

// What an entry point of the frame stores for its process: the code and
// the process's own arguments (those it does not use stay at their
// defaults).
struct ArgumentosProceso {
  qint32 Codigo = 0;
  // The daily snapshot: 1 the start-up, 0 the batch run; monthly or not.
  qint32 Origen = 0;
  bool Mensual = false;
  // The balance refresh runs because the date changed.
  bool PorCambioDeFecha = false;
  // The simple table exported and the keys of its rows (a list or one).
  QString Tabla;
  QVariant Claves;
  // The stock transfer (code 6) or the warranty exchange (code 11).
  qint32 idDocumento = 0;
  // The transfer's prices go with it, the destination's replaced.
  bool TransferirPrecios = false;
  bool TransferirPreciosBorrarExistente = false;
  // The caller's window, handed on by codes 6 and 11 only (null: none).
  QObject* FormPadre = nullptr;
};
