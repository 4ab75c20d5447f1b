#include "compras/ListaCompras.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

namespace {

// A piece of text looked for anywhere in a column: its own % and _ are
// taken literally.
QString contiene(const QString& texto) {
  QString t = texto;
  t.replace(QLatin1Char('!'), QStringLiteral("!!"));
  t.replace(QLatin1Char('%'), QStringLiteral("!%"));
  t.replace(QLatin1Char('_'), QStringLiteral("!_"));
  return QLatin1Char('%') + t + QLatin1Char('%');
}

const QString kComoContiene = QStringLiteral(" LIKE ? ESCAPE '!'");

}  // namespace

ListaCompras::ListaCompras(clsDB& db, QString compania, QString sede)
    : db_(db), compania_(std::move(compania)), sede_(std::move(sede)) {}

bool ListaCompras::ModoValido(qint32 modo) {
  switch (modo) {
    case Todas:
    case SoloCompras:
    case SoloGastos:
    case DeProveedor:
    case ConInventario:
    case SinInventario:
    case PorFactura:
    case PorNotaCredito:
    case Importacion:
      return true;
    default:
      return false;
  }
}

QString ListaCompras::Titulo(qint32 modo) {
  switch (modo) {
    case Todas:
      return QStringLiteral("Todas las Compras y Gastos");
    case SoloCompras:
      return QStringLiteral("Todas las Compras");
    case SoloGastos:
      return QStringLiteral("Todos los Gastos");
    case DeProveedor:
      return QStringLiteral("Compras y Gastos de un Proveedor");
    case ConInventario:
      return QStringLiteral("Compras con movimiento de inventario");
    case SinInventario:
      return QStringLiteral("Compras sin movimiento de inventario");
    case PorFactura:
      return QString::fromUtf8("Por número de Factura");
    case PorNotaCredito:
      return QString::fromUtf8("Por número de Nota de Crédito");
    case Importacion:
      return QString::fromUtf8("Compras de Importación");
    default:
      return {};
  }
}

QString ListaCompras::PreguntaNumero(qint32 modo) {
  if (modo == PorFactura) return QString::fromUtf8("Introduzca el número de la factura");
  if (modo == PorNotaCredito) return QString::fromUtf8("Introduzca el número de la nota de crédito");
  return {};
}

ListaCompras::Consulta ListaCompras::Construir(const clsSQLSyntaxEngine& s, const QString& compania,
                                               const QString& sede, const Filtro& f, qint32 desde, qint32 cuantas) {
  Consulta c;
  c.sql = QStringLiteral(
      "SELECT Compras.idCompra, Compras.idSedeCompania, Compras.OrigenCompra, Compras.FechaCreacion, Compras.Total, "
      "Compras.CreditoFiscalDeducible, Compras.Documento, Compras.NumeroPedido, Compras.ComprobanteRetencion, "
      "Compras.idProveedor, Proveedores.Descripcion AS NombreProveedor, Compras.idEntrada, Compras.Fiscal, "
      "Compras.TipoDocumento FROM Compras LEFT JOIN Proveedores ON Compras.idProveedor = Proveedores.idProveedor "
      "WHERE Compras.idCompania = ? AND Compras.idSedeCompania = ?");
  c.valores << compania << sede;
  switch (f.modo) {
    case SoloCompras:
      c.sql += QStringLiteral(" AND Compras.Fiscal = ") + s.sTrue();
      break;
    case SoloGastos:
      c.sql += QStringLiteral(" AND Compras.Fiscal = ") + s.sFalse();
      break;
    case DeProveedor:
      if (!f.idProveedor.isEmpty()) {
        c.sql += QStringLiteral(" AND Compras.idProveedor = ?");
        c.valores << f.idProveedor;
      }
      break;
    case ConInventario:
      c.sql += QStringLiteral(
          " AND EXISTS (SELECT CI.idCompra FROM ComprasInventario CI WHERE CI.idCompra = Compras.idCompra)");
      break;
    case SinInventario:
      c.sql += QStringLiteral(
          " AND NOT EXISTS (SELECT CI.idCompra FROM ComprasInventario CI WHERE CI.idCompra = Compras.idCompra)");
      break;
    case PorFactura:
    case PorNotaCredito:
      if (f.numero) {
        c.sql += QStringLiteral(" AND Compras.TipoDocumento = ? AND Compras.Documento") + kComoContiene;
        c.valores << (f.modo == PorFactura ? kTipoFactura : kTipoNotaCredito) << contiene(QString::number(*f.numero));
      }
      break;
    case Importacion:
      c.sql += QStringLiteral(" AND Compras.OrigenCompra = ") + s.sTrue();
      break;
    default:
      break;
  }
  const QString texto = f.texto.trimmed();
  if (!texto.isEmpty()) {
    bool numero = false;
    const qint32 id = texto.toInt(&numero);
    if (numero) {
      c.sql += QStringLiteral(" AND (Compras.idCompra = ? OR Compras.Documento") + kComoContiene + u')';
      c.valores << id << contiene(texto);
    } else {
      c.sql += QStringLiteral(" AND (Compras.Documento") + kComoContiene + QStringLiteral(" OR Proveedores.Descripcion") +
               kComoContiene + QStringLiteral(" OR Compras.Descripcion") + kComoContiene + u')';
      const QString t = contiene(texto.toUpper());
      c.valores << t << t << t;
    }
  }
  c.sql += f.porFechaCreacion ? QStringLiteral(" ORDER BY Compras.FechaCreacion DESC, Compras.idCompra DESC")
                              : QStringLiteral(" ORDER BY Compras.idCompra DESC");
  // Both are whole numbers of ours, never outside text.
  c.sql += QStringLiteral(" LIMIT ") + QString::number(qMax(cuantas, 1)) + QStringLiteral(" OFFSET ") +
           QString::number(qMax(desde, 0));
  return c;
}

std::optional<ListaCompras::Pagina> ListaCompras::Leer(const Filtro& filtro, qint32 pagina, qint32 porPagina) {
  porPagina = qMax(porPagina, 1);
  // One row more than the page tells whether another one follows.
  const Consulta c =
      Construir(db_.Sintaxis(), compania_, sede_, filtro, qMax(pagina, 0) * porPagina, porPagina + 1);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, c.sql, c.valores, {.soloAvance = true, .avisarError = false})) return std::nullopt;
  Pagina p;
  p.filas.reserve(porPagina);
  for (; !rs.Eof(); rs.MoveNext()) {
    if (p.filas.size() == porPagina) {
      p.hayMas = true;
      break;
    }
    Fila r;
    r.idCompra = rs.Entero(QStringLiteral("idCompra"));
    r.sede = rs.Texto(QStringLiteral("idSedeCompania"));
    r.importacion = rs.Logico(QStringLiteral("OrigenCompra"));
    r.fecha = rs.FechaHora(QStringLiteral("FechaCreacion"));
    r.total = rs.MontoCampo(QStringLiteral("Total"));
    r.creditoFiscalDeducible = rs.Logico(QStringLiteral("CreditoFiscalDeducible"));
    r.documento = rs.Texto(QStringLiteral("Documento"));
    r.pedido = rs.Texto(QStringLiteral("NumeroPedido"));
    r.retencion = rs.Texto(QStringLiteral("ComprobanteRetencion"));
    r.idProveedor = rs.Texto(QStringLiteral("idProveedor"));
    r.proveedor = rs.Texto(QStringLiteral("NombreProveedor"));
    r.idEntrada = rs.Entero(QStringLiteral("idEntrada"));
    r.fiscal = rs.Logico(QStringLiteral("Fiscal"));
    r.tipoDocumento = rs.Entero(QStringLiteral("TipoDocumento"));
    p.filas.push_back(r);
  }
  return p;
}
