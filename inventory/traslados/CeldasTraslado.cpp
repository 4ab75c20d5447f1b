/*
 * Checks that the pattern cells a transfer line moves fit in the stock of its source. Existencia
 * reads the stock row; Verificar takes such cells as a parameter, adds what the other lines move
 * through EnDocumento and returns the reasons for refusal as text. Verificar and Total do not read
 * the database, so the check is only as fresh as the stock passed in.
 */
#include "CeldasTraslado.h"

#include <limits>

#include "clsDB.h"
#include "clsRecordset.h"
#include "patrones/Patrones.h"

namespace {

// Only a blank code becomes DEF; any other comes back as given, spaces included.
QString Capa(const QString& codigo) { return codigo.trimmed().isEmpty() ? QStringLiteral("DEF") : codigo; }

bool MismoCodigo(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

std::optional<DatosPatron::Celdas> CeldasTraslado::Existencia(clsDB& db, const QString& inv,
                                                              const QString& idDeposito, const QString& idItem,
                                                              const QString& idUnidad,
                                                              const QString& ItemCapaCodigo) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  QString columnas;
  for (int n = 1; n <= DatosPatron::kCeldas; ++n)
    columnas += (n > 1 ? QStringLiteral(", ") : QString()) + Patrones::ColumnaCelda(n);
  clsRecordset rs;
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT ") + columnas +
                           QStringLiteral(" FROM Cantidades WHERE Inv = ? AND idDeposito = ? AND idItem = ? AND "
                                          "idUnidad = ? AND ItemCapaCodigo = ?"),
                       {s.ValorStrg(inv, false), s.ValorStrg(idDeposito, false), s.ValorStrg(idItem, false),
                        s.ValorStrg(idUnidad, false), s.ValorStrg(Capa(ItemCapaCodigo), false)},
                       {.avisarError = false}))
    return std::nullopt;
  // Starts at zeros, which is the answer when no row exists. A failed query has already returned
  // no value, so callers can tell the two apart.
  DatosPatron::Celdas c{};
  if (!rs.Eof())
    for (int n = 1; n <= DatosPatron::kCeldas; ++n) {
      bool ok = false;
      const qint32 v = rs.Valor(Patrones::ColumnaCelda(n)).toInt(&ok);
      c[size_t(n - 1)] = ok ? v : 0;
    }
  return c;
}

std::array<qint64, DatosPatron::kCeldas> CeldasTraslado::EnDocumento(const std::vector<LineaTraslado>& lineas,
                                                                     const LineaTraslado& l, qint32 excluir) {
  std::array<qint64, DatosPatron::kCeldas> suma{};
  for (size_t i = 0; i < lineas.size(); ++i) {
    const LineaTraslado& o = lineas[i];
    // excluir counts lines from 1 while i counts from 0. Leaving out the line being checked avoids
    // counting it twice, as Verificar adds its cells itself.
    if (static_cast<qint32>(i + 1) == excluir || o.Patron.idPatron.isEmpty()) continue;
    if (!MismoCodigo(o.idItem, l.idItem) || !MismoCodigo(o.idUnidad, l.idUnidad) ||
        !MismoCodigo(Capa(o.ItemCapaCodigo), Capa(l.ItemCapaCodigo)) ||
        !MismoCodigo(o.idDepositoAnterior, l.idDepositoAnterior))
      continue;
    for (size_t n = 0; n < suma.size(); ++n) suma[n] += o.Patron.C[n];
  }
  return suma;
}

QString CeldasTraslado::Verificar(const std::vector<LineaTraslado>& lineas, const LineaTraslado& l, qint32 excluir,
                                  const DatosPatron::Celdas& existencia, const QStringList& titulos) {
  if (l.Patron.idPatron.isEmpty()) return {};
  const std::array<qint64, DatosPatron::kCeldas> otros = EnDocumento(lineas, l, excluir);
  QStringList motivos;
  for (int n = 1; n <= DatosPatron::kCeldas; ++n) {
    const size_t i = size_t(n - 1);
    const QString titulo = titulos.value(n - 1).trimmed().isEmpty() ? Patrones::ColumnaCelda(n) : titulos.value(n - 1);
    const qint64 propia = l.Patron.C[i];
    // Tested before the total, which a negative cell would lower and so slip past the stock test.
    if (propia < 0) {
      motivos << QStringLiteral("La cantidad a trasladar en %1 (%2) no puede ser negativa").arg(titulo, QString::number(propia));
      continue;
    }
    const qint64 total = propia + otros[i];
    // With 10 in stock and 7 on other lines, 3 more make 10 and pass, while 4 make 11 and are
    // refused. A cell this line does not move passes even when the other lines exceed the stock in
    // it.
    if (propia == 0 || total <= existencia[i]) continue;
    motivos << QStringLiteral("La cantidad a trasladar en %1 (%2%3) es mayor que la existencia del depósito %4 (%5)")
                   .arg(titulo, QString::number(total),
                        otros[i] == 0 ? QString() : QStringLiteral(", con %1 de otros renglones").arg(otros[i]),
                        l.idDepositoAnterior, QString::number(existencia[i]));
  }
  return motivos.join(QLatin1Char('\n'));
}

// Adds in 64 bits so the range test sees the true sum: 2,000,000,000 plus 200,000,000 is past the
// 32-bit maximum and gives no value.
std::optional<qint32> CeldasTraslado::Total(const DatosPatron::Celdas& celdas) {
  qint64 t = 0;
  for (qint32 c : celdas) t += c;
  if (t > std::numeric_limits<qint32>::max() || t < std::numeric_limits<qint32>::min()) return std::nullopt;
  return static_cast<qint32>(t);
}
