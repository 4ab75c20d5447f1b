#pragma once
#include "ajustes/AjustesGuardados.h"
#include "ajustes/ui/DialogoRevisionPaginada.h"

// The review list of posted adjustments: the newest first, a page at a
// time (the next page is read when the list is scrolled to its end); Enter
// or a double click chooses the adjustment shown.
class DialogoRevisionAjustes : public DialogoRevisionPaginada {
  Q_OBJECT
 public:
  DialogoRevisionAjustes(AjustesGuardados& guardados, int filasPagina, QWidget* padre = nullptr);

  // Shows the list modally over padre; the adjustment chosen, 0 when
  // cancelled or nothing was found.
  static qint32 Elegir(AjustesGuardados& guardados, int filasPagina, QWidget* padre);

 protected:
  bool LeerPagina(qint32 antesDe, int cuantas, QList<Fila>& filas, QString& error) override;

 private:
  AjustesGuardados& guardados_;
};
