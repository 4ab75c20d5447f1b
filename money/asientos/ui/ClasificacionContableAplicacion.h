#pragma once
#include <functional>

#include "asientos/CatalogoHechoEconomico.h"

// The economic-event catalogue as the program offers it to the other
// floors (the purchase window): its descriptions, and its picker.
class ClasificacionContableAplicacion : public CatalogoHechoEconomico {
 public:
  explicit ClasificacionContableAplicacion(std::function<clsDB*()> base);

  bool TieneSelector() const override { return true; }
  std::optional<std::pair<QString, QString>> Elegir(QWidget* dueno, const QStringList& codigos, bool noCancelar,
                                                    const QString& tipo, const QString& subtipo) override;

  // Installs it over the application's database (at start-up).
  static void Instalar();
};
