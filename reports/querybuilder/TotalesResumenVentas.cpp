/*
 * Builds the select list of constant columns that carries the daily summary's totals.
 * Srv_TotalesVenta may first ask about printer rounding, then has TotalesCantidadCosto sum sales
 * and returns for cash and for credit, and writes each pair as three groups of columns. The sums
 * are read through the database first and only their results go into the text, so the finished
 * statement has nothing to bind.
 */
#include "TotalesResumenVentas.h"

#include <QRegularExpression>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "mensajes/ServicioMensajes.h"
#include "querybuilder/RedondeosImpresoraFiscal.h"
#include "querybuilder/TotalesCantidadCosto.h"

namespace {

const QString kPreguntaRedondeo =
    QStringLiteral("¿Desea tomar en cuenta los redondeos causados por la impresora fiscal?");
const QString kTituloRedondeo = QStringLiteral("Impresora fiscal");

// Field by field sales minus returns; the counts add up.
typeTotalesVentas diferencia(const typeTotalesVentas& a, const typeTotalesVentas& b) {
  typeTotalesVentas t;
  t.SubTotal = a.SubTotal - b.SubTotal;
  t.Descuentos = a.Descuentos - b.Descuentos;
  t.OtroDescuento = a.OtroDescuento - b.OtroDescuento;
  t.Impuestos = a.Impuestos - b.Impuestos;
  // Returns are operations too: 10 sales and 2 returns show 12 here, while their amounts are
  // subtracted.
  t.Operaciones = a.Operaciones + b.Operaciones;
  t.GranTotal = a.GranTotal - b.GranTotal;
  t.Cant = a.Cant - b.Cant;
  t.CostoActual = a.CostoActual - b.CostoActual;
  t.CostoGAP = a.CostoGAP - b.CostoGAP;
  return t;
}

}  // namespace

TotalesResumenVentas::Condicion TotalesResumenVentas::EnAlias(const Condicion& condicion) {
  // The table's name as a whole word, in this exact case: "Ventas.idVenta"
  // becomes "V.idVenta", "MovimientoVentas.x" and "ventas.x" stay.
  static const QRegularExpression tabla(QStringLiteral("\\bVentas\\."));
  Condicion c = condicion;
  // Both queries that use the condition name the table only as V, so a column still written on
  // Ventas would not resolve.
  c.sql.replace(tabla, QStringLiteral("V."));
  return c;
}

// Shows the message box only after a printer's rounding has been found; a failed query or no such
// row answers false without asking.
bool TotalesResumenVentas::PreguntarRedondeosImpresoraFiscal(const Condicion& condicion) const {
  const Condicion c = EnAlias(condicion);
  // A row's tax rounding is nearly always there (the class's own cents):
  // the rows are read until one shows a printer's.
  QString sql = QStringLiteral("SELECT ") + RedondeosImpresoraFiscal::Columnas() +
                QStringLiteral(" FROM Ventas_Impuestos VI INNER JOIN Ventas V ON VI.idVenta = V.idVenta WHERE ") +
                RedondeosImpresoraFiscal::ConAlgunRedondeo();
  QVariantList valores;
  if (!c.sql.trimmed().isEmpty()) {
    // The parentheses keep an OR inside the caller's condition from bypassing the rounding filter.
    // Values are appended in the order of their question marks: the condition's first, then the
    // company's.
    sql += QStringLiteral(" AND (") + c.sql + QStringLiteral(")");
    valores << c.valores;
  }
  // Only the run's company's sales are summed, so only theirs are asked about.
  SeleccionCompaniaReporte::ArgumentosCondicion argumentos;
  argumentos.AliasCompania = QStringLiteral("V");
  const auto compania = SeleccionCompaniaReporte::CondicionCompaniaParam(e_.alcance, argumentos);
  if (!compania.sql.isEmpty()) {
    sql += QStringLiteral(" AND") + compania.sql;
    valores << compania.valores;
  }
  clsRecordset rs;
  // The true argument ends the reading at the first row with a printer's rounding, since only
  // alguno matters here.
  if (!e_.db->AbrirRsParam(rs, sql, valores) || !RedondeosImpresoraFiscal::Sumar(rs, true).alguno) return false;
  return ServicioMensajes::MsgBox(kPreguntaRedondeo, vb::YesNo | vb::Question, kTituloRedondeo) == vb::Yes;
}

bool TotalesResumenVentas::Srv_TotalesVenta(const Condicion& condicion, QString& salida, const QString& caja,
                                            bool preguntarRedondeo) const {
  const bool redondeo = preguntarRedondeo && PreguntarRedondeosImpresoraFiscal(condicion);
  Condicion c = EnAlias(condicion);
  if (!caja.isEmpty()) {
    const QString registro = QStringLiteral("V.idVenta IN (SELECT idVenta FROM MovimientoCaja WHERE idCaja = ?)");
    // The caller's condition is wrapped so that its OR cannot escape the register filter. The
    // register's question mark comes last, which is why its value is appended after the others.
    c.sql = c.sql.trimmed().isEmpty() ? registro : QStringLiteral("(") + c.sql + QStringLiteral(") AND ") + registro;
    c.valores << e_.sintaxis->ValorStrg(caja);
  }

  const TotalesCantidadCosto totales(e_);
  QString texto = QStringLiteral("SELECT ");
  Monto contadoMasCredito;
  for (const bool contado : {true, false}) {
    // These are variables because TotalesVentas takes the sign by reference and may write to it.
    qint16 ventas = 1, devoluciones = -1;
    const auto v = totales.TotalesVentas(ventas, c, contado, redondeo);
    if (!v) return false;
    const auto d = totales.TotalesVentas(devoluciones, c, contado, redondeo);
    if (!d) return false;
    // Returns come back positive, so they are subtracted: cash 100 less 10 and credit 50 less 5
    // add up to 135.
    contadoMasCredito += v->GranTotal - d->GranTotal;
    AgregarCamposTotalesVentas(texto, contado ? QString() : QStringLiteral("CR"), *v, *d);
  }
  // Each column written by AgregarGrupo ends in a comma and a blank, so this last column must
  // follow them to close the list.
  texto +=
      e_.sintaxis->CampoMonedaMoneda(contadoMasCredito.diezmilesimas()) + QStringLiteral(" cpoTotalContadoCredito");
  // Assigned only once every sum has been read, which leaves salida untouched on the earlier
  // returns.
  salida = texto;
  return true;
}

void TotalesResumenVentas::AgregarCamposTotalesVentas(QString& texto, const QString& prefijo,
                                                      const typeTotalesVentas& ventas,
                                                      const typeTotalesVentas& devoluciones) const {
  AgregarGrupo(texto, prefijo, QString(), ventas);
  AgregarGrupo(texto, prefijo, QStringLiteral("D"), devoluciones);
  // The difference goes through the same writer, so its net and profit are worked out from the
  // subtracted sums.
  AgregarGrupo(texto, prefijo, QStringLiteral("T"), diferencia(ventas, devoluciones));
}

void TotalesResumenVentas::AgregarGrupo(QString& texto, const QString& prefijo, const QString& sufijo,
                                        const typeTotalesVentas& t) const {
  const clsSQLSyntaxEngine& s = *e_.sintaxis;
  auto columna = [&](const QString& valor, const char* alias) {
    // An alias is prefix, name and suffix: "CR", "cpoTOTALCant" and "D" give CRcpoTOTALCantD.
    // Report designs bind to these names, so they must stay stable.
    texto += valor + u' ' + prefijo + QLatin1String(alias) + sufijo + QStringLiteral(", ");
  };
  auto monto = [&](const Monto& m, const char* alias) { columna(s.CampoMonedaMoneda(m.diezmilesimas()), alias); };
  const Monto descuentos = t.Descuentos + t.OtroDescuento;
  // Net is the gross less both discounts, before taxes: 100 with discounts of 5 and 3 gives 92.
  // With a cost of 60 and a gap of 2, the profit below is 30.
  const Monto neto = t.SubTotal - descuentos;
  monto(t.Cant, "cpoTOTALCant");
  monto(t.SubTotal, "cpoTOTALPrecioBruto");
  monto(t.Descuentos, "cpoTOTALDescuentoTotalNeto");
  monto(t.OtroDescuento, "cpoTOTALDescuentoGlobal");
  monto(descuentos, "cpoTOTALDescuentos");
  monto(t.Impuestos, "cpoTOTALImpuesto");
  monto(t.GranTotal, "GranTotal");
  // Without the cost right the cost, cost-gap and profit columns are there,
  // for the design to bind, and hold nothing.
  if (e_.verCostos) {
    monto(t.CostoActual, "cpoTOTALCostoActual");
    monto(t.CostoGAP, "cpoTOTALCostoGAP");
    monto(neto - t.CostoActual - t.CostoGAP, "Utilidad");
  } else {
    columna(QStringLiteral("NULL"), "cpoTOTALCostoActual");
    columna(QStringLiteral("NULL"), "cpoTOTALCostoGAP");
    columna(QStringLiteral("NULL"), "Utilidad");
  }
  monto(neto, "cpoTotalNeto");
  columna(QString::number(t.Operaciones), "cpoOperaciones");
}
