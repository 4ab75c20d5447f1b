#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

#include "ClientePaciente.h"
#include "DatosPaciente.h"

class clsDB;

// The patients of a customer (ClientesPacientes), keyed by the customer
// and the patient key composed from the card. A save is one transaction:
// the row is read again inside it and written, or nothing is.
class AlmacenPacientes {
 public:
  enum class Resultado {
    Agregado,   // a new patient row
    Reescrito,  // the existing row of that key, rewritten as allowed
    YaExiste,   // the key is there and rewriting it was not allowed
    Fallido,    // a statement failed; nothing was written
  };

  explicit AlmacenPacientes(clsDB& db) : db_(db) {}

  // The customer; none when there is no such row (or the query failed,
  // then *ok is false).
  std::optional<ClientePaciente> Cliente(const QString& idCliente, bool* ok = nullptr);
  // The keys of the customer's patients.
  bool Pacientes(const QString& idCliente, QStringList& claves);
  // Whether the customer has a patient of that key; false with *ok false
  // when the query failed.
  bool Existe(const QString& idCliente, const QString& idPaciente, bool* ok = nullptr);

  // Writes the patient of the key `clave` for the customer: a new row, or,
  // when `reescribir`, the existing one (its person's or appliance's data,
  // stamped with `usuario` and `ahora`). The columns of the kind only.
  Resultado Guardar(const QString& idCliente, const QString& clave, const DatosPaciente& datos, bool reescribir,
                    const QString& usuario, const QDateTime& ahora);

 private:
  clsDB& db_;
};
