#pragma once
#include "VelmoraDatosExport.h"

#include <QList>
#include <QPair>
#include <QString>

// A connection string of "key=value" pairs separated by ";", as the
// connections file stores them and the database object opens them:
//
//   Provider=QSQLITE;Data Source=/var/lib/velmora/data/Velmora.db
//   Provider=QMYSQL;Server=127.0.0.1;Port=3306;Database=velmora;User ID=caja;Password=...
//
// Keys compare without regard to case and keep their spelling. A value that
// holds ";", quotes or leading/trailing blanks is written between double
// quotes with inner quotes doubled, so no value can add or change a key.
class VELMORA_DATOS_EXPORT CadenaConexion {
 public:
  CadenaConexion() = default;
  static CadenaConexion leer(const QString& texto);

  QString valor(const QString& clave) const;
  bool contiene(const QString& clave) const;
  void establecer(const QString& clave, const QString& valor);
  void quitar(const QString& clave);

  QString texto() const;
  // The same without the password, for logs and windows.
  QString textoSinSecretos() const;

  // "Provider": QSQLITE or QMYSQL (the Qt driver that opens it).
  QString proveedor() const { return valor(QStringLiteral("Provider")); }
  bool vacia() const { return pares_.isEmpty(); }

  // Keys whose values are secrets.
  static bool esSecreto(const QString& clave);

 private:
  QList<QPair<QString, QString>> pares_;
};
