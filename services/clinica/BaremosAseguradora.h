#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "CodigoBaremoPlan.h"
#include "PlanCobertura.h"
#include "numeros/Monto.h"

class clsDB;

// The insurers' coverage plans and the fee schedule of each plan
// (AseguradorasBaremos): the lists the authorisation windows offer, the
// amount last confirmed for a code, and a new code. A code is never edited
// or deleted here.
class BaremosAseguradora {
 public:
  enum class Resultado {
    Hecho,
    CodigoVacio,
    DescripcionVacia,
    CodigoLargo,       // longer than the column once normalised
    DescripcionLarga,
    Duplicado,         // the plan has that code already
    Fallido,           // the statement failed; nothing was written
  };

  explicit BaremosAseguradora(clsDB& db) : db_(db) {}

  // Every plan of every insurer, by insurer and plan. False when the query
  // failed.
  bool Planes(std::vector<PlanCobertura>& planes);
  // The codes of the plan, by code.
  bool Codigos(const PlanCobertura& plan, std::vector<CodigoBaremoPlan>& codigos);
  // The amount last confirmed for the code (zero when none yet); nothing
  // when the plan has no such code or the query failed.
  std::optional<Monto> MontoActual(const PlanCobertura& plan, const QString& codigo);
  // Whether the plan has the code; *ok false when the query failed.
  bool Existe(const PlanCobertura& plan, const QString& codigo, bool* ok = nullptr);

  // Adds the code (normalised, as its description) to the plan, without an
  // amount: the first authorisation of the code confirms one. The stored
  // code goes to `guardado`.
  Resultado Agregar(const PlanCobertura& plan, const QString& codigo, const QString& descripcion,
                    bool requiereClave, QString* guardado = nullptr);

  // What the user is told of a refusal.
  static QString Mensaje(Resultado r);

 private:
  clsDB& db_;
};
