/*
 * Keeps one party's unsettled movements in memory as lines counted from 1, adds them up, and has
 * the party's cached balance recomputed. The party column and the account code must be set before
 * CargarRenglones, because both go into the conditions of its full load. Totales sums either the
 * loaded lines or the whole account straight from the ledger, and leaves its balance in saldo_.
 * Totales and ActualizarSaldoActor call each other, and the flag totalesCalculados_ is what ends
 * that circle. Edits and removals touch the lines in memory, not the ledger.
 */
#include "cuentas/clsRenglonCuenta.h"

#include <QLocale>
#include <QVariant>

#include <cstdlib>

#include "IImpuesto.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "cuentas/CalculoSaldosCuenta.h"
#include "cuentas/IActualizacionSaldosCuenta.h"
#include "documentos/SQLDocumentosCuenta.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"

namespace {

const QString kAdelanto = QStringLiteral("ADELANTO");
const QString kMascaraMoneda = QStringLiteral("#,##0.00");

// What is still open, as the cached balances and the ageing count it: the
// debits less the credits, and less what of the advances is not yet used,
// which is money the party already has in its favour as a credit note is.
Monto saldoAbierto(const clsRenglonCuenta::TotalesCuenta& t) { return t.Debe - t.Haber - t.Adelanto; }

// The name is pasted into the SQL text of CargarRenglones, where a placeholder cannot stand for a
// column. Only these three spellings pass, letter case included.
bool esColumnaActor(const QString& c) {
  return c == QLatin1String("idCliente") || c == QLatin1String("idProveedor") || c == QLatin1String("idPersonal");
}

// The kind of an account by its party column, as the balance refresh
// chooses it: customers, staff, and suppliers for anything else.
ClaseCuenta claseDeActor(const QString& actor) {
  if (actor == QLatin1String("idCliente")) return ClaseCuenta::Cobrar;
  if (actor == QLatin1String("idPersonal")) return ClaseCuenta::Personal;
  return ClaseCuenta::Pagar;
}

// A stored date: SQLite's 'yyyy-MM-dd HH:mm:ss' text read by its digits
// (the general parser costs more than the rest of a line), a date as the
// driver gives it otherwise.
QDateTime fecha(const QVariant& v) {
  // NULL becomes an invalid date, which Totales tests for before it compares a due date.
  if (v.isNull()) return {};
  switch (v.metaType().id()) {
    case QMetaType::QDateTime:
      return v.toDateTime();
    case QMetaType::QDate:
      // A date without a time starts at midnight, so it compares evenly with the day cut used in
      // Totales.
      return v.toDate().startOfDay();
    default:
      break;
  }
  const QString t = v.toString().trimmed();
  // Reads largo digits from position desde into n and stops at the first character that is not a
  // digit. For "2024-03-15", num(5, 2, me) goes 0, then 0 * 10 + 3 = 3. It does not check the
  // length of the text, so the caller must.
  auto num = [&t](int desde, int largo, int& n) {
    n = 0;
    for (int i = desde; i < desde + largo; ++i) {
      const QChar c = t[i];
      if (!c.isDigit()) return false;
      n = n * 10 + c.digitValue();
    }
    return true;
  };
  int a = 0, me = 0, d = 0, h = 0, mi = 0, se = 0;
  // The size test comes first because the indexes after it would otherwise run past a short text.
  // Ten characters are a bare date and leave the time at 00:00:00; nineteen are date and time,
  // with any separator accepted at position 10. Digits that form no real date, such as month 13,
  // give an invalid result here and the slower formats are not tried.
  if ((t.size() == 19 || t.size() == 10) && t[4] == u'-' && t[7] == u'-' && num(0, 4, a) && num(5, 2, me) &&
      num(8, 2, d) &&
      (t.size() == 10 || (t[13] == u':' && t[16] == u':' && num(11, 2, h) && num(14, 2, mi) && num(17, 2, se))))
    return QDateTime(QDate(a, me, d), QTime(h, mi, se));
  // Reached by texts of another length or layout, such as those with milliseconds; a text that
  // fits neither format ends as an invalid date.
  for (const char* formato : {"yyyy-MM-dd HH:mm:ss.zzz", "yyyy-MM-ddTHH:mm:ss"}) {
    const QDateTime r = QDateTime::fromString(t, QString::fromLatin1(formato));
    if (r.isValid()) return r;
  }
  return {};
}

}  // namespace

clsRenglonCuenta::clsRenglonCuenta(clsDB& db, SesionCaja sesion, IImpuesto* impuestos,
                                   IActualizacionSaldosCuenta* saldos)
    : db_(db), sesion_(std::move(sesion)), impuestos_(impuestos), saldos_(saldos), mascara_(kMascaraMoneda) {
  // The call needs a variable because the tax engine's answer is written back into it. Forcing is
  // needed as well: idImpuesto_ is still empty, so an unforced empty id would pass for the current
  // tax and the engine would not be asked. The result is ignored, so the object is built even when
  // there is no engine.
  QString general;
  ActualizarImpuesto(general, true);
  Limpiar();
}

// Column and code come from the same entry, so they cannot disagree. Lines already loaded stay
// until the next load or Limpiar.
void clsRenglonCuenta::EstablecerClase(ClaseCuenta clase) {
  const DatosClaseCuenta& d = DatosClaseCuenta::De(clase);
  actor_ = d.columna;
  cuenta_ = d.codigo;
}

void clsRenglonCuenta::Actor(const QString& columna) {
  // Any other name is ignored without notice and the former column stays in force.
  if (esColumnaActor(columna)) actor_ = columna;
}

void clsRenglonCuenta::Limpiar() {
  // Index 0 always holds an empty record, so that line i sits at index i with no offset.
  lineas_.assign(1, typeRenglonCuenta{});
  n_ = 0;
  saldo_ = Monto();
  // With the flag down, the next ActualizarSaldoActor goes through Totales first.
  totalesCalculados_ = false;
}

// Finds the column positions once for each result, so that the rows are read by index instead of
// looking up some thirty names for every movement. The party's column is the one that depends on
// actor_.
clsRenglonCuenta::Columnas clsRenglonCuenta::columnas(const clsRecordset& rs) const {
  auto c = [&rs](const char* n) { return rs.IndiceCampo(QString::fromLatin1(n)); };
  Columnas k;
  k.id = c("idMovimientoCuenta");
  k.cuenta = c("idCuenta");
  k.fecha = c("Fecha");
  k.vencimiento = c("Vencimiento");
  k.concepto = c("Concepto");
  k.actor = rs.IndiceCampo(actor_);
  k.origen = c("idOrigenMovimientoCuenta");
  k.monto = c("Monto");
  k.cancelado = c("Cancelado");
  k.debe = c("Debe");
  k.haber = c("Haber");
  k.cobrador = c("Cobrador");
  k.aplicaPrP = c("AplicaPrP");
  k.alicuotaPrP = c("AlicuotaPrP");
  k.diasPrP = c("DiasPrP");
  k.descuentoPrP = c("DescuentoPrP");
  k.impuesto = c("Impuesto");
  k.alicuota = c("Alicuota");
  k.codigoOrigen = c("CodigoOrigen");
  k.fechaValidacion = c("FechaValidacion");
  k.fechaAnulacion = c("FechaAnulacion");
  k.montoBruto = c("MontoBruto");
  k.retIVA = c("TotalRetencionesIVA");
  k.retOtros = c("TotalRetencionesOtros");
  k.documentos = c("Documentos");
  k.doc1 = c("cpoD1");
  k.doc2 = c("cpoD2");
  k.doc3 = c("cpoD3");
  return k;
}

void clsRenglonCuenta::leerFila(const clsRecordset& rs, const Columnas& k, typeRenglonCuenta& r) {
  // Every column reads NULL as its empty value; the columns an older
  // ledger may lack, or hold NULL in, leave the field as it was.
  auto v = [&rs](int i) { return i >= 0 ? rs.Valor(i) : QVariant(); };
  // These readers go through v, which turns an absent column into NULL, so they may be called with
  // -1.
  auto texto = [&](int i) { return clsRecordset::TextoDe(v(i)); };
  auto monto = [&](int i) { return clsRecordset::MontoDe(v(i)); };
  r.idMovimiento = clsRecordset::EnteroDe(v(k.id));
  r.idCuenta = texto(k.cuenta);
  r.Fecha = fecha(v(k.fecha));
  r.Vencimiento = fecha(v(k.vencimiento));
  r.Concepto = texto(k.concepto);
  r.idActor = texto(k.actor);
  r.TipoOrigen = texto(k.origen);
  r.Monto = monto(k.monto);
  r.Cancelado = monto(k.cancelado);
  r.Debe = monto(k.debe);
  r.Haber = monto(k.haber);
  r.RealizadoPor = texto(k.cobrador);
  // The load fills in neither the tax code nor the taxable base; every line gets "0" and a zero
  // amount.
  r.idImpuesto = QStringLiteral("0");
  r.BaseImponible = Monto();
  r.Alicuota = TasaImpuesto();
  // Checks the index before reading the value. The tasa reader below has no such check of its own,
  // so it may only follow a successful hay.
  auto hay = [&](int i) { return i >= 0 && !rs.Valor(i).isNull(); };
  auto tasa = [&](int i) { return TasaImpuesto::desdeVariant(rs.Valor(i)).value_or(TasaImpuesto()); };
  if (hay(k.aplicaPrP)) r.AplicaPrP = clsRecordset::LogicoDe(rs.Valor(k.aplicaPrP));
  if (hay(k.alicuotaPrP)) r.AlicuotaPrP = tasa(k.alicuotaPrP);
  if (hay(k.diasPrP)) r.DiasPrP = clsRecordset::EnteroDe(rs.Valor(k.diasPrP));
  if (hay(k.descuentoPrP)) r.DescuentoPrP = monto(k.descuentoPrP);
  if (hay(k.impuesto)) r.Impuesto = monto(k.impuesto);
  if (hay(k.alicuota)) r.Alicuota = tasa(k.alicuota);
  r.CodigoOrigen = 0;
  if (hay(k.codigoOrigen)) r.CodigoOrigen = clsRecordset::EnteroDe(rs.Valor(k.codigoOrigen));
  if (hay(k.fechaValidacion)) r.FechaValidacion = fecha(rs.Valor(k.fechaValidacion));
  if (hay(k.fechaAnulacion)) r.FechaAnulacion = fecha(rs.Valor(k.fechaAnulacion));
  if (hay(k.montoBruto)) r.MontoBruto = monto(k.montoBruto);
  if (hay(k.retIVA)) r.RetenidoIVA = monto(k.retIVA);
  if (hay(k.retOtros)) r.Retenido = monto(k.retOtros);
  // Only the presence of the column is tested here, so a NULL is read as empty text instead of
  // leaving the field alone.
  if (k.documentos >= 0) r.Documentos = texto(k.documentos);
  if (k.doc1 >= 0) r.Doc1 = texto(k.doc1);
  if (k.doc2 >= 0) r.Doc2 = texto(k.doc2);
  if (k.doc3 >= 0) r.Doc3 = texto(k.doc3);
}

bool clsRenglonCuenta::CargarRenglones(const QString& idActor, qint32 idRenglon) {
  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  QString sql = QStringLiteral("SELECT MC.* ");
  SQLDocumentosCuenta::SQLColumnasDocumentosCuenta(sx, sql, false, false);
  sql += QStringLiteral(" FROM MovimientoCuenta AS MC ");
  SQLDocumentosCuenta::SQLUnirDocumentosCuenta(sx, sql, false);
  QVariantList valores;
  // Zero and negative numbers both mean a full load.
  const bool completa = idRenglon < 1;
  if (completa) {
    // Without a party column the condition would be broken SQL, so nothing is run.
    if (actor_.isEmpty()) return false;
    // The session's company and branch, as its cached balances.
    sql += QStringLiteral(" WHERE MC.idCompania = ? AND MC.idSedeCompania = ? AND MC.idCuenta = ? AND MC.") + actor_ +
           QStringLiteral(" = ? AND MC.Valido = ") + sx.sTrue() +
           QStringLiteral(" AND (MC.Monto + MC.Cancelado) <> 0 ORDER BY MC.Vencimiento ASC, MC.idMovimientoCuenta");
    // An empty code is NULL: it matches no row.
    valores = {sx.ValorStrg(sesion_.idCompania), sx.ValorStrg(sesion_.idSedeCompania), sx.ValorStrg(cuenta_),
               sx.ValorStrg(idActor)};
  } else {
    if (!dentro(idRenglon)) return false;
    sql += QStringLiteral(" WHERE MC.idMovimientoCuenta = ?");
    // The line is fetched by the key of its movement alone, without the filter on open amounts, so
    // a movement settled since the load is still found.
    valores = {lineas_[static_cast<size_t>(idRenglon)].idMovimiento};
  }
  // A reload of a single line sets this too, so the call must name the party whose lines are
  // loaded: ActualizarSaldoActor works on whatever party was passed last.
  idActor_ = idActor;

  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, valores)) return false;
  if (completa) {
    // The new list is built apart and replaces the old one only when complete. It starts with the
    // empty record for index 0.
    std::vector<typeRenglonCuenta> nuevas(1);
    // qMax guards the conversion: a negative count would turn into an enormous size.
    nuevas.reserve(static_cast<size_t>(qMax(0, rs.RecordCount())) + 1);
    const Columnas k = columnas(rs);
    for (; !rs.Eof(); rs.MoveNext()) {
      nuevas.emplace_back();
      leerFila(rs, k, nuevas.back());
    }
    lineas_ = std::move(nuevas);
    // The empty record is not counted: three rows make a vector of four and n_ = 3.
    n_ = static_cast<qint32>(lineas_.size()) - 1;
  } else if (!rs.Eof()) {
    // A fresh record is used because leerFila skips some fields when their column is NULL, and the
    // old line's values would survive there. If the movement is gone, the line stays as it was and
    // the call still returns true.
    typeRenglonCuenta r;
    leerFila(rs, columnas(rs), r);
    lineas_[static_cast<size_t>(idRenglon)] = std::move(r);
  }
  return true;
}

clsRenglonCuenta::TotalesCuenta clsRenglonCuenta::Totales(bool todoElMundo) {
  TotalesCuenta t;
  if (todoElMundo) {
    // Summed here, not by the database: SQLite would add the amounts as
    // doubles.
    const clsSQLSyntaxEngine& sx = db_.Sintaxis();
    clsRecordset rs;
    // When the query fails, the totals come back as zeros, while saldo_ and the flag keep their
    // former values.
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idOrigenMovimientoCuenta, Debe, Haber, TotalRetencionesIVA, "
                                         "TotalRetencionesOtros FROM MovimientoCuenta WHERE idCompania = ? AND "
                                         "idSedeCompania = ? AND idCuenta = ? AND Valido = ") +
                              sx.sTrue() + QStringLiteral(" AND (Monto + Cancelado) <> 0"),
                          {sx.ValorStrg(sesion_.idCompania), sx.ValorStrg(sesion_.idSedeCompania),
                           sx.ValorStrg(cuenta_)},
                          {.soloAvance = true}))
      return t;
    // Advances are gathered apart because they must not enter Debe, Haber or Retencion.
    Monto debeAdelantos, haberAdelantos;
    for (; !rs.Eof(); rs.MoveNext()) {
      const Monto debe = rs.MontoCampo(QStringLiteral("Debe"));
      const Monto haber = rs.MontoCampo(QStringLiteral("Haber"));
      if (rs.Texto(QStringLiteral("idOrigenMovimientoCuenta")).compare(kAdelanto, Qt::CaseInsensitive) == 0) {
        debeAdelantos += debe;
        haberAdelantos += haber;
      } else {
        t.Debe += debe;
        t.Haber += haber;
        t.Retencion += rs.MontoCampo(QStringLiteral("TotalRetencionesIVA")) +
                       rs.MontoCampo(QStringLiteral("TotalRetencionesOtros"));
      }
    }
    // An advance is a credit, so its total is credits less debits. SaldoVencido is not worked out
    // for the whole account and stays zero.
    t.Adelanto = haberAdelantos - debeAdelantos;
    t.Saldo = saldoAbierto(t);
    saldo_ = t.Saldo;
    totalesCalculados_ = true;
    // Returns before the cached refresh, which concerns a single party.
    return t;
  }

  // Overdue from the day after the due date, whatever its hour: the same
  // band the cached balances put it in.
  QDateTime hoy;
  // With no lines the loop does not run, so the clock need not be asked and the invalid date is
  // never compared.
  if (n_ >= 1) hoy = CalculoSaldosCuenta::Cortes::De(sesion_.Ahora()).dia;
  Monto vencido;
  for (qint32 i = 1; i <= n_; ++i) {
    const typeRenglonCuenta& r = lineas_[static_cast<size_t>(i)];
    if (r.TipoOrigen == kAdelanto) {
      t.Adelanto += r.Haber - r.Debe;
      continue;
    }
    t.Debe += r.Debe;
    t.Haber += r.Haber;
    t.Retencion += r.Retenido + r.RetenidoIVA;
    // Negative for a debt: debits of 100 and credits of 30 give -70, which is what adds to
    // vencido.
    const Monto neto = r.Haber - r.Debe;
    // A debt due on the 10th at 15:00 is not overdue on the 10th and is from the 11th on.
    if (TieneVencimiento(r) && neto < Monto() && r.Vencimiento.isValid() && r.Vencimiento < hoy) vencido += neto;
  }
  // vencido only gathers negative amounts; the total is given as a positive figure.
  t.SaldoVencido = vencido < Monto() ? -vencido : vencido;
  // Debits of 100, credits of 30 and open advances of 20 leave a balance of 50.
  t.Saldo = saldoAbierto(t);
  saldo_ = t.Saldo;
  // Must be set before the next call. ActualizarSaldoActor would otherwise find it unset and call
  // Totales again without end.
  totalesCalculados_ = true;
  ActualizarSaldoActor();
  return t;
}

// Judges by the account selected in cuenta_, whereas TieneVencimiento looks at the line's own
// account. Credit notes and advances are in the party's favour and so are not debts; staff
// accounts give false.
bool clsRenglonCuenta::EsPagoPendiente(qint32 linea) const {
  if (!dentro(linea)) return false;
  const typeRenglonCuenta& r = lineas_[static_cast<size_t>(linea)];
  if (r.Abierto().esCero()) return false;
  const QString& o = r.TipoOrigen;
  if (cuenta_ == QLatin1String("CXCOBRAR"))
    return o != QLatin1String("NCREDITO") && o != kAdelanto && o != QLatin1String("NCVENTA");
  if (cuenta_ == QLatin1String("CXPAGAR"))
    return o != kAdelanto && o != QLatin1String("NCCOMPRA") && o != QLatin1String("NCREDITO");
  return false;
}

void clsRenglonCuenta::ActualizarSaldoActor() {
  if (!totalesCalculados_) {
    // Totals end by coming back here with the flag set.
    Totales(false);
    return;
  }
  IActualizacionSaldosCuenta* s = saldos_;
  // Declared outside the block so that the installed service stays alive until the call below is
  // over.
  std::shared_ptr<IActualizacionSaldosCuenta> instalado;
  if (!s) {
    instalado = Servicio<IActualizacionSaldosCuenta>();
    s = instalado.get();
  }
  s->ActualizarSaldo(db_, sesion_, claseDeActor(actor_), idActor_);
}

// Searches from the first line; 0 can mean "not found" because lines start at 1.
qint32 clsRenglonCuenta::IDRenglon(qint32 idMovimiento) const {
  for (qint32 i = 1; i <= n_; ++i)
    if (lineas_[static_cast<size_t>(i)].idMovimiento == idMovimiento) return i;
  return 0;
}

QString clsRenglonCuenta::ClaveLVPorCodigo(qint32 idMovimiento) const {
  const qint32 i = IDRenglon(idMovimiento);
  return i > 0 ? ClaveLinea(i) : QString();
}

qint32 clsRenglonCuenta::LineaDeClave(const QString& clave) {
  // "_12" gives 12, while "_", "_0", "_-3" and "_x" give 0. The number is not compared with
  // Renglones(), which is left to the methods that receive it.
  if (clave.size() < 2 || clave.front() != u'_') return 0;
  bool ok = false;
  const qint32 i = clave.mid(1).toInt(&ok);
  return ok && i > 0 ? i : 0;
}

qint32 clsRenglonCuenta::CodigoMovimiento(qint32 linea) const { return Linea(linea).idMovimiento; }
QString clsRenglonCuenta::CodigoCobrador(qint32 linea) const { return Linea(linea).RealizadoPor; }
// This is the date of validation; the movement's own date is read through Linea.
QDateTime clsRenglonCuenta::Fecha(qint32 linea) const { return Linea(linea).FechaValidacion; }

// The reference points into the list, so it must not be kept across a load, a removal or Limpiar.
// For an index out of range it refers to one empty record shared by all calls.
const typeRenglonCuenta& clsRenglonCuenta::Linea(qint32 linea) const {
  static const typeRenglonCuenta vacio;
  return dentro(linea) ? lineas_[static_cast<size_t>(linea)] : vacio;
}

bool clsRenglonCuenta::DevolverLineaCuenta(qint32 id, typeRenglonCuenta& linea) const {
  if (!dentro(id)) return false;
  linea = lineas_[static_cast<size_t>(id)];
  return true;
}

// Copies field by field on purpose: what is not listed keeps its value in trabajo_, and Editar
// depends on that to preserve the rest of the line.
bool clsRenglonCuenta::CargarLineaCuenta(const typeRenglonCuenta& c) {
  trabajo_.idMovimiento = c.idMovimiento;
  trabajo_.idCuenta = c.idCuenta;
  trabajo_.Fecha = c.Fecha;
  trabajo_.Vencimiento = c.Vencimiento;
  trabajo_.Concepto = c.Concepto;
  trabajo_.idActor = c.idActor;
  trabajo_.TipoOrigen = c.TipoOrigen;
  trabajo_.CodigoOrigen = c.CodigoOrigen;
  trabajo_.Monto = c.Monto;
  trabajo_.Cancelado = c.Cancelado;
  trabajo_.Debe = c.Debe;
  trabajo_.Haber = c.Haber;
  trabajo_.valido = c.valido;
  trabajo_.FechaValidacion = c.FechaValidacion;
  trabajo_.FechaAnulacion = c.FechaAnulacion;
  trabajo_.RealizadoPor = c.RealizadoPor;
  trabajo_.idImpuesto = c.idImpuesto;
  trabajo_.BaseImponible = c.BaseImponible;
  trabajo_.Alicuota = c.Alicuota;
  trabajo_.Impuesto = c.Impuesto;
  return true;
}

bool clsRenglonCuenta::Editar(qint32 id, const typeRenglonCuenta& campos, bool avisarError) {
  if (!dentro(id)) {
    if (avisarError)
      ServicioMensajes::MsgBox(QStringLiteral("El renglón ") + QString::number(id) +
                                   QStringLiteral(" no existe en la lista de movimientos."),
                               vb::OKOnly | vb::Exclamation, QStringLiteral("Error"));
    return false;
  }
  // The working record takes the edited fields over the line's own, so the
  // fields the edit does not carry keep the line's values.
  trabajo_ = lineas_[static_cast<size_t>(id)];
  CargarLineaCuenta(campos);
  lineas_[static_cast<size_t>(id)] = trabajo_;
  return true;
}

bool clsRenglonCuenta::EliminarItem(qint32 id, bool) {
  if (n_ == 0) return true;
  if (!dentro(id)) return false;
  lineas_.erase(lineas_.begin() + id);
  --n_;
  return true;
}

bool clsRenglonCuenta::ActualizarImpuesto(QString& idImpuesto, bool forzar) {
  if (!forzar && idImpuesto == idImpuesto_) return true;
  if (!impuestos_) return false;
  // The answer is received in local variables, so a refusal by the engine leaves the current tax
  // untouched.
  QString id = idImpuesto, siglas, denominacion;
  TasaImpuesto alicuota, adicional;
  bool predeterminado = false;
  qint32 clase = -1;
  if (!impuestos_->ValoresImpuesto(id, siglas, alicuota, predeterminado, false, clase, adicional, denominacion))
    return false;
  // The caller gets the id the engine settled on, which matters when an empty id asked for the
  // default.
  idImpuesto = id;
  idImpuesto_ = id;
  siglasImpuesto_ = siglas;
  alicuota_ = alicuota;
  predeterminado_ = predeterminado;
  return true;
}

bool clsRenglonCuenta::TieneVencimiento(const typeRenglonCuenta& r) {
  const QString& o = r.TipoOrigen;
  if (r.idCuenta == QLatin1String("CXCOBRAR"))
    return o != QLatin1String("NCVENTA") && o != kAdelanto && o != QLatin1String("NCREDITO");
  if (r.idCuenta == QLatin1String("CXPAGAR"))
    return o != QLatin1String("NCCOMPRA") && o != kAdelanto && o != QLatin1String("NCREDITO");
  return false;
}

QString clsRenglonCuenta::TextoProntoPago(qint32 linea) const {
  const typeRenglonCuenta& r = Linea(linea);
  // A blank, not an empty text, stands for a line without the discount.
  if (!r.AplicaPrP) return QStringLiteral(" ");
  return FormatoValores::formatear(r.DescuentoPrP, mascara_) + QStringLiteral(" (") +
         r.AlicuotaPrP.textoPorcentaje(QLocale()) + QStringLiteral("%)");
}
