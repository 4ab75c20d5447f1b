#include "asientos/CuentaAnfitrion.h"

#include <QVariant>

#include "clsDB.h"

CuentaAnfitrion::Definicion CuentaAnfitrion::De(Tabla tabla) {
  switch (tabla) {
    case Tabla::Compras:
      return {QStringLiteral("Compras"), QStringLiteral("idCompra"), QStringLiteral("ctIdPlan"),
              QStringLiteral("tcIdCuenta")};
  }
  return {};
}

bool CuentaAnfitrion::Actualizar(clsDB& db, Tabla tabla, qint64 clave, const QString& plan, const QString& cuenta,
                                 bool avisarError) {
  const Definicion d = De(tabla);
  if (d.tabla.isEmpty()) return false;
  auto textoONulo = [](const QString& t) {
    return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
  };
  qint32 filas = 0;
  const bool ok = db.EjecutarSQLParam(QStringLiteral("UPDATE ") + d.tabla + QStringLiteral(" SET ") + d.campoPlan +
                                          QStringLiteral(" = ?, ") + d.campoCuenta + QStringLiteral(" = ? WHERE ") +
                                          d.campoClave + QStringLiteral(" = ?"),
                                      &filas, {textoONulo(plan), textoONulo(cuenta), clave},
                                      {.avisarError = avisarError});
  return ok && filas == 1;
}
