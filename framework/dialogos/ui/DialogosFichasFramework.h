#pragma once
#include "ServiciosDialogosFichas.h"

// The registry's generic dialogs for the shared prompts: the list entry
// dialog (frmLista) behind Core::PedirLista. InstalacionDialogos installs
// it with the other prompt windows.
class DialogosFichasFramework : public ServiciosDialogosFichas {
 public:
  QString PedirLista(QWidget* dueno, bool descripcionRequerida, bool& seAcepto) override;
};
