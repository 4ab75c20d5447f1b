#include "companias/CorrelativosSede.h"

#include "clsDB.h"

const QList<CorrelativosSede::Semilla>& CorrelativosSede::Semillas() {
  static const QList<Semilla> s{
      {0, QStringLiteral("Factura"), true},
      {1, QStringLiteral("Nota de Entrega"), false},
      {2, QStringLiteral("Presupuesto"), false},
      {3, QStringLiteral("Devolución"), false},
      {4, QStringLiteral("Pedido"), true},
      {5, QStringLiteral("Nota de Debito Venta"), true},
      {6, QStringLiteral("Nota de Crédito Venta"), true},
      {7, QStringLiteral("Nota de Debito Cuentas"), false},
      {8, QStringLiteral("Nota de Crédito Cuentas"), false},
      {9, QStringLiteral("Pagos TC"), false},
      {11, QStringLiteral("Números de Control"), false},
      {12, QStringLiteral("Servicios"), false},
  };
  return s;
}

bool CorrelativosSede::CrearCorrelativosSede(clsDB& db, const QString& idCompania, const QString& idSede) {
  const clsSQLSyntaxEngine& sql = db.Sintaxis();
  const QString compania = sql.Strg(idCompania);
  const QString sede = sql.Strg(idSede);
  if (!db.EjecutarSQL(QStringLiteral("DELETE FROM Correlativo WHERE idCompania = ") + compania +
                      QStringLiteral(" AND idSedeCompania=") + sede))
    return false;
  const QString cabeza = QStringLiteral("INSERT INTO Correlativo (Correlativo, Manual, idCompania, idSedeCompania, "
                                        "idDocumento, DescripcionDocumento, RequiereControl) VALUES ( 1, ") +
                         sql.sFalse() + QStringLiteral(", ") + compania + QStringLiteral(", ") + sede +
                         QStringLiteral(", ");
  for (const Semilla& s : Semillas()) {
    if (!db.EjecutarSQL(cabeza + QString::number(s.idDocumento) + QStringLiteral(", ") + sql.Strg(s.descripcion) +
                        QStringLiteral(", ") + sql.Logico(s.requiereControl) + QStringLiteral(") ")))
      return false;
  }
  return true;
}
