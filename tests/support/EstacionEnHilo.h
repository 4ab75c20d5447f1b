#pragma once
#include <QSqlDatabase>
#include <QString>

#include <functional>

#include "BaseDePruebas.h"
#include "clsDB.h"

// A second station on a thread of the test: `trabajo` runs on a connection
// of its own to the test's database, which is let go afterwards.
inline void EnConexionPropia(BaseDePruebas& base, const std::function<void(clsDB&)>& trabajo) {
  QSqlDatabase conexion = base.abrirOtraConexion();
  {
    clsDB db;
    db.Conexion(conexion);
    trabajo(db);
    db.Conexion(QSqlDatabase());
  }
  const QString nombre = conexion.connectionName();
  conexion.close();
  conexion = QSqlDatabase();
  QSqlDatabase::removeDatabase(nombre);
}
