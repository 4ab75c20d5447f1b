#pragma once
// A benchmark's own small SQLite file, made once per program: a connection
// of that name on a file in a temporary folder, filled by the benchmark's
// function inside one transaction, then handed to the program's database
// object. The folder lives as long as the program.
#include <QSqlDatabase>
#include <QTemporaryDir>

#include "clsDB.h"

class BaseSQLiteDeBanco {
 public:
  using Llenar = void (*)(QSqlDatabase&);

  static clsDB& Abrir(const char* nombre, Llenar llenar) {
    static QTemporaryDir dir;
    // Never destroyed: at the program's exit Qt's table of connections goes
    // before a static object made ahead of it, and closing the connection
    // then crashes. The process's end closes the file.
    static clsDB& db = *new clsDB;
    static bool hecho = false;
    if (!hecho) {
      hecho = true;
      const QString n = QString::fromLatin1(nombre);
      QSqlDatabase c = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), n);
      c.setDatabaseName(dir.filePath(n + QStringLiteral(".db")));
      c.open();
      c.transaction();
      llenar(c);
      c.commit();
      db.Conexion(c);
    }
    return db;
  }
};
