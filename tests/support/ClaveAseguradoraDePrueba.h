#pragma once
// An insurer's authorisation bound to an instalment, with the insurer, plan,
// fee-schedule code, customer and patient it needs, for the tests of the
// windows that read coverage. `cuota` is the SQL that gives the
// instalment's row (a number or a subquery).
#include <QString>
#include <QStringList>

inline QStringList SentenciasClaveDePrueba(int idClave, const QString& cuota, const QString& clave) {
  return {
      QStringLiteral("INSERT INTO Clientes (idCliente) SELECT 'ASEGPRUEBA' WHERE NOT EXISTS (SELECT 1 FROM Clientes "
                     "WHERE idCliente = 'ASEGPRUEBA')"),
      QStringLiteral("INSERT INTO ClientesPacientes (idCliente, idPaciente) SELECT 'ASEGPRUEBA', 'ASEGURADO' WHERE NOT "
                     "EXISTS (SELECT 1 FROM ClientesPacientes WHERE idCliente = 'ASEGPRUEBA')"),
      QStringLiteral("INSERT INTO Aseguradoras (idAseguradora, Descripcion, idCliente) SELECT 'ASEG', 'ASEGURADORA', "
                     "'ASEGPRUEBA' WHERE NOT EXISTS (SELECT 1 FROM Aseguradoras WHERE idAseguradora = 'ASEG')"),
      QStringLiteral("INSERT INTO AseguradorasPlanes (idAseguradora, idPlan) SELECT 'ASEG', 'PLAN' WHERE NOT EXISTS "
                     "(SELECT 1 FROM AseguradorasPlanes WHERE idAseguradora = 'ASEG')"),
      QStringLiteral("INSERT INTO AseguradorasBaremos (idAseguradora, idPlan, CodigoBaremo, Descripcion) SELECT 'ASEG', "
                     "'PLAN', 'COD', 'CONSULTA' WHERE NOT EXISTS (SELECT 1 FROM AseguradorasBaremos WHERE "
                     "idAseguradora = 'ASEG')"),
      QStringLiteral("INSERT INTO AseguradorasClaves (idClave, idAseguradora, idPlan, CodigoBaremo, idCliente, "
                     "idPaciente, Asignado, Clave, idCuota) SELECT %1, 'ASEG', 'PLAN', 'COD', 'ASEGPRUEBA', "
                     "'ASEGURADO', 1, '%2', %3")
          .arg(idClave)
          .arg(clave, cuota),
  };
}
