/*
 * Builds the statements behind the items and warehouses filter and reads its short lists into
 * memory. Leer fills the lists one after another through leerColumna. The item codes are handled
 * apart: ConsultaRango writes the base statement, which ConsultaPrefijo extends and ContarRango
 * counts.
 */
#include "ListasFiltroItems.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "listas/ConsultaLista.h"

QString ListasFiltroItems::ConsultaDepositos(const clsSQLSyntaxEngine& s, const QString& inventario) {
  return QStringLiteral("SELECT idDeposito FROM Depositos WHERE Inv=") + s.Strg(inventario) +
         QStringLiteral(" AND Tipo=0");
}

// Group "A" comes out as "GR: A", which tells it from a warehouse code in the same list. Leer
// reads the column by its alias G, so the two must change together.
QString ListasFiltroItems::ConsultaGrupos(const clsSQLSyntaxEngine& s, const QString& inventario) {
  return QStringLiteral("SELECT ") + s.Concat({s.Strg(QStringLiteral("GR: ")), QStringLiteral("idGrupo")}) +
         QStringLiteral(" G FROM GruposDepositos WHERE Inv = ") + s.Strg(inventario) +
         QStringLiteral(" ORDER BY idGrupo");
}

QString ListasFiltroItems::ConsultaProveedores(const clsSQLSyntaxEngine& s, const QString& inventario) {
  return QStringLiteral("SELECT DISTINCT idProveedor FROM ProveedoresItem WHERE Inv = ") + s.Strg(inventario);
}

// The result ends inside its WHERE clause and has no ORDER BY, because ConsultaPrefijo appends "
// AND " to it.
QString ListasFiltroItems::ConsultaRango(const clsSQLSyntaxEngine& s, const QString& clase,
                                         const QString& departamento, const QString& marca) {
  // This fixed condition comes first so that each optional one can simply start with AND.
  QString sql = QStringLiteral("SELECT idItem FROM Items WHERE Oculto = ") + s.sFalse();
  if (!clase.isEmpty())
    sql += QStringLiteral(" AND idDepartamento IN ( SELECT idDepartamento FROM Departamentos WHERE "
                          "ClaseDepartamento = ") +
           s.Strg(clase) + QStringLiteral(" ) ");
  else if (!departamento.isEmpty())
    sql += QStringLiteral(" AND idDepartamento = ") + s.Strg(departamento);
  if (!marca.isEmpty()) sql += QStringLiteral(" AND idMarca = ") + s.Strg(marca);
  return sql;
}

// rango must be a statement from ConsultaRango or one that likewise ends in a WHERE condition. The
// ORDER BY is part of what gets limited, as a limit without an order could return any matching
// codes.
QString ListasFiltroItems::ConsultaPrefijo(const clsSQLSyntaxEngine& s, const QString& rango, const QString& prefijo,
                                           int cuantos) {
  return s.LimitarRegistrosSQL(
      cuantos, rango + QStringLiteral(" AND ") +
                   s.CondicionLike(QStringLiteral("idItem"), prefijo, clsSQLSyntaxEngine::PosicionLike::EmpiezaPor) +
                   QStringLiteral(" ORDER BY idItem"));
}

namespace {
// Appends without clearing, which lets the groups follow the warehouses in one list. If the query
// can't be opened, destino stays as it was.
bool leerColumna(clsDB& db, const QString& sql, const QString& columna, QStringList& destino) {
  clsRecordset rs;
  if (!db.AbrirRs(rs, sql)) return false;
  for (; !rs.Eof(); rs.MoveNext()) destino << rs.Texto(columna);
  return true;
}
}  // namespace

bool ListasFiltroItems::Leer(clsDB& db, const QString& inventario, bool incluirGruposDepositos) {
  *this = ListasFiltroItems();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  if (!leerColumna(db, ConsultaDepositos(s, inventario), QStringLiteral("idDeposito"), depositos)) return false;
  // The groups are an addition: without them the warehouses still serve.
  if (incluirGruposDepositos) leerColumna(db, ConsultaGrupos(s, inventario), QStringLiteral("G"), depositos);
  // The && chain stops at the first failure, so the order here decides which lists are filled by
  // then.
  return leerColumna(db, QStringLiteral("SELECT idMarca FROM Marcas"), QStringLiteral("idMarca"), marcas) &&
         leerColumna(db, QStringLiteral("SELECT idDepartamento FROM Departamentos"), QStringLiteral("idDepartamento"),
                     departamentos) &&
         leerColumna(db, QStringLiteral("SELECT idClaseDepartamento FROM ClasesDepartamentos"),
                     QStringLiteral("idClaseDepartamento"), clases) &&
         leerColumna(db, ConsultaProveedores(s, inventario), QStringLiteral("idProveedor"), proveedores);
}

// cuantos is written only on success. ConsultaLista here is the class from listas/, which supplies
// the counting statement and its Cuenta column.
bool ListasFiltroItems::ContarRango(clsDB& db, const QString& rango, int& cuantos) {
  const ConsultaLista consulta(db.Sintaxis(), rango, QStringLiteral("idItem"));
  clsRecordset rs;
  if (!db.AbrirRs(rs, consulta.SQLCuenta())) return false;
  cuantos = rs.Entero(QStringLiteral("Cuenta"));
  return true;
}
