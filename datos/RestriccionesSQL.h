#pragma once
#include <QString>

#include "VelmoraDatosExport.h"

class QSqlError;

// A statement the database refused by one of its own rules (a record still
// referred to, a reference to a record that does not exist, a code that is
// already taken) means something the user can act on: the error shown is
// the system's sentence for it, not the engine's, on either engine. A value
// a table's CHECK refuses counts too: MariaDB reports it as error 4025
// naming the rule ("CONSTRAINT `CK_x` failed for `db`.`table`"), and so do
// the triggers that stand in for the rules MariaDB cannot declare.
class VELMORA_DATOS_EXPORT RestriccionesSQL {
 public:
  enum class Tipo {
    Ninguna,
    EnUso,                  // delete or change of a record others refer to
    ReferenciaInexistente,  // a record that names one which does not exist
    Relacionado,            // one of the two, when the engine does not tell which
    YaExiste,               // a key or unique value already taken
    ValorNoPermitido,       // a value a rule of the table (CHECK) refuses
  };

  static const QString kTextoEnUso;
  static const QString kTextoReferenciaInexistente;
  static const QString kTextoRelacionado;
  static const QString kTextoYaExiste;  // "Este código ya está siendo utilizado, favor introduzca otro código"
  static const QString kTextoValorNoPermitido;

  // What the failed statement ran into. MariaDB names it by its error
  // number; SQLite by its (extended) result code and text, with the
  // statement's verb telling a delete from an insert.
  static Tipo Clasificar(const QSqlError& error, bool esMySQL, const QString& sentencia = QString());
  // The system's sentence for it; empty for Ninguna.
  static QString Texto(Tipo tipo);
  // The name of the CHECK a refused value ran into, as the table declares
  // it; empty for any other error.
  static QString ReglaIncumplida(const QSqlError& error, bool esMySQL);
};
