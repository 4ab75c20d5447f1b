/*
 * Writes and reads the rows of insurers, their billing customer and their plans. TextoGuardar and
 * ConsultaPlanes only build SQL text for the caller to run, while the other methods work at once
 * on the database they are given. No state is kept between calls, and values enter the SQL through
 * Strg of the syntax engine.
 */
#include "tablas/AlmacenAseguradoras.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

QString AlmacenAseguradoras::TextoGuardar(const clsSQLSyntaxEngine& s, const QString& codigo,
                                          const QString& descripcion, const QString& idCliente, bool nuevo) {
  if (nuevo)
    return QStringLiteral("INSERT INTO Aseguradoras (idAseguradora, Descripcion, idCliente) VALUES (") +
           s.Strg(codigo) + QStringLiteral(", ") + s.Strg(descripcion) + QStringLiteral(", ") + s.Strg(idCliente) +
           QStringLiteral(")");
  // The code appears only in the WHERE, so an update cannot change an insurer's code.
  return QStringLiteral("UPDATE Aseguradoras SET Descripcion = ") + s.Strg(descripcion) +
         QStringLiteral(", idCliente = ") + s.Strg(idCliente) + QStringLiteral(" WHERE idAseguradora = ") +
         s.Strg(codigo);
}

QString AlmacenAseguradoras::TextoCliente(clsDB& db, const QString& idCliente) {
  // The table is looked for before the query, which could not run without it; an empty code
  // returns before the database is touched.
  if (idCliente.isEmpty() || !db.ExisteTabla(QStringLiteral("Clientes"))) return {};
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT C.idCliente, C.Descripcion AS Descripcion FROM Clientes C WHERE "
                                     "C.idCliente = ") +
                          db.Sintaxis().Strg(idCliente)) ||
      rs.Eof())
    return {};
  // A customer C01 named Norte gives "C01: Norte". The code is the one passed in, not the one read
  // back.
  return idCliente + QStringLiteral(": ") + rs.Texto(QStringLiteral("Descripcion"));
}

QString AlmacenAseguradoras::ConsultaPlanes(const clsSQLSyntaxEngine& s, const QString& idAseguradora) {
  return QStringLiteral("SELECT idPlan FROM AseguradorasPlanes WHERE idAseguradora = ") + s.Strg(idAseguradora) +
         QStringLiteral(" ORDER BY idPlan");
}

bool AlmacenAseguradoras::AgregarPlan(clsDB& db, const QString& idAseguradora, const QString& idPlan,
                                      const QString& creadoPor) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  return db.EjecutarSQL(QStringLiteral("INSERT INTO AseguradorasPlanes ( idAseguradora, idPlan, CreadoPor ) VALUES ( ") +
                        s.Strg(idAseguradora) + QStringLiteral(", ") + s.Strg(idPlan) + QStringLiteral(", ") +
                        s.Strg(creadoPor) + QStringLiteral(")"));
}

bool AlmacenAseguradoras::QuitarPlan(clsDB& db, const QString& idAseguradora, const QString& idPlan) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // Both columns are needed in the condition: with the insurer alone, all its plans would go.
  return db.EjecutarSQL(QStringLiteral("DELETE FROM AseguradorasPlanes WHERE idAseguradora = ") + s.Strg(idAseguradora) +
                        QStringLiteral(" AND idPlan = ") + s.Strg(idPlan));
}
