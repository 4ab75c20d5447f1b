#pragma once
#include "RegistroServicios.h"

#include <QString>

class QWidget;

// The generic dialogs of the record-card registry that the shared prompts
// open. Until the registry installs its own, the list-entry dialog says it
// is not available and nothing is accepted.
class ServiciosDialogosFichas {
 public:
  virtual ~ServiciosDialogosFichas() = default;

  // frmLista ("Definir Lista") shown modally over the owner, its description
  // required when asked; *seAcepto tells whether it was accepted and the
  // result is its Resultado (empty when not accepted).
  virtual QString PedirLista(QWidget* dueno, bool descripcionRequerida, bool& seAcepto);
};
