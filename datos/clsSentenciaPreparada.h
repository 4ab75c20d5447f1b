#pragma once
#include "VelmoraDatosExport.h"

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

class clsDB;

// A statement with "?" placeholders prepared once on a database object's
// connection and run with new values many times, for the loops that insert
// or update one row each. It follows the object's rules: the error shown
// unless AvisarError is off, a doomed transaction refuses to run it, and a
// lost link outside a transaction prepares it again on the new connection.
// The database object must outlive it.
class VELMORA_DATOS_EXPORT clsSentenciaPreparada {
 public:
  clsSentenciaPreparada(clsDB& db, const QString& sql, bool AvisarError = true);
  bool Preparada() const { return preparada_; }
  bool Ejecutar(const QVariantList& valores, qint32* RegistrosAfectados = nullptr);

 private:
  bool preparar();

  clsDB& db_;
  QString sql_;
  bool avisarError_;
  bool preparada_ = false;
  QSqlQuery q_;
  QString nombreConexion_;
};
