/*
 * Works out database names from the program's state and from a server's own list. The proposed
 * names are built from the product or library name, the current one is looked up in the connection
 * list, and LlenarListaBasesDeDatos combines these sources into the choices for a selection list
 * and the entry to preselect.
 */
#include "NombresBaseDeDatos.h"

#include <QRegularExpression>
#include <QSqlQuery>
#include <QVariant>

#include "CadenaConexion.h"
#include "EstadoDBCnxManager.h"

QString NombresBaseDeDatos::NombreBaseDeDatosPredeterminado() {
  QString producto = EstadoDBCnxManager::actual().NombreProducto;
  // Only space characters go: "Velmora Systems" gives "VelmoraSystemsSQL".
  producto.remove(u' ');
  return (producto + QStringLiteral("SQL")).trimmed();
}

QString NombresBaseDeDatos::NombreBaseDeDatosNueva() {
  const auto& estado = EstadoDBCnxManager::actual();
  // Spaces are kept here, unlike in NombreBaseDeDatosPredeterminado.
  return (estado.NombreDB.isEmpty() ? estado.NombreProducto : estado.NombreDB) + QStringLiteral("SQL");
}

QString NombresBaseDeDatos::NombreBaseDeDatosActual() {
  for (const typeConexion& c : EstadoDBCnxManager::actual().Conexiones.Lista) {
    const CadenaConexion cadena = CadenaConexion::leer(c.CadenaConexion);
    // Connections of other drivers are passed over. The Database value of the connection string
    // comes before the catalogue, and a MySQL entry with neither lets the search go on to the
    // next.
    if (cadena.proveedor().compare(QStringLiteral("QMYSQL"), Qt::CaseInsensitive) != 0) continue;
    const QString base = cadena.valor(QStringLiteral("Database"));
    if (!base.isEmpty()) return base;
    if (!c.Catalogo.isEmpty()) return c.Catalogo;
  }
  return QString();
}

bool NombresBaseDeDatos::EsBaseDelServidor(const QString& nombre) {
  static const QStringList kServidor{QStringLiteral("information_schema"), QStringLiteral("mysql"),
                                     QStringLiteral("performance_schema"), QStringLiteral("sys"),
                                     QStringLiteral("test")};
  return kServidor.contains(nombre, Qt::CaseInsensitive);
}

QStringList NombresBaseDeDatos::LlenarListaBasesDeDatos(int accion, const QSqlDatabase& db, int* seleccion) {
  const auto& estado = EstadoDBCnxManager::actual();
  QStringList nombres;
  int elegida = -1;
  // A new database needs no server, so db is not touched for this action.
  if (accion == 0) {
    nombres << NombreBaseDeDatosNueva();
    elegida = 0;
  } else if (db.isOpen()) {
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SHOW DATABASES")))
      while (q.next()) {
        const QString n = q.value(0).toString();
        if (!EsBaseDelServidor(n)) nombres << n;
      }
    // Position 0 is the fallback until a preferred name is found; an empty or unreadable list
    // keeps -1.
    if (!nombres.isEmpty()) elegida = 0;
    // The library's own name wins over the product's when both exist.
    for (const QString& preferida : {estado.NombreProducto + QStringLiteral("SQL"),
                                     estado.NombreDB.isEmpty() ? QString() : estado.NombreDB + QStringLiteral("SQL")}) {
      if (preferida.isEmpty()) continue;
      // The name is escaped so that characters such as a dot count literally, and indexOf needs
      // the whole entry to match, ignoring case. The later match replaces the earlier one: with
      // the product's name at 1 and the library's at 3, elegida ends as 3.
      const auto i = nombres.indexOf(QRegularExpression(QRegularExpression::escape(preferida),
                                                        QRegularExpression::CaseInsensitiveOption));
      if (i >= 0) elegida = static_cast<int>(i);
    }
  }
  if (seleccion) *seleccion = elegida;
  return nombres;
}
