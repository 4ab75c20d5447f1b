#include "NombresBaseDeDatos.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

#include "EstadoDBCnxManager.h"

QString NombresBaseDeDatos::NombreBaseDeDatosPredeterminado() {
  QString producto = EstadoDBCnxManager::actual().NombreProducto;
  producto.remove(u' ');
  return (producto + QStringLiteral("SQL")).trimmed();
}

QStringList NombresBaseDeDatos::LlenarListaBasesDeDatos(int accion, const QSqlDatabase& db, int* seleccion) {
  const auto& estado = EstadoDBCnxManager::actual();
  QStringList nombres;
  int elegida = -1;
  if (accion == 0) {
    nombres << (estado.NombreDB.isEmpty() ? estado.NombreProducto : estado.NombreDB) + QStringLiteral("SQL");
    elegida = 0;
  } else if (db.isOpen()) {
    static const QStringList kSistema{QStringLiteral("information_schema"), QStringLiteral("mysql"),
                                      QStringLiteral("performance_schema"), QStringLiteral("sys")};
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SHOW DATABASES")))
      while (q.next()) {
        const QString n = q.value(0).toString();
        if (!kSistema.contains(n, Qt::CaseInsensitive)) nombres << n;
      }
    if (!nombres.isEmpty()) elegida = 0;
    // The library's own name wins over the product's when both exist.
    for (const QString& preferida : {estado.NombreProducto + QStringLiteral("SQL"),
                                     estado.NombreDB.isEmpty() ? QString() : estado.NombreDB + QStringLiteral("SQL")}) {
      if (preferida.isEmpty()) continue;
      const auto i = nombres.indexOf(QRegularExpression(QRegularExpression::escape(preferida),
                                                        QRegularExpression::CaseInsensitiveOption));
      if (i >= 0) elegida = static_cast<int>(i);
    }
  }
  if (seleccion) *seleccion = elegida;
  return nombres;
}
