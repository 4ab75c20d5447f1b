#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// The income-tax withholding concepts of the withholding tables
// (TablaRetenciones and its detail by kind and domicile of the
// beneficiary), as a stored sale's withholding looks its concept up.
class ConceptosRetencionISLR {
 public:
  enum class Resultado { Encontrado, NoEncontrado, Error };

  explicit ConceptosRetencionISLR(clsDB& db) : db_(db) {}

  // The concept for that code, kind of beneficiary and domicile, with its
  // description. An installation without the withholding tables, or with
  // tables that hold no concept yet, knows no concept to refuse: its stored withholdings are taken as found, with no
  // description, so that loading a sale never drops one.
  Resultado Buscar(const QString& codigo, qint32 persona, qint32 domicilio, QString& descripcion);

 private:
  clsDB& db_;
};
