#pragma once
// A customer base on SQLite, in a file of a temporary folder, made from the
// shipped scripts and filled by the caller.
#include <QTemporaryDir>

#include "EsquemaClientesBanco.h"

struct BaseClientesSQLite {
  QTemporaryDir dir;
  clsDB db;
  template <class Llenar>
  explicit BaseClientesSQLite(Llenar llenar) {
    db.CadenaDeConexion(QStringLiteral("Provider=QSQLITE;Data Source=") + dir.filePath(QStringLiteral("b.db")));
    if (!db.AbrirDB(false, true)) abortarBanco("opening SQLite", db);
    db.EjecutarSQL(QStringLiteral("PRAGMA synchronous = OFF"));
    crearEsquemaBanco(db);
    llenar(db);
  }
};

