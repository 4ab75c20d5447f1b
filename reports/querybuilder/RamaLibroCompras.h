#pragma once
#include <QDateTime>
#include <QString>

#include "RamaReporte1.h"

class clsZelReportes;
struct ContextoCorridaReporte;

// Report 37, "Fiscal - Listado Fiscal de Compras": the purchases book of a
// month, one row per tax line of every fiscal purchase registered in it,
// with the summary by origin and tax rate (report 48) in its subreport
// control SR1 and the company's fiscal data in its heading. The month is
// asked; an unattended run asks nothing and takes the month of its day.
class RamaLibroCompras : public RamaReporte1 {
 public:
  // The day of an unattended run.
  DeclaracionParametros Declaracion(const QString& clave) const override;
  bool Preparar(LlamadaReporte1& llamada) override;

  // The period of the run: the month dialog, or the month of the run's day
  // (its "Desde", else today) without a window when unattended. False when
  // the dialog was declined.
  static bool Mes(clsZelReportes& reportes, ContextoCorridaReporte& contexto, const QString& campo, QDateTime& desde,
                  QDateTime& hasta, QString& descriptor);
};
