/*
 * Chooses a document's number series and takes its numbers from the Correlativo table, in two
 * phases joined by a PedidoCorrelativo. PrepararCorrelativo settles the series, puts the questions
 * to the user and marks the request as prepared; ObtenerCorrelativo refuses a request without that
 * mark, asks nothing, and reads and advances the rows. The second phase opens no transaction
 * itself, so it has to run inside the caller's for its lock and its writes to hold together.
 * Control numbers live in the same table under kTipoNumeroControl, kept by company and not by
 * branch.
 */
#include "numeracion/SeriesCorrelativo.h"

#include <QVariant>

#include "correlativos/IPedirCorrelativo.h"
#include "RegistroServicios.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosCompania.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"

namespace {

// The series a request starts from, and the preferred one when a refusal has to name a series.
const QString kSerieDef = QStringLiteral("DEF");

// A blank prefix is stored as a null string, so spaces typed by the user and no prefix at all end
// up the same in the row.
QVariant prefijoGuardado(const QString& prefijo) {
  const QString p = prefijo.trimmed();
  return p.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(p);
}

// The row of one series is read locked on MariaDB: the number handed out is
// the one this transaction writes back. SQLite lets one station write at a
// time already.
QString sufijoBloqueo(const clsDB& db) {
  // The lock lasts until the transaction ends, so it holds the row only when one is open.
  return db.Sintaxis().SintaxisSQL() == esSQL_MySQL ? QStringLiteral(" FOR UPDATE") : QString();
}

// The prefix names one of the country's fiscal vouchers (its numbers are
// spelled with the voucher's own digits).
bool esComprobante(const QString& prefijo, const QString& pais) {
  // The test is on the count of digits: a prefix that gives the ordinary kDigitos is taken as no
  // voucher.
  return FormatoNumeroDocumento::Digitos(prefijo.trimmed(), pais) != FormatoNumeroDocumento::kDigitos;
}

// What the shop was about to do: issue an invoice, or one of its notes.
QString documentoPorEmitir(qint32 idDocumento) {
  switch (idDocumento) {
    case 5:
      return QStringLiteral("emitir la nota de débito");
    case 6:
      return QStringLiteral("emitir la nota de crédito");
    default:
      return QStringLiteral("facturar");
  }
}

// The text names p.Serie and p.idSedeCompania, so a caller sets the refused series in the request
// before building it.
QString sinComprobante(const PedidoCorrelativo& p) {
  return QStringLiteral("La serie de comprobantes fiscales de este cliente no está configurada en la sede %1: la "
                        "serie %2 no emite comprobantes fiscales. Agregue la serie en \"Definir Correlativos\" "
                        "antes de %3.")
      .arg(p.idSedeCompania, p.Serie, documentoPorEmitir(p.idDocumento));
}

}  // namespace

// Reads the control sequence without locking or moving it, to have a value to show in the prompt.
// Of several rows, the first by branch and series counts. A company with no row gets 1, "00-" and
// manual although the result is false, and a query that fails leaves the outputs as they were
// passed.
bool SeriesCorrelativo::LeerNumeroControl(const QString& idCompania, qint32& siguiente, QString& prefijo,
                                          bool& manual) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Correlativo, Prefijo, Manual FROM Correlativo WHERE idDocumento = ? "
                                       "AND idCompania = ? ORDER BY idSedeCompania, Serie"),
                        {kTipoNumeroControl, idCompania}, {.soloAvance = true, .avisarError = false}))
    return false;
  if (rs.Eof()) {
    siguiente = 1;
    prefijo = QStringLiteral("00-");
    manual = true;
    return false;
  }
  siguiente = rs.Entero(QStringLiteral("Correlativo"));
  prefijo = rs.Texto(QStringLiteral("Prefijo"));
  manual = rs.Logico(QStringLiteral("Manual"));
  return true;
}

// The condition carries no branch, so all the control rows of the company move together. With
// incrementar the stored value goes up by one, and siguiente and prefijo are ignored; without it
// both are written as given, so the caller passes the number after the one it used.
bool SeriesCorrelativo::AvanzarNumeroControl(const QString& idCompania, qint32 siguiente, const QString& prefijo,
                                             bool incrementar) {
  if (incrementar)
    return db_.EjecutarSQLParam(QStringLiteral("UPDATE Correlativo SET Correlativo = Correlativo + 1, RWVS = RWVS + 1 "
                                               "WHERE idDocumento = ? AND idCompania = ?"),
                                nullptr, {kTipoNumeroControl, idCompania}, {.avisarError = false});
  return db_.EjecutarSQLParam(QStringLiteral("UPDATE Correlativo SET Correlativo = ?, Prefijo = ?, RWVS = RWVS + 1 "
                                             "WHERE idDocumento = ? AND idCompania = ?"),
                              nullptr, {siguiente, prefijo, kTipoNumeroControl, idCompania}, {.avisarError = false});
}

// Leaves rs on the series' row for the caller to read. The preparation reads it plainly, for its
// flags and suggested values; the numbering passes bloquear, because it writes the row back.
bool SeriesCorrelativo::LeerSerie(const PedidoCorrelativo& p, clsRecordset& rs, bool bloquear, QString& motivo) {
  // The series is looked up in the document's branch: a company's branches
  // keep series of the same code apart.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Correlativo, Prefijo, Manual, RequiereControl, ResolucionActiva, "
                                       "ResolucionNumero, ResolucionFecha, ResolucionDesde, ResolucionHasta FROM "
                                       "Correlativo WHERE idDocumento = ? AND idCompania = ? AND idSedeCompania = ? "
                                       "AND Serie = ?") +
                            (bloquear ? sufijoBloqueo(db_) : QString()),
                        {p.idDocumento, p.idCompania, p.idSedeCompania, p.Serie}, {.avisarError = false})) {
    motivo = QStringLiteral("No se pudo leer el correlativo del documento: ") + db_.UltimoError().text();
    return false;
  }
  if (rs.Eof()) {
    motivo = QStringLiteral("No hay correlativo para este tipo de documento en la serie %1 de la sede %2.")
                 .arg(p.Serie, p.idSedeCompania);
    return false;
  }
  return true;
}

// Settles company and branch, then the series, then any number the user must type. Preparado is
// dropped on entry and set only at the very end, so a request refused or cancelled midway cannot
// be used for numbering. Nothing is written to the table here: a number shown in the prompt is not
// reserved.
bool SeriesCorrelativo::PrepararCorrelativo(PedidoCorrelativo& p, QString& motivo) {
  motivo.clear();
  p.Preparado = false;
  p.Serie = kSerieDef;
  // A request prepared again must not keep these flags, or the numbering would use the answers of
  // the earlier round.
  p.NumeroTecleado = p.ControlTecleado = false;
  // Company and branch are replaced as a pair: a branch given without a company is overwritten,
  // while a given company keeps the branch that came with it.
  if (p.idCompania.isEmpty()) {
    const auto datos = Servicio<ServiciosCompania>()->DatosCompania();
    p.idCompania = datos.idCompania;
    p.idSedeCompania = datos.idCompaniaSede;
  }

  // The branch's series of the kind: those kept for the customer's
  // taxpayer type (a Dominican shop's tax-credit vouchers for taxpayers,
  // its final-consumer vouchers for the rest) when there are any, else
  // those for every customer. Where the document must carry a fiscal
  // voucher, only the series that can give one serve it (a voucher's
  // prefix, or a number typed by hand), the default series with none among
  // them. One is taken; of several the user chooses, the vouchers first.
  const bool exigeComprobante = !p.PaisComprobante.trimmed().isEmpty() && !p.NumeroDado;
  clsRecordset series;
  if (!db_.AbrirRsParam(series,
                        QStringLiteral("SELECT Serie, TipoCliente, Prefijo, Manual FROM Correlativo WHERE "
                                       "idDocumento = ? AND idCompania = ? AND idSedeCompania = ? ORDER BY Serie"),
                        {p.idDocumento, p.idCompania, p.idSedeCompania}, {.soloAvance = true, .avisarError = false})) {
    motivo = QStringLiteral("No se pudo leer las series del documento: ") + db_.UltimoError().text();
    return false;
  }
  QStringList propias, generales, conComprobante, tecleadas;
  // For a customer of type 2, a row of type 2 goes to propias, a row with a null type to
  // generales, and a row of type 3 is skipped before the voucher test. With no customer type
  // known, only the rows with a null type remain.
  for (; !series.Eof(); series.MoveNext()) {
    const QString serie = series.Texto(QStringLiteral("Serie"));
    if (series.EsNulo(QStringLiteral("TipoCliente")))
      generales << serie;
    else if (p.TipoCliente && series.Entero(QStringLiteral("TipoCliente")) == *p.TipoCliente)
      propias << serie;
    else
      continue;
    if (!exigeComprobante) continue;
    if (esComprobante(series.Texto(QStringLiteral("Prefijo")), p.PaisComprobante))
      conComprobante << serie;
    else if (series.Logico(QStringLiteral("Manual")) || p.ForzarManual)
      tecleadas << serie;
  }
  // The customer's own series replace the general ones and are not added to them: own B with
  // general A and DEF leaves just B.
  QStringList candidatas = propias.isEmpty() ? generales : propias;
  if (candidatas.isEmpty()) {
    motivo = QStringLiteral("No hay una serie de correlativo para este tipo de documento y este cliente en la sede %1.")
                 .arg(p.idSedeCompania);
    return false;
  }
  // The two voucher lists were filled from own and general series alike, so contains drops those
  // that are no longer candidates. With A automatic and without voucher, B with a voucher, and DEF
  // manual without one, the result is B, DEF.
  if (exigeComprobante) {
    QStringList utiles;
    for (const QStringList* l : {&conComprobante, &tecleadas})
      for (const QString& c : *l)
        if (candidatas.contains(c)) utiles << c;
    if (utiles.isEmpty()) {
      // Set before the message is built, since the message names this series.
      p.Serie = candidatas.contains(kSerieDef) ? kSerieDef : candidatas.first();
      motivo = sinComprobante(p);
      return false;
    }
    candidatas = utiles;
  }
  p.Serie = candidatas.first();
  if (candidatas.size() > 1) {
    const clsSQLSyntaxEngine& s = db_.Sintaxis();
    ServiciosBusquedaFichas::PeticionElemento pe;
    pe.campoClave = QStringLiteral("Serie");
    // This query travels as plain text with no bound values, so the codes are put in through the
    // syntax engine's Strg.
    pe.sqlLlenar = QStringLiteral("SELECT Serie FROM Correlativo WHERE idDocumento = %1 AND idCompania = ")
                       .arg(p.idDocumento) +
                   s.Strg(p.idCompania) + QStringLiteral(" AND idSedeCompania = ") + s.Strg(p.idSedeCompania);
    if (exigeComprobante) {
      QStringList literales;
      for (const QString& c : candidatas) literales << s.Strg(c);
      pe.sqlLlenar += QStringLiteral(" AND Serie IN (") + literales.join(QStringLiteral(", ")) + u')';
    }
    // Repeats the customer choice made above, so the search offers the same series as candidatas.
    // propias has entries only when TipoCliente holds a value, which is what allows reading it
    // here.
    pe.sqlLlenar += propias.isEmpty() ? QStringLiteral(" AND TipoCliente IS NULL")
                                      : QStringLiteral(" AND TipoCliente = ") + QString::number(*p.TipoCliente);
    pe.titulo = QStringLiteral("Serie:");
    pe.prompt = QStringLiteral("Favor especifique la serie de correlativo bajo el cual va a emitir el documento fiscal");
    // When a voucher is due, DEF gets no preference: the first candidate is a voucher series if
    // there is one.
    pe.codigoInicial = !exigeComprobante && candidatas.contains(kSerieDef) ? kSerieDef : candidatas.first();
    pe.permitirBuscar = false;
    QString serie;
    // A cancelled prompt or a blank answer returns false with motivo still empty, which tells it
    // apart from a refusal with a reason.
    if (!Servicio<ServiciosBusquedaFichas>()->FormPedirElemento(pe, serie) || serie.trimmed().isEmpty()) return false;
    p.Serie = serie.trimmed();
    // A series of other customers typed in the prompt numbers nothing here,
    // nor one that gives no voucher where one is due.
    if (!candidatas.contains(p.Serie, Qt::CaseInsensitive)) {
      motivo = QStringLiteral("La serie %1 no numera este documento para este cliente en la sede %2.")
                   .arg(p.Serie, p.idSedeCompania);
      return false;
    }
  }

  qint32 control = 0;
  QString prefijoControl;
  bool controlManual = false;
  LeerNumeroControl(p.idCompania, control, prefijoControl, controlManual);

  clsRecordset rs;
  if (!LeerSerie(p, rs, false, motivo)) return false;
  // A null RequiereControl counts as required. ObtenerCorrelativo repeats this test and the two
  // must stay alike, or a control number could be taken there that was never asked for here.
  const bool requiereControl =
      (rs.EsNulo(QStringLiteral("RequiereControl")) || rs.Logico(QStringLiteral("RequiereControl"))) && !p.SinControl;

  // A number issued elsewhere leaves nothing to ask, neither the number nor its control number.
  if (!p.NumeroDado) {
    const bool manual = rs.Logico(QStringLiteral("Manual")) || p.ForzarManual;
    // Refused before anything is asked, unless the prefix is the user's to
    // type.
    if (exigeComprobante && !manual && !esComprobante(rs.Texto(QStringLiteral("Prefijo")), p.PaisComprobante)) {
      motivo = sinComprobante(p);
      return false;
    }
    const bool pedirControl = requiereControl && controlManual;
    // One prompt serves both numbers, and the enabled flags say which of them is asked for. An
    // automatic series with a manual control sequence shows its next number but enables only the
    // control number.
    if (manual || pedirControl) {
      DatosPedirCorrelativo d;
      d.Numero = rs.Entero(QStringLiteral("Correlativo"));
      d.Prefijo = rs.Texto(QStringLiteral("Prefijo"));
      d.NumeroHabilitado = manual;
      d.NumeroControl = control;
      d.PrefijoControl = prefijoControl;
      d.ControlHabilitado = pedirControl;
      if (!Servicio<IPedirCorrelativo>()->PedirCorrelativo(d)) return false;
      // Only an enabled part is copied back, so a number that was merely shown is never treated as
      // typed.
      if (manual) {
        p.NumeroTecleado = true;
        p.NumeroEscrito = d.Numero;
        p.PrefijoEscrito = d.Prefijo.trimmed();
        if (exigeComprobante && !esComprobante(p.PrefijoEscrito, p.PaisComprobante)) {
          motivo = sinComprobante(p);
          return false;
        }
      }
      if (pedirControl) {
        p.ControlTecleado = true;
        p.ControlEscrito = d.NumeroControl;
        p.PrefijoControlEscrito = d.PrefijoControl.trimmed();
      }
    }
  }
  p.Preparado = true;
  return true;
}

// Takes the control number of a sequence that numbers by itself: a row at 500 hands out 500 and is
// left at 501. If the caller's transaction is undone, the advance is undone with it.
bool SeriesCorrelativo::TomarNumeroControl(const QString& idCompania, qint32& numero, QString& prefijo,
                                           QString& motivo) {
  // Read and moved under one lock: two documents of different kinds issued
  // at the same moment never share a control number.
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT Correlativo, Prefijo FROM Correlativo WHERE idDocumento = ? AND "
                                       "idCompania = ? ORDER BY idSedeCompania, Serie") +
                            sufijoBloqueo(db_),
                        {kTipoNumeroControl, idCompania}, {.avisarError = false})) {
    motivo = QStringLiteral("No se pudo leer el número de control: ") + db_.UltimoError().text();
    return false;
  }
  if (rs.Eof()) {
    motivo = QStringLiteral("La compañía no tiene secuencia de números de control.");
    return false;
  }
  numero = rs.Entero(QStringLiteral("Correlativo"));
  prefijo = rs.Texto(QStringLiteral("Prefijo"));
  if (!AvanzarNumeroControl(idCompania, 0, {}, true)) {
    motivo = QStringLiteral("No se pudo avanzar el número de control: ") + db_.UltimoError().text();
    return false;
  }
  return true;
}

// Fixes the number by its source (given, typed or stored), moves the series past it, and then sees
// to the control number. n is assigned only at the end, so a failure leaves it untouched. The
// series may already have been advanced when the control number fails, so the caller must undo its
// transaction on false.
bool SeriesCorrelativo::ObtenerCorrelativo(const PedidoCorrelativo& p, NumeroCorrelativo& n, QString& motivo) {
  motivo.clear();
  if (!p.Preparado) {
    motivo = QStringLiteral("El correlativo del documento no fue preparado.");
    return false;
  }
  clsRecordset rs;
  if (!LeerSerie(p, rs, true, motivo)) return false;

  NumeroCorrelativo r;
  r.Serie = p.Serie;
  r.RequiereControl =
      (rs.EsNulo(QStringLiteral("RequiereControl")) || rs.Logico(QStringLiteral("RequiereControl"))) && !p.SinControl;
  r.ResolucionActiva = rs.Logico(QStringLiteral("ResolucionActiva"));
  if (r.ResolucionActiva) {
    r.ResolucionNumero = rs.Texto(QStringLiteral("ResolucionNumero"));
    r.ResolucionFecha = rs.FechaHora(QStringLiteral("ResolucionFecha"));
    r.ResolucionDesde = rs.Entero(QStringLiteral("ResolucionDesde"));
    r.ResolucionHasta = rs.Entero(QStringLiteral("ResolucionHasta"));
  }

  // Values are bound by position: clave follows the order of the marks in donde, the SET values go
  // before it and the extra check on Correlativo after it.
  const QVariantList clave{p.idDocumento, p.idCompania, p.idSedeCompania, p.Serie};
  const QString donde = QStringLiteral(" WHERE idDocumento = ? AND idCompania = ? AND idSedeCompania = ? AND Serie = ?");
  qint32 cambiadas = 0;
  bool escrito = false;
  // A typed 120 leaves the series at 121, whatever it held before. A given number keeps the stored
  // prefix, while a typed one also saves the prefix typed with it.
  if (p.NumeroDado || p.NumeroTecleado) {
    // A number given or typed leaves the series at the number after it.
    r.Numero = p.NumeroDado ? p.Numero : p.NumeroEscrito;
    if (p.NumeroDado) {
      r.Prefijo = rs.Texto(QStringLiteral("Prefijo"));
      escrito = db_.EjecutarSQLParam(QStringLiteral("UPDATE Correlativo SET Correlativo = ?, RWVS = RWVS + 1") + donde,
                                     &cambiadas, QVariantList{r.Numero + 1} + clave, {.avisarError = false});
    } else {
      r.Prefijo = p.PrefijoEscrito;
      escrito = db_.EjecutarSQLParam(
          QStringLiteral("UPDATE Correlativo SET Correlativo = ?, Prefijo = ?, RWVS = RWVS + 1") + donde, &cambiadas,
          QVariantList{r.Numero + 1, prefijoGuardado(r.Prefijo)} + clave, {.avisarError = false});
    }
  } else {
    // With the row at 45, this document gets 45 and the update, which requires 45, leaves 46. Had
    // the row already moved to 46, no row would match and cambiadas would be 0.
    r.Numero = rs.Entero(QStringLiteral("Correlativo"));
    r.Prefijo = rs.Texto(QStringLiteral("Prefijo"));
    // The number read must still be the series' next one when it is moved
    // past: a station that advanced it meanwhile makes this one fail.
    escrito =
        db_.EjecutarSQLParam(QStringLiteral("UPDATE Correlativo SET Correlativo = Correlativo + 1, RWVS = RWVS + 1") +
                                 donde + QStringLiteral(" AND Correlativo = ?"),
                             &cambiadas, clave + QVariantList{r.Numero}, {.avisarError = false});
  }
  // A statement that runs but changes no row is a failure too; escrito tells the two cases apart
  // for the message.
  if (!escrito || cambiadas != 1) {
    motivo = escrito ? QStringLiteral("Otra estación cambió el correlativo del documento; intente de nuevo.")
                     : QStringLiteral("No se pudo avanzar el correlativo: ") + db_.UltimoError().text();
    return false;
  }

  // A number issued elsewhere carries its own control number.
  if (r.RequiereControl && !p.NumeroDado) {
    // A typed 300 is stored as 301 with its prefix, for the whole company; otherwise the sequence
    // supplies its own next number.
    if (p.ControlTecleado) {
      r.NumeroControl = p.ControlEscrito;
      r.PrefijoControl = p.PrefijoControlEscrito;
      if (!AvanzarNumeroControl(p.idCompania, r.NumeroControl + 1, r.PrefijoControl, false)) {
        motivo = QStringLiteral("No se pudo guardar el número de control: ") + db_.UltimoError().text();
        return false;
      }
    } else if (!TomarNumeroControl(p.idCompania, r.NumeroControl, r.PrefijoControl, motivo)) {
      return false;
    }
  }
  n = r;
  return true;
}
