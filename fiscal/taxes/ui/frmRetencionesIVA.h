#pragma once
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "fichas/ui/FichaRegistro.h"
#include "taxes/RetencionesIVACompras.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class clsDB;
class frmConfirmarDatosCompania;

// "Comprobantes Retención IVA Proveedores": the VAT withholding rows of the
// company's purchases in one fortnight, with their stored and proposed
// voucher numbers, and the commands that confirm the numbers, issue and
// reprint vouchers, undo them, mark the end of a batch and write the tax
// portal's text file. Listing, printing and the file need 26122; anything
// that writes a number, marks a voucher issued or changes a mark needs
// 26123, on every path that leads to it.
class frmRetencionesIVA : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 75;
  static constexpr qint32 kPermiso = RetencionesIVACompras::kPermisoVer;

  // Columns of the list.
  enum Columna {
    kCodigo, kSede, kRegistro, kDocumento, kProveedor, kCorte, kFactura, kMonto, kRetenido,
    kGuardado, kNuevo, kEmitido, kColumnas
  };

  // Without a database the application's; without a company the current one.
  explicit frmRetencionesIVA(clsDB* db = nullptr, const QString& compania = {}, QWidget* parent = nullptr);
  ~frmRetencionesIVA() override;

  bool LlenarCodigo() override { return true; }
  bool Local_LlenarForm(ArgumentosLlenarForm&) override { return true; }
  void local_MostrarCampos(bool) override {}
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool& Cancel) override { Cancel = false; }
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return nullptr; }

  // The company data printed on vouchers, as the user confirms it; the
  // company-data window by default. No value: not confirmed.
  std::function<std::optional<RetencionesIVACompras::Cabecera>()> confirmarCompania;
  // Where the portal file goes when no path is given: the user's documents.
  QString carpetaArchivo;

  RetencionesIVACompras& Motor() { return motor_; }

  // The commands, as the buttons and the menu run them.
  void GenerarListaRetenciones(bool refrescarUltimo);
  void ConfirmarNumeros();
  void EmitirSeleccionado();
  void EmitirArchivoTXT();
  bool GenerarArchivoPortal(const QString& ruta);
  void DeshacerSeleccionado();
  void AlternarFinDeLoteSeleccionado();
  void BuscarComprobante();
  void ExportarExcel();
  // The context menu over the list; none without the right to edit.
  QMenu* MenuContextual();

  QDateEdit* dtFecha() const { return dtFecha_; }
  QRadioButton* OpQuincena(int i) const { return opQuincena_[i]; }
  QLineEdit* txtCorrelativoDesde() const { return txtCorrelativoDesde_; }
  QLineEdit* txtBuscarComprobante() const { return txtBuscar_; }
  QTreeWidget* lvRetenciones() const { return lista_; }
  QLabel* lbEstado() const { return lbEstado_; }
  QLabel* lbUltimo() const { return lbUltimo_; }
  QPushButton* bGenerar() const { return bGenerar_; }
  QPushButton* bEmitir() const { return bEmitir_; }
  QPushButton* bEmitirComprobante() const { return bEmitirComprobante_; }
  QPushButton* bAplicarCorrelativo() const { return bAplicarCorrelativo_; }
  QPushButton* bAplicarFechas() const { return bAplicarFechas_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construir();
  void primeraCarga();
  void aplicarPeriodo();
  void llenarLista();
  void mostrarEspera(bool espera);
  void emitir(const QString& numero);
  bool verificarAnteriores();
  std::optional<RetencionesIVACompras::Cabecera> cabecera();
  QTreeWidgetItem* seleccionado() const;
  void avisar(const QString& texto, int estilo, const QString& titulo = {});
  void mostrarResultado(RetencionesIVACompras::Resultado r);

  clsDB* db_;
  QString compania_;
  RetencionesIVACompras motor_;
  bool inicializado_ = false;
  bool llenando_ = false;
  std::unique_ptr<frmConfirmarDatosCompania> datosCompania_;

  QDateEdit* dtFecha_ = nullptr;
  QRadioButton* opQuincena_[2] = {};
  QPushButton* bAplicarFechas_ = nullptr;
  QLineEdit* txtCorrelativoDesde_ = nullptr;
  QPushButton* bAplicarCorrelativo_ = nullptr;
  QLabel* lbUltimo_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QLabel* lbEspera_ = nullptr;
  QLabel* lbEstado_ = nullptr;
  QLineEdit* txtBuscar_ = nullptr;
  QPushButton* bBuscar_ = nullptr;
  QPushButton* bExportarExcel_ = nullptr;
  QPushButton* bEmitirComprobante_ = nullptr;
  QPushButton* bEmitir_ = nullptr;
  QPushButton* bGenerar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QMenu* mnuR_ = nullptr;
};
