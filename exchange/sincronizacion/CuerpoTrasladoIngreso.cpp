#include "sincronizacion/CuerpoTrasladoIngreso.h"


#include "clsDB.h"
#include "sincronizacion/ArgumentosProceso.h"
#include "sincronizacion/ContextoProceso.h"
#include "sincronizacion/CuerposSincronizacion.h"
#include "sincronizacion/IProgresoProceso.h"
#include "stock/IngresoDesdeTraslado.h"
#include "traslados/ExportacionTraslado.h"

void CuerpoTrasladoIngreso::Registrar() {
  CuerposSincronizacion::Registrar(CodigoProceso::TrasladoIngreso, &CuerpoTrasladoIngreso::ProcesarTrasladoIngreso);
}

bool CuerpoTrasladoIngreso::ProcesarTrasladoIngreso(ContextoProceso& contexto, const ArgumentosProceso& argumentos) {
  IProgresoProceso& p = contexto.Progreso;
  if (!contexto.Destino) {
    p.AgregarLog(QStringLiteral("No hay una base de datos destino abierta para el traslado."));
    return p.LogOK(false);
  }
  clsDB& destino = *contexto.Destino;
  const QString instancia = ExportacionTraslado::InstanciaLocal(contexto.Local);
  if (instancia.isEmpty()) {
    p.AgregarLog(QStringLiteral("No se pudo leer la identidad de esta base de datos (InstanciaDB)."));
    return p.LogOK(false);
  }

  IngresoDesdeTraslado::Opciones o;
  o.destino = &destino;
  o.incluirPrecios = argumentos.TransferirPrecios;
  o.eliminarPreciosOtroPunto = argumentos.TransferirPrecios && argumentos.TransferirPreciosBorrarExistente;
  o.esEntrada = true;
  o.registrarOrigen = true;
  o.instanciaOrigen = instancia;
  // Nothing of the entry asks (an external run picks no warehouse), so the
  // caller's window has nothing to own here.
  bool barra = false;
  o.progreso = [&p, &barra](int posicion, int limite, const QString& texto) {
    if (!barra) {
      p.IniciarProgreso(limite);
      barra = true;
    }
    if (!texto.isEmpty()) p.MensajeProgreso(texto);
    p.AvanzarProgreso(posicion, false);
  };

  p.AgregarLog(QStringLiteral("Generando el ingreso del traslado en la base de datos destino..."));
  if (!destino.vBeginTrans()) {
    p.LogOK(false);
    p.AgregarLog(destino.UltimoError().text());
    return false;
  }
  IngresoDesdeTraslado ingreso(contexto.Local);
  QString pedido;
  bool ok = ingreso.GenerarIngresoDesdeTraslado(argumentos.idDocumento, o, pedido);
  QString motivo = ok ? QString() : ingreso.Error();
  if (ok) {
    ok = destino.vCommitTrans(false);
    if (!ok) motivo = destino.UltimoError().text();
  } else {
    destino.vRollBackTrans();
  }
  if (barra) p.IniciarProgreso(100, true);
  p.LogOK(ok);
  if (!ok && !motivo.trimmed().isEmpty()) p.AgregarLog(motivo);
  return ok;
}
