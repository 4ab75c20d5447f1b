#pragma once
#include "engine/VentanasReportes.h"
#include "engine/ui/VentanasDialogosReporte.h"
#include "engine/ui/VentanasLanzador.h"
#include "engine/ui/VentanasVisorOpciones.h"

// The report service's windows as the program installs them: the
// print-mode question and the daily summary's sections, the viewer and the
// options window, and the launcher, each from the windows that show it.
// An express run, or one nobody attends, shows none: it takes the safe
// defaults, which log.
class VentanasReportesPrograma : public VentanasReportes {
 public:
  bool PreguntarModoImpresion(clsZelReportes& reportes, const QString& clave, qint32& modo) override;
  bool MostrarVisor(clsZelReportes& reportes, const QString& clave, ReporteGrafico& diseno,
                    bool previsualizar) override;
  bool MostrarDocumento(clsZelReportes& reportes, const QString& clave, const DocumentoReporte& documento) override;
  void VentanaOpciones(clsZelReportes& reportes, qint32 pestana, const QString& reporte) override;
  void Lanzador(clsZelReportes& reportes, QObject* padre, qint32 codigoCategoria, const QString& busqueda,
                qint32 codigoReporte) override;
  bool Abrir(clsZelReportes& reportes, const QString& ventana, const QString& clave) override;

 private:
  VentanasDialogosReporte dialogos_;
  VentanasVisorOpciones visor_;
  VentanasLanzador lanzador_;
};
