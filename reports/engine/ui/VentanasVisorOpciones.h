#pragma once
#include "engine/VentanasReportes.h"

// The viewer and the options window of the report service, as the
// windows' library offers them. The program installs it (or a set of
// windows that hands these two members to it) as the service's
// VentanasReportes.
class VentanasVisorOpciones : public VentanasReportes {
 public:
  bool MostrarVisor(clsZelReportes& reportes, const QString& clave, ReporteGrafico& diseno,
                    bool previsualizar) override;
  bool MostrarDocumento(clsZelReportes& reportes, const QString& clave, const DocumentoReporte& documento) override;
  void VentanaOpciones(clsZelReportes& reportes, qint32 pestana, const QString& reporte) override;

  // The same, for a set of windows that gathers several helpers.
  static bool Visor(clsZelReportes& reportes, const QString& clave, ReporteGrafico& diseno, bool previsualizar);
  static bool VistaDocumento(clsZelReportes& reportes, const QString& clave, const DocumentoReporte& documento);
  static void Opciones(clsZelReportes& reportes, qint32 pestana, const QString& reporte);
};
