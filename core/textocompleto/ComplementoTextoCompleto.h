#pragma once
#include "IComplementoBaseCreada.h"

// The full-text indexes of a database the scripts have just created, made
// on the creating connection: the set-up makes them so that the daily
// login, which may not change the schema, never has to.
class ComplementoTextoCompleto : public IComplementoBaseCreada {
 public:
  bool Completar(QSqlDatabase db, enumSintaxisSQL sintaxis, QString* error) override;
};
