/*
 * Finds or creates the supplier row for the company named in the answer and returns its code. The
 * result starts as "DEF" and is replaced only by a row found in Proveedores or by an insert that
 * succeeded, so each failed check simply falls through to the fallback. Column sizes are asked of
 * the database first, because they decide whether the code is usable and where the other texts are
 * cut.
 */
#include "intercambio/EstablecerProveedorDesdeCompania.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "intercambio/SincronizacionXML.h"

namespace {

// The declared sizes of the supplier's columns (schema_12p_proveedores.cm)
// where the engine does not tell them.
struct Tamanos {
  int codigo = 20;
  int descripcion = 150;
  int rif = 20;
  int direccion = 255;
};

// WHERE 1 = 0 brings no rows, only the column definitions. If the query fails or a size is not
// positive, the default stays.
Tamanos tamanos(clsDB& db) {
  Tamanos t;
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT idProveedor, Descripcion, RIF, Direccion FROM Proveedores WHERE 1 = 0"),
                  {.soloAvance = true, .avisarError = false}))
    return t;
  const auto tomar = [&rs](const char* campo, int& destino) {
    const int n = rs.DefinedSize(QString::fromLatin1(campo));
    if (n > 0) destino = n;
  };
  tomar("idProveedor", t.codigo);
  tomar("Descripcion", t.descripcion);
  tomar("RIF", t.rif);
  tomar("Direccion", t.direccion);
  return t;
}

// Gives a typed null when the value is missing, so the column gets NULL rather than an empty text.
// With a size of 20, a 25-character text keeps its first 20.
QVariant textoONulo(bool dado, const QString& texto, int tamano) {
  if (!dado) return QVariant(QMetaType(QMetaType::QString));
  return texto.left(tamano);
}

}  // namespace

QString EstablecerProveedorDesdeCompania::Ejecutar(SincronizacionXML& r) {
  r.AgregarLineaProceso(QStringLiteral("Estableciendo Proveedor"), true);
  QString resultado = QStringLiteral("DEF");
  QString codigo, descripcion, direccion, rif;
  const bool hayCodigo = r.LeerValorTexto("Compania/Compania/idCompania", codigo);
  // Trimmed before the checks, so a code of blanks only counts as none.
  codigo = codigo.trimmed();
  const bool hayDescripcion = r.LeerValorTexto("Compania/Compania/Descripcion", descripcion);
  const bool hayDireccion = r.LeerValorTexto("Compania/Compania/Direccion", direccion);
  const bool hayRif = r.LeerValorTexto("Compania/Compania/RIF", rif);
  clsDB& db = r.DB();
  if (hayCodigo && !codigo.isEmpty() && hayDescripcion) {
    const Tamanos t = tamanos(db);
    // A code longer than the column would not be this code once stored.
    if (codigo.size() <= t.codigo) {
      clsRecordset rs;
      if (db.AbrirRsParam(rs, QStringLiteral("SELECT idProveedor FROM Proveedores WHERE idProveedor = ?"), {codigo},
                          {.soloAvance = true, .avisarError = false})) {
        if (!rs.Eof()) {
          // The supplier as it is kept here.
          resultado = rs.Texto(QStringLiteral("idProveedor"));
        } else {
          rs.Close();
          const clsSQLSyntaxEngine& s = db.Sintaxis();
          qint32 filas = 0;
          // The NOT EXISTS repeats the lookup inside the insert, in case another session adds the
          // code in between; that is why codigo is bound both first and last.
          const bool ok = db.EjecutarSQLParam(
              QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion, RIF, Direccion, ProveedorOcasional) "
                             "SELECT ?, ?, ?, ?, ") +
                  s.sFalse() +
                  QStringLiteral(" FROM (SELECT 1 AS Uno) T WHERE NOT EXISTS (SELECT 1 FROM Proveedores P WHERE "
                                 "P.idProveedor = ?)"),
              &filas,
              {codigo, descripcion.left(t.descripcion), textoONulo(hayRif && !rif.isEmpty(), rif, t.rif),
               textoONulo(hayDireccion && !direccion.isEmpty(), direccion, t.direccion), codigo},
              {.avisarError = false});
          if (ok) resultado = codigo;
        }
      }
    }
  }
  // "DEF" is not empty either, so falling back to it also registers the step as done.
  r.RegistrarResultadoPaso(!resultado.isEmpty());
  return resultado;
}
