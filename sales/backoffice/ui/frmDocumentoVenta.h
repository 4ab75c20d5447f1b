#pragma once
#include <QString>

#include <array>
#include <memory>

#include "backoffice/DocumentoPorTotales.h"
#include "fichas/ui/FichaRegistro.h"
#include "venta/IVentanaVenta.h"

class CalculoDocumentoPorTotales;
class IImagenesOpciones;
class clsRegistroVenta;
struct EncabezadoVenta;
class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolButton;
class QWidget;

// The sales document by totals (card 93): an invoice, debit note or credit
// note recorded by its amounts alone, without item lines and without
// moving stock. Accepting a registered customer code starts a document;
// validating saves it as a sale through its engine (on credit when it has
// due days) and shows it again as stored; the open button lists the stored
// ones of the branch. Its parts: the fields (frmDocumentoVenta.cpp), the
// amounts (frmDocumentoVentaMontos.cpp), validation and the selling-window
// answers (frmDocumentoVentaValidar.cpp), finding and opening
// (frmDocumentoVentaAbrir.cpp), and the buttons that act on the document
// shown: annul, picture and the review menu (frmDocumentoVentaAnular.cpp).
class frmDocumentoVenta : public FichaRegistro, public IVentanaVenta {
  Q_OBJECT
 public:
  static constexpr qint32 kFicha = 93;
  static constexpr qint32 kPermiso = 26174;

  explicit frmDocumentoVenta(QWidget* parent = nullptr);
  ~frmDocumentoVenta() override;

  // ---- record-card contract
  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void bGuardar_Click() override { ValidarDocumento(false); }
  QComboBox* cmbCodigo() const override { return codigo_; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return estado_; }
  std::optional<QString> vNombreCC() const override { return QString(); }

  // ---- selling-window answers
  QString TextoCMBCodigo() override;
  QString TextoCMBVendedor() override { return QStringLiteral("DEF"); }
  bool TieneVariosVendedores() override { return false; }
  Monto RepintarTotal() override;
  bool AbrirRegistro(qint32 TipoBusqueda = -1, qint32 idVenta = -1) override;
  QString CaptionVentana() override { return windowTitle(); }

  // ---- the window's own
  void ValidarDocumento(bool SoloEfectivo);
  void bCancelar_Click();
  // A stored document that may be annulled is annulled (never turned into
  // a return); done, the window goes back to empty.
  void bAnular_Click();
  // The picture of the document: acquired, and for a stored document kept
  // at once (with the right to edit).
  void bFoto_Click();
  // A click on the picture box: a new picture, nothing stored yet.
  void pbpbFoto_Click();
  // The review menu: entry k opens the search of mode k.
  void mnuRevisarR_Click(int k);
  // The review menu's entries by index (the separators at 1, 4 and 6).
  static constexpr int kEntradasRevisar = 8;
  void LimpiarCampos(bool Enfocar);
  bool AbrirDocumentoPorCodigo(const QString& Codigo);
  qint32 TipoDocumentoSeleccionado() const;
  void EstablecerTipoDocumento(qint32 Tipo);
  qint32 DiasVencimiento() const;
  // The document as the boxes hold it.
  DocumentoPorTotales DocumentoEnPantalla() const;
  const CalculoDocumentoPorTotales& Calculo() const { return *calculo_; }
  // The identifier of the stored document shown; 0 while entering one.
  qint32 idVentaMostrada() const { return idVenta_; }

  // ---- amount boxes: Validate of each (false keeps the focus there)
  bool ValidarExento();
  bool ValidarBase(int clase);
  bool ValidarImpuesto(int clase);
  bool ValidarTotal();

  // The controls, by their names.
  QLineEdit* txtDescripcion() const { return descripcion_; }
  QComboBox* cmbTipoDocumento() const { return tipo_; }
  QLineEdit* txtDoc() const { return doc_; }
  QLineEdit* txtControl(int i) const { return control_[static_cast<size_t>(i)]; }
  QDateEdit* dtFechaFactura() const { return fecha_; }
  QLineEdit* txtDiasVence() const { return dias_; }
  QDateEdit* dtFechaVence() const { return vence_; }
  QLineEdit* txtFacturaAfectada() const { return afectada_; }
  QLineEdit* txtPedido() const { return pedido_; }
  QLineEdit* txtExento() const { return exento_; }
  QLineEdit* txtBI(int i) const { return bi_[static_cast<size_t>(i)]; }
  QLineEdit* txtImpuesto(int i) const { return imp_[static_cast<size_t>(i)]; }
  QLineEdit* txtTotalGeneral() const { return total_; }
  QLabel* lblNombreCliente() const { return nombre_; }
  QLabel* lbNumeroCompra() const { return numero_; }
  QLabel* lbIntro() const { return intro_; }
  QPushButton* bValidar() const { return validar_; }
  QPushButton* bCancelar() const { return cancelar_; }
  QPushButton* bAbrir() const { return abrir_; }
  QPushButton* bAnular() const { return anular_; }
  QPushButton* bFoto() const { return foto_; }
  QLabel* pbpbFoto() const { return pbFoto_; }
  QMenu* mnuRevisar() const { return mnuRevisar_; }
  QAction* mnuRevisarR(int k) const { return k >= 0 && k < kEntradasRevisar ? mnuRevisarR_[static_cast<size_t>(k)] : nullptr; }
  // The sale model of the stored document shown; null while entering one.
  clsRegistroVenta* VentaMostrada() const { return venta_.get(); }

 private:
  void construir();
  void conectar();
  void NuevoRegistroDocumento();
  void NuevoCalculoImpuestos();
  void MostrarTotales();
  void MostrarNombreCliente();
  bool MostrarDocumento(const EncabezadoVenta& e);
  void avisar(const QString& texto, int estilo) const;
  bool validarDias();
  bool validarNumero(QLineEdit* caja, bool vacioValido);
  std::optional<Monto> leerMonto(QLineEdit* caja) const;

  void construirRevisar();
  bool SePuedeAnular() const;
  static bool AlmacenImagenes();

  std::unique_ptr<CalculoDocumentoPorTotales> calculo_;
  std::unique_ptr<clsRegistroVenta> venta_;
  std::unique_ptr<IImagenesOpciones> imagen_;
  qint32 idVenta_ = 0;
  bool realizado_ = false;
  bool anulado_ = false;
  bool trasGuardar_ = false;

  QComboBox* codigo_ = nullptr;
  QLabel* nombre_ = nullptr;
  QLabel* numero_ = nullptr;
  QLabel* intro_ = nullptr;
  QWidget* campos_ = nullptr;
  QLineEdit* descripcion_ = nullptr;
  QComboBox* tipo_ = nullptr;
  QLineEdit* doc_ = nullptr;
  std::array<QLineEdit*, 2> control_{};
  QDateEdit* fecha_ = nullptr;
  QLineEdit* dias_ = nullptr;
  QLabel* diasEtiqueta_ = nullptr;
  QDateEdit* vence_ = nullptr;
  QLineEdit* afectada_ = nullptr;
  QLineEdit* pedido_ = nullptr;
  QLineEdit* exento_ = nullptr;
  std::array<QLineEdit*, 3> bi_{};
  std::array<QLineEdit*, 3> imp_{};
  std::array<QLabel*, 3> lblBi_{};
  std::array<QLabel*, 3> lblImp_{};
  std::array<QLabel*, 3> lblRet_{};
  QLineEdit* total_ = nullptr;
  QPushButton* validar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QPushButton* abrir_ = nullptr;
  QToolButton* abrirMenu_ = nullptr;
  QMenu* mnuRevisar_ = nullptr;
  std::array<QAction*, kEntradasRevisar> mnuRevisarR_{};
  QPushButton* anular_ = nullptr;
  QPushButton* foto_ = nullptr;
  QLabel* pbFoto_ = nullptr;
  QStatusBar* estado_ = nullptr;
};
