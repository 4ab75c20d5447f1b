#pragma once
#include <functional>

#include <QDialog>
#include <QString>

#include "componente/DocumentoReporte.h"
#include "engine/typeConfiguracionReporte.h"

class ImpresionDocumento;
class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;
class ReporteGrafico;
class VisorDocumento;
class clsZelReportes;

// The report viewer: one laid-out report shown page by page, printed,
// its page set up, its options changed, exported to a file or sent by
// e-mail. The run makes it, hands it the service object, the report's key
// and the design, applies the configured printer and then shows it (a
// preview) or prints through it without showing it.
class frmVisorReporte : public QDialog {
  Q_OBJECT
 public:
  explicit frmVisorReporte(QWidget* padre = nullptr);
  ~frmVisorReporte() override;

  // The report goes to the management recipients when e-mailed.
  bool ReporteGerencial = false;

  // Prints the report on the configured printer, the print dialog first
  // when asked. True when the whole job was handed to the printer; an error
  // is shown and gives false.
  bool ImprimirReporteDirecto(bool mostrarDialogo);
  // Exports the report: the path of the file written, empty when nothing
  // was. formato comes back as the extension used and carpeta as the
  // folder written to.
  QString ExportarReporte(QString& formato, bool sinDialogo, bool preguntarAbrir, QString& carpeta);
  // The key's stored configuration; false when the key has none.
  bool LlenarConfig(const QString& claveReporte);
  // The name the viewer shows (and exports under) for a document of no
  // configured report, or of one its caller named.
  void MostrarNombre(const QString& nombre);
  // The configuration's printer, paper, quality and copies on the design,
  // which is laid out again for the preview.
  void FijarImpresora();
  // The service object and its rights.
  void SetClase(clsZelReportes& reportes);
  // The design whose laid-out pages the viewer shows; the caller keeps it.
  void FijarDiseno(ReporteGrafico* diseno);
  // A document laid out elsewhere, without its design: shown, printed and
  // exported as it is, never laid out again.
  void FijarDocumento(const DocumentoReporte* documento);
  // Exports to PDF and hands it (and the document's XML, when there is one)
  // to the mail window.
  void EnviarReportePorEmail();

  const typeConfiguracionReporte& Configuracion() const { return config_; }
  QString ClaveReporte() const { return clave_; }
  bool Intercaladas() const { return intercaladas_; }
  VisorDocumento* Visor() const { return visor_; }
  const ConfiguracionPagina& PaginaActual() { return Pagina(); }

  // --- What tests put in place of the dialogs and the printer.
  // The save dialog: the path typed, empty when cancelled.
  using GuardarArchivo =
      std::function<QString(QWidget* dueno, const QString& titulo, const QString& inicial, const QString& filtro)>;
  static void EstablecerDialogoGuardar(GuardarArchivo f);
  // Opening an exported file with the desktop's program.
  using AbrirArchivo = std::function<void(const QString& ruta)>;
  static void EstablecerAbrirArchivo(AbrirArchivo f);
  // Sending the prepared job to the printer (default: its Imprimir).
  using EnviarImpresion = std::function<bool(ImpresionDocumento& trabajo, QString* error)>;
  static void EstablecerImpresion(EnviarImpresion f);

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void construir();
  void prepararVisor();
  ConfiguracionPagina& Pagina();
  bool hayDocumento() const;
  void reanudarVista();
  void configurarPagina();
  void opcionesReporte();

  clsZelReportes* clase_ = nullptr;
  ReporteGrafico* diseno_ = nullptr;
  const DocumentoReporte* documento_ = nullptr;
  ConfiguracionPagina paginaSuelta_;
  typeConfiguracionReporte config_;
  QString clave_;
  bool todosFormatos_ = false;
  bool intercaladas_ = false;

  VisorDocumento* visor_ = nullptr;
  QWidget* pbBotones_ = nullptr;
  QPushButton* bImprimir_ = nullptr;
  QPushButton* bConfigurarPagina_ = nullptr;
  QPushButton* bOpcionesReporte_ = nullptr;
  QPushButton* bExportar_ = nullptr;
  QPushButton* bEmail_ = nullptr;
  QPushButton* bCerrar_ = nullptr;
  QStatusBar* statusBar1_ = nullptr;
  QString nombrePropio_;
};
