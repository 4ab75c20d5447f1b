#pragma once
#include <QString>

#include <memory>

#include "EntornoTrasladoRapido.h"
#include "fichas/ui/FichaRegistro.h"
#include "traslados/LineaTraslado.h"
#include "traslados/PosteoTraslado.h"
#include "traslados/RegistroTraslado.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class CompletadorPrefijo;
class FiltroCampos;
class FuenteTrasladoRapido;
class clsDB;
class clsTrasladoMercancia;

// Card 40, quick variant: the keyboard-driven transfer between two
// warehouses of the current inventory. The user picks the source and the
// target, types or scans item codes one after another, gives each a whole
// quantity with Enter, validates, and prints the transfer note; then the
// next transfer starts with the same two warehouses.
//
// Every line moves the no-lot code "DEF" without checking the source's
// stock; items with size patterns are refused when their code is entered,
// and the unit is asked only when the item has several units allowed for
// transfers. The transfer is posted for the logged-in user at the database
// server's time. The window never opens a stored transfer: the only one it
// shows is the one it has just posted.
class frmTrasladoLite : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 40;
  // The window's caption, right and layout key.
  static constexpr qint32 kPermiso = 20094;
  static constexpr qint16 kReporteNota = 28;

  explicit frmTrasladoLite(EntornoTrasladoRapido entorno, QWidget* parent = nullptr);
  ~frmTrasladoLite() override;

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
  std::optional<QString> vNombreTabla() const override { return QStringLiteral("TrasladoMercancia"); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idTraslado"); }
  bool local_InfoAdicional(const QVariant& valor) override;
  bool Local_GuardarRegistro(bool) { return false; }
  bool EsBaseDatosExterna() const { return false; }
  bool EsFormularioEntrada() const { return false; }
  bool PermitirAnular() const { return false; }

  // --- The window's state.
  bool Cargado() const { return cargado_; }
  bool Descargar() const { return descargar_; }
  void Descargar(bool v) { descargar_ = v; }
  qint32 idTraslado() const { return idTraslado_; }
  bool MovimientoRealizado() const { return movimientoRealizado_; }
  bool Anulado() const { return anulado_; }
  bool ItemCargado() const { return itemCargado_; }
  bool EditandoRenglon() const { return editandoRenglon_; }
  const QString& SerialLeido() const { return serialLeido_; }
  const LineaTraslado& LineaActual() const { return lineaActual_; }
  bool RevisarSerialesAlCerrar() const { return revisarSerialesAlCerrar_; }
  clsTrasladoMercancia& Renglones() { return *traslado_; }

  // --- The controls, for the tests and the layout.
  QComboBox* cmbDepositoDesde() const { return cmbDepositoDesde_; }
  QComboBox* cmbDepositoHasta() const { return cmbDepositoHasta_; }
  QComboBox* cmbItem() const { return cmbItem_; }
  QLineEdit* txtCantidad() const { return txtCantidad_; }
  QLabel* txtDescripcion() const { return txtDescripcion_; }
  QLabel* lCant() const { return lCant_; }
  QLabel* lblResumen() const { return lblResumen_; }
  QTreeWidget* lvTraslado() const { return lvTraslado_; }
  QPushButton* bAgregar() const { return bAgregar_; }
  QPushButton* bSeriales() const { return bSeriales_; }
  QPushButton* bEmitir() const { return bEmitir_; }
  QPushButton* bElim() const { return bElim_; }
  QPushButton* bValidar() const { return bValidar_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  QFrame* pbPanel(int i) const { return i == 0 ? panel0_ : panel1_; }

  // --- Operations.
  // Accepts the code in the item box into the working line; true when the
  // entry is cancelled (the focus stays in the box).
  bool ValidarArticulo();
  void ActualizarControles(const LineaTraslado* linea, bool itemListo, bool limpiar);
  void GuardarRenglon();
  void PintarRenglones(qint32 id, bool borrar);
  void CargarRenglonParaEditar(qint32 renglon, bool soloConsultar);
  void ValidarMovimiento(bool preguntar);
  void AbrirTraslado(qint32 id);
  // The header of the transfer to post.
  RegistroTraslado LlenarCabecera() const;
  // The posting's options: the logged-in user's session and the server's
  // clock, the stock moved unchecked.
  PosteoTraslado::Opciones OpcionesPosteo() const;
  void NuevoTraslado();
  void MostrarPanel(int panel, bool ocultarTodos);
  bool LlenarCombosDepositos(bool recargar);
  void AbrirFichaItem();
  // The add action, by where it comes from.
  enum class Origen { Item, Cantidad, Boton, Otro };
  void AccionAgregar(Origen origen);

  void bValidar_Click() { ValidarMovimiento(true); }
  void bEmitir_Click();
  void bElim_Click();
  void bSeriales_Click();
  // "&Cerrar" clicked (porBoton) or Esc.
  void bCancelar_Click(bool porBoton);

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  void reject() override;

 private:
  void construir();
  void activar();
  void nuevoComposicion();
  void descargar();
  void pitar();
  // The line number of the list's selected line; 0 for none.
  qint32 renglonSeleccionado() const;
  QString caption() const;
  bool teclaItem(QKeyEvent* k);
  bool teclaCantidad(QKeyEvent* k);
  void alEntrarItem();
  // The quantity box's rule; false keeps the focus in it.
  bool validarCantidad();
  void seleccionarDeposito(QComboBox* combo, const QString& codigo);
  void moverSeleccion(int paso);
  void abrirFicha(const QString& codigo);

  EntornoTrasladoRapido e_;
  std::unique_ptr<clsDB> sinBase_;
  std::unique_ptr<FuenteTrasladoRapido> fuente_;
  std::unique_ptr<clsTrasladoMercancia> traslado_;
  LineaTraslado lineaActual_;
  QString serialLeido_;
  bool itemCargado_ = false;
  bool editandoRenglon_ = false;
  qint32 idTraslado_ = 0;
  bool movimientoRealizado_ = false;
  bool anulado_ = false;
  bool cantidadTecleada_ = false;
  bool enterEnItem_ = false;
  bool activado_ = false;
  bool revisarSerialesAlCerrar_ = false;
  bool cargado_ = false;
  bool descargar_ = true;
  bool descargado_ = false;
  bool procesando_ = false;

  QComboBox* cmbCodigo_ = nullptr;
  QStatusBar* barra_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* label2_ = nullptr;
  QComboBox* cmbDepositoDesde_ = nullptr;
  QComboBox* cmbDepositoHasta_ = nullptr;
  QTreeWidget* lvTraslado_ = nullptr;
  QFrame* panel0_ = nullptr;
  QFrame* panel1_ = nullptr;
  QLabel* lblItem_ = nullptr;
  QComboBox* cmbItem_ = nullptr;
  QLabel* lCant_ = nullptr;
  QLineEdit* txtCantidad_ = nullptr;
  QPushButton* bAgregar_ = nullptr;
  QLabel* txtDescripcion_ = nullptr;
  QLabel* lblResumen_ = nullptr;
  QPushButton* bSeriales_ = nullptr;
  QPushButton* bEmitir_ = nullptr;
  QPushButton* bElim_ = nullptr;
  QPushButton* bValidar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  CompletadorPrefijo* completador_ = nullptr;
  FiltroCampos* filtro_ = nullptr;
};
