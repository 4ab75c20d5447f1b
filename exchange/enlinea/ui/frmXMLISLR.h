#pragma once
#include <QString>
#include <QVector>

#include <functional>
#include <memory>
#include <optional>

#include "enlinea/ListadoRetencionesISLR.h"
#include "fichas/ui/FichaRegistro.h"

class QAction;
class QDateEdit;
class QLabel;
class QMenu;
class QPushButton;
class DeclaracionXMLISLR;
class ModeloReport;
class ReportGrid;
class clsDB;
class clsInfoFiscalClienteVE;
class frmConfirmarDatosCompania;

// "Retenciones I.S.L.R." (card 79): the income-tax withholdings of one
// month that the company made on valid payments to suppliers, in the
// order of their voucher date and number. Rows whose supplier tax id is not
// a RIF are painted and counted; the context menu opens the supplier's
// card to correct it, a double click previews the payment's voucher
// (report 105), and "Generar &XML" writes the month's declaration for the
// tax authority, checks it against the authority's schema and saves it in
// the user's documents. Opening takes right 26136; 26137 only informs the
// card framework (the window changes no data).
class frmXMLISLR : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 79;
  static constexpr qint32 kPermiso = 26136;
  static constexpr qint32 kFichaProveedor = 1;
  static constexpr qint16 kReporteComprobante = 105;

  // Grid columns (the record's item of the same index holds the value).
  enum Columna {
    kInterno, kCodigo, kPago, kFechaOperacion, kProveedor, kRIF, kDocumento, kControl, kMonto, kPct, kXML,
    kConcepto, kColumnas
  };

  // Without a database the application's; without a company the current one.
  explicit frmXMLISLR(clsDB* db = nullptr, const QString& compania = {}, QWidget* parent = nullptr);
  ~frmXMLISLR() override;

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm&) override { return true; }
  void local_MostrarCampos(bool) override {}
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool& Cancel) override { Cancel = false; }
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override { return nullptr; }
  QStatusBar* StatusBar1() const override { return nullptr; }

  // The company's tax id as the user confirms it in the company data
  // window (kept until this window closes); no value: not confirmed.
  std::function<std::optional<QString>()> confirmarRifCompania;
  // Where the file goes: the user's documents by default.
  QString carpetaArchivo;
  // The folder of the authority's schema: "EsquemasXML" of the common data
  // folder by default.
  QString carpetaEsquemas;
  static const QString kArchivoEsquema;

  // The commands, as the buttons and the menu run them.
  void CargarRetenciones();
  void GenerarXML();
  void EditarProveedor();
  void VerComprobante();
  // Checks the row's supplier tax id (with its warning) and appends the
  // row's detail; false, with nothing appended, when it cannot be declared.
  bool AgregarDetalleRetencion(DeclaracionXMLISLR& declaracion, const ListadoRetencionesISLR::Renglon& fila);
  // The full path of the month's file; empty when the company code cannot
  // be part of a file name.
  QString NombreArchivoXML() const;
  QString PeriodoTexto() const;
  // The last listing's counts.
  qint32 Correctos() const { return correctos_; }
  qint32 ConErrores() const { return errores_; }
  const QVector<ListadoRetencionesISLR::Renglon>& Renglones() const { return filas_; }
  // The context menu over a row (entry 0 "Editar datos Proveedor").
  QMenu* mnuLista() const { return mnuLista_; }

  QDateEdit* dtFecha() const { return dtFecha_; }
  ReportGrid* rpRetencion() const { return grid_; }
  ModeloReport* Modelo() const { return modelo_; }
  QLabel* lbEstado() const { return lbEstado_; }
  QPushButton* bAplicarFechas() const { return bAplicarFechas_; }
  QPushButton* bEmitir() const { return bEmitir_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construir();
  void PrepararGrid();
  void PeriodoPredeterminado();
  std::optional<QString> ConfirmarDatosCompania();
  // Checks one tax id with the warning the declaration asks.
  bool ValidarRIF(QString& texto, bool avisar);
  // Validates the document; true in `verificado` when the check ran.
  void ValidarEsquema(const QByteArray& documento, bool& verificado, bool& valido);
  qint32 RetencionSeleccionada() const;
  qint32 PagoSeleccionado() const;

  clsDB* db_;
  QString compania_;
  std::unique_ptr<clsInfoFiscalClienteVE> identidad_;
  std::unique_ptr<frmConfirmarDatosCompania> datosCompania_;
  QVector<ListadoRetencionesISLR::Renglon> filas_;
  qint32 correctos_ = 0;
  qint32 errores_ = 0;

  QDateEdit* dtFecha_ = nullptr;
  QPushButton* bAplicarFechas_ = nullptr;
  ModeloReport* modelo_ = nullptr;
  ReportGrid* grid_ = nullptr;
  QLabel* lbEstado_ = nullptr;
  QPushButton* bEmitir_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QMenu* mnuLista_ = nullptr;
};
