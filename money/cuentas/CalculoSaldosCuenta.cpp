#include "cuentas/CalculoSaldosCuenta.h"

#include <QHash>
#include <QSet>
#include <QVariant>

#include <cmath>

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

const char* const kColumnas[] = {"SaldoPendiente", "SaldoVencido",  "SaldoVencido30", "SaldoVencido60",
                                 "SaldoVencido90", "FechaUltimoPago", "HayQueActualizar", "Actualizado"};

// A sum the engine gave: a fixed-point text or number as it is, a double
// rounded to the nearest ten-thousandth (its error is known to be below
// half of one when it is read this way).
std::optional<Monto> sumaLeida(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return Monto();
  if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float) {
    const double d = v.toDouble();
    if (!std::isfinite(d)) return std::nullopt;
    return Monto::leerInvariante(QString::number(d, 'f', 4));
  }
  // A connection that reads decimals exactly (MariaDB's, as the program
  // opens it) gives them as text with "." for the decimals, whatever the
  // user's locale: never read the way a person types a number.
  if (v.metaType().id() == QMetaType::QString || v.metaType().id() == QMetaType::QByteArray)
    return Monto::leerInvariante(v.toString());
  return Monto::desdeVariant(v);
}

// Where a movement due at `v` falls.
void clasificar(SaldoParte& s, const Monto& deuda, const QDateTime& v, const CalculoSaldosCuenta::Cortes& c) {
  if (!v.isValid() || v >= c.dia) {
    s.Pendiente += deuda;
    return;
  }
  s.Vencido += deuda;
  if (v >= c.menos30)
    s.Vencido30 += deuda;
  else if (v >= c.menos60)
    s.Vencido60 += deuda;
  else
    s.Vencido90 += deuda;
}

}  // namespace

CalculoSaldosCuenta::Cortes CalculoSaldosCuenta::Cortes::De(const QDateTime& corte) {
  const QDate d = corte.date();
  return {QDateTime(d, QTime(0, 0)), QDateTime(d.addDays(-30), QTime(0, 0)), QDateTime(d.addDays(-60), QTime(0, 0))};
}

QString CalculoSaldosCuenta::consultaAgregada(const DatosClaseCuenta& d, bool agrupada) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  auto suma = [&](const QString& cuando, const char* alias) {
    return QStringLiteral("SUM(CASE WHEN ") + cuando + QStringLiteral(" THEN M.Monto + M.Cancelado ELSE 0 END) AS ") +
           QLatin1String(alias);
  };
  QString sql = QStringLiteral("SELECT ");
  if (agrupada) sql += QStringLiteral("M.") + d.columna + QStringLiteral(" AS Parte, ");
  sql += suma(QStringLiteral("(M.Vencimiento >= ? OR M.Vencimiento IS NULL)"), "Pendiente") + QStringLiteral(", ") +
         suma(QStringLiteral("M.Vencimiento < ?"), "Vencido") + QStringLiteral(", ") +
         suma(QStringLiteral("M.Vencimiento < ? AND M.Vencimiento >= ?"), "Vencido30") + QStringLiteral(", ") +
         suma(QStringLiteral("M.Vencimiento < ? AND M.Vencimiento >= ?"), "Vencido60") + QStringLiteral(", ") +
         suma(QStringLiteral("M.Vencimiento < ?"), "Vencido90") +
         QStringLiteral(", MAX(M.FechaUltimoPago) AS UltimoPago, ") +
         // How far the engine's own sum may be off (see leerFila).
         QStringLiteral("SUM(ABS(M.Monto) + ABS(M.Cancelado)) AS Magnitud, COUNT(*) AS Filas ") +
         QStringLiteral("FROM MovimientoCuenta M WHERE M.idCompania = ? AND M.idSedeCompania = ? AND M.") + d.columna +
         (agrupada ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" = ?")) +
         // What counts: a valid movement of the account that is still open.
         QStringLiteral(" AND M.idCuenta = ? AND M.Valido = ") + s.sTrue() +
         QStringLiteral(" AND (M.Monto + M.Cancelado) <> 0");
  if (agrupada) sql += QStringLiteral(" GROUP BY M.") + d.columna;
  return sql;
}

QVariantList CalculoSaldosCuenta::valoresAgregada(const DatosClaseCuenta& d, const Cortes& c,
                                                  const QString* codigo) const {
  QVariantList v{c.dia, c.dia, c.dia, c.menos30, c.menos30, c.menos60, c.menos60, sesion_.idCompania,
                 sesion_.idSedeCompania};
  if (codigo) v << *codigo;
  v << d.codigo;
  return v;
}

bool CalculoSaldosCuenta::leerFila(clsRecordset& rs, const DatosClaseCuenta& d, const Cortes& c,
                                   const QString& codigo, SaldoParte& s) {
  s = SaldoParte{};
  if (!rs.EsNulo(QStringLiteral("UltimoPago"))) s.UltimoPago = rs.FechaHora(QStringLiteral("UltimoPago")).date();
  if (db_.SintaxisSQL() == esSQL_SQLite) {
    // A sum of n doubles, each the nearest to its four-decimal amount,
    // is off by less than about (n + 2) ulps of the sum of their sizes
    // (Monto + Cancelado rounds once more per row). Twice that, below
    // half a ten-thousandth, rounds back to the exact amount.
    const double filas = rs.Doble(QStringLiteral("Filas"));
    const double magnitud = std::fabs(rs.Doble(QStringLiteral("Magnitud")));
    const double cota = 2.0 * (filas + 2.0) * magnitud * std::ldexp(1.0, -52);
    if (!(cota < 0.00004)) {
      const auto exacto = sumarUnoAUno(d, c, codigo);
      if (!exacto) return false;
      const QDate pago = s.UltimoPago;
      s = *exacto;
      s.UltimoPago = pago;
      return true;
    }
  }
  const char* alias[] = {"Pendiente", "Vencido", "Vencido30", "Vencido60", "Vencido90"};
  Monto* destino[] = {&s.Pendiente, &s.Vencido, &s.Vencido30, &s.Vencido60, &s.Vencido90};
  for (int i = 0; i < 5; ++i) {
    const auto m = sumaLeida(rs.Valor(QLatin1String(alias[i])));
    if (!m) return false;
    // Stored positive for what is still to be settled.
    *destino[i] = -*m;
  }
  return true;
}

std::optional<SaldoParte> CalculoSaldosCuenta::sumarUnoAUno(const DatosClaseCuenta& d, const Cortes& c,
                                                            const QString& codigo) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT M.Monto, M.Cancelado, M.Vencimiento FROM MovimientoCuenta M WHERE "
                                       "M.idCompania = ? AND M.idSedeCompania = ? AND M.") +
                            d.columna +
                            QStringLiteral(" = ? AND M.idCuenta = ? AND M.Valido = ") + db_.Sintaxis().sTrue() +
                            QStringLiteral(" AND (M.Monto + M.Cancelado) <> 0"),
                        {sesion_.idCompania, sesion_.idSedeCompania, codigo, d.codigo},
                        {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  SaldoParte s;
  for (; !rs.Eof(); rs.MoveNext()) {
    const Monto deuda = -(rs.MontoCampo(QStringLiteral("Monto")) + rs.MontoCampo(QStringLiteral("Cancelado")));
    clasificar(s, deuda, rs.EsNulo(QStringLiteral("Vencimiento")) ? QDateTime()
                                                                  : rs.FechaHora(QStringLiteral("Vencimiento")),
               c);
  }
  return s;
}

std::optional<SaldoParte> CalculoSaldosCuenta::Calcular(ClaseCuenta clase, const QDateTime& corte,
                                                       const QString& codigo) {
  const DatosClaseCuenta& d = DatosClaseCuenta::De(clase);
  const Cortes c = Cortes::De(corte);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, consultaAgregada(d, false), valoresAgregada(d, c, &codigo),
                        {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  SaldoParte s;
  if (rs.Eof()) return s;
  if (!leerFila(rs, d, c, codigo, s)) return std::nullopt;
  return s;
}

bool CalculoSaldosCuenta::CalcularSaldos(ClaseCuenta clase, const QDateTime& corte, const QString& codigo) {
  const auto s = Calcular(clase, corte, codigo);
  if (!s) return false;
  return escribir(DatosClaseCuenta::De(clase), corte, {Fila{codigo, *s}});
}

bool CalculoSaldosCuenta::escribir(const DatosClaseCuenta& d, const QDateTime& corte, const QList<Fila>& filas) {
  if (filas.isEmpty()) return true;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // The rows go as literals of the builder (texts quoted by Strg, amounts
  // by CampoMonedaMoneda, dates by Fecha): a batch is one statement of
  // text, which both engines read faster than thousands of bound values
  // (SQLite binds each by looking its place up among all of them).
  const QString q = QStringLiteral("?");
  QList<clsSQLSyntaxEngine::ColumnaValor> clave{
      {QStringLiteral("id"), q}, {QStringLiteral("idCompania"), q}, {QStringLiteral("idSedeCompania"), q}};
  QList<clsSQLSyntaxEngine::ColumnaValor> valores;
  for (const char* c : kColumnas) valores.push_back({QLatin1String(c), q});
  QString sql = s.SentenciaUpsert(d.tablaSaldos, clave, valores);
  if (sql.isEmpty()) return false;
  const QString marcas = QStringLiteral("(") + QStringList(clave.size() + valores.size(), q).join(QStringLiteral(", ")) +
                         QStringLiteral(")");
  const qsizetype donde = sql.indexOf(marcas);
  if (donde < 0) return false;
  const QString compania = s.Strg(sesion_.idCompania, false) + QStringLiteral(", ") +
                           s.Strg(sesion_.idSedeCompania, false) + QStringLiteral(", ");
  const QString cola = QStringLiteral(", ") + s.sFalse() + QStringLiteral(", ") + s.Fecha(corte, true) + u')';
  auto monto = [&](const Monto& m) { return s.CampoMonedaMoneda(m.diezmilesimas()) + QStringLiteral(", "); };
  QString lista;
  lista.reserve(filas.size() * 160);
  for (const Fila& f : filas) {
    if (!lista.isEmpty()) lista += QStringLiteral(", ");
    lista += u'(';
    lista += s.Strg(f.codigo, false);
    lista += QStringLiteral(", ");
    lista += compania;
    lista += monto(f.saldo.Pendiente);
    lista += monto(f.saldo.Vencido);
    lista += monto(f.saldo.Vencido30);
    lista += monto(f.saldo.Vencido60);
    lista += monto(f.saldo.Vencido90);
    lista += f.saldo.UltimoPago.isValid() ? s.Fecha(QDateTime(f.saldo.UltimoPago, QTime(0, 0)), false)
                                          : QStringLiteral("NULL");
    lista += cola;
  }
  sql.replace(donde, marcas.size(), lista);
  return db_.EjecutarSQL(sql, nullptr, {.avisarError = false});
}

CalculoSaldosCuenta::Resumen CalculoSaldosCuenta::RefrescarClase(ClaseCuenta clase, const QDateTime& corte,
                                                                const std::function<void(int, int)>& avance) {
  Resumen r;
  const DatosClaseCuenta& d = DatosClaseCuenta::De(clase);
  const Cortes c = Cortes::De(corte);
  // The parties: whoever has a movement in the company and branch.
  QStringList partes;
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT DISTINCT M.") + d.columna +
                              QStringLiteral(" AS Parte FROM MovimientoCuenta M WHERE M.idCompania = ? AND "
                                             "M.idSedeCompania = ? AND M.") +
                              d.columna + QStringLiteral(" IS NOT NULL"),
                          {sesion_.idCompania, sesion_.idSedeCompania}, {.soloAvance = true, .avisarError = false})) {
      r.consulta = false;
      return r;
    }
    for (; !rs.Eof(); rs.MoveNext()) partes << rs.Texto(QStringLiteral("Parte"));
  }
  // The balances of those with something open; the rest owe nothing.
  QHash<QString, SaldoParte> saldos;
  QSet<QString> sinLeer;
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, consultaAgregada(d, true), valoresAgregada(d, c, nullptr),
                          {.soloAvance = true, .avisarError = false})) {
      r.consulta = false;
      return r;
    }
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString codigo = rs.Texto(QStringLiteral("Parte"));
      SaldoParte s;
      if (leerFila(rs, d, c, codigo, s))
        saldos.insert(codigo.toUpper(), s);
      else
        sinLeer.insert(codigo.toUpper());
    }
  }
  QList<Fila> filas;
  filas.reserve(partes.size());
  for (const QString& p : partes) {
    const QString k = p.toUpper();
    if (!sinLeer.contains(k)) filas << Fila{p, saldos.value(k)};
  }
  r.partes = static_cast<int>(partes.size());
  r.fallidas = static_cast<int>(sinLeer.size());
  if (avance) avance(0, r.partes);
  int hechos = r.fallidas;
  for (qsizetype i = 0; i < filas.size(); i += kLote) {
    const QList<Fila> lote = filas.mid(i, kLote);
    if (!escribir(d, corte, lote)) {
      // One party that cannot be written does not keep the others back.
      for (const Fila& f : lote)
        if (!escribir(d, corte, {f})) ++r.fallidas;
    }
    hechos += static_cast<int>(lote.size());
    if (avance) avance(hechos, r.partes);
  }
  return r;
}
