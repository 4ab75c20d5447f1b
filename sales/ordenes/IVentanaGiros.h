#pragma once
#include <QString>

#include "ordenes/typeGiros.h"

class QObject;

// The window in which the user settles the instalment plan of a financed
// service line: the service line dialog hands it the proposal and stores
// the instalments it gives back as the line's instalment rows. It belongs
// to the accounts' windows; until they install theirs no plan can be
// settled, so a financed line is never saved without one.
class IVentanaGiros {
 public:
  virtual ~IVentanaGiros() = default;

  virtual bool Disponible() const { return false; }
  // Shows the plan of `giros` modally over `dueno`; true when the user saved
  // it, and `giros` then holds the plan as saved. False leaves `giros` as
  // it was.
  virtual bool EstablecerGiros(typeGiros& /*giros*/, QObject* /*dueno*/) { return false; }

  // What the service line dialog says when no plan was saved.
  static QString MensajeSinPlan() { return QStringLiteral("Debe establecer el correspondiente plan de pago"); }
  static QString NoDisponible() {
    return QStringLiteral("Los planes de pago a crédito no están disponibles en esta instalación.");
  }
};
