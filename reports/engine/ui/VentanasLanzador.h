#pragma once
#include "engine/VentanasReportes.h"

// The report launcher as the windows' library offers it to the service.
// The program installs it (or a set of windows that hands Lanzador to
// frmLanzadorReporte::Abrir) as the service's VentanasReportes.
class VentanasLanzador : public VentanasReportes {
 public:
  void Lanzador(clsZelReportes& reportes, QObject* padre, qint32 codigoCategoria, const QString& busqueda,
                qint32 codigoReporte) override;
};
