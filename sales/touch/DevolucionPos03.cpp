#include "touch/DevolucionPos03.h"

#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"

QString DevolucionPos03::TextoPedirNumero() {
  return QStringLiteral("Favor introduzca aquí el número de la factura a devolver (se devuelve la venta completa)");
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
  return QStringLiteral("SELECT V.idVenta, V.idVenta AS Codigo, C.Descripcion AS Cliente, V.FechaCreacion AS Fecha, "
                        "V.idUsuario AS Vendedor, V.GranTotal AS Monto, ") +
         FormatoNumeroDocumento::SQL(s, QStringLiteral("D.PrefijoNumero"), QStringLiteral("D.Numero"), pais) +
         QStringLiteral(" AS Documento FROM Ventas V INNER JOIN Documentos D ON D.idVenta = V.idVenta LEFT JOIN "
                        "Clientes C ON C.idCliente = V.idCliente WHERE V.idCompania = ") +
         s.Strg(idCompania) + QStringLiteral(" AND V.idSedeCompania = ") + s.Strg(idSede) +
         QStringLiteral(" AND D.Tipo = 0 AND D.Numero = ") + QString::number(numero) +
         QStringLiteral(" AND V.PuntoDeVenta = ") + s.sTrue() + QStringLiteral(" AND V.EsNota <> ") + s.sTrue() +
         QStringLiteral(" ORDER BY V.idVenta DESC");
}
