#include "TotalesCantidadCosto.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "querybuilder/RedondeosImpresoraFiscal.h"

namespace {

// A sum read times the sign; a Null sum (nothing to add) leaves the member.
void sumar(Monto& destino, const clsRecordset& rs, const char* campo, qint16 signo) {
  const QString c = QString::fromLatin1(campo);
  if (!rs.EsNulo(c)) destino += rs.MontoCampo(c) * signo;
}

}  // namespace

std::optional<typeTotalesVentas> TotalesCantidadCosto::TotalesVentas(qint16& signo, const Condicion& condicion,
                                                                     bool contado, bool conRedondeo) const {
  const clsSQLSyntaxEngine& s = *e_.sintaxis;
  QString comparacion;
  if (signo == -1) {
    comparacion = QStringLiteral(" < ");
  } else {
    signo = 1;
    comparacion = QStringLiteral(" >= ");
  }

  // The selection opens its own WHERE, so an empty company scope or an empty
  // condition leaves a sound statement; the caller's condition is kept in
  // parentheses so that an OR inside it cannot leak out.
  QString donde = QStringLiteral(" WHERE V.Anulado<>") + s.sTrue() + QStringLiteral(" AND (V.VentaRealizada=") +
                  s.sTrue() + QStringLiteral(" OR V.CobroAdelantado = ") + s.sTrue() +
                  QStringLiteral(") AND V.GranTotal") + comparacion + QStringLiteral("0");
  QVariantList valores;
  if (!condicion.sql.trimmed().isEmpty()) {
    donde += QStringLiteral(" AND (") + condicion.sql + QStringLiteral(")");
    valores << condicion.valores;
  }
  // A cash sale is one without any account-ledger movement.
  donde += contado ? QStringLiteral(" AND NOT") : QStringLiteral(" AND");
  donde += QStringLiteral(" EXISTS (SELECT 1 FROM MovimientoCuenta M WHERE M.idVenta = V.idVenta)");
  SeleccionCompaniaReporte::ArgumentosCondicion argumentos;
  argumentos.AliasCompania = QStringLiteral("V");
  const auto compania = SeleccionCompaniaReporte::CondicionCompaniaParam(e_.alcance, argumentos);
  if (!compania.sql.isEmpty()) {
    donde += QStringLiteral(" AND") + compania.sql;
    valores << compania.valores;
  }

  const QString sql = QStringLiteral(
                          "SELECT Count(1) SumaDeOperaciones, Sum(V.SubTotal) SumaDeSubTotal, Sum(V.Descuentos) "
                          "SumaDeDescuentos, Sum(V.OtroDescuento) SumaDeOtroDescuento, Sum(V.Impuestos) "
                          "SumaDeImpuestos, Sum(V.GranTotal) SumaDeGranTotal FROM Ventas V") +
                      donde;

  typeTotalesVentas t;
  {
    clsRecordset rs;
    if (!e_.db->AbrirRsParam(rs, sql, valores)) return std::nullopt;
    if (rs.Eof()) return t;
    t.Operaciones = rs.Largo(QStringLiteral("SumaDeOperaciones"));
    sumar(t.SubTotal, rs, "SumaDeSubTotal", signo);
    sumar(t.Descuentos, rs, "SumaDeDescuentos", signo);
    sumar(t.OtroDescuento, rs, "SumaDeOtroDescuento", signo);
    sumar(t.Impuestos, rs, "SumaDeImpuestos", signo);
    sumar(t.GranTotal, rs, "SumaDeGranTotal", signo);
  }
  // No sale selected: no line either.
  if (t.Operaciones == 0) return t;

  // With rounding the taxes and grand totals are the printed ones: the
  // books' figures (each class's tax to its own cents) and what the fiscal
  // printers added or took off. The rows are read only then.
  if (conRedondeo) {
    clsRecordset rs;
    if (!e_.db->AbrirRsParam(rs,
                             QStringLiteral("SELECT ") + RedondeosImpresoraFiscal::Columnas() +
                                 QStringLiteral(" FROM Ventas V INNER JOIN Ventas_Impuestos VI ON V.idVenta = "
                                                "VI.idVenta") +
                                 donde + QStringLiteral(" AND ") + RedondeosImpresoraFiscal::ConAlgunRedondeo(),
                             valores))
      return std::nullopt;
    const RedondeosImpresoraFiscal::Suma r = RedondeosImpresoraFiscal::Sumar(rs);
    t.Impuestos += r.impuesto * signo;
    t.GranTotal += r.total * signo;
  }

  QString lineas = QStringLiteral("SELECT Sum(MI.Cant) cpoTOTALCant");
  if (e_.verCostos)
    lineas +=
        QStringLiteral(", Sum(MI.CostoTotalNeto) cpoTOTALCostoActual, Sum(MI.CostoCAPNeto) cpoTOTALCostoActualGAP");
  lineas +=
      QStringLiteral(" FROM Ventas V LEFT JOIN MovimientoInventario_A MI ON (V.idVenta = MI.idVenta AND MI.Valido = ") +
      s.sTrue() + QStringLiteral(" AND MI.Quitado = ") + s.sFalse() + QStringLiteral(")") + donde;
  clsRecordset rs;
  if (!e_.db->AbrirRsParam(rs, lineas, valores)) return std::nullopt;
  for (; !rs.Eof(); rs.MoveNext()) {
    sumar(t.Cant, rs, "cpoTOTALCant", signo);
    if (e_.verCostos) {
      sumar(t.CostoActual, rs, "cpoTOTALCostoActual", signo);
      sumar(t.CostoGAP, rs, "cpoTOTALCostoActualGAP", signo);
    }
  }
  return t;
}

std::optional<QString> TotalesCantidadCosto::SumaLineas(const QString& sql, qint32 idVenta) const {
  clsRecordset rs;
  // A fixed text, printed with every sale document: prepared once and kept.
  if (!e_.db->SentenciaReutilizable(sql).Abrir(rs, {idVenta})) return std::nullopt;
  if (rs.Eof() || rs.EsNulo(QStringLiteral("SumaCantidad"))) return QString();
  return rs.MontoCampo(QStringLiteral("SumaCantidad")).aTextoLocal();
}

std::optional<QString> TotalesCantidadCosto::TotalPiezasVenta(qint32 idVenta) const {
  const clsSQLSyntaxEngine& s = *e_.sintaxis;
  // The lines the document prints: annulled and removed ones are not on it.
  return SumaLineas(QStringLiteral("SELECT Sum(MI.Cant) AS SumaCantidad FROM MovimientoInventario_A MI "
                                   "WHERE MI.idVenta = ? AND MI.Anulado = ") +
                        s.sFalse() + QStringLiteral(" AND MI.Quitado = ") + s.sFalse(),
                    idVenta);
}

std::optional<QString> TotalesCantidadCosto::TotalBultosVenta(qint32 idVenta) const {
  const clsSQLSyntaxEngine& s = *e_.sintaxis;
  return SumaLineas(QStringLiteral("SELECT Sum(MI.InfoBultoPzas) AS SumaCantidad FROM MovimientoInventario_A MI "
                                   "WHERE MI.idVenta = ? AND MI.ContieneInfoBulto = ") +
                        s.sTrue() + QStringLiteral(" AND MI.Anulado = ") + s.sFalse() +
                        QStringLiteral(" AND MI.Quitado = ") + s.sFalse(),
                    idVenta);
}
