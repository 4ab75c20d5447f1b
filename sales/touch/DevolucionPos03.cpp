#include "touch/DevolucionPos03.h"

#include "clsSQLSyntaxEngine.h"
#include "companias/DocumentosLibroFiscal.h"
#include "companias/FormatoNumeroDocumento.h"
#include "companias/TextosPais.h"

QString DevolucionPos03::TextoPedirNumero(const QString& pais) {
  const QString documento = DocumentosLibroFiscal::NotaEnLugarDeFactura(pais)
                                ? QStringLiteral("la factura o de la ") + TextosPais::TituloNotaEntrega(pais).toLower()
                                : QStringLiteral("la factura");
  return QStringLiteral("Favor introduzca aquí el número de ") + documento +
         QStringLiteral(" a devolver (se devuelve la venta completa)");
}

QString DevolucionPos03::TextoDejarVentaEnCurso() {
  return QStringLiteral("La venta en pantalla tiene renglones sin guardar que se perderán al cargar la venta a "
                        "devolver.\n\n¿Desea continuar con la devolución?");
}

QString DevolucionPos03::Sql(const clsSQLSyntaxEngine& s, const QString& idCompania, const QString& idSede,
                             qint32 numero, const QString& pais) {
  // The number is a whole number; the codes go as literals.
  // The document last: the list gives its last column the room left, so
  // the whole number shows.
  const QString tipo = s.sIIF(QStringLiteral("D.Tipo = ") + QString::number(kNotaEntrega),
                              s.Strg(TextosPais::TituloNotaEntrega(pais)), s.Strg(QStringLiteral("Factura")),
                              QStringLiteral("Tipo"));
  // A held or pending sale (an account, a quote, an order) has delivered
  // nothing, an annulled one gave its money back already, and a return is
  // taken back by a sale: none of them is offered.
  return QStringLiteral("SELECT V.idVenta, V.idVenta AS Codigo, C.Descripcion AS Cliente, V.FechaCreacion AS Fecha, "
                        "V.idUsuario AS Vendedor, V.GranTotal AS Monto, ") +
         tipo + s.Sep() +
         FormatoNumeroDocumento::SQL(s, QStringLiteral("D.PrefijoNumero"), QStringLiteral("D.Numero"), pais) +
         QStringLiteral(" AS Documento FROM Ventas V INNER JOIN Documentos D ON D.idVenta = V.idVenta LEFT JOIN "
                        "Clientes C ON C.idCliente = V.idCliente WHERE V.idCompania = ") +
         s.Strg(idCompania) + QStringLiteral(" AND V.idSedeCompania = ") + s.Strg(idSede) +
         QStringLiteral(" AND D.Tipo IN (") + QString::number(kFactura) + s.Sep() + QString::number(kNotaEntrega) +
         QStringLiteral(") AND D.Numero = ") + QString::number(numero) + QStringLiteral(" AND V.PuntoDeVenta = ") +
         s.sTrue() + QStringLiteral(" AND V.EsNota <> ") + s.sTrue() + QStringLiteral(" AND V.VentaRealizada = ") +
         s.sTrue() + QStringLiteral(" AND V.Anulado <> ") + s.sTrue() +
         QStringLiteral(" AND V.GranTotal >= 0 ORDER BY V.idVenta DESC");
}
