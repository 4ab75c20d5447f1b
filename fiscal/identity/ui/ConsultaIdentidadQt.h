#pragma once
#include "identity/ServiciosConsultaIdentidad.h"

// The look-ups of the NIT and the RUC in their windows, over the active
// window.
class ConsultaIdentidadQt : public ServiciosConsultaIdentidad {
 public:
  bool ConsultarNIT(const QString& numero, QString& razonSocial, QString& nit, QString& digito) override;
  bool ConsultarRUC(const QString& provincia, const QString& letraORollo, const QString& folio,
                    const QString& asiento, bool personaNatural, QString& razonSocial) override;
};
