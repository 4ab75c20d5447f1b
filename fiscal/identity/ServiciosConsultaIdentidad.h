#pragma once
#include "RegistroServicios.h"

#include <QString>

// The look-up windows of the Colombian NIT and the Panamanian RUC, as the
// windows' library installs them. Until then no look-up is offered: both
// answer false and leave the results empty.
class ServiciosConsultaIdentidad {
 public:
  virtual ~ServiciosConsultaIdentidad() = default;

  // Shows the NIT look-up of `numero` modally; true when the window ended
  // with the answer read (the three results are then the page's).
  virtual bool ConsultarNIT(const QString& numero, QString& razonSocial, QString& nit, QString& digito) {
    return false;
  }
  // Shows the RUC look-up modally; true with the registered name found.
  virtual bool ConsultarRUC(const QString& provincia, const QString& letraORollo, const QString& folio,
                            const QString& asiento, bool personaNatural, QString& razonSocial) {
    return false;
  }
};
