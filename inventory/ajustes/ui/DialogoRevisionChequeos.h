#pragma once
#include "ajustes/ChequeosGuardados.h"
#include "ajustes/ui/DialogoRevisionPaginada.h"

// The review list of the stored stock checks of the current company,
// branch and inventory: the newest first, a page at a time (the next page
// is read when the list is scrolled to its end). Enter or a double click
// chooses the check shown.
class DialogoRevisionChequeos : public DialogoRevisionPaginada {
  Q_OBJECT
 public:
  static constexpr int kFilasPagina = 50;

  explicit DialogoRevisionChequeos(ChequeosGuardados& guardados, QWidget* padre = nullptr);

  // Shows the list modally over padre; the check chosen, 0 when cancelled
  // or none is stored.
  static qint32 Elegir(ChequeosGuardados& guardados, QWidget* padre);

 protected:
  bool LeerPagina(qint32 antesDe, int cuantas, QList<Fila>& filas, QString& error) override;

 private:
  ChequeosGuardados& guardados_;
};
