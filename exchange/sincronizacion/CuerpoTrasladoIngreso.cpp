#include "sincronizacion/CuerpoTrasladoIngreso.h"

#include "clsDB.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/IProgresoProceso.h"
#include "traslados/ExportacionTraslado.h"

void CuerpoTrasladoIngreso::Registrar() {
  CuerposSincronizacion::Registrar(CodigoProceso::TrasladoIngreso, &CuerpoTrasladoIngreso::ProcesarTrasladoIngreso);
}

bool CuerpoTrasladoIngreso::ProcesarTrasladoIngreso(ContextoProceso& contexto, const ArgumentosProceso& argumentos) {
  using Resultado = ExportacionTraslado::Resultado;
  IProgresoProceso& p = contexto.Progreso;
  const QString numero = QString::number(argumentos.idDocumento);
  if (!contexto.Destino) {
    contexto.Desenlace = static_cast<qint32>(Resultado::Fallido);
    contexto.Motivo = QStringLiteral("No hay una base de datos destino abierta para el traslado.");
    p.AgregarLog(contexto.Motivo);
    return p.LogOK(false);
  }

  ExportacionTraslado::Opciones o;
  o.Externa = contexto.Destino;
  bool barra = false;
  o.Progreso = [&p, &barra](int posicion, int limite, const QString& texto) {
    if (!barra) {
      p.IniciarProgreso(limite);
      barra = true;
    }
    if (!texto.isEmpty()) p.MensajeProgreso(texto);
    p.AvanzarProgreso(posicion, false);
  };
  ExportacionTraslado::OpcionesPrecio precios;
  precios.IncluirPrecios = argumentos.TransferirPrecios;
  precios.EliminarPrecios = argumentos.TransferirPrecios && argumentos.TransferirPreciosBorrarExistente;

  p.AgregarLog(QStringLiteral("Generando el ingreso del traslado ") + numero +
               QStringLiteral(" en la base de datos destino..."));
  ExportacionTraslado exportacion(contexto.Local, std::move(o));
  const Resultado r = exportacion.Exportar(argumentos.idDocumento, precios);
  if (barra) p.IniciarProgreso(100, true);
  contexto.Desenlace = static_cast<qint32>(r);
  contexto.Motivo = exportacion.Motivo();
  const bool ok = r != Resultado::Fallido;
  p.LogOK(ok);
  switch (r) {
    case Resultado::YaEntregado:
      p.AgregarLog(QStringLiteral("El traslado ") + numero + QStringLiteral(" ya había sido entregado."));
      break;
    case Resultado::NadaQueExportar:
      p.AgregarLog(QStringLiteral("El traslado ") + numero +
                   QStringLiteral(" no tiene renglones hacia una base de datos externa."));
      break;
    case Resultado::Fallido:
      if (!contexto.Motivo.trimmed().isEmpty()) p.AgregarLog(contexto.Motivo);
      break;
    case Resultado::Exportado:
      break;
  }
  return ok;
}
