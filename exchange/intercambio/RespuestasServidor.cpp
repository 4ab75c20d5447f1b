/*
 * Applies to the point's database what the service's answers confirm or order, and leaves on the
 * processor what the request loop needs next. The handlers share no state of their own: they read
 * values from the answer through the processor, run bound statements on its connection and return
 * false when the answer cannot be applied. Follow-up work travels through the processor's HayMas,
 * DiaHayMas, HayMasCodigo and ElementosRestantes. The statements run directly here ask for no
 * error notice, so a failure shows only in the returned value and, in some handlers, in the
 * activity text.
 */
#include "intercambio/RespuestasServidor.h"

#include <QMap>

#include <limits>

#include "clsDB.h"
#include "intercambio/EntornoSincronizacionXML.h"
#include "intercambio/FormasValorIntercambio.h"
#include "intercambio/SincronizacionXML.h"
#include "intercambio/SubidaLotes.h"

namespace {

// The point's columns of CompaniasSede that a login answer may set: four
// texts and the capability flags.
const QStringList kTextosPunto = {QStringLiteral("PtoNombre"), QStringLiteral("PtoCompania"),
                                  QStringLiteral("PtoSede"), QStringLiteral("PtoInv")};
// Together with the text columns above this is the whole list of names a login answer can write.
// The names are joined into the UPDATE as they are, since a column name cannot be bound, so an
// entry added here must be a real column of CompaniasSede.
const QStringList kBanderasPunto = {QStringLiteral("PtoCerrarLoteSiempreAntesDeTransmitir"),
                                    QStringLiteral("PtoConectarDespuesDeEmitirDocumentoDeVenta"),
                                    QStringLiteral("PtoHomologadoVelmoraCloud"),
                                    QStringLiteral("PtoSoloListasDePreciosVWEB"),
                                    QStringLiteral("PtoPerteneceAOrganizacion"),
                                    QStringLiteral("PtoEnviaCompraProductos"),
                                    QStringLiteral("PtoEnviaPedidosInventario"),
                                    QStringLiteral("PtoVelmoraEnviaReporteDiarioVentas"),
                                    QStringLiteral("PtoVelmoraEnviaReporteDiarioInventario"),
                                    QStringLiteral("PtoVelmoraEnviaInfoItems"),
                                    QStringLiteral("PtoVelmoraRecibeUnificacionCodigos"),
                                    QStringLiteral("PtoVelmoraRecibeUnificacionSeguridad"),
                                    QStringLiteral("PtoVelmoraRecibeUnificacionMenuBoard"),
                                    QStringLiteral("PtoVelmoraRecibeCompraProductos"),
                                    QStringLiteral("PtoVelmoraRecibePedidosInventario"),
                                    QStringLiteral("PtoVelmoraEsLegacy")};

}  // namespace

// Walks the children of "respuestas" and settles each response by its own id: a confirmed one is
// deleted, one the service did not accept stays and gains a retry. An answer without that element
// fails, while an element with no children succeeds and changes nothing.
bool RespuestasServidor::ProcesarRespuestasServidor(SincronizacionXML& r) {
  r.AgregarLineaProceso(QStringLiteral("Procesar Respuestas"), true);
  const pugi::xml_node respuestas = r.Raiz().child("respuestas");
  if (!respuestas) return false;
  clsDB& db = r.DB();
  for (pugi::xml_node hijo = respuestas.first_child(); hijo; hijo = hijo.next_sibling()) {
    if (hijo.type() != pugi::node_element) continue;
    QString id;
    bool exito = false;
    r.LeerValorTexto("idRespuesta", id, false, hijo);
    r.LeerValorLogico("Exito", exito, false, hijo);
    // Without an id there is no row to settle, so the entry is passed over and the rest still
    // count.
    if (id.isEmpty()) continue;
    // A response that is not there any more is no failure; a statement
    // that cannot run is.
    const bool ok =
        exito ? db.EjecutarSQLParam(QStringLiteral("DELETE FROM ecRespuestaTransaccion WHERE idRespuesta = ?"), nullptr,
                                    {id}, {.avisarError = false})
              : db.EjecutarSQLParam(
                    QStringLiteral("UPDATE ecRespuestaTransaccion SET Reintentos = Reintentos + 1 WHERE idRespuesta = ?"),
                    nullptr, {id}, {.avisarError = false});
    // Stops at the first statement that fails; undoing the rows already settled is left to the
    // processor's transaction.
    if (!ok) return false;
  }
  return true;
}

// The update runs only when the answer's "Ingreso" reads as an integer, and exactly one row must
// change: an id with no goods entry gives 0 rows and fails. The step and its result are logged in
// both cases.
bool RespuestasServidor::MarcarIngresoEntregado(SincronizacionXML& r) {
  QString texto;
  r.LeerValorTexto("Ingreso", texto);
  const auto ingreso = FormasValorIntercambio::LeerEntero(texto.trimmed());
  qint32 filas = 0;
  clsDB& db = r.DB();
  const bool ok = ingreso &&
                  db.EjecutarSQLParam(QStringLiteral("UPDATE IngresoMercancia SET vwebCompleto = ") +
                                          db.Sintaxis().sTrue() + QStringLiteral(" WHERE idIngreso = ?"),
                                      &filas, {*ingreso}, {.avisarError = false}) &&
                  filas == 1;
  r.AgregarLineaProceso(QStringLiteral("Marcar Ingreso de Mercancía como Entregado"), true);
  r.RegistrarResultadoPaso(ok);
  return ok;
}

// Works as the second half of a two-step mark: 2 means sent and waiting, 1 means confirmed. Rows
// holding another value when the answer arrives are not touched. The number of rows is not
// checked, so an answer that finds none at 2 still succeeds.
bool RespuestasServidor::ConfirmarExistenciasEnviadas(SincronizacionXML& r) {
  r.HayMas = false;
  // The rows the stock report sent of the point's own inventory.
  const bool ok = r.DB().EjecutarSQLParam(
      QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 1 WHERE Inv = ? AND EnviadoVWEB = 2"), nullptr,
      {r.InventarioPunto}, {.avisarError = false});
  r.AgregarLineaProceso(QStringLiteral("TR:Reportar Cantidad"), true);
  r.RegistrarResultadoPaso(ok);
  return ok;
}

// Tells the day loop whether the service wants another day. HayMas is lowered first and raised
// only once a valid day has been stored in DiaHayMas, so a failed or final answer never leaves an
// earlier request standing.
bool RespuestasServidor::ValidarDatosSubidos(SincronizacionXML& r) {
  r.HayMas = false;
  QString mas, dia;
  r.LeerValorTexto("mas", mas);
  r.LeerValorTexto("DiaPendiente", dia);
  if (mas != QLatin1String("1")) return true;
  dia = dia.trimmed();
  if (dia.size() < 6) return false;
  bool okA = false, okM = false, okD = false;
  // The year is the first four characters, the month the next two and the day the last two:
  // "20240315" gives 2024, 3 and 15. A year below 1 is refused because QDate has no year 0.
  // Starting from 1 January, "20240230" moves one month to 1 February and then 29 days on, to 1
  // March 2024.
  const int anno = dia.left(4).toInt(&okA);
  const int mes = dia.mid(4, 2).toInt(&okM);
  const int d = dia.right(2).toInt(&okD);
  if (!okA || !okM || !okD || anno < 1) return false;
  // A day or month beyond its range rolls over into the next month or year.
  const QDate f = QDate(anno, 1, 1).addMonths(mes - 1).addDays(d - 1);
  if (!f.isValid()) return false;
  r.DiaHayMas = f;
  r.HayMas = true;
  return true;
}

bool RespuestasServidor::VerificarLoteEnviado(SincronizacionXML& r) {
  QString enviado;
  r.LeerValorTexto("Enviado", enviado);
  if (enviado != QLatin1String("1")) return true;
  QString texto;
  r.LeerValorTexto("Lote", texto);
  // Read into a wider integer first, so that the range check below can take place before the cast
  // to qint32.
  const auto lote = FormasValorIntercambio::LeerEntero(texto.trimmed());
  // A number beyond the lots' range is no lot number either (it must not
  // wrap onto another lot).
  if (!lote || *lote < std::numeric_limits<qint32>::min() || *lote > std::numeric_limits<qint32>::max()) {
    r.AgregarLineaProceso(QStringLiteral("Error en el numero del lote ") + texto, true);
    return false;
  }
  r.AgregarLineaProceso(QStringLiteral("Lote ") + QString::number(*lote) +
                            QStringLiteral(" marcado por el servidor como enviado"),
                        true);
  // Only the lot asked for, only when it is the point's own and only while
  // unprocessed: the same mark the lot upload writes. A lot of another point
  // fails the answer; one marked already stays as it was.
  bool delPunto = false;
  // Both parts are needed: the call tells whether the mark could be applied, delPunto whether the
  // lot is this point's.
  return SubidaLotes::MarcarLoteEnviadoPorServidor(r.DB(), r.CompaniaPunto, r.SedePunto,
                                                   static_cast<qint32>(*lote), &delPunto) &&
         delPunto;
}

// Stores the session first, then turns the recognised children of "AtributosPto" into a single
// UPDATE of the point's row. Names outside the two lists are ignored, and a flag becomes 1 only
// for the exact text "1", otherwise 0. With no attributes, or none recognised, the login still
// succeeds without touching the table.
bool RespuestasServidor::RecibirInicioSesion(SincronizacionXML& r) {
  QString sesion;
  r.LeerValorTexto("Sesion", sesion);
  r.EstablecerSesion(sesion);
  const pugi::xml_node atributos = r.Raiz().child("AtributosPto");
  if (!atributos) return true;
  // In document order; a column named twice takes its last value.
  QStringList columnas;
  QMap<QString, QVariant> valores;
  for (pugi::xml_node hijo = atributos.first_child(); hijo; hijo = hijo.next_sibling()) {
    if (hijo.type() != pugi::node_element) continue;
    const QString nombre = QString::fromUtf8(hijo.name());
    const QString texto = QString::fromUtf8(hijo.text().get());
    QVariant v;
    if (kTextosPunto.contains(nombre))
      v = texto;
    else if (kBanderasPunto.contains(nombre))
      v = texto == QLatin1String("1") ? 1 : 0;
    else
      continue;
    // PtoNombre=A, PtoVelmoraEsLegacy=1, PtoNombre=B gives two columns, not three, with the values
    // B and 1: a column assigned twice in one UPDATE is an error on common engines.
    if (!valores.contains(nombre)) columnas << nombre;
    valores.insert(nombre, v);
  }
  if (columnas.isEmpty()) return true;
  QStringList asignaciones;
  QVariantList parametros;
  for (const QString& c : columnas) {
    asignaciones << c + QStringLiteral(" = ?");
    parametros << valores.value(c);
  }
  // Parameters are bound by position, so the keys of the WHERE go after all the SET values.
  parametros << r.CompaniaPunto << r.SedePunto;
  return r.DB().EjecutarSQLParam(QStringLiteral("UPDATE CompaniasSede SET ") + asignaciones.join(QStringLiteral(", ")) +
                                     QStringLiteral(" WHERE idCompania = ? AND idCompaniaSede = ?"),
                                 nullptr, parametros, {.avisarError = false});
}

// Loads one page of the cut and, only when that worked, reads where the next one starts. An empty
// HayMasCodigo marks the last page, which is what picks the closing message.
bool RespuestasServidor::DescargarCorteInventario(SincronizacionXML& r) {
  r.RefrescarCapacidades();
  qint32 cantidad = 0;
  const bool ok = r.Entorno().PrecargarDatosIniciales(r, true, cantidad, false);
  if (ok) {
    // Cleared before reading, so the code of the previous page cannot survive an answer that
    // brings none and make the cut look unfinished.
    r.HayMasCodigo.clear();
    r.ElementosRestantes = 0;
    r.LeerValorTexto("mascodigo", r.HayMasCodigo);
    qint32 restantes = 0;
    r.LeerValorLargo("maselementosrestantes", restantes);
    r.ElementosRestantes = restantes;
  }
  if (!ok)
    r.AgregarLineaProceso(QStringLiteral("Operacion finalizada con errores!"), true);
  else if (r.HayMasCodigo.isEmpty())
    r.AgregarLineaProceso(QStringLiteral("Operacion finalizada exitosamente."), true);
  else
    r.AgregarLineaProceso(QStringLiteral("Artículo descargado."), true);
  return ok;
}
