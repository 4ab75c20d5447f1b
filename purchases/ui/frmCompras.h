#pragma once
#include <QString>

#include <array>
#include <memory>
#include <optional>

#include "compras/EnlacesCompraInventario.h"
#include "compras/MontosCompra.h"
#include "compras/PosteoCompra.h"
#include "compras/ValidacionCompra.h"
#include "fichas/ui/FichaRegistro.h"
#include "stock/typeDatosImportacion.h"
#include "ui/EntornoCompras.h"

class AccionesMantenimientoCompra;
class PanelInventarioCompra;
class FiltroCampos;
class IImagenesOpciones;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QToolButton;
class TotalizacionCompra;
class clsImpuesto;
class CompletadorProveedores;

// Card 35, the purchase register: a supplier's invoice, credit or debit
// note or delivery order with its fiscal data ("COMPRAS CON IMPUESTO"), or
// a plain expense with only its total ("GASTOS VARIOS"). Confirming a
// supplier starts a new purchase for it; a stored purchase of the session's
// company and branch is opened by its number and shown read-only. "Validar"
// checks the purchase, asks what posting needs and posts it whole; on a
// stored purchase the same button opens the supplier's payables.
class frmCompras : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 35;
  static constexpr qint32 kPermiso = 20073;

  explicit frmCompras(EntornoCompras entorno, QWidget* parent = nullptr);
  ~frmCompras() override;

  // --- The record-card contract.
  bool LlenarCodigo() override;
  // Opened from the register (PosteoCompra::OrigenCaja), the payment
  // question proposes the register's cash.
  bool local_InfoAdicional(const QVariant& valor) override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void bGuardar_Click() override { bValidar_Click(); }
  QComboBox* cmbCodigo() const override { return cmbCodigo_; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return barra_; }
  std::optional<QString> vNombreTabla() const override { return QStringLiteral("Compras"); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idCompra"); }

  // --- The window's operations.
  void bValidar_Click();
  bool Local_GuardarRegistro(bool Avisar);
  // The checks and the confirmation on the purchase on screen (a new one,
  // or the header correction of a stored one); Preguntar selects the
  // header correction's wording.
  bool ValidarAntesDeGuardar(bool Preguntar);
  // The supplier's tax id is checked as soon as the supplier is chosen, so
  // that a card to mend is known before the purchase is typed.
  bool ProveedorFiscalOK(const QString& codigo, bool conImpuesto);
  ValidacionCompra::Opciones OpcionesValidacion() const;
  void bCancelar_Click();
  // The supplier code: the code box while adding, the read-only code
  // otherwise.
  QString CodigoProveedor() const;
  bool ConImpuesto() const { return conImpuesto_; }
  void ConImpuesto(bool p);
  bool ModoImportacion() const { return modoImportacion_; }
  void ModoImportacion(bool p);
  void EstablecerTipoDocumento(qint32 codigo);
  qint32 TipoDocumentoSeleccionado() const;
  bool EsNotaCredito() const { return TipoDocumentoSeleccionado() == 6; }
  Monto MontoSegunDocumento(const Monto& m) const { return EsNotaCredito() ? -m : m; }
  bool CreditoFiscalDeducibleMarcado() const;
  void NuevoMotorImpuestos();
  void LimpiarVentana();
  void PrepararNuevaCompra();
  void MostrarNombreProveedor(const QString& codigo);
  void MostrarTotalGeneral(bool refrescarNeto);
  void MostrarEnlacesInventario(bool mostrar);
  // F3 and "Crear desde Entrada o Salida de Inventario": a new purchase
  // from a goods receipt no purchase has taken.
  void crearDesdeEntrada();
  // The amounts block.
  void ActualizarTotalizacion(bool establecerBases);
  void MostrarNetoDescuento();
  void MostrarComprobanteRetencion(const QString& numero);
  // Opens purchase `id` of the session's company and branch (false when
  // there is none).
  bool AbrirCompra(qint32 id);

  qint32 idCompra() const { return idCompra_; }
  qint32 UltimaCompraGuardada() const { return ultimaGuardada_; }
  const MontosCompra& Montos() const;
  const clsImpuesto& Motor() const { return *motor_; }
  // The goods receipt the purchase being entered was created from (0: none).
  void EntradaOrigen(qint32 idEntrada, qint32 rwvs = -1) {
    entradaOrigen_ = idEntrada;
    entradaOrigenRwvs_ = rwvs;
  }
  PanelInventarioCompra* panelInventario() const { return inventario_; }

  // Controls, for the window's other parts and for tests.
  QComboBox* cmbTipoOperacion() const { return tipoOperacion_; }
  QComboBox* cmbTipoDocumento() const { return tipoDocumento_; }
  QLineEdit* txtDoc() const { return doc_; }
  QLineEdit* txtControl() const { return control_; }
  QLineEdit* txtFacturaAfectada() const { return afectada_; }
  QLineEdit* txtPedido() const { return pedido_; }
  QLineEdit* txtDescripcion() const { return descripcion_; }
  QLineEdit* txtDiasVence() const { return diasVence_; }
  QLineEdit* txtCodigo() const { return txtCodigo_; }
  QLineEdit* txtPlanillaImportacion() const { return planilla_; }
  QDateTimeEdit* dtFecha() const { return fecha_; }
  QDateTimeEdit* dtFechaFactura() const { return fechaFactura_; }
  QDateTimeEdit* dtFechaVence() const { return fechaVence_; }
  QLineEdit* txtBI(int c) const { return bi_[c]; }
  QLineEdit* txtImpuesto(int c) const { return imp_[c]; }
  QLabel* lblBi(int c) const { return lblBi_[c]; }
  QLabel* lblImp(int c) const { return lblImp_[c]; }
  QLabel* lblRet(int c) const { return lblRet_[c]; }
  QLineEdit* txtExento() const { return exento_; }
  QLineEdit* txtTotalGeneral() const { return total_; }
  QLineEdit* txtDescuento() const { return descuento_; }
  QLabel* lblDescuento() const { return lblDescuento_; }
  QCheckBox* chkDescuento() const { return chkDescuento_; }
  QCheckBox* chkCreditoFiscal() const { return creditoFiscal_; }
  QCheckBox* chkCreditoFiscalDeducible() const { return deducible_; }
  QCheckBox* chkAplicarRetencionIVA() const { return retencion_; }
  QCheckBox* chkEsImp() const { return esImp_; }
  QComboBox* cmbModoAlicuotaImportacion() const { return modoAlicuota_; }
  QLabel* lblNombreProveedor() const { return nombreProveedor_; }
  QLabel* lbNumeroCompra() const { return numeroCompra_; }
  QLabel* lbComprobanteRet(int i) const { return comprobante_[i]; }
  QPushButton* bValidar() const { return validar_; }
  QPushButton* bCancelar() const { return cancelar_; }
  QPushButton* bAnular() const { return anular_; }
  QPushButton* cmdGuardarEncabezado() const { return guardarEncabezado_; }
  QToolButton* bAbrir() const { return abrir_; }
  QMenu* mnuRevisar() const { return mnuRevisar_; }
  QPushButton* bCambioClasificacionContable() const { return cambioClasificacion_; }
  QPushButton* bVerDatosImportacion() const { return verImportacion_; }
  QGroupBox* frInventario() const { return frInventario_; }
  CompletadorProveedores* completadorProveedores() const { return completador_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool teclaSoltada(QKeyEvent* e);
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  class Preguntas;

  void construir();
  void aplicarTipoOperacion(int indice);
  void aplicarCompraAfectada();
  bool deducibleEditable() const;
  void nuevaCompra();
  bool cargarCompra(qint32 id);
  void prepararComun();
  void establecerAgregar(bool agregar);
  TotalizacionCompra& totalizacion();
  void pintarMontos();
  bool validarBase(int clase);
  bool validarImpuesto(int clase);
  bool validarExento();
  bool validarTotal();
  bool totalSumadoOK();
  bool validarDescuento();
  void verificarRedondeoBase(int clase);
  bool verificarDatosImportacion();
  void aplicarFechaVence();
  void clicRetencion(bool marcada);
  void navegar(bool siguiente, bool delProveedor);
  void verDatosImportacion();
  void foto();
  void noDisponible(const QString& que);
  void anular();
  void guardarEncabezado();
  void revisar(int modo);
  void cambiarClasificacion();
  void clasificar(bool noCancelar);
  static void ponerFecha(QDateTimeEdit* d, const std::optional<QDateTime>& f);
  bool cerrarAntesDeCrear();
  AccionesMantenimientoCompra& acciones();
  void cerrarCompra();
  void compraDesdeEntrada(const EnlacesCompraInventario::EntradaLibre& e);
  static QDateTime leerFecha(const QDateTimeEdit* d);

  EntornoCompras e_;
  std::unique_ptr<clsImpuesto> motor_;
  std::unique_ptr<TotalizacionCompra> totalizacion_;
  std::unique_ptr<IImagenesOpciones> imagen_;
  std::unique_ptr<Preguntas> preguntas_;
  FiltroCampos* filtro_ = nullptr;
  qint32 idCompra_ = 0;
  qint32 ultimaGuardada_ = 0;
  qint32 entradaOrigen_ = 0;
  qint32 entradaOrigenRwvs_ = -1;
  int tipoOperacionRecordado_ = 1;
  bool conImpuesto_ = true;
  // A new note whose affected purchase is on record shows that purchase's
  // fully deductible credit, which the posting gives it.
  bool deducibleDeLaAfectada_ = false;
  // The payment form the payment question proposes.
  qint32 formaPagoPropuesta_ = PosteoCompra::CuentasPorPagar;
  bool modoImportacion_ = false;
  bool llenando_ = false;
  typeDatosImportacion datosImportacion_;
  struct FacturaAgente {
    QString numero, control;
    QDateTime fecha;
  } agente_;

  QComboBox* cmbCodigo_ = nullptr;
  CompletadorProveedores* completador_ = nullptr;
  QLineEdit* txtCodigo_ = nullptr;
  QPushButton* abrirProveedor_ = nullptr;
  QLabel* lblCodigo_ = nullptr;
  QLabel* nombreProveedor_ = nullptr;
  QLabel* intro_ = nullptr;
  QPushButton* cargarDesdeEntrada_ = nullptr;
  QWidget* campos_ = nullptr;
  QGroupBox* encabezado_ = nullptr;
  QComboBox* tipoOperacion_ = nullptr;
  QComboBox* tipoDocumento_ = nullptr;
  QLineEdit* doc_ = nullptr;
  QLineEdit* control_ = nullptr;
  QLineEdit* afectada_ = nullptr;
  QLineEdit* pedido_ = nullptr;
  QLineEdit* descripcion_ = nullptr;
  QLineEdit* diasVence_ = nullptr;
  QLineEdit* planilla_ = nullptr;
  QCheckBox* esImp_ = nullptr;
  QDateTimeEdit* fecha_ = nullptr;
  QDateTimeEdit* fechaFactura_ = nullptr;
  QDateTimeEdit* fechaVence_ = nullptr;
  QLabel* lblControl_ = nullptr;
  QLabel* lblAfectada_ = nullptr;
  QLabel* lblPedido_ = nullptr;
  QLabel* lblFechaFactura_ = nullptr;
  QLabel* lblPlanilla_ = nullptr;
  std::array<QLabel*, 2> comprobante_{};
  QGroupBox* totalizacionMarco_ = nullptr;
  QStackedWidget* paneles_ = nullptr;
  std::array<QLineEdit*, MontosCompra::kClases> bi_{};
  std::array<QLineEdit*, MontosCompra::kClases> imp_{};
  std::array<QLabel*, MontosCompra::kClases> lblBi_{};
  std::array<QLabel*, MontosCompra::kClases> lblImp_{};
  std::array<QLabel*, MontosCompra::kClases> lblRet_{};
  QLineEdit* exento_ = nullptr;
  QLabel* lblExento_ = nullptr;
  QLineEdit* total_ = nullptr;
  QLineEdit* descuento_ = nullptr;
  QLabel* lblDescuento_ = nullptr;
  QCheckBox* chkDescuento_ = nullptr;
  QCheckBox* creditoFiscal_ = nullptr;
  QCheckBox* deducible_ = nullptr;
  QCheckBox* retencion_ = nullptr;
  QPushButton* abrirImpuesto_ = nullptr;
  QComboBox* modoAlicuota_ = nullptr;
  QGroupBox* frInventario_ = nullptr;
  PanelInventarioCompra* inventario_ = nullptr;
  std::unique_ptr<AccionesMantenimientoCompra> acciones_;
  QLabel* numeroCompra_ = nullptr;
  QPushButton* validar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QPushButton* anular_ = nullptr;
  QPushButton* guardarEncabezado_ = nullptr;
  QToolButton* abrir_ = nullptr;
  QMenu* mnuRevisar_ = nullptr;
  QPushButton* verImportacion_ = nullptr;
  QPushButton* foto_ = nullptr;
  QLabel* pbFoto_ = nullptr;
  QGroupBox* frClasificacion_ = nullptr;
  QLabel* lblClasificacion_ = nullptr;
  QPushButton* cambioClasificacion_ = nullptr;
  QStatusBar* barra_ = nullptr;
};
