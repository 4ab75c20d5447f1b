#pragma once
#include <QString>

#include <vector>

#include "FichaClinica.h"
#include "VersionOdontograma.h"

class clsDB;

// Reads and writes a patient's clinical record: the birth date and sex of
// the patient's row and the record's three tables. A load reads the four
// in one transaction, so it never mixes two saves; a save writes all four
// in one transaction or nothing at all, each row updated or, when missing,
// added. A birth date not given is stored as NULL.
class AlmacenFichaClinica {
 public:
  explicit AlmacenFichaClinica(clsDB& db) : db_(db) {}

  // False when a read failed; `ficha` is then as before.
  bool Cargar(const QString& idCliente, const QString& idPaciente, FichaClinica& ficha);
  // False when a statement failed: nothing was written.
  bool Guardar(const QString& idCliente, const QString& idPaciente, const FichaClinica& ficha);

  // The patient's chart versions, oldest first.
  bool Versiones(const QString& idCliente, const QString& idPaciente, std::vector<VersionOdontograma>& versiones);
  // The statement that reads a version's picture (field "Imagen"), its id bound.
  static QString ConsultaImagen();

 private:
  bool leer(const QString& idCliente, const QString& idPaciente, FichaClinica& f);
  // UPDATE by the keys, INSERT when no row matched.
  bool escribir(const QString& tabla, const QStringList& columnas, const QVariantList& valores,
                const QString& idCliente, const QString& idPaciente);

  clsDB& db_;
};
