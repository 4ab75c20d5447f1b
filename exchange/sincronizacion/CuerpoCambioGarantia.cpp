#include "sincronizacion/CuerpoCambioGarantia.h"

#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/IProgresoProceso.h"

CuerpoCambioGarantia::CuerpoCambioGarantia(ContextoProceso& contexto, FabricaEntorno fabrica)
    : c_(contexto), fabrica_(std::move(fabrica)) {}

bool CuerpoCambioGarantia::GenerarMovimientoCambioGarantia(qint32 idCambio, qint32 Direccion) {
  const bool salida = Direccion == 1;
  CambiosGarantia::Entorno e;
  if (fabrica_) {
    e = fabrica_(c_.Local);
  } else {
    e = CambiosGarantia::Entorno::DeLaAplicacion();
    e.db = &c_.Local;
  }
  // Each step the posting reaches is a log line; reaching the next one
  // closes the one before as done.
  bool abierta = false;
  auto anterior = e.progreso;
  e.progreso = [&, anterior](const QString& texto) {
    if (anterior) anterior(texto);
    if (abierta) c_.Progreso.LogOK(true);
    c_.Progreso.AgregarLog(texto);
    abierta = true;
  };
  QString error;
  const CambiosGarantia::Resultado r = CambiosGarantia(std::move(e)).PostearDireccion(idCambio, salida, error);
  switch (r) {
    case CambiosGarantia::Resultado::Posteada:
      if (abierta) c_.Progreso.LogOK(true);
      return true;
    case CambiosGarantia::Resultado::YaPosteada:
      // Found posted: the opening line says this side had nothing to do.
      if (abierta) c_.Progreso.LogOK(false);
      return true;
    case CambiosGarantia::Resultado::SinPermiso:
    case CambiosGarantia::Resultado::Fallida:
      if (abierta) c_.Progreso.LogOK(false);
      if (!error.isEmpty()) c_.Progreso.AgregarLog(error);
      return false;
  }
  return false;
}

bool CuerpoCambioGarantia::ProcesarCambioGarantia(qint32 idCambio) {
  c_.Progreso.AgregarLog(QStringLiteral("Procesando Salida"));
  if (!GenerarMovimientoCambioGarantia(idCambio, 1)) return false;
  c_.Progreso.AgregarLog(QStringLiteral("Procesando Entrada"));
  return GenerarMovimientoCambioGarantia(idCambio, 0);
}

void CuerpoCambioGarantia::Registrar() {
  CuerposSincronizacion::Registrar(CodigoProceso::CambioGarantia,
                                   [](ContextoProceso& contexto, const ArgumentosProceso& argumentos) {
                                     return CuerpoCambioGarantia(contexto).ProcesarCambioGarantia(
                                         argumentos.idDocumento);
                                   });
}
