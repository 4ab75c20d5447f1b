#pragma once
#include <QList>

#include "listas/ui/DialogoListaFiltrada.h"
#include "traslados/BusquedaTraslados.h"

class clsDB;

// The review list of stored transfers: the newest first, a page at a time
// (the next page is read when the list is scrolled to its end), narrowed
// by what the user types (taken literally); Enter or a double click
// chooses the transfer shown.
class DialogoRevisionTraslados : public DialogoListaFiltrada {
  Q_OBJECT
 public:
  DialogoRevisionTraslados(clsDB& db, BusquedaTraslados::Criterio criterio, QWidget* padre = nullptr);

  // Shows the list modally over padre; the transfer chosen, 0 when
  // cancelled or nothing was found.
  static qint32 Elegir(clsDB& db, const BusquedaTraslados::Criterio& criterio, QWidget* padre);

 protected:
  bool LeerFilas(const QString& texto, bool desdeElPrincipio, QList<Fila>& filas, bool& completa,
                 QString& error) override;

 private:
  clsDB& db_;
  BusquedaTraslados::Criterio criterio_;
  // The rows read so far: the next page follows the last of them.
  QList<BusquedaTraslados::Fila> leidas_;
};
