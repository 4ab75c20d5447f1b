#pragma once
#include <QDialog>
#include <QString>

#include <array>

#include "configuracion/ConfiguracionImpresoraFiscal.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class clsDB;
class clsOpcionManager;
class clsZelVuzazir;

// The workstation's fiscal printer set-up: whether it prints fiscally, the
// printer type and port, each family's parameters, the documents that print
// fiscally, the general parameters, sharing through the print queue and the
// electronic invoice's issuer. It edits exactly the stored settings of
// ConfiguracionImpresoraFiscal: loaded once when made, saved once by
// "&Aceptar" (or before a printer command that needs them). The command
// buttons talk to a driver of their own on the port shown, saved or not.
class frmOpcionesImpresoraFiscal : public QDialog {
  Q_OBJECT
 public:
  // Pages of the tab strip.
  enum Pagina { kPrincipal = 0, kModelo, kDocumentos, kParametros, kCompartir };

  frmOpcionesImpresoraFiscal(clsZelVuzazir& zel, clsOpcionManager& opciones, clsDB* db, QWidget* parent = nullptr);

  // Loads every setting into the controls.
  void PrepararForm();
  // Saves as "&Aceptar" does, with its messages; false when nothing was
  // saved (the window stays open).
  bool GuardarOpciones();
  // What the controls hold, as it would be saved.
  ConfiguracionImpresoraFiscal Editado() const;

  qint32 ColumnasDisplay() const;
  void ColumnasDisplay(qint32 columnas);
  void CFDINombreArchivoCER(const QString& ruta);
  void CFDINombreArchivoKEY(const QString& ruta);

  // The controls, as the tests and the command handlers reach them; chk
  // keeps the numbering of the stored settings' boxes (0 to 14).
  QTabWidget* TabStrip1 = nullptr;
  QStackedWidget* Modelos = nullptr;  // the panels of the "Modelo" page, by type + 1
  QComboBox* cmbTipoImpresora = nullptr;
  QComboBox* cmbPuerto = nullptr;
  std::array<QCheckBox*, 15> chk{};
  QLineEdit* txtEtiqOC = nullptr;
  QComboBox* cmbImprimirOrden = nullptr;
  QComboBox* cmbColumnasDisplay = nullptr;
  // Epson / PnP.
  QComboBox* cmbEpsonModoOperacion = nullptr;
  QComboBox* cmbEpsonModelo = nullptr;
  QCheckBox* chkEpsonEconomico = nullptr;
  QCheckBox* chkEpsonSensorPapel = nullptr;
  QCheckBox* chkEpsonAbrirGaveta = nullptr;
  // BMC / HKA.
  QComboBox* cmbBMCFabricante = nullptr;
  QPushButton* cmdBMCMediosPago = nullptr;
  QPushButton* cmdSeleccionarConectorBMC = nullptr;
  QPushButton* bImprimirConfiguracion = nullptr;
  QLineEdit* txtBMCClaveCajero = nullptr;
  QComboBox* cmbLineasRenglon = nullptr;
  QLabel* lblModoTasas = nullptr;
  QComboBox* cmbModoTasas = nullptr;
  QCheckBox* chkBMCForzarNoAck = nullptr;
  QComboBox* cmbPunteroTotal = nullptr;
  QLabel* lblCopiaFactura = nullptr;
  QComboBox* cmbCopiaFactura = nullptr;
  QComboBox* cmbBMCDatosCliente = nullptr;
  QPushButton* cmbImpresionCheques = nullptr;
  // Bematech.
  QPushButton* cmdBematechDiagnosticar = nullptr;
  QComboBox* cmbBematechModoImpresion = nullptr;
  QComboBox* cmbBemaIncluirImp = nullptr;
  // Electronic invoice.
  std::array<QLineEdit*, 2> lbArchivoFirma{};
  std::array<QPushButton*, 2> bAbrirFirma{};
  std::array<QLineEdit*, 2> txtCFDIContrasena{};
  std::array<QLineEdit*, 8> txtCFDIEmisor{};  // 0 street, 1 postal code, 2 colonia, 3 regime, 4-7
  QComboBox* cmbEstadosMexico = nullptr;
  QPushButton* bConfigurarPACs = nullptr;
  // Sharing.
  QPushButton* bCrearAtajoCola = nullptr;
  QPushButton* bAceptar = nullptr;
  QPushButton* bCancelar = nullptr;

  // The set-up commands.
  void InicializarImpresora();
  void SeleccionarConector();
  void ImprimirConfiguracionImpresora();
  void DiagnosticarBematech();
  void ConfigurarCheques();
  void ConfigurarPACs();
  void CrearAtajoCola();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* e) override;
  void done(int resultado) override;

 private:
  void Construir();
  void PrepararTeclado();
  QWidget* PaginaPrincipal();
  QWidget* PaginaDocumentos();
  QWidget* PaginaParametros();
  QWidget* PaginaCompartir();
  QWidget* PanelNota(const QString& titulo, const QString& nota);
  QWidget* PanelEpson();
  QWidget* PanelBMC();
  QWidget* PanelBematech();
  QWidget* PanelCFDI();
  void MostrarPagina(int indice);
  void AplicarReglasBMC();
  void AjustarModoTasas();
  void AplicarClaseEpson();
  void ElegirArchivoFirma(int indice);
  // The printer type chosen, a code.
  qint32 TipoElegido() const;
  QString PuertoElegido() const;
  bool GuardarAntesDeComando();

  clsZelVuzazir& zel_;
  clsOpcionManager& opciones_;
  clsDB* db_;
  ConfiguracionImpresoraFiscal cargada_;
  QString archivoCER_;
  QString archivoKEY_;
  bool modoTasasNoAuto_ = false;
};
