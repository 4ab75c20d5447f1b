/*
 * Composes SQL text for sales reports from the object's public fields, which must be set before
 * the calls. SQL writes the grouped sums and SQLRenglones the single lines; both share one source
 * join and the same sales, item and warehouse conditions. SQL puts those conditions in its WHERE,
 * while SQLRenglones turns them into the 1 or 0 of Entra, so a condition changed in one has to
 * keep its meaning in the other. A condition builder with nothing to restrict returns empty text,
 * and its callers then leave out the AND.
 */
#include "ConsultaVentasItems.h"

#include <QDateTime>

#include "DesgloseTallaPatron.h"
#include "clsReporteTemporal.h"
#include "clsSQLSyntaxEngine.h"
#include "dialogs/FiltroItems.h"
#include "engine/SeleccionCompaniaReporte.h"

namespace {

const QString kSaltoLinea = QStringLiteral("\r\n");

// The sales and their lines with their pattern rows.
const QString kFuente = QStringLiteral(
    " FROM  ( Ventas INNER JOIN ( MovimientoInventario_A AS MI LEFT JOIN MovimientoInventario_Patrones_A AS MIP ON "
    "MI.idMovimientoInventario = MIP.idMovimientoInventario ) ON Ventas.idVenta = MI.idVenta ) ");

// QStringList::value gives an empty string for a position past the end, so a short or empty list
// reads as no choice made.
QString valor(const QStringList& valores, int posicion) { return valores.value(posicion); }

// The sum of an amount column: exact on every engine.
QString suma(const clsSQLSyntaxEngine& s, const QString& expresion, const QString& alias) {
  // An amount of 12.3456 is summed as 123456. ROUND has to come before the CAST, because the
  // product of a double can fall just under the whole number and the CAST would cut it to 123455.
  if (ConsultaVentasItems::SumasEnDiezmilesimas(s))
    return QStringLiteral("SUM(CAST(ROUND(") + expresion + QStringLiteral(" * 10000) AS INTEGER)) AS ") + alias;
  return QStringLiteral("Sum( ") + expresion + QStringLiteral(" ) AS ") + alias;
}

// The documents that make a sale invoiced: an invoice (0) or a credit note
// (6). A sale is tested for them, never joined with them, so a sale with
// two documents is still summed once.
QString documentosDeVenta() {
  // The pair of kinds stays in its own parentheses because CondicionVentas appends
  // CondicionFiscal, which begins with AND; without them that AND would bind to the credit note
  // test alone.
  return QStringLiteral("SELECT D.idVenta FROM Documentos D WHERE D.idVenta = Ventas.idVenta AND ( D.Tipo = ") +
         QString::number(0) + QStringLiteral(" OR D.Tipo = ") + QString::number(6) + QStringLiteral(" )");
}

}  // namespace

// Whoever reads the sums of SQL has to ask this to know their scale. The amounts of SQLRenglones
// are plain columns and are not scaled on any engine.
bool ConsultaVentasItems::SumasEnDiezmilesimas(const clsSQLSyntaxEngine& s) { return s.SintaxisSQL() == esSQL_SQLite; }

QString ConsultaVentasItems::CondicionItems(const clsSQLSyntaxEngine& s, bool reporteLibre,
                                            const QStringList& valores) {
  if (reporteLibre) return {};
  struct Parte {
    int posicion;
    const char* antes;
    const char* despues;
  };
  // The value goes between antes and despues, so despues has to close every parenthesis antes
  // opens: two for the class and the supplier, one for the rest. The warehouse has no entry
  // because it restricts the sale line, not the item; CondicionDepositos applies it.
  static constexpr Parte kPartes[] = {
      {FiltroItems::kDepartamento, "(I.idDepartamento=", ")"},
      {FiltroItems::kClase,
       "(I.idDepartamento IN ( SELECT idDepartamento FROM Departamentos WHERE ClaseDepartamento = ", "))"},
      {FiltroItems::kMarca, "(I.idMarca=", ")"},
      {FiltroItems::kDesde, "(I.idItem >=", ")"},
      {FiltroItems::kHasta, "(I.idItem <=", ")"},
      {FiltroItems::kProveedor, "(I.idItem IN (SELECT idItem FROM ProveedoresItem WHERE idProveedor = ", "))"},
  };
  QStringList partes;
  for (const Parte& p : kPartes) {
    const QString v = valor(valores, p.posicion);
    // An empty value adds no condition. With only a brand and a first code given, the WHERE holds
    // just the idMarca and idItem >= tests, joined by AND.
    if (v.isEmpty()) continue;
    partes << QString::fromLatin1(p.antes) + s.Strg(v, false) + QString::fromLatin1(p.despues);
  }
  if (partes.isEmpty()) return {};
  return QStringLiteral("SELECT I.idItem FROM Items AS I WHERE ") + partes.join(QStringLiteral(" AND "));
}

QString ConsultaVentasItems::CondicionVentas(const clsSQLSyntaxEngine& s) const {
  QStringList partes;
  SeleccionCompaniaReporte::ArgumentosCondicion a;
  a.AliasCompania = QStringLiteral("Ventas");
  const QString compania = SeleccionCompaniaReporte::CondicionCompania(Alcance, s, a);
  if (!compania.trimmed().isEmpty()) partes << compania;
  switch (Tipo) {
    case TipoVentas::Facturadas:
      // CondicionFiscal is added inside the EXISTS parentheses, so one and the same document has
      // to meet both the kind and the printer tests.
      partes << QStringLiteral(" EXISTS (") + documentosDeVenta() + CondicionFiscal + QStringLiteral(") ");
      break;
    case TipoVentas::SinFacturar:
      // NOT EXISTS, not NOT IN: a document without a sale would make NOT IN
      // list nothing at all.
      partes << QStringLiteral(" NOT EXISTS (") + documentosDeVenta() + QStringLiteral(") ");
      break;
    default:
      break;
  }
  // The seller is tested on the line, not on the sale, so a sale served by two sellers can
  // contribute only some of its lines.
  if (!Vendedor.isEmpty()) partes << u' ' + VendedorRenglon() + QStringLiteral(" = ") + s.Strg(Vendedor, false) + u' ';
  if (!Ambiente.isEmpty()) partes << QStringLiteral(" Ventas.Ambiente = ") + s.Strg(Ambiente, false) + u' ';
  if (!Cliente.isEmpty()) partes << QStringLiteral(" Ventas.idCliente = ") + s.Strg(Cliente, false) + u' ';
  return partes.join(QStringLiteral(" AND "));
}

QString ConsultaVentasItems::Deposito() const { return valor(ValoresListas, FiltroItems::kDeposito); }

QString ConsultaVentasItems::CondicionDepositos(const clsSQLSyntaxEngine& s) const {
  QStringList partes;
  if (!RestriccionUsuario.isEmpty()) partes << RestriccionUsuario;
  // A warehouse chosen by a user bound to fixed warehouses narrows the
  // listing further; it never widens it past the user's own.
  if (const QString d = Deposito(); !d.isEmpty()) {
    // CondicionDeposito takes this text by reference, but it is not used here; Descriptor gets its
    // texts from its own caller.
    QString descriptor;
    partes << clsReporteTemporal::CondicionDeposito(s, clsReporteTemporal::CampoDeposito::MI, d, EsGrupo, descriptor);
  }
  return partes.join(QStringLiteral(" AND "));
}

QString ConsultaVentasItems::SQL(const clsSQLSyntaxEngine& s) const {
  // The sign keeps returns apart from sales: 5 sold and 2 returned at the same price give two
  // rows, 5 with Negativo 1 and -2 with Negativo -1. A quantity of zero counts as 1.
  const QString signo = s.sIIF(QStringLiteral("MI.Cant<0"), QStringLiteral("-1"), QStringLiteral("1"));
  QString sql = QStringLiteral("SELECT MI.idItem, MI.idUnidad, MI.idLista, MIP.idPatron, ") + signo +
                QStringLiteral(" AS Negativo, MI.PrecioUnitario AS PrecioUnit, ");
  // The constant keeps the cpovUSUARIO column in the result when sellers are not grouped, and
  // being constant it needs no place in the GROUP BY.
  sql += AgruparVendedor ? VendedorRenglon() + QStringLiteral(" AS cpovUSUARIO, ")
                         : s.Strg(QStringLiteral("DEF"), false) + QStringLiteral(" AS cpovUSUARIO, ");
  // A group whose lines have no pattern row gets null in these sums, since the pattern rows come
  // through a LEFT JOIN.
  for (int n = 1; n <= DesgloseTallaPatron::kTallas; ++n) {
    const QString sufijo = DesgloseTallaPatron::Sufijo(n);
    sql += QStringLiteral("SUM( MIP.C") + sufijo + QStringLiteral(") as SC") + sufijo + QStringLiteral(", ");
  }
  if (AgruparCategoria) sql += QStringLiteral("MI.CategoriaRenglon as cRenglon, ");
  sql += suma(s, QStringLiteral("MI.Cant"), QStringLiteral("SumaCantidad")) + QStringLiteral(", ") +
         suma(s, QStringLiteral("MI.CostoTotalNeto"), QStringLiteral("SumaCosto")) + QStringLiteral(", ") +
         suma(s, QStringLiteral("MI.PrecioTotalNeto"), QStringLiteral("SumaImporte")) + QStringLiteral(", ") +
         suma(s, QStringLiteral("MI.DescuentoTotalNeto"), QStringLiteral("SumaDescuentos")) + QStringLiteral(", ") +
         suma(s, QStringLiteral("MI.Impuesto"), QStringLiteral("SumaImpuesto")) + u' ';
  sql += kFuente;
  // The period ends before midnight of the day after Hasta: with Hasta on 31 March the limit is <
  // 1 April 00:00, which takes in a sale at 23:59:59. The TipoCantidad test further down admits
  // one kind of pattern row, as a line joined to rows of two kinds would have its amounts added
  // twice; its IS NULL branch keeps the lines without pattern rows.
  sql += QStringLiteral(" WHERE ( Ventas.FechaValidacion >= ") + s.Fecha(QDateTime(Desde, QTime(0, 0))) +
         QStringLiteral(" AND Ventas.FechaValidacion < ") + s.Fecha(QDateTime(Hasta.addDays(1), QTime(0, 0))) +
         QStringLiteral(") AND ((Ventas.VentaRealizada) = ") + s.sTrue() +
         QStringLiteral(") AND ((Ventas.Anulado) <> ") + s.sTrue() +
         QStringLiteral(
             ") AND (MIP.TipoCantidad = 1 OR MIP.TipoCantidad IS NULL) AND ( MI.idVenta IS NOT NULL ) "
             "AND ( MI.Anulado = ") +
         s.sFalse() + QStringLiteral(") AND (MI.Quitado = ") + s.sFalse() + QStringLiteral(") ");
  if (const QString v = CondicionVentas(s); !v.isEmpty()) sql += QStringLiteral(" AND ") + v;
  if (const QString i = CondicionItems(s, ReporteLibre, ValoresListas); !i.isEmpty())
    sql += QStringLiteral(" AND ( MI.idItem IN (") + i + QStringLiteral("))");
  if (const QString d = CondicionDepositos(s); !d.isEmpty()) sql += QStringLiteral(" AND ") + d;
  // Each plain column of the SELECT has to be repeated here, the sign as its whole expression
  // because standard SQL does not accept a select alias in GROUP BY. The optional seller and
  // category columns follow under the same flags that selected them.
  sql += QStringLiteral(" GROUP BY MI.idItem, MI.idUnidad, MI.idLista, ") + signo +
         QStringLiteral(", MI.PrecioUnitario, MIP.idPatron ");
  if (AgruparVendedor) sql += QStringLiteral(", ") + VendedorRenglon() + u' ';
  if (AgruparCategoria) sql += QStringLiteral(", MI.CategoriaRenglon ");
  return sql;
}

// This is the period and state test of SQL without the seller, customer, area and kind of sale.
// SQLRenglones needs the wider set, since a discount can be spread over a sale only when all its
// standing lines are there. A change to the period test belongs in both methods.
QString ConsultaVentasItems::CondicionDocumentos(const clsSQLSyntaxEngine& s) const {
  QString c = QStringLiteral("Ventas.FechaValidacion >= ") + s.Fecha(QDateTime(Desde, QTime(0, 0))) +
              QStringLiteral(" AND Ventas.FechaValidacion < ") + s.Fecha(QDateTime(Hasta.addDays(1), QTime(0, 0))) +
              QStringLiteral(" AND Ventas.VentaRealizada = ") + s.sTrue() + QStringLiteral(" AND Ventas.Anulado <> ") +
              s.sTrue();
  SeleccionCompaniaReporte::ArgumentosCondicion a;
  a.AliasCompania = QStringLiteral("Ventas");
  if (const QString compania = SeleccionCompaniaReporte::CondicionCompania(Alcance, s, a); !compania.trimmed().isEmpty())
    c += QStringLiteral(" AND ") + compania;
  return c;
}

QString ConsultaVentasItems::SQLRenglones(const clsSQLSyntaxEngine& s) const {
  // The conditions of the sums, line by line, on top of the sales'.
  QStringList toma{QStringLiteral("(MIP.TipoCantidad = 1 OR MIP.TipoCantidad IS NULL)"),
                   QStringLiteral("MI.Anulado = ") + s.sFalse()};
  // The parentheses keep an OR inside a condition from mixing with the ANDs that join the list.
  // The two fixed entries above mean the list is never empty, so sIIF always receives a condition.
  if (const QString v = CondicionVentas(s); !v.isEmpty()) toma << u'(' + v + u')';
  if (const QString i = CondicionItems(s, ReporteLibre, ValoresListas); !i.isEmpty())
    toma << QStringLiteral("MI.idItem IN (") + i + u')';
  if (const QString d = CondicionDepositos(s); !d.isEmpty()) toma << u'(' + d + u')';
  // A line that fails the conditions is still returned, with Entra 0. If a sale has two lines and
  // only one is of the chosen brand, both come back, one with 1 and the other with 0.
  QString sql = QStringLiteral(
                    "SELECT MI.idVenta, MI.idMovimientoInventario, MI.PrecioTotalNeto, MI.DescuentoTotalNeto, "
                    "MI.Impuesto, Ventas.OtroDescuento, ") +
                s.sIIF(toma.join(QStringLiteral(" AND ")), QStringLiteral("1"), QStringLiteral("0")) +
                QStringLiteral(" AS Entra, MI.idItem, MI.idUnidad, MI.idLista, MIP.idPatron, ") +
                s.sIIF(QStringLiteral("MI.Cant<0"), QStringLiteral("-1"), QStringLiteral("1")) +
                QStringLiteral(" AS Negativo, MI.PrecioUnitario AS PrecioUnit, ") +
                (AgruparVendedor ? VendedorRenglon() : s.Strg(QStringLiteral("DEF"), false)) +
                QStringLiteral(" AS cpovUSUARIO") +
                (AgruparCategoria ? QStringLiteral(", MI.CategoriaRenglon as cRenglon") : QString());
  // Only removed lines are left out by the WHERE; an annulled line stays, with Entra 0. The order
  // keeps the rows of a sale together, so a reader can handle one sale at a time.
  sql += kFuente + QStringLiteral(" WHERE ") + CondicionDocumentos(s) + QStringLiteral(" AND MI.Quitado = ") +
         s.sFalse() + QStringLiteral(" ORDER BY MI.idVenta, MI.idMovimientoInventario");
  return sql;
}

QString ConsultaVentasItems::Orden(qint32 ordenar, bool agrupado, const QString& ordenDado) {
  const QString tabla = clsReporteTemporal::NombreTabla(clsReporteTemporal::TablaTemporal::CantidadItems);
  const QString cantidad =
      agrupado ? QStringLiteral("Sum(") + tabla + QStringLiteral(".Cant)") : tabla + QStringLiteral(".Cant");
  // The fragments for 1 and 2 end in a comma, so the caller has to put another sort column after
  // them. When grouped, choice 1 gives Sum(table.Cant) DESC followed by that comma.
  switch (ordenar) {
    case 1:
      return cantidad + QStringLiteral(" DESC, ");
    case 2:
      return cantidad + QStringLiteral(" ASC, ");
    default:
      return ordenDado;
  }
}

QString ConsultaVentasItems::Descriptor(const QString& inicial, bool preguntarOpciones, const QString& descriptorItems,
                                        const QString& descriptorUsuario) const {
  // Each addition begins with the line break instead of ending in it, so the text never ends in a
  // break of its own unless descriptorItems is empty and comes last.
  QString d = inicial;
  if (!Ambiente.isEmpty()) d += kSaltoLinea + QStringLiteral("Ambiente: ") + Ambiente;
  if (!Cliente.isEmpty()) d += kSaltoLinea + QStringLiteral("Cliente: ") + Cliente;
  if (preguntarOpciones) d += kSaltoLinea + descriptorItems;
  if (!descriptorUsuario.isEmpty()) d += kSaltoLinea + descriptorUsuario;
  return d;
}
