/*
 * Answers small questions around the saving of a document, either by a lookup on the given
 * connection, by asking the user, or by building lists in memory. The lookups treat a failed read
 * like a missing row, so the caller gets false or an empty text and no separate error. The methods
 * do not call one another and keep no state besides the connection, so their order is free.
 */
#include "cobros/ProcedimientosCobro.h"

#include <QVariant>

#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "cobros/IVentanasCobro.h"
#include "nucleo/Core.h"

namespace {

constexpr int kAmbienteConFormaDePago = 5;

}  // namespace

QString ProcedimientosCobro::FormaDePagoSugeridaAmbiente(const QString& idAmbiente) {
  if (idAmbiente.isEmpty()) return {};
  clsRecordset rs;
  // The kind is tested inside the query, so an unknown ambient and one of another kind both give
  // no row and end here, before the user is asked anything.
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idAmbiente FROM Ambientes WHERE idAmbiente = ? AND Tipo = ?"),
                        {idAmbiente, kAmbienteConFormaDePago}, {.avisarError = false}) ||
      rs.Eof())
    return {};
  QString clave;
  // The query is passed as finished text, so the false literal is taken from the connection's own
  // syntax.
  if (!Core::PedirElementoLista(QStringLiteral("SELECT idFormaDePago, Descripcion FROM FormasDePago WHERE "
                                               "idFormaDePago <> 'VUE' AND Sistema = ") +
                                    db_.Sintaxis().sFalse() + QStringLiteral(" ORDER BY Descripcion"),
                                clave, QStringLiteral("Seleccionar Forma de Pago"), QStringLiteral("EFECTIVO"), false,
                                QStringLiteral("Forma de Pago"), &db_))
    return {};
  return clave;
}

bool ProcedimientosCobro::ClienteTieneEsquemaRetencion(const QString& idCliente) {
  clsRecordset rs;
  // NULL and 'DEF' both count as the default scheme. Eof is read only once the query has opened.
  return db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = ? AND EsquemaRetencion IS "
                                         "NOT NULL AND EsquemaRetencion <> 'DEF'"),
                          {idCliente}, {.avisarError = false}) &&
         !rs.Eof();
}

bool ProcedimientosCobro::HuboPagoConTarjeta(const PagosVenta* pagos) {
  // Leaving early also keeps the query well formed: without lines the IN list would be empty,
  // which standard SQL does not accept.
  if (!pagos || pagos->Lineas().empty()) return false;
  QString marcas;
  QVariantList formas;
  for (const LineaFormaDePago& p : pagos->Lineas()) {
    // One marker a line, so three lines give "?, ?, ?". A form used on two lines is simply listed
    // twice, which does not change what IN matches.
    marcas += marcas.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
    formas.push_back(p.idFormaDePago);
  }
  // Goes in last because the marker for RequiereTarjeta follows those of the IN list.
  formas.push_back(1);
  clsRecordset rs;
  return db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idFormaDePago FROM FormasDePago WHERE idFormaDePago IN (") + marcas +
                              QStringLiteral(") AND RequiereTarjeta = ?"),
                          formas, {.avisarError = false}) &&
         !rs.Eof();
}

ListaCodigosLinea ProcedimientosCobro::ComanderasDestinoDesdeTexto(const QString& idArea) {
  ListaCodigosLinea l;
  if (!idArea.isEmpty()) l.Agregar(idArea);
  return l;
}

ProcedimientosCobro::Accion ProcedimientosCobro::PreguntarAccionDespuesDeGuardar(qint32 opcionGuardada,
                                                                                bool permitirEspera,
                                                                                bool permitirAbandonar) {
  Accion a;
  // An option stored out of range, or one not allowed now, opens on the
  // first.
  qint32 inicial = opcionGuardada < 0 || opcionGuardada > 3 ? 0 : opcionGuardada;
  // A stored 2 opens on 0 when waiting is not allowed; 3 depends on neither permission and stays.
  if ((inicial == 1 && !permitirAbandonar) || (inicial == 2 && !permitirEspera)) inicial = 0;
  // Set before the question, so that a cancelled one still reports the option it opened on.
  a.Opcion = inicial;
  qint32 elegida = inicial;
  bool predeterminar = false;
  a.Cancelado =
      !Servicio<IVentanasCobro>()->AccionDespuesDeGuardar(inicial, permitirAbandonar, permitirEspera, elegida,
                                                          predeterminar);
  if (!a.Cancelado) a.Opcion = elegida;
  // A default ticked in a window that was then cancelled is dropped.
  a.Predeterminar = !a.Cancelado && predeterminar;
  return a;
}

void ProcedimientosCobro::EstamparContextoDocumento(QList<clsSQLSyntaxEngine::ColumnaValor>& columnas,
                                                    QVariantList& valores, const ContextoDocumento& contexto) {
  const std::pair<const char*, const QString*> campos[] = {
      {"idCompania", &contexto.idCompania}, {"idSedeCompania", &contexto.idSedeCompania}, {"Inv", &contexto.Inv}};
  // An empty one leaves the column to its default.
  for (const auto& [columna, valor] : campos) {
    if (valor->isEmpty()) continue;
    // Column and value are added as a pair, so the markers and the values stay in the same order;
    // the caller's two lists must already match on entry.
    columnas.push_back({QLatin1String(columna), QStringLiteral("?")});
    valores.push_back(*valor);
  }
}
