#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

#include "ordenes/EntornoClinicaServicios.h"

class clsDB;
class QWidget;

// The simplified order window as the service history opens it: a new
// order for a customer and patient, or one stored order to settle one of
// its instalments. Modal over dueno; what it reports is the order it
// showed when it closed, that order's sale (or the sale of the instalment
// paid) and the receipt of the instalment paid.
class AperturaServicioLite {
 public:
  using Resultado = EntornoClinicaServicios::ResultadoServicioSimplificado;

  // entorno: the prompts and answers (null: the program's own); servidor:
  // the staff member the lines added there propose (empty: the item's own).
  static Resultado Abrir(clsDB& db, const QString& idCliente, const QString& idPaciente, bool nuevo, qint32 idOrden,
                         QWidget* dueno, std::shared_ptr<EntornoClinicaServicios> entorno = nullptr,
                         const QString& servidor = QString());
};
