#pragma once
#include <QList>

#include "listas/ui/DialogoListaFiltrada.h"
#include "traslados/SolicitudesTraslado.h"

class clsDB;

// The list of transfer requests waiting for approval, of every inventory,
// newest first, narrowed by what the user types (taken literally); Enter
// or a double click chooses the request shown.
class DialogoSolicitudesTraslado : public DialogoListaFiltrada {
  Q_OBJECT
 public:
  DialogoSolicitudesTraslado(clsDB& db, SolicitudesTraslado::Criterio criterio, QWidget* padre = nullptr);

  // Shows the list modally over padre; the request chosen, 0 when
  // cancelled (error tells a list that could not be read).
  static qint32 Elegir(clsDB& db, const SolicitudesTraslado::Criterio& criterio, QWidget* padre,
                       QString* error = nullptr);

 protected:
  bool LeerTodas(const QString& texto, QList<Fila>& filas, QString& error) override;

 private:
  clsDB& db_;
  SolicitudesTraslado::Criterio criterio_;
};
