/*
 * Turns one menu choice of the register window into a report. Ejecutar checks the permission
 * first, asks for what the item needs (a closed shift or a date interval) and only then calls
 * ReportesCaja, which builds the query and sends it out. The two questions go through functions in
 * entorno_, and the constructor fills in the program's own windows where the caller left them
 * empty. A refusal, a cancelled question and a failed report all come back as false.
 */
#include "reportes/MenuReportesCaja.h"

#include <memory>

#include "IIntervalos.h"
#include "RegistroServicios.h"
#include "caja/IDialogosCaja.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "nucleo/Core.h"
#include "reportes/ReporteJornada.h"
#include "reportes/ReportesCaja.h"

MenuReportesCaja::MenuReportesCaja(clsDB& db, SesionCaja sesion, IDialogosCaja& dialogos, Entorno entorno)
    : db_(db), sesion_(std::move(sesion)), dialogos_(dialogos), entorno_(std::move(entorno)) {
  // The default captures this to reach db_, so it must not be called once this object is gone.
  if (!entorno_.elegirJornada)
    entorno_.elegirJornada = [this](const QString& sql, const QString& titulo) {
      PeticionVentanaBusqueda p;
      p.vSQL = sql;
      p.TituloVentana = titulo;
      p.db = &db_;
      QString clave;
      qint32 filas = 0;
      if (!Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, clave, filas)) return QString();
      return clave;
    };
  if (!entorno_.pedirIntervalo)
    entorno_.pedirIntervalo = [](const QString& campo, QDateTime& desde, QDateTime& hasta, QString& descriptor) {
      const std::unique_ptr<IIntervalos> intervalos = Core::CrearIntervalos();
      // Only the dates go on: the report composes its own condition.
      QString condicion;
      return intervalos && intervalos->form_qryIntervalo(campo, condicion, descriptor, QString(), 0, QString(), desde,
                                                         hasta, false, false);
    };
}

qint32 MenuReportesCaja::elegirJornada(const QString& idCaja, const QString& titulo) {
  ReportesCaja reportes(db_, sesion_, entorno_.servicio, &dialogos_);
  const std::optional<bool> hay = reportes.TieneJornadasCerradas(idCaja);
  // A failed look-up ends here without a message; only one that ran and found no shift tells the
  // user.
  if (!hay) return 0;
  if (!*hay) {
    dialogos_.Avisar(Core::CargarTextoRecurso(kSinJornadas), titulo);
    return 0;
  }
  bool numero = false;
  // An empty or non-numeric key leaves numero false and gives 0; " 57 " gives 57.
  const qint32 id = entorno_.elegirJornada(reportes.ConsultaJornadas(idCaja), titulo).trimmed().toInt(&numero);
  return numero && id > 0 ? id : 0;
}

bool MenuReportesCaja::Ejecutar(qint32 opcion, const QString& idCaja, const QString& nombreCaja,
                                const QString& titulo) {
  // The menu is not even offered to a blind user; the item checks again.
  if (!dialogos_.Permitido(kPermisoCiego, false)) return false;
  ReportesCaja reportes(db_, sesion_, entorno_.servicio, &dialogos_);
  const auto movimientos = [&](qint32 idJornada, const QDateTime& desde, const QDateTime& hasta,
                               const QString& descriptor) {
    const std::optional<ReportesCaja::Consulta> c =
        reportes.Movimientos(idCaja, nombreCaja, idJornada, desde, hasta, descriptor);
    return c && reportes.ReporteMovimientos(titulo, *c);
  };
  switch (opcion) {
    case kDesdeUltimoCierre: return movimientos(0, {}, {}, {});
    case kPorJornada: {
      const qint32 id = elegirJornada(idCaja, titulo);
      // 0 must stop here: passed on, it would select the movements since the last closing instead
      // of a shift.
      return id > 0 && movimientos(id, {}, {}, {});
    }
    case kPorFecha: {
      QDateTime desde, hasta;
      QString descriptor;
      // Both dates are required, since Movimientos takes an interval with an invalid end as no
      // interval and would report the current shift.
      if (!entorno_.pedirIntervalo(kCampoFecha, desde, hasta, descriptor) || !desde.isValid() || !hasta.isValid())
        return false;
      return movimientos(0, desde, hasta, descriptor);
    }
    case kReimprimirCierre: {
      const qint32 id = elegirJornada(idCaja, titulo);
      // With 0 the reprint would compose the register's current state.
      return id > 0 &&
             reportes.ReimprimirJornada(idCaja, id, dialogos_, entorno_.anchoTexto, entorno_.fiscal, entorno_.vista);
    }
    case kEstadoActual: {
      ReporteJornada::Opciones o;
      o.NombreCaja = nombreCaja;
      return reportes.ImprimirJornada(idCaja, o, entorno_.anchoTexto, entorno_.fiscal, entorno_.vista);
    }
    case kResumenVentas:
    case kArticuloCliente:
    // ReporteVentas counts from 0: item 5 becomes 0, 6 becomes 1 and 7 becomes 2.
    case kArticulosVendidos: return reportes.ReporteVentas(opcion - kResumenVentas);
    default: return false;
  }
}
