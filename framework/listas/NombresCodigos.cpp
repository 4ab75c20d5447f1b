#include "listas/NombresCodigos.h"

#include "clsDB.h"
#include "clsRecordset.h"

namespace {

QHash<QString, QString> leerNombres(clsDB& db, const QString& sql, const QVariantList& p, const QString& codigo,
                                    const QString& nombre, const QString& otroNombre = {}) {
  QHash<QString, QString> v;
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, sql, p, {.avisarError = false})) return v;
  for (; !rs.Eof(); rs.MoveNext()) {
    QString n = rs.Texto(nombre).trimmed();
    if (n.isEmpty() && !otroNombre.isEmpty()) n = rs.Texto(otroNombre).trimmed();
    if (!n.isEmpty()) v.insert(rs.Texto(codigo), n);
  }
  return v;
}

}  // namespace

QHash<QString, QString> NombresCodigos::Vendedores() {
  return leerNombres(db_, QStringLiteral("SELECT idPersonal, Descripcion, Nombre FROM Personal"), {},
                     QStringLiteral("idPersonal"), QStringLiteral("Descripcion"), QStringLiteral("Nombre"));
}

QHash<QString, QString> NombresCodigos::Depositos(const QString& inventario) {
  return leerNombres(db_, QStringLiteral("SELECT idDeposito, Descripcion FROM Depositos WHERE Inv = ?"), {inventario},
                     QStringLiteral("idDeposito"), QStringLiteral("Descripcion"));
}

QHash<QString, QString> NombresCodigos::Departamentos() {
  return leerNombres(db_, QStringLiteral("SELECT idDepartamento, Descripcion FROM Departamentos"), {},
                     QStringLiteral("idDepartamento"), QStringLiteral("Descripcion"));
}
