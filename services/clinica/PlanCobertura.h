#pragma once
#include <QString>

// A coverage plan of an insurer, shown as the insurer code, one blank and
// the plan code.
struct PlanCobertura {
  QString idAseguradora;
  QString idPlan;

  bool Vacio() const { return idAseguradora.isEmpty() || idPlan.isEmpty(); }
  QString Texto() const { return idAseguradora + QLatin1Char(' ') + idPlan; }
  bool operator==(const PlanCobertura&) const = default;
};
