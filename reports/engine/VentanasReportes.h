#pragma once
#include <QString>
#include <QtGlobal>

class clsZelReportes;
class ReporteGrafico;
class QObject;
struct DocumentoReporte;

// What the report service asks of its windows. The windows' library
// installs its own (RegistroServicios); until then, and in batch runs with
// no screen, every member takes its safe default without showing anything
// and logs that it did.
class VentanasReportes {
 public:
  virtual ~VentanasReportes() = default;

  // The print-mode question of a report set to ask: true when the user
  // accepted, with modo 0 (text) or 1 (graphic). Default: not accepted.
  virtual bool PreguntarModoImpresion(clsZelReportes& reportes, const QString& clave, qint32& modo);
  // The viewer over a laid-out design: shown when previsualizar, else
  // printed at once without a dialog. True when it was shown or printed.
  // Default: nothing shown, false.
  virtual bool MostrarVisor(clsZelReportes& reportes, const QString& clave, ReporteGrafico& diseno,
                            bool previsualizar);
  // A document laid out elsewhere (a text-mode ticket or labels on a
  // workstation with no printer), shown in the viewer, from which it may be
  // printed once there is a printer or exported to PDF, with the rights of
  // `reportes` and the configuration of its key. True when it was shown.
  // Default: nothing shown, false.
  virtual bool MostrarDocumento(clsZelReportes& reportes, const QString& clave, const DocumentoReporte& documento);
  // The report options window on a tab and a report.
  virtual void VentanaOpciones(clsZelReportes& reportes, qint32 pestana, const QString& reporte);
  // The report launcher.
  virtual void Lanzador(clsZelReportes& reportes, QObject* padre, qint32 codigoCategoria, const QString& busqueda,
                        qint32 codigoReporte);
  // Any other window of the service by name (the section choice of the
  // daily summary, the dialogs of later reports); false when none answers.
  virtual bool Abrir(clsZelReportes& reportes, const QString& ventana, const QString& clave) {
    Q_UNUSED(reportes);
    Q_UNUSED(ventana);
    Q_UNUSED(clave);
    return false;
  }
};
