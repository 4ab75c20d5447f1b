/*
 * Computes, lists, checks and deletes the stored monthly commissions. Generar works in one
 * transaction: it locks and checks the month's rows, deletes them if allowed, reads the matching
 * sale lines, adds them up in memory per beneficiary and rule text, and inserts one row for each
 * sum. Amounts stay in 128-bit integers until that insert. ListarCalculos returns entries whose
 * fields, the run's stamp included, later serve ExisteCalculo, EliminarCalculo and
 * SolicitudListado to find the same rows again.
 */
#include "CalculoComisionesMensuales.h"

#include <QHash>
#include <QSqlError>
#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "numeros/EnteroAncho.h"
#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"

namespace {

using entero_ancho::i128;

// The condition of a month's rows; its values bound in this order.
const QString kCondicionMes = QStringLiteral(
    " FROM CalculosDeComisionesMensuales WHERE idCompania = ? AND TipoBeneficiario = ? AND Sobre = ? AND Anno = ? "
    "AND Mes = ?");

// The order must follow the placeholders of kCondicionMes. HayCalculos and both the locking read
// and the DELETE in Generar use this pair, so all of them mean the same rows.
QVariantList valoresMes(const ParametrosCalculoMensual& p) {
  return {p.idCompania, p.TipoBeneficiario, p.Sobre, p.Anno, p.Mes};
}

// Stamps are kept to the second, as both engines store them, so that a
// listed run names its rows exactly.
QDateTime alSegundo(const QDateTime& t) {
  // Only the part below the second goes: 10:15:30.750 becomes 10:15:30. Generar applies this on
  // storing and condicionListado on searching; if just one did, the equality on FechaGeneracion
  // would miss the rows.
  QDateTime r = t;
  r.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
  return r;
}

// The rows of a listed entry: its company, kind, base, month, concept and
// run (who and when).
QString condicionListado(const CalculoMensualListado& c, QVariantList& v) {
  // The list is replaced, not extended, and its order is that of the placeholders below; the user,
  // when there is one, must be added last.
  v = {c.idCompania, c.TipoBeneficiario, c.Sobre, c.Anno, c.Mes, c.Concepto, alSegundo(c.FechaGeneracion)};
  QString sql = QStringLiteral(
      " FROM CalculosDeComisionesMensuales WHERE idCompania = ? AND TipoBeneficiario = ? AND Sobre = ? AND "
      "Anno = ? AND Mes = ? AND Concepto = ? AND FechaGeneracion = ? AND ");
  // Generar stores an empty user as NULL, and in SQL "= ?" matches no NULL, so such rows need IS
  // NULL and one value fewer.
  if (c.GeneradoPor.isEmpty()) return sql + QStringLiteral("GeneradoPor IS NULL");
  v << c.GeneradoPor;
  return sql + QStringLiteral("GeneradoPor = ?");
}

// A null that still carries the text type, bound where a column is to be stored as NULL.
QVariant textoNulo() { return QVariant(QMetaType::fromType<QString>()); }

// Base and commission of one beneficiary and rule text: the base in
// ten-thousandths, the commission exact (ten-thousandths times the
// hundred-millionths of the factor) until it is stored.
struct Acumulado {
  // Both texts keep the spelling of the first line met; later lines that differ only in case add
  // to the same sums.
  QString beneficiario;
  QString concepto;
  i128 base = 0;
  i128 comision = 0;
};

// Half to even from 10^-12 to the ten-thousandths of money.
std::optional<Monto> aMonto(i128 exacto) {
  // Dividing by the factor's scale leaves ten-thousandths. For a base of 100.00 and a factor of
  // 0.05, 1,000,000 x 5,000,000 = 5,000,000,000,000, which becomes 50,000, that is 5.0000. An
  // exact half goes to the even neighbour: 2.5 units give 2 and 3.5 give 4.
  const i128 q = entero_ancho::dividirMitadPar(exacto, static_cast<i128>(TasaImpuesto::kEscala));
  // The range is checked before the cast, which would otherwise cut the value down to 64 bits and
  // store a wrong amount.
  if (q > INT64_MAX || q < INT64_MIN) return std::nullopt;
  return Monto::desdeDiezmilesimas(static_cast<qint64>(q));
}

// The base is already in ten-thousandths, so nothing is rounded here; only the range can fail.
std::optional<Monto> aMontoBase(i128 diezmilesimas) {
  if (diezmilesimas > INT64_MAX || diezmilesimas < INT64_MIN) return std::nullopt;
  return Monto::desdeDiezmilesimas(static_cast<qint64>(diezmilesimas));
}

}  // namespace

QString CalculoComisionesMensuales::CombinacionParametros(int beneficiario, int sobre) {
  return QString::number(beneficiario) + QString::number(sobre);
}

// The pair is compared as text: 2 and 0 give "20", which matches, while 2 and 1 give "21", which
// does not.
bool CalculoComisionesMensuales::CombinacionCalculada(int beneficiario, int sobre) {
  return CombinacionParametros(beneficiario, sobre) ==
         CombinacionParametros(kBeneficiarioCliente, kSobreMontoVentaItemsTag);
}

void CalculoComisionesMensuales::MesAnterior(const QDate& hoy, qint32& anno, qint32& mes) {
  // addMonths shortens the day when the earlier month lacks it, so no month is skipped: 31 March
  // 2024 gives 29 February 2024, hence year 2024 and month 2.
  const QDate antes = hoy.addMonths(-1);
  anno = antes.year();
  mes = antes.month();
}

bool CalculoComisionesMensuales::HayCalculos(const ParametrosCalculoMensual& p, bool& hay) {
  // After a failure hay is also false, so the caller must look at the return value before taking
  // the month as empty.
  hay = false;
  error_.clear();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idCompania") + kCondicionMes, valoresMes(p),
                        {.avisarError = false})) {
    error_ = db_.UltimoError().text();
    return false;
  }
  hay = !rs.Eof();
  return true;
}

CalculoComisionesMensuales::Resultado CalculoComisionesMensuales::Generar(const ParametrosCalculoMensual& p,
                                                                          bool sobrescribir, qint32& filas) {
  filas = 0;
  error_.clear();
  if (p.Mes < 1 || p.Mes > 12 || p.idCompania.trimmed().isEmpty()) {
    error_ = QStringLiteral("Mes o compañía no válidos");
    return Resultado::Fallido;
  }
  const QDate inicio(p.Anno, p.Mes, 1);
  // An exclusive end: for December 2024 it is 1 January 2025, and a sale validated on 31 December
  // at 23:59:59 still counts.
  const QDate fin = inicio.addMonths(1);
  // One stamp, taken before the transaction, goes into every row of the run, and a repeated
  // attempt keeps it. ListarCalculos relies on this to show the run as one entry per concept.
  const QDateTime estampa = alSegundo(p.FechaGeneracion.isValid() ? p.FechaGeneracion : QDateTime::currentDateTime());
  const bool mariadb = db_.Sintaxis().SintaxisSQL() == esSQL_MySQL;
  const OpcionesSQL silencio{.avisarError = false};
  const OpcionesRs silencioRs{.avisarError = false};

  Resultado r = Resultado::Fallido;
  qint32 n = 0;
  const clsDB::FinTransaccion final = db_.EjecutarTransaccion([&] {
    // The block may run more than once, so each attempt starts afresh; otherwise n would also
    // count the rows of an attempt that was undone.
    r = Resultado::Fallido;
    n = 0;
    error_.clear();
    // SQLite runs one writer at a time from the start of the transaction.
    // On MariaDB the month's rows, or the gap where they would go, stay
    // locked from this read on: a second station waits here, or, when both
    // found the month empty, one of them is undone as a deadlock's victim
    // and runs again; either way it then reads what the first one stored.
    const QString existentes =
        QStringLiteral("SELECT id") + kCondicionMes + (mariadb ? QStringLiteral(" FOR UPDATE") : QString());
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, existentes, valoresMes(p), silencioRs)) return false;
    if (!rs.Eof()) {
      if (!sobrescribir) {
        // Set before giving up, since returning false alone would look like a failed statement to
        // the code after the transaction.
        r = Resultado::GeneradoPorOtraEstacion;
        return false;
      }
      if (!db_.EjecutarSQLParam(QStringLiteral("DELETE") + kCondicionMes, nullptr, valoresMes(p), silencio))
        return false;
    }
    rs.Close();

    clsRecordset lineas;
    // A sale line comes back once for each rule that a tag of its item matches, so an item with
    // two tags under different rules earns both commissions.
    const QString sql = QStringLiteral(
        "SELECT V.idCliente AS cpoBeneficiario, TCT.Descripcion AS cpoConcepto, MIA.PrecioTotalNeto AS cpoPrecio, "
        "MIA.DescuentoTotalNeto AS cpoDescuento, TCT.Porcentaje AS cpoPorcentaje "
        "FROM Ventas V INNER JOIN MovimientoInventario_A MIA ON V.idVenta = MIA.idVenta "
        "INNER JOIN Items_Tags ITT ON MIA.idItem = ITT.idItem "
        "INNER JOIN ecTablaComisionTag TCT ON ITT.Tag = TCT.Tag "
        "INNER JOIN Clientes Benef ON V.idCliente = Benef.idCliente "
        "WHERE V.VentaRealizada = ? AND V.Anulado <> ? AND TCT.Beneficiarios = ? AND TCT.AplicaSobre = ? "
        "AND V.idCompania = ? AND V.FechaValidacion >= ? AND V.FechaValidacion < ? "
        "ORDER BY V.idCliente, TCT.Descripcion, MIA.idMovimientoInventario");
    if (!db_.AbrirRsParam(lineas, sql,
                          {true, true, p.TipoBeneficiario, p.Sobre, p.idCompania, QDateTime(inicio, QTime(0, 0)),
                           QDateTime(fin, QTime(0, 0))},
                          silencioRs))
      return false;
    // One row per beneficiary and rule text; codes and texts compare
    // without regard to case, as the table's key does.
    QList<Acumulado> acumulados;
    QHash<QString, qsizetype> indice;
    for (; !lineas.Eof(); lineas.MoveNext()) {
      const QString beneficiario = lineas.Texto(QStringLiteral("cpoBeneficiario"));
      const QString concepto = lineas.Texto(QStringLiteral("cpoConcepto"));
      // One unusable factor stops the whole run, and the deletion above is undone with it, so the
      // month keeps its earlier rows.
      const auto factor = TasaImpuesto::desdeVariant(lineas.Valor(QStringLiteral("cpoPorcentaje")));
      if (!factor) {
        error_ = QStringLiteral("Factor de comisión no válido en la regla ") + concepto;
        return false;
      }
      // Widening the first operand makes the subtraction 128-bit as well. A price of 200.00 with a
      // discount of 20.00 gives 2,000,000 - 200,000 = 1,800,000.
      const i128 neto = static_cast<i128>(lineas.MontoCampo(QStringLiteral("cpoPrecio")).diezmilesimas()) -
                            lineas.MontoCampo(QStringLiteral("cpoDescuento")).diezmilesimas();
      // The null character keeps the two parts apart: without it, "A" with "BC" and "AB" with "C"
      // would share one key.
      const QString clave = beneficiario.toCaseFolded() + QChar(0) + concepto.toCaseFolded();
      auto it = indice.constFind(clave);
      if (it == indice.constEnd()) {
        // The hash holds positions rather than pointers, because appending may move the list's
        // elements. The list itself keeps the query's order, which the hash would lose.
        it = indice.insert(clave, acumulados.size());
        acumulados.append({beneficiario, concepto, 0, 0});
      }
      Acumulado& a = acumulados[*it];
      a.base += neto;
      // The product is added unrounded. Two lines of exactly 0.00005 make 0.0001 together, whereas
      // rounding each one half to even would have given 0.
      a.comision += neto * factor->cienMillonesimas();
    }
    lineas.Close();

    const QString insercion = QStringLiteral(
        "INSERT INTO CalculosDeComisionesMensuales (idCompania, TipoBeneficiario, Sobre, CodigoBeneficiario, Anno, "
        "Mes, Concepto, GeneradoPor, FechaGeneracion, Unidades, Base, TienePorcentaje, Porcentaje, Comision, "
        "SignoCompania, Fecha) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const Acumulado& a : acumulados) {
      // A sum that does not fit in 64 bits fails the run instead of being stored cut short.
      const auto base = aMontoBase(a.base);
      const auto comision = aMonto(a.comision);
      if (!base || !comision) {
        error_ = QStringLiteral("Monto fuera de rango para ") + a.beneficiario;
        return false;
      }
      // The values follow the column list above one by one. Unidades and Porcentaje stay NULL
      // though TienePorcentaje is true, SignoCompania is -1, and Fecha is the first day of the
      // month, not the day of the run.
      if (!db_.EjecutarSQLParam(insercion, nullptr,
                                {p.idCompania, p.TipoBeneficiario, p.Sobre, a.beneficiario, p.Anno, p.Mes, a.concepto,
                                 p.GeneradoPor.isEmpty() ? textoNulo() : QVariant(p.GeneradoPor), estampa,
                                 textoNulo(), QVariant::fromValue(*base), true, textoNulo(),
                                 QVariant::fromValue(*comision), -1, QDateTime(inicio, QTime(0, 0))},
                                silencio))
        return false;
      ++n;
    }
    // A run without matching lines is still committed, so the deletion of the month's old rows
    // takes effect.
    r = n > 0 ? Resultado::Hecho : Resultado::SinMovimientos;
    return true;
  });
  // r alone is not enough: it may already say Hecho when the commit itself fails, so any outcome
  // but a confirmed one is turned into Fallido here.
  if (final != clsDB::FinTransaccion::Confirmada) {
    if (r == Resultado::GeneradoPorOtraEstacion) return r;
    // A message set inside the block, such as the one for a bad factor, is more precise and is
    // kept; the database's text only fills the gap.
    if (error_.isEmpty()) error_ = db_.UltimoError().text();
    return Resultado::Fallido;
  }
  // Handed out only after the commit, so in every other outcome the caller sees 0.
  filas = n;
  return r;
}

bool CalculoComisionesMensuales::ListarCalculos(qint16 tipoBeneficiario, qint16 sobre,
                                                QList<CalculoMensualListado>& lista) {
  lista.clear();
  error_.clear();
  clsRecordset rs;
  // Newest month first; within a month, the latest run first.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT DISTINCT idCompania, GeneradoPor, FechaGeneracion, TipoBeneficiario, "
                                       "Sobre, Anno, Mes, Concepto FROM CalculosDeComisionesMensuales WHERE "
                                       "TipoBeneficiario = ? AND Sobre = ? ORDER BY Anno DESC, Mes DESC, "
                                       "FechaGeneracion DESC, idCompania, Concepto"),
                        {tipoBeneficiario, sobre}, {.avisarError = false})) {
    error_ = db_.UltimoError().text();
    return false;
  }
  // DISTINCT has already folded the beneficiaries together: a run that stored one concept for 40
  // customers is a single entry.
  for (; !rs.Eof(); rs.MoveNext()) {
    CalculoMensualListado c;
    c.idCompania = rs.Texto(QStringLiteral("idCompania"));
    c.GeneradoPor = rs.Texto(QStringLiteral("GeneradoPor"));
    c.FechaGeneracion = rs.FechaHora(QStringLiteral("FechaGeneracion"));
    c.TipoBeneficiario = static_cast<qint16>(rs.Entero(QStringLiteral("TipoBeneficiario")));
    c.Sobre = static_cast<qint16>(rs.Entero(QStringLiteral("Sobre")));
    c.Anno = rs.Entero(QStringLiteral("Anno"));
    c.Mes = rs.Entero(QStringLiteral("Mes"));
    c.Concepto = rs.Texto(QStringLiteral("Concepto"));
    lista << c;
  }
  return true;
}

bool CalculoComisionesMensuales::ExisteCalculo(const CalculoMensualListado& c, bool& existe) {
  existe = false;
  error_.clear();
  QVariantList v;
  const QString condicion = condicionListado(c, v);
  clsRecordset rs;
  // The stamp is part of the condition, so once the month has been run again at a later second, an
  // entry listed before is no longer found.
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT id") + condicion, v, {.avisarError = false})) {
    error_ = db_.UltimoError().text();
    return false;
  }
  existe = !rs.Eof();
  return true;
}

bool CalculoComisionesMensuales::EliminarCalculo(const CalculoMensualListado& c, qint32& filas) {
  filas = 0;
  error_.clear();
  QVariantList v;
  const QString condicion = condicionListado(c, v);
  // This is the condition ExisteCalculo checks, so both refer to the same rows; the other concepts
  // of the same run stay.
  if (!db_.EjecutarSQLParam(QStringLiteral("DELETE") + condicion, &filas, v, {.avisarError = false})) {
    error_ = db_.UltimoError().text();
    return false;
  }
  return true;
}

// Only fills in the request from the entry, without reading the database; the caller has to pass
// it on to the report service.
IServicioReportes::Solicitud CalculoComisionesMensuales::SolicitudListado(const CalculoMensualListado& c,
                                                                         const QString& idPersonal,
                                                                         const QString& titulo) {
  IServicioReportes::Solicitud s;
  s.Numero = kReporteListado;
  s.Titulo = titulo;
  s.VistaPrevia = true;
  ParametrosReporte& p = s.Parametros;
  p.Codigo(QStringLiteral("idCompania"), c.idCompania);
  p.Codigo(QStringLiteral("Concepto"), c.Concepto);
  // One staff member's lines, or everybody's when none is given.
  if (!idPersonal.isEmpty()) p.Codigo(QStringLiteral("idPersonal"), idPersonal);
  p.Entero(QStringLiteral("TipoBeneficiario"), c.TipoBeneficiario);
  p.Entero(QStringLiteral("Sobre"), c.Sobre);
  p.Entero(QStringLiteral("Anno"), c.Anno);
  p.Entero(QStringLiteral("Mes"), c.Mes);
  p.Codigo(QStringLiteral("GeneradoPor"), c.GeneradoPor);
  // Cut to the second like the stored stamp, so that the report can find the rows by equality.
  p.Fecha(QStringLiteral("FechaGeneracion"), alSegundo(c.FechaGeneracion));
  return s;
}
