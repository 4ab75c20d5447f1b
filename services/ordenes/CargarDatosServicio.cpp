/*
 * Copies one OrdenServicios row into the header structure that the order windows work on.
 * CargarServicio finds the row by number and hands it to CargarDatosServicio, which can also be
 * called directly on a set that is already open. Dates and names that depend on a flag are read
 * only when that flag is set, and the stamp comes from the same row as the data, so it vouches for
 * exactly what was loaded.
 */
#include "ordenes/CargarDatosServicio.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "ordenes/basServicios.h"

namespace {

// Null counts as not set, and so does a number other than 1: a stored -1 or 2 gives false.
bool uno(const clsRecordset& rs, const char* campo) {
  const QString c = QString::fromLatin1(campo);
  return !rs.EsNulo(c) && rs.Entero(c) == 1;
}

}  // namespace

typeDatosServicio CargarDatosServicio(clsDB& db, const clsRecordset& rs) {
  typeDatosServicio d;
  d.idOrden = rs.Entero(QStringLiteral("idOrden"));
  d.CodigoDia = rs.Entero(QStringLiteral("CodigoDia"));
  d.idCliente = rs.Texto(QStringLiteral("idCliente"));
  d.idPersonal = rs.Texto(QStringLiteral("idPersonal"));
  d.FechaCreacion = rs.FechaHora(QStringLiteral("FechaCreacion"));
  d.Valido = uno(rs, "Valido");
  d.Referencia = rs.Texto(QStringLiteral("Referencia"));
  d.idPaciente = rs.Texto(QStringLiteral("idPaciente"));
  d.FacturarSimple = uno(rs, "FacturarSimple");
  d.Abierto = uno(rs, "Abierto");
  // Keeps the mark as it was stored, even if Abierto is changed later.
  d.AbiertoAlCargar = d.Abierto;
  d.Cerrado = uno(rs, "Cerrado");
  d.SePuedeReAbrir = uno(rs, "PuedeReAbrir");
  d.Agenda = uno(rs, "Agenda");
  if (d.Agenda) d.AgendaFecha = rs.FechaHora(QStringLiteral("AgendaFecha"));
  d.AgendaFin = uno(rs, "AgendaFin");
  if (d.AgendaFin) d.AgendaFinFecha = rs.FechaHora(QStringLiteral("AgendaFinFecha"));
  d.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  d.Observaciones = rs.Texto(QStringLiteral("Observaciones"));
  d.Historia = rs.EsNulo(QStringLiteral("Historia")) ? QString() : rs.Texto(QStringLiteral("Historia"));
  d.Correlativo = rs.Texto(QStringLiteral("Correlativo"));
  d.TiempoDeEntrega = rs.Texto(QStringLiteral("TiempoDeEntrega"));
  d.PieDocumento = rs.Texto(QStringLiteral("PieDocumento"));
  d.NumeroGarantia = rs.Texto(QStringLiteral("NumeroGarantia"));
  d.EsGarantia = uno(rs, "EsGarantia");
  d.PctAbono = rs.MontoCampo(QStringLiteral("PctAbono"));
  // Being invoiced is derived from idVenta holding a value, not from a flag of its own.
  d.EstaFacturado = !rs.EsNulo(QStringLiteral("idVenta"));
  d.idVenta = d.EstaFacturado ? rs.Entero(QStringLiteral("idVenta")) : 0;
  d.ADomicilio = rs.Entero(QStringLiteral("ADomicilio"));
  if (d.ADomicilio != 0) {
    d.FechaVisitaADomicilio = rs.FechaHora(QStringLiteral("FechaVisitaADomicilio"));
    d.ServidorAsignadoVisitaDomicilio = rs.Texto(QStringLiteral("ServidorAsignadoVisitaDomicilio"));
  }
  // Null means no state at all, whereas 0 is accepted as a state number, hence the separate
  // TieneEstadoActual.
  if (!rs.EsNulo(QStringLiteral("ServicioAbiertoEstadoActual"))) {
    d.TieneEstadoActual = true;
    d.ServicioAbiertoEstadoActual = rs.Entero(QStringLiteral("ServicioAbiertoEstadoActual"));
    QString explicacion;
    bool cliente = false, director = false;
    d.TituloEstadoActual =
        basServicios::TituloEstadoServicio(db, d.ServicioAbiertoEstadoActual, explicacion, cliente, director);
  }
  d.Sello.CapturarTS(rs);
  return d;
}

bool CargarServicio(clsDB& db, qint32 idOrden, typeDatosServicio& datos) {
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT * FROM OrdenServicios WHERE idOrden = ?"), {idOrden},
                       {.avisarError = false}) ||
      rs.Eof())
    return false;
  // Assigned only after a row was found, so on failure the caller's datos stays untouched.
  datos = CargarDatosServicio(db, rs);
  return true;
}
