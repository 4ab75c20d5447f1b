#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "personal/AmbientePersonal.h"

class clsDB;

// The ambients a person is restricted to (none marked: all of them), and
// each ambient's flag telling whether any person is restricted to it.
class AmbientesPersonal {
 public:
  explicit AmbientesPersonal(clsDB& db) : db_(db) {}

  // Every ambient, in the database's order, marked where the person is
  // bound to it. False (and an empty list) when it cannot be read.
  bool Leer(const QString& codigo, QList<AmbientePersonal>& ambientes);
  // Replaces the person's rows with the ambients given, in their order,
  // and recomputes every ambient's flag, in one transaction: a failure
  // leaves the rows and flags as they were (false, the error kept).
  bool Guardar(const QString& codigo, const QStringList& marcados);

  const QString& UltimoError() const { return error_; }

 private:
  clsDB& db_;
  QString error_;
};
