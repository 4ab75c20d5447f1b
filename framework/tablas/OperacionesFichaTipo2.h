#pragma once
#include <QString>

#include "tablas/ConfiguracionFichaTipo2.h"

class ITablaFichaTipo2;
class clsDB;
class clsRecordset;

// The load, save and delete of one record of the generic code-table card,
// as the card runs them (ITablaFichaTipo2 gives the order of the table's
// steps). A save or a delete is one transaction; every question is asked
// before it begins, and the user is told the outcome only once it has
// closed, so no box ever waits for a person while the rows are locked.
class OperacionesFichaTipo2 {
 public:
  // String numbers of the card's failure messages.
  static constexpr int kErrorEliminar = 15001;
  static constexpr int kErrorAgregar = 15002;
  static constexpr int kErrorActualizar = 15003;

  enum class Resultado {
    Hecho,     // committed: the record is stored, or gone
    Detenido,  // the table's own delete stopped half-way: what the user
               // agreed to is committed, the record stays
    Rehusado,  // nothing was begun: a check, the table or the user stopped it
    Fallido,   // rolled back
  };

  // The table's rows are those of config (Tabla, CampoClave); titulo is the
  // title of the card's messages. db and tabla outlive the object.
  OperacionesFichaTipo2(clsDB& db, ConfiguracionFichaTipo2 config, ITablaFichaTipo2& tabla, QString titulo = {});

  // Whether the outcome is told: the database's errors, the failure of a
  // save or a delete and the deleted record. On, as the card tells it; off
  // for a caller that reports the outcome itself.
  void AvisarResultado(bool avisar) { avisar_ = avisar; }

  // The record of the code into rs, or for a new record the table's
  // columns with at most one row. False when it cannot be read or the code
  // has no record (then errorAlAbrir: whether it could not be read at all);
  // avisar tells the user so.
  // On a card with a second key column, ambito names the record among
  // those of the code (empty: the first by that column).
  bool AbrirRegistro(clsRecordset& rs, const QString& codigo, bool nuevo, bool avisar,
                     bool* errorAlAbrir = nullptr, const QString& ambito = {}) const;

  // Stores the record of the code: the table's checks and statement, then
  // in one transaction the row (an update must find it), the side rows and
  // the commit, then DespuesDeConfirmar and, with avisarGuardado, the
  // "saved" message. Rehusado when a check or an empty statement stopped it.
  Resultado Guardar(const QString& codigo, bool nuevo, bool avisarGuardado = false);

  // The card's own questions of a delete: the default record (codigo equal
  // to predeterminado) is refused with its message, then the user
  // confirms. Nothing is written.
  bool ConfirmarEliminar(const QString& codigo, const QString& predeterminado) const;

  // Deletes the record of the code: the table's questions, then in one
  // transaction the table's own delete or the card's DELETE, and the
  // commit; the "deleted" message only when the record is gone.
  Resultado Eliminar(const QString& codigo);

  // The table's reason of the last failure (part of its message).
  const QString& Error() const { return error_; }
  // The last delete was the table's own, not the card's DELETE.
  bool EliminacionPropia() const { return propia_; }

 private:
  void avisarFallo(int cadena) const;

  clsDB& db_;
  ConfiguracionFichaTipo2 config_;
  ITablaFichaTipo2& tabla_;
  QString titulo_;
  bool avisar_ = true;
  QString error_;
  bool propia_ = false;
};
