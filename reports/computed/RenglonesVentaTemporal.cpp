/*
 * Works out the figures of the sale lines a condition selects and stores, under a run id, just
 * those that differ from the line's own columns. Corrida obtains the id and hands over to Llenar,
 * which reads the lines, then the taxes, spreads each document through Repartir and writes the
 * rows in blocks. Union and the expression builders are the reading half: a left join on the run,
 * with the stored column standing in where no row was written. Both halves depend on the same
 * rule, that a missing row means unchanged figures.
 */
#include "RenglonesVentaTemporal.h"

#include <QHash>

#include <vector>

#include "EscrituraEnBloques.h"
#include "IDatosMonedas.h"
#include "RegistroServicios.h"
#include "RepartoRenglonesVenta.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "engine/clsZelReportes.h"

namespace {

const QString kTabla = QStringLiteral("RptTemporal_RenglonesVenta");

constexpr int kColumnas = 5;
// Rows a statement, as the sales items table writes them.
constexpr int kFilasPorSentencia = 20;

// The five marks of a row must match kColumnas and the order in which Llenar appends its values;
// two rows give "(?, ?, ?, ?, ?), (?, ?, ?, ?, ?)".
QString insercion(int filas) {
  QString sql = QStringLiteral("INSERT INTO ") + kTabla +
                QStringLiteral(" (idInstancia, idMovimientoInventario, Importe, Descuentos, Impuesto) VALUES ");
  for (int i = 0; i < filas; ++i) sql += (i ? QStringLiteral(", ") : QString()) + QStringLiteral("(?, ?, ?, ?, ?)");
  return sql;
}

// "FROM Ventas" under the caller's name for it.
QString ventas(const QString& alias) {
  // An alias equal to the table's name, in whatever case, is not repeated: "ventas" gives " FROM
  // Ventas", "V" gives " FROM Ventas V".
  return alias.compare(QLatin1String("Ventas"), Qt::CaseInsensitive) == 0 ? QStringLiteral(" FROM Ventas")
                                                                         : QStringLiteral(" FROM Ventas ") + alias;
}

}  // namespace

int RenglonesVentaTemporal::Decimales() {
  const auto monedas = RegistroServicios::instalado<IDatosMonedas>();
  if (!monedas || monedas->MonedaActual().isEmpty()) return 2;
  // Clamped to what Monto can hold, four decimals: a currency reporting 6 rounds to 4, one
  // reporting -1 to 0.
  const int d = monedas->NumeroDecimales();
  return d < 0 ? 0 : (d > Monto::kDecimales ? Monto::kDecimales : d);
}

bool RenglonesVentaTemporal::Llenar(const QString& instancia, const QString& alias, const QString& condicion,
                                    const QVariantList& valores) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();

  // The documents' lines, document by document in the order written, with
  // the document's discount.
  std::vector<qint32> orden;
  // The hash has no order of its own, so orden keeps the sales as they were read.
  QHash<qint32, RepartoRenglonesVenta::Documento> documentos;
  {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, ConsultaRenglones(s, alias, condicion), valores, {.soloAvance = true}))
      return false;
    // The reference DocumentoDe returns points into the hash, and a later insertion may move it;
    // it is used within this statement and not kept.
    for (; !rs.Eof(); rs.MoveNext()) DocumentoDe(rs, documentos, orden).renglones.push_back(RenglonDe(rs));
  }
  if (documentos.isEmpty()) return true;
  // Runs after the lines are read, because it adds taxes just to documents already in the hash.
  if (!LeerImpuestos(alias, condicion, valores, documentos)) return false;

  // The rows of the lines whose figures are not the ones they store, every
  // value ready before the transaction begins.
  const int decimales = Decimales();
  std::vector<QVariantList> sentencias;
  QVariantList bloque;
  int filas = 0;
  for (const qint32 venta : orden) {
    const RepartoRenglonesVenta::Documento& d = documentos[venta];
    const std::vector<RepartoRenglonesVenta::Figuras> figuras = RepartoRenglonesVenta::Repartir(d, decimales);
    for (size_t k = 0; k < figuras.size(); ++k) {
      const RepartoRenglonesVenta::Figuras& f = figuras[k];
      const RepartoRenglonesVenta::Renglon& r = d.renglones[k];
      // Two lines netting 30.00 and 70.00 under a document discount of 1.00 get 0.30 and 0.70 more
      // in discounts, so both are written. Without that discount, and with tax rows equal to the
      // lines' tax, neither is.
      if (f.importe == r.importe && f.descuentos == r.descuento && f.impuesto == r.impuesto) continue;
      bloque << instancia << f.id << QVariant::fromValue(f.importe) << QVariant::fromValue(f.descuentos)
             << QVariant::fromValue(f.impuesto);
      if (++filas == kFilasPorSentencia) {
        sentencias.push_back(std::move(bloque));
        // A moved-from list has no guaranteed content, so it is reset before the next block. 45
        // rows make blocks of 20, 20 and 5, the last one added after the loop.
        bloque = {};
        filas = 0;
      }
    }
  }
  if (!bloque.isEmpty()) sentencias.push_back(std::move(bloque));
  if (sentencias.empty()) return true;

  return EscrituraEnBloques::Escribir(db_, sentencias, kColumnas, kFilasPorSentencia, insercion);
}

// The parentheses keep an OR inside the condition from escaping the Quitado filter. The order by
// line decides which line takes a rounding cent: 0.01 over three equal lines comes out as 0.00,
// 0.01, 0.00.
QString RenglonesVentaTemporal::ConsultaRenglones(const clsSQLSyntaxEngine& s, const QString& alias,
                                                 const QString& condicion) {
  const QString donde = condicion.trimmed().isEmpty() ? QString() : QStringLiteral(" AND (") + condicion + u')';
  return QStringLiteral("SELECT RMI.idVenta, RMI.idMovimientoInventario, RMI.PrecioTotalNeto, RMI.DescuentoTotalNeto, "
                        "RMI.Impuesto, ") +
         alias + QStringLiteral(".OtroDescuento") + ventas(alias) +
         QStringLiteral(" INNER JOIN MovimientoInventario_A RMI ON RMI.idVenta = ") + alias +
         QStringLiteral(".idVenta WHERE RMI.Quitado = ") + s.sFalse() + donde +
         QStringLiteral(" ORDER BY RMI.idVenta, RMI.idMovimientoInventario");
}

QString RenglonesVentaTemporal::ConsultaImpuestos(const QString& alias, const QString& condicion) {
  const QString donde = condicion.trimmed().isEmpty() ? QString() : QStringLiteral(" AND (") + condicion + u')';
  // "1 = 1" lets the optional condition start with AND. The marks come from the condition alone,
  // so the same values bind here and in the lines' query.
  return QStringLiteral("SELECT RVI.idVenta, RVI.Impuesto, RVI.RedImpuesto") + ventas(alias) +
         QStringLiteral(" INNER JOIN Ventas_Impuestos RVI ON RVI.idVenta = ") + alias +
         QStringLiteral(".idVenta WHERE 1 = 1") + donde;
}

RepartoRenglonesVenta::Documento& RenglonesVentaTemporal::DocumentoDe(
    const clsRecordset& rs, QHash<qint32, RepartoRenglonesVenta::Documento>& documentos, std::vector<qint32>& orden) {
  const qint32 venta = clsRecordset::EnteroDe(rs.Valor(0));
  auto it = documentos.find(venta);
  if (it == documentos.end()) {
    it = documentos.insert(venta, {});
    // The discount repeats on each line of the sale, so it is taken once, when the document is
    // created, and not summed.
    it->otroDescuento = clsRecordset::MontoDe(rs.Valor(5));
    orden.push_back(venta);
  }
  return *it;
}

RepartoRenglonesVenta::Renglon RenglonesVentaTemporal::RenglonDe(const clsRecordset& rs) {
  return {clsRecordset::EnteroDe(rs.Valor(1)), clsRecordset::MontoDe(rs.Valor(2)), clsRecordset::MontoDe(rs.Valor(3)),
          clsRecordset::MontoDe(rs.Valor(4))};
}

bool RenglonesVentaTemporal::LeerImpuestos(const QString& alias, const QString& condicion, const QVariantList& valores,
                                           QHash<qint32, RepartoRenglonesVenta::Documento>& documentos) {
  const QString donde = condicion.trimmed().isEmpty() ? QString() : QStringLiteral(" AND (") + condicion + u')';
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, ConsultaImpuestos(alias, condicion),
                        valores, {.soloAvance = true}))
    return false;
  // Each with its rounding, added here in fixed point.
  for (; !rs.Eof(); rs.MoveNext()) {
    const auto it = documentos.find(clsRecordset::EnteroDe(rs.Valor(0)));
    // A sale with tax rows but no standing line has no document to receive them.
    if (it == documentos.end()) continue;
    // The first row turns "no tax rows" into a sum; a sale that never gets here keeps nullopt, and
    // Repartir then uses its lines' tax.
    it->impuestos =
        it->impuestos.value_or(Monto()) + clsRecordset::MontoDe(rs.Valor(1)) + clsRecordset::MontoDe(rs.Valor(2));
  }
  return true;
}

QString RenglonesVentaTemporal::Corrida(clsZelReportes& reportes, const QString& alias, const QString& condicion,
                                        const QVariantList& valores) {
  clsDB* db = reportes.DB();
  if (!db) return {};
  const QString id = reportes.InstanciaReporteTemporal(kTabla);
  // A missing connection, an empty id and a failed fill all end in an empty string, which the
  // caller must test before joining on it.
  if (id.isEmpty() || !RenglonesVentaTemporal(*db).Llenar(id, alias, condicion, valores)) return {};
  return id;
}

// The run id is compared in the ON clause: in a WHERE it would drop the lines that have no row.
// With the default "?", its value binds ahead of those of the query's WHERE.
QString RenglonesVentaTemporal::Union(const QString& mi, const QString& r, const QString& instancia) {
  return QStringLiteral(" LEFT JOIN ") + kTabla + u' ' + r + QStringLiteral(" ON (") + r +
         QStringLiteral(".idInstancia = ") + instancia + QStringLiteral(" AND ") + r +
         QStringLiteral(".idMovimientoInventario = ") + mi + QStringLiteral(".idMovimientoInventario)");
}

QString RenglonesVentaTemporal::Importe(const QString& mi, const QString& r) {
  return QStringLiteral("COALESCE(") + r + QStringLiteral(".Importe, ") + mi + QStringLiteral(".PrecioTotalNeto)");
}

QString RenglonesVentaTemporal::Descuentos(const QString& mi, const QString& r) {
  return QStringLiteral("COALESCE(") + r + QStringLiteral(".Descuentos, ") + mi +
         QStringLiteral(".DescuentoTotalNeto)");
}

QString RenglonesVentaTemporal::Neto(const QString& mi, const QString& r) {
  // The outer parentheses let the expression be multiplied or subtracted whole. Amount 100.00 less
  // discounts 5.00 gives 95.00, and with tax 17.10 Total gives 112.10.
  return u'(' + Importe(mi, r) + QStringLiteral(" - ") + Descuentos(mi, r) + u')';
}

QString RenglonesVentaTemporal::Impuesto(const QString& mi, const QString& r) {
  return QStringLiteral("COALESCE(") + r + QStringLiteral(".Impuesto, ") + mi + QStringLiteral(".Impuesto)");
}

QString RenglonesVentaTemporal::Total(const QString& mi, const QString& r) {
  return u'(' + Neto(mi, r) + QStringLiteral(" + ") + Impuesto(mi, r) + u')';
}
