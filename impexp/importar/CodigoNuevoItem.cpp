/*
 * Fits a typed item code to the shared field rules and checks it against Items; Registrado
 * compares the text as given, so call Acomodar first.
 */
#include "importar/CodigoNuevoItem.h"

#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"

QString CodigoNuevoItem::Acomodar(const QString& codigo) { return ReglasCampos::acomodarCodigo(codigo, kLongitud); }

bool CodigoNuevoItem::Registrado(clsDB& db, const clsSQLSyntaxEngine& sintaxis, const QString& codigo, bool& exito) {
  exito = false;
  const bool hay =
      db.HayRegistrosSQL(QStringLiteral("SELECT idItem FROM Items WHERE idItem = ") + sintaxis.Strg(codigo, false),
                         &exito);
  return exito && hay;
}
