#pragma once
#include "ServiciosFichas.h"

// Opening a card by number for the rest of the program, through the card
// factories. The start-up installs it once, before any window may open a
// card, and removes it before the application ends.
class ServiciosFichasFramework : public ServiciosFichas {
 public:
  bool AbrirFichaPorNumero(const PeticionFicha& peticion, QString* claveDevuelta = nullptr) override;
  bool RevisarFicha(qint32 numero, int camposClave, QObject* padre) override;

  static void Instalar();
  static void Desinstalar();
};
