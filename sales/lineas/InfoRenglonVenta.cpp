/*
 * Builds the text by appending sections in a fixed order: general data, pattern, local amounts,
 * foreign amounts and components. The last three sections but the local one depend on the line's
 * data, as does the pattern. Amounts are read as stored in the line, so its totals and tax must be
 * up to date before the call.
 */
#include "lineas/InfoRenglonVenta.h"

#include "formato/FormatoValores.h"
#include "texto/FuncionesTexto.h"

namespace {
// The longest label, "Precio modificado manualmente:", has 30 characters. leftJustified does not
// cut, so a label over 32 would push its value out of the column.
constexpr int kAnchoEtiqueta = 32;
constexpr int kAnchoMonto = 14;
const QString kFin = QStringLiteral("\r\n");

QString Etiqueta(const QString& e) { return e.leftJustified(kAnchoEtiqueta, QLatin1Char(' ')); }
QString SiNo(bool v) { return v ? QStringLiteral("SI") : QStringLiteral("NO"); }
}  // namespace

QString InfoRenglonVenta::FormatearMontoColumna(const Monto& monto, int ancho, const QString& mascara) {
  // Padding by the full width first lets right() both align and cut: in 6 characters "12.50" gets
  // one leading blank and "1234.50" becomes "234.50".
  const QString t = QString(ancho, QLatin1Char(' ')) + FormatoValores::formatear(monto, mascara);
  return t.right(ancho);
}

QString InfoRenglonVenta::Texto(const LineaVenta& l, const QString& mascaraLocal, const QString& mascaraExt) {
  auto local = [&](const Monto& m) { return FormatearMontoColumna(m, kAnchoMonto, mascaraLocal); };
  auto ext = [&](const Monto& m) { return FormatearMontoColumna(m, kAnchoMonto, mascaraExt); };
  QString t;
  t += QStringLiteral("DATOS GENERALES:") + kFin;
  t += Etiqueta(QStringLiteral("Artículo:")) + l.idItem + QStringLiteral(" (") + l.idDeposito + QStringLiteral(")") +
       kFin;
  t += Etiqueta(QStringLiteral("Descripción:")) + FuncionesTexto::UnaLinea(l.Descripcion).left(50) + kFin;
  t += Etiqueta(QStringLiteral("Descripción Original:")) + SiNo(!l.TieneDescripcionPersonal) + kFin;
  if (!l.Patron.idPatron.isEmpty())
    t += kFin + QStringLiteral("DESGLOSE CANTIDAD:") + kFin + l.DescripcionPatron + kFin;
  t += kFin + QStringLiteral("MONEDA LOCAL:") + kFin;
  t += Etiqueta(QStringLiteral("P. Unit.:")) + local(l.PrecioUnitario) + QStringLiteral(" (") + l.Cant.toString() +
       QStringLiteral(")") + kFin;
  t += Etiqueta(QStringLiteral("Importe:")) + local(l.PrecioTotalNeto) + kFin;
  if (l.DescuentoTotalNeto > Monto()) {
    // A discount on a line without amount has no percentage to show.
    const QString porcentaje =
        l.PrecioTotalNeto.esCero()
            ? QStringLiteral("-")
            : FormatoValores::formatear(Monto(100) * l.DescuentoTotalNeto / l.PrecioTotalNeto, QStringLiteral("0.0#"));
    // Shows the amount after the discount, with the discount and its percentage in brackets: 200
    // less 50 shows 150, then 50 and 25 %.
    t += Etiqueta(QStringLiteral("Menos descuento:")) + local(l.PrecioTotalNeto - l.DescuentoTotalNeto) +
         QStringLiteral(" (") + FormatoValores::formatear(l.DescuentoTotalNeto, mascaraLocal) + QStringLiteral("  ") +
         porcentaje + QStringLiteral("%)") + kFin;
  }
  if (l.Impuesto > Monto())
    t += Etiqueta(QStringLiteral("Impuesto:")) + local(l.Impuesto) + QStringLiteral(" (") +
         (Monto(100) * l.AlicuotaImpuesto).toString() + QStringLiteral("%)") + kFin;
  // With amount 200, discount 50 and tax 24 the total is 174.
  t += Etiqueta(QStringLiteral("Total General:")) + local(l.PrecioTotalNeto - l.DescuentoTotalNeto + l.Impuesto) +
       kFin;
  // No line end here: the optional sections below open with two, one to close this line and one
  // for a blank line, and without them the text ends cleanly.
  t += Etiqueta(QStringLiteral("Precio modificado manualmente:")) + SiNo(l.PrecioModificadoManual);
  if (l.Ext_PrecioUnitario > Monto()) {
    t += kFin + kFin + QStringLiteral("MONEDA EXTRANJERA:") + kFin;
    t += Etiqueta(QStringLiteral("Origen del Item:")) +
         (l.EsImportado ? QStringLiteral("Importado") : QStringLiteral("Nacional")) + kFin;
    t += Etiqueta(QStringLiteral("Moneda:")) + l.Ext_Moneda + kFin;
    t += Etiqueta(QStringLiteral("Factor de Cambio:")) + ext(l.Ext_FactorCambio) + kFin;
    t += Etiqueta(QStringLiteral("P. Unit.:")) + ext(l.Ext_PrecioUnitario) + QStringLiteral(" (") +
         l.Cant.toString() + QStringLiteral(")") + kFin;
    t += Etiqueta(QStringLiteral("Importe:")) + ext(l.Ext_PrecioTotalNeto) + kFin;
    t += Etiqueta(QStringLiteral("Precio modificado manualmente:")) + SiNo(l.Ext_PrecioModificadoManual);
  }
  if (!l.Componentes.empty()) {
    t += kFin + kFin + QStringLiteral("CONTENIDO DEL ARTÍCULO COMPUESTO (UNITARIO): ");
    // The indent equals the label width, so components start in the value column. The quantity is
    // cut or padded to exactly six characters, which keeps the item codes aligned.
    for (const ComponenteCompuesto& c : l.Componentes)
      t += kFin + QString(kAnchoEtiqueta, QLatin1Char(' ')) +
           c.Cant.toString().left(6).leftJustified(6, QLatin1Char(' ')) + QStringLiteral(" ") + c.idItem;
  }
  return t;
}
