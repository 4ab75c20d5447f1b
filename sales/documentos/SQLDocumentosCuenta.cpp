#include "documentos/SQLDocumentosCuenta.h"

#include <QStringList>

#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"

void SQLDocumentosCuenta::SQLColumnasDocumentosCuenta(const clsSQLSyntaxEngine& sx, QString& sql,
                                                      bool /*agregarCamposSedes*/, bool nombresLegibles) {
  for (int k = 1; k <= 3; ++k) {
    const QString n = QString::number(k);
    const QString nombre =
        nombresLegibles ? sx.nC(QStringLiteral("Docum ") + n) : QStringLiteral("cpoD") + n;
    const QString d = QStringLiteral("D") + n;
    // A kind without its abbreviation shows nothing; a document without a
    // prefix (the default series stores none) still shows its number. A
    // space keeps the abbreviation off a prefix that starts with a letter
    // ("ND B0300000001", not "NDB0300000001"), as the register's list
    // names a sale's document.
    sql += QStringLiteral(", ") +
           sx.Concat({QStringLiteral("DF") + n + QStringLiteral(".Abreviatura"), sx.Strg(QStringLiteral(" "), false),
                      FormatoNumeroDocumento::SQL(sx, d + QStringLiteral(".PrefijoNumero"), d + QStringLiteral(".Numero"))}) +
           u' ' + nombre;
  }
}

void SQLDocumentosCuenta::SQLUnirDocumentosCuenta(const clsSQLSyntaxEngine& sx, QString& sql,
                                                  bool agregarCamposSedes) {
  sql += QStringLiteral(
      " LEFT JOIN Documentos AS D1 ON MC.Doc1 = D1.idFactura LEFT JOIN Documentos AS D2 ON MC.Doc2 = D2.idFactura "
      "LEFT JOIN Documentos AS D3 ON MC.Doc3 = D3.idFactura ");
  for (int k = 1; k <= 3; ++k) {
    const QString n = QString::number(k);
    sql += QStringLiteral(" LEFT JOIN TiposDocumentosFiscales AS DF") + n + QStringLiteral(" ON D") + n +
           QStringLiteral(".Tipo = DF") + n + QStringLiteral(".Codigo ");
  }
  if (agregarCamposSedes)
    sql += QStringLiteral(" LEFT JOIN Ventas AS VTA ON MC.CodigoOrigen = VTA.idVenta AND "
                          "(MC.idOrigenMovimientoCuenta = ") +
           sx.Strg(QStringLiteral("VENTA")) +
           QStringLiteral(") LEFT JOIN ClientesSedes AS CS ON CS.idCliente = VTA.idCliente AND CS.idSede = "
                          "VTA.idSede LEFT JOIN ClientesSedesDirecciones AS CSD ON CS.idCliente = CSD.idCliente "
                          "AND CS.idSede = CSD.idSede ");
}
