#pragma once
#include <QString>

class clsSQLSyntaxEngine;

// The pieces of SQL every list of account movements uses to show the up to
// three documents of a movement (alias MC for MovimientoCuenta) as short
// texts: the kind's abbreviation, the prefix and the number with five
// digits, in the connected dialect.
class SQLDocumentosCuenta {
 public:
  // Appends the three document columns to a SELECT list: cpoD1, cpoD2,
  // cpoD3, or "Docum 1".."Docum 3" with legible names. agregarCamposSedes
  // is the same flag the joins get; it does not change the columns.
  static void SQLColumnasDocumentosCuenta(const clsSQLSyntaxEngine& sx, QString& sql, bool agregarCamposSedes,
                                          bool nombresLegibles);
  // Appends the joins those columns need; with agregarCamposSedes also the
  // sale of a movement that comes from a sale, its customer branch and that
  // branch's address (aliases VTA, CS, CSD).
  static void SQLUnirDocumentosCuenta(const clsSQLSyntaxEngine& sx, QString& sql, bool agregarCamposSedes);
};
