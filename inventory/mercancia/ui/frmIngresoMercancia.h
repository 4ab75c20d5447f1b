#pragma once
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "EntornoMercancia.h"
#include "EstadoFichaMercancia.h"
#include "ModoFichaMercancia.h"
#include "fichas/ui/FichaRegistro.h"
#include "mercancia/GuardadoMercancia.h"
#include "mercancia/RenglonExistenciaCero.h"
#include "numeros/Monto.h"

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class QWidget;
class IFuenteRenglonMercancia;
class MenuRenglonesMercancia;
class PanelImportacionMercancia;
class PanelPedidosWebMercancia;
class PedidosWebMercancia;
class PanelLineaMercancia;
class clsDB;
class clsImpuesto;
class clsRenglonESInventario;
struct LineaMovimientoInventario;

// Cards 19, 29 and 89: the goods entry and exit window. It composes a goods
// entry or exit of the branch's inventory (each line names its warehouse),
// shows a stored one, and on the central web-exchange installation
// composes entry orders for the points. A supplier code confirmed in the
// code box starts a new document; a key of a blank and a number shows the
// stored document of that number.
//
// The window keeps the document's lines and presents them; the line
// entry, the search and the saving, the import fields, the web orders,
// the collector files and the scanner batches work inside it through the
// hooks below. Every question is asked before anything is written.
class frmIngresoMercancia : public FichaRegistro {
  Q_OBJECT

 public:
  // Rights read when the window opens.
  static constexpr qint32 kPermisoEntrada = 20035;
  static constexpr qint32 kPermisoSalida = 20061;
  static constexpr qint32 kPermisoAnularEntrada = 151;
  static constexpr qint32 kPermisoAnularSalida = 152;
  static constexpr qint32 kPermisoEntradaSinDocumento = 276;
  static constexpr qint32 kPermisoEntradaSinControl = 277;
  static constexpr qint32 kPermisoSalidaSinDocumento = 278;
  static constexpr qint32 kPermisoSalidaSinControl = 279;
  static constexpr qint32 kPermisoLiberarSeriales = 301;
  static constexpr qint32 kPermisoGuardarOrden = 302;
  static constexpr qint32 kPermisoDescuentoEntrada = 465;
  static constexpr qint32 kPermisoDescuentoSalida = 466;
  static constexpr qint32 kPermisoValidarRecepcion = 1604;
  static constexpr qint32 kPermisoEditarSeriales = 26044;
  static constexpr qint32 kOrigenImagenesEntrada = 100;
  static constexpr qint32 kOrigenImagenesSalida = 101;
  static constexpr int kAnchoMinimo = 895;
  static constexpr int kAltoMinimo = 460;

  // What the stored-document reading hands the window to show.
  struct DocumentoMostrado {
    qint32 id = 0;
    QString proveedor;
    QString nombreProveedor;
    bool borrador = false;
    bool realizado = false;
    bool anulado = false;
    bool deTraslado = false;
    bool pedidoWebCompleto = false;
    QString documento, control, pedido;
    QString numeroDocumento;
    QString observaciones;
    QString categoria;
    bool tieneImagen = false;
    QString creado, validado, anuladoEl, usuario, compra;
  };

  // The parts that work inside the window. Each is optional: unset, the
  // window says the function is not available, before anything is written.
  struct Ganchos {
    // Reads stored document `id` into the lines and fills `d`; false when
    // it cannot be shown (error set when reading failed).
    std::function<bool(qint32 id, clsRenglonESInventario& renglones, DocumentoMostrado& d, bool& error)> cargar;
    // Validates and saves the document on screen; true when it was saved
    // (its number in `d`).
    std::function<bool(frmIngresoMercancia& ventana, DocumentoMostrado& d)> validar;
    // The stored-document search (the "Revisar" menu's entry).
    std::function<void(frmIngresoMercancia& ventana, int entrada)> revisar;
    // F3: a scanner batch into a new entry.
    std::function<void(frmIngresoMercancia& ventana)> lote;
    // F6: a count file into the lines.
    std::function<void(frmIngresoMercancia& ventana)> conteo;
    // The header of a new document from purchase `idCompra` (the goods
    // windows' registration sets it).
    std::function<bool(frmIngresoMercancia& ventana, qint32 idCompra)> llenarDesdeCompra;
  };

  frmIngresoMercancia(EntornoMercancia entorno, ModoFichaMercancia modo, QWidget* parent = nullptr);
  ~frmIngresoMercancia() override;

  void EstablecerGanchos(Ganchos g) { ganchos_ = std::move(g); }
  Ganchos& ganchos() { return ganchos_; }

  // --- The record-card contract.
  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void bGuardar_Click() override { bValidar_Click(); }
  QComboBox* cmbCodigo() const override { return cmbCodigo_; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return barra_; }
  std::optional<QString> vNombreTabla() const override { return nombreTabla_; }
  std::optional<QString> vNombreCC() const override { return nombreCC_; }
  // A first value chooses the variant: 0 or 1 (or anything not numeric)
  // an entry, 1 in web-order mode, any other number an exit.
  bool local_InfoAdicional(const QVariant& valor) override;
  // True: the item card cannot be opened from the document shown.
  bool local_InfoAdicional_02(const QVariant& valor) override;
  // The purchase a new document is filled from.
  bool local_InfoAdicional_03(const QVariant& valor) override;
  bool local_SetTransporte(QObject* transporte) override;
  bool Local_GuardarRegistro(bool) { return false; }

  // --- The window's public members.
  ModoFichaMercancia Modo() const { return modo_; }
  const QString& nombreTabla() const { return nombreTabla_; }
  const QString& NombreCC() const { return nombreCC_; }
  qint32 NumeroCC() const { return numeroCC_; }
  bool Cargado() const { return cargado_; }
  bool Descargar() const { return descargar_; }
  void Descargar(bool v) { descargar_ = v; }
  bool PermitirAnular() const;
  void PermitirAnular(bool v) { derechoAnular_ = v; }
  bool RecepcionVWEBHabilitado() const;
  bool ModoVelmoraWeb() const;
  void ModoVelmoraWeb(bool v) { modoWeb_ = v; }
  bool EsFormularioEntrada() const { return entrada_; }
  void EsFormularioEntrada(bool e);
  // Whether the document can be composed; repaints the lines and totals.
  void EstablecerAgregar(bool componer);
  bool EsModoImportado() const;

  bool PermisoSinDocumento() const { return permisoSinDocumento_; }
  bool PermisoSinControl() const { return permisoSinControl_; }
  bool PermisoLiberarSeriales() const { return permisoLiberarSeriales_; }
  bool PermisoGuardarOrden() const { return permisoGuardarOrden_; }
  bool PermisoDescuento() const { return permisoDescuento_; }
  bool PermisoValidarRecepcion() const { return permisoValidarRecepcion_; }
  bool AgruparNuevosRenglones() const { return agrupar_; }
  qint32 OrigenImagenes() const { return entrada_ ? kOrigenImagenesEntrada : kOrigenImagenesSalida; }
  qint32 idCompraOrigen() const { return idCompraOrigen_; }
  qint32 idIngresoProductosOrigen() const { return idIngresoProductosOrigen_; }
  void idIngresoProductosOrigen(qint32 v) { idIngresoProductosOrigen_ = v; }
  bool ConservarRenglones() const { return conservarRenglones_; }
  void ConservarRenglones(bool v) { conservarRenglones_ = v; }
  const DocumentoMostrado& Documento() const { return documento_; }
  clsRenglonESInventario& RenglonesDocumento() { return *renglones_; }
  const EntornoMercancia& Entorno() const { return e_; }
  // The stock rows read by the last zero-stock exit; the saving makes each
  // line take its row only while it still holds what was read.
  const QList<RenglonExistenciaCero>& LecturasSalidaCero() const { return lecturasSalidaCero_; }

  // --- Operations.
  // The state of every control from the window's state; E: the line in
  // the line-entry strip may be edited; limpiar empties its fields.
  void EstablecerEstadoCampos(const LineaMovimientoInventario* linea, bool editable, bool limpiar);
  EstadoFichaMercancia::Condiciones Condiciones() const;
  void MostrarPanel(int panel, bool ocultarTodos);
  // Repaints the line list (all of it, one line, or the last one added).
  void PintarRenglones(bool reconstruir, qint32 linea = 0);
  void RefrescarTotales();
  // Puts document `d` just saved or read on screen, stored.
  void MostrarDocumento(const DocumentoMostrado& d);
  // Empties the window back to its intro.
  void Limpiar();
  // The print menu's action (1 labels, 2 the note, 4 the serial list).
  void EmitirMovimiento(int indice);
  // The entries of the Subtotales menu: 0 taxable charges, 1 non-taxable
  // charges, 2 the discount on the subtotal, 3 the lines' discount.
  void SubTotalMenu(int indice);
  // The chained percentages on every line (the Subtotales menu's fourth
  // entry): the dialog, then the lines, the list and the totals.
  void DescuentoARenglones();
  void bEmitir_Click();
  void bValidar_Click();
  void bCancelar_Click();
  // Reverses the posted document shown, after the question.
  void Anular();
  // F7 on an exit: the document's lines become the inventory's whole stock.
  void LlenarSalidaCero();
  void CambiarCategoria();
  void ExaminarImagenes();
  void EditarObservaciones();
  // What the save reads of the document on screen.
  DocumentoMercanciaEnVentana DocumentoEnVentana() const;
  // Reads stored document `id` into the window; false when it is not
  // there (error set when reading failed).
  bool CargarGuardado(qint32 id, DocumentoMostrado& d, bool& error);
  // Scanner batch `lote` into the lines of a new entry (started when none
  // is shown); true only when every product became a line.
  bool ProcesarIngresoProductos(qint32 lote);
  // The search of stored documents of a kind of the "Revisar" menu.
  void Revisar(int entrada);

  // --- Controls, for the window's parts and for tests.
  QLabel* lbIntro() const { return intro_; }
  QPushButton* bAbrirCliente() const { return abrirCliente_; }
  QLabel* txtNombreProveedor() const { return nombreProveedor_; }
  QDateTimeEdit* dtFecha() const { return fecha_; }
  QDateTimeEdit* dtFechaVence() const { return fechaVence_; }
  QLineEdit* txtDoc(int i) const { return doc_.at(i); }
  QComboBox* cmbMostrar() const;
  QWidget* pCamposDivisa() const;
  QComboBox* cmbDivisa() const;
  QLineEdit* txtTasaImp() const;
  PanelImportacionMercancia* panelImportacion() const { return importacion_; }
  QComboBox* cmbPuntoDestino() const;
  QLabel* txtFechaDeEntrega() const;
  PanelPedidosWebMercancia* panelWeb() const { return panelWeb_; }
  QLabel* lblPanel1(int i) const { return panel1_.at(i); }
  QLabel* lblPanel1_1() const { return notas_; }
  QPushButton* bGuardarCorrelativos() const { return correlativos_; }
  QPushButton* bDescargarVWEB() const;
  QTreeWidget* rpIngreso() const { return rejilla_; }
  QPushButton* bAbrir() const { return abrir_; }
  QMenu* mnuRevisar() const { return mnuRevisar_; }
  QWidget* pbPanel(int i) const { return paneles_.at(i); }
  PanelLineaMercancia* panelLinea() const { return linea_; }
  MenuRenglonesMercancia* menuRenglones() const { return menuRenglones_; }
  QComboBox* cmbItem() const;
  QLabel* txtDescripcion() const;
  QComboBox* cmbUnidad() const;
  QLineEdit* txtCantidad() const;
  QLineEdit* txtCU() const;
  QLineEdit* txtDescuento() const;
  QComboBox* cmbDeposito() const;
  QPushButton* bAgregar() const;
  QPushButton* bCancelar() const { return cancelar_; }
  QPushButton* bElim() const { return elim_; }
  QPushButton* bArticulo() const { return articulo_; }
  QPushButton* bValidar() const { return validar_; }
  QPushButton* bEmitir() const { return emitir_; }
  QPushButton* bAnular() const { return anular_; }
  QPushButton* bSubTotal() const { return subtotal_; }
  QPushButton* bSeriales() const { return seriales_; }
  QPushButton* bGuardarOrden() const { return guardarOrden_; }
  QCheckBox* chkAnulado() const { return chkAnulado_; }
  QMenu* mnuEmitir() const { return mnuEmitir_; }
  QMenu* mnuSubtotal() const { return mnuSubtotal_; }
  QLabel* lbl(int i) const;
  QLabel* txtSubtotal() const { return subtotalTxt_; }
  QLabel* txtTDescuento() const { return tDescuento_; }
  QLabel* txtTMasCargos() const { return tMasCargos_; }
  QLabel* txtTotalNeto() const { return totalNeto_; }
  QLabel* txtImpuesto() const { return impuestoTxt_; }
  QLabel* txtTotalGeneral() const { return totalGeneral_; }

 public slots:
  // Escape: as the exit button decides for the window's state.
  void reject() override;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool teclaSoltada(QKeyEvent* e);
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void construir();
  void construirEncabezado(class QVBoxLayout* raiz);
  void construirFondo(class QVBoxLayout* raiz);
  void aplicarEstado(const EstadoFichaMercancia& s);
  void nuevoMotor();
  bool nuevoDocumento();
  bool mostrarGuardado(qint32 id, ArgumentosLlenarForm& a);
  bool llenarCombo(QComboBox* combo, const QString& sql, qint32 limite);
  bool llenarDepositos();
  void mostrarNombreProveedor(const QString& codigo);
  void noDisponible(const QString& que);
  // F3: a closed scanner batch chosen and taken into a new entry.
  void tomarLote();
  // The web service's download into a new entry.
  void descargarWeb();
  // The save, with the question or without (the hub's exit dialog).
  void validar(bool preguntar, OrigenGuardadoMercancia origen, bool comoOrden = false);
  // The exit button (boton) or Escape, in the window's state.
  void salir(bool boton);
  void avisar(const QString& texto);
  QString usuario() const;

  EntornoMercancia e_;
  ModoFichaMercancia modo_;
  Ganchos ganchos_;
  std::shared_ptr<clsImpuesto> impuesto_;
  std::unique_ptr<clsRenglonESInventario> renglones_;
  DocumentoMostrado documento_;
  QList<RenglonExistenciaCero> lecturasSalidaCero_;
  QString nombreTabla_ = QStringLiteral("IngresoMercancia");
  QString nombreCC_ = QStringLiteral("idIngreso");
  qint32 numeroCC_ = 0;
  qint32 idCompraOrigen_ = 0;
  qint32 idIngresoProductosOrigen_ = 0;
  bool cargado_ = false;
  bool descargar_ = true;
  bool entrada_ = true;
  bool modoWeb_ = false;
  bool derechoAnular_ = false;
  bool permisoSinDocumento_ = false;
  bool permisoSinControl_ = false;
  bool permisoLiberarSeriales_ = false;
  bool permisoGuardarOrden_ = false;
  bool permisoDescuento_ = false;
  bool permisoValidarRecepcion_ = true;
  // The answer of the warning to the shared user DEF, once asked.
  std::optional<bool> usuarioDEFConfirmado_;
  bool agrupar_ = false;
  bool conservarRenglones_ = false;
  bool articuloBloqueado_ = false;
  bool abiertoPorClave_ = false;
  bool pedidoFijo_ = false;
  bool lineaEditable_ = false;
  QObject* transporte_ = nullptr;
  Monto otroDescuento_;

  QComboBox* cmbCodigo_ = nullptr;
  QLabel* lblProveedor_ = nullptr;
  QPushButton* abrirCliente_ = nullptr;
  QLabel* nombreProveedor_ = nullptr;
  QLabel* intro_ = nullptr;
  QWidget* campos_ = nullptr;
  QDateTimeEdit* fecha_ = nullptr;
  QDateTimeEdit* fechaVence_ = nullptr;
  std::array<QLineEdit*, 3> doc_{};
  QPushButton* correlativos_ = nullptr;
  QTreeWidget* rejilla_ = nullptr;
  QPushButton* abrir_ = nullptr;
  QMenu* mnuRevisar_ = nullptr;
  std::array<QWidget*, 2> paneles_{};
  std::array<QLabel*, 8> panel1_{};
  QLabel* notas_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QPushButton* elim_ = nullptr;
  QPushButton* articulo_ = nullptr;
  QPushButton* validar_ = nullptr;
  QPushButton* emitir_ = nullptr;
  QPushButton* anular_ = nullptr;
  QPushButton* subtotal_ = nullptr;
  QPushButton* seriales_ = nullptr;
  QPushButton* guardarOrden_ = nullptr;
  QCheckBox* chkAnulado_ = nullptr;
  QMenu* mnuEmitir_ = nullptr;
  QMenu* mnuSubtotal_ = nullptr;
  QList<QLabel*> lbl_;
  QLabel* subtotalTxt_ = nullptr;
  QLabel* tDescuento_ = nullptr;
  QLabel* tMasCargos_ = nullptr;
  QLabel* totalNeto_ = nullptr;
  QLabel* impuestoTxt_ = nullptr;
  QLabel* totalGeneral_ = nullptr;
  QStatusBar* barra_ = nullptr;
  // The parts of other areas inside the window.
  class EstadoVentana;
  std::unique_ptr<clsDB> sinBase_;
  std::unique_ptr<IFuenteRenglonMercancia> fuente_;
  std::unique_ptr<EstadoVentana> estado_;
  PanelLineaMercancia* linea_ = nullptr;
  MenuRenglonesMercancia* menuRenglones_ = nullptr;
  PanelImportacionMercancia* importacion_ = nullptr;
  std::unique_ptr<PedidosWebMercancia> web_;
  PanelPedidosWebMercancia* panelWeb_ = nullptr;
  QWidget* reservados_ = nullptr;
  qint32 rwvsBorrador_ = -1;
};
