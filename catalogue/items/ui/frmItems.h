#pragma once
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>

#include "fichas/EstadoAutocompletar.h"
#include "fichas/ui/FichaEstandar.h"
#include "items/AlmacenUnidadesItem.h"
#include "items/DatosDepartamentoItem.h"
#include "items/OpcionesFichaItems.h"
#include "items/PermisoCambioCosto.h"
#include "numeros/Monto.h"
#include "registro/Fichas.h"

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class IImagenesOpciones;
class QAction;
class QMenu;
class clsOpcionManager;
class clsSelectorColores;

// The item card: looks up, creates, changes, hides and deletes the rows of
// Items, with the values of the selected presentation in the inventory in
// use (costs, stock, limits, sale multiple, quantity mode). A save checks the
// item rules first, asks every question it needs, and then stores the item,
// its presentation, its pattern range and its picture in one transaction, so
// "Cambios guardados con éxito" is only said of a save that was kept.
class frmItems : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 2;
  static constexpr qint32 kPermiso = 25009;
  static constexpr qint32 kPermisoActivo = 25029;
  static constexpr qint32 kPermisoRenombrar = 265;
  static constexpr qint32 kPermisoUnir = 530;
  static constexpr qint32 kPermisoDepartamentoProtegido = 545;
  static constexpr qint32 kPermisoInventariar = 177;
  static constexpr qint32 kPermisoDepartamentoDEF = 347;
  static constexpr qint32 kPermisoModificarDescripcion = 348;
  // Cards the item card opens.
  // The rights that open the cards those buttons open.
  static constexpr qint32 kPermisoBarcodes = 20011, kPermisoSeriales = 20013, kPermisoProveedores = 20021,
                          kPermisoPrecios = 20031, kPermisoUnidades = 26110, kPermisoMarcas = 20007,
                          kPermisoDepartamentos = 20005;
  static constexpr qint32 kFichaBarcodes = 4, kFichaSeriales = 3, kFichaProveedores = 12, kFichaPrecios = 15,
                          kFichaMarcas = 8, kFichaDepartamentos = 7, kFichaCompuestos = 49, kFichaCatalogoWeb = 56,
                          kFichaUnidades = 70, kFichaHistoria = 88, kFichaExistencias = 9;

  explicit frmItems(QWidget* parent = nullptr);
  // The default tax's abbreviation for the exempt box's caption (the tax
  // engine's SiglasPredeterminadas); without it the caption names no tax.
  static void EstablecerSiglasImpuesto(std::function<QString()> siglas);
  // The option store of the program, where the after-save prompts and the
  // skipped fields are kept; without one nothing is remembered.
  static void EstablecerOpciones(clsOpcionManager* opciones);
  // How the card asks to choose between options (the scan of a new GTIN,
  // the average cost); empty goes back to the common option prompt.
  static void EstablecerPreguntaOpciones(Fichas::PreguntaOpciones pregunta);
  ~frmItems() override;

  // --- The card contract.
  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void bGuardar_Click() override;

  // Saves the card; with avisar, says so. True when the save was kept.
  bool GuardarRegistro(bool avisar);
  void bElim_Click();
  // The item rules with their messages.
  bool ValidarItem(bool mostrarMensajes);
  void ActualizarCantidadRegistros();
  void MostrarTipoItem(const QVariant& tipo, const QVariant& usoInterno, bool agregando);
  void AjustarCamposPorTipo();
  void BloquearCostosOrigen(int selector, bool bloquear, bool desbloquear);
  bool LlenarCombos();
  void AplicarSerialesDepartamento();
  // The line under the department: service or not, and how a service is made.
  void MostrarTipoPorDepartamento();
  void MostrarCamposLicores(bool mostrar);

  // --- The presentations tab.
  void LlenarTabUnidades(bool nuevo, const QString& codigo);
  QString UnidadSeleccionada() const;
  void MostrarUnidad(const QString& unidad, const QString& codigo);
  void MostrarCostos();
  void MostrarExistencia(const QString& codigo, const QString& unidad);
  // The unit-save button: the selected presentation alone.
  bool GuardarUnidad(bool mostrarMensaje);

  // --- Commands.
  void bOpciones_Click(int indice);
  void bInformes_Click();
  void AbrirUnidadesItem();
  // The description box, then (unless soloEnDescripcion or read-only) Save.
  void FocoSafe(bool soloEnDescripcion);
  // The cards of the checked after-save prompts, or the item rules.
  void LlenarDespuesDeGuardar(bool eraNuevo);
  void CargarOpcionesLlenado();
  void GuardarOpcionesLlenado();
  void CargarSaltarCampos();
  void mnuSaltarCampos_Click(int i);
  void bOpcionesLlenado_Click();
  // Option button k (0 barcodes, 1 serials, 2 suppliers, 3 prices) opens a
  // card this installation has.
  static bool FichaDeBotonDisponible(int k);
  void ExportarItemDBExterna();
  void EditarTagsItem();
  void bAbrirColor_Click();
  // Asks the run of the chosen pattern's cells the item uses.
  void bAbrirPatron_Click();
  void txtExistencia_DblClick();
  void bCostoP_Click();
  bool LlenadoListo() const { return llenadoListo_; }

  // --- Scans and the online look-up.
  bool ReconocerCodigoGTIN(QString& codigo) const;
  void RevisarNuevoCodigoBarras();
  void BuscarNuevoProductoInternet(const QString& codigo);
  void GuardarBarcodePendiente();
  void GuardarVariantesBarcode(const QString& codigo);
  void GuardarBarcode(const QString& barcode);
  QString BarcodeGTINItem();
  void BuscarItemInternet();
  QString BarcodePendiente() const { return barcodePendiente_; }

  qint32 TipoItem() const { return tipoItem_; }
  QString DepartamentoCargado() const { return departamentoCargado_; }

  // --- Controls, by their names.
  QLineEdit* txtDescripcion() const { return descripcion_; }
  QPlainTextEdit* txtDescripcion2() const { return descripcion2_; }
  QLineEdit* txtReferenciaFab() const { return referencia_; }
  QLineEdit* txtContenido() const { return contenido_; }
  QComboBox* cmbContenido() const { return rotuloContenido_; }
  QLineEdit* txtGL() const { return gl_; }
  QLineEdit* txtIAL() const { return ial_; }
  QComboBox* cmbMarca() const { return marca_; }
  QComboBox* cmbDepartamento() const { return departamento_; }
  QComboBox* cmbColor() const { return color_; }
  QComboBox* cmbPatron() const { return patron_; }
  QComboBox* cmbOrigenItem() const { return origen_; }
  QComboBox* cmbModoCantidad() const { return modoCantidad_; }
  QCheckBox* chkItemActivo() const { return activo_; }
  QCheckBox* chkInventariar() const { return inventariar_; }
  QCheckBox* chkModificarDescripcion() const { return modificarDescripcion_; }
  QCheckBox* chkRequiereSerial() const { return requiereSerial_; }
  QCheckBox* chkExento() const { return exento_; }
  QLineEdit* txtCostoNacional(int i) const { return costos_[i]; }
  QLineEdit* txtExistencia() const { return existencia_; }
  QLineEdit* txtExistenciaMaxima() const { return maxima_; }
  QLineEdit* txtExitenciaMinima() const { return minima_; }
  QLineEdit* txtExitenciaMinima2() const { return minima2_; }
  QLineEdit* txtVentaMinima() const { return ventaMinima_; }
  QTabBar* tUnidades() const { return unidades_; }
  QLabel* lbl(int i) const;
  QLabel* lblTipoPorDepartamento() const { return tipoPorDepartamento_; }
  QPushButton* bOpciones(int i) const { return opciones_[i]; }
  QPushButton* bCambiarCodigo() const { return cambiarCodigo_; }
  QPushButton* bUnirCodigo() const { return unirCodigo_; }
  QPushButton* bInformes() const { return informes_; }
  QPushButton* bCostoP() const { return costoP_; }
  QPushButton* bAbrirUnidad() const { return abrirUnidad_; }
  QPushButton* bAbrirMarca() const { return abrirMarca_; }
  QPushButton* bAbrirDepartamento() const { return abrirDepartamento_; }
  QPushButton* bGuardarUnidad() const { return guardarUnidad_; }
  QPushButton* bFoto() const { return foto_; }
  QPushButton* bAbrirColor() const { return abrirColor_; }
  QPushButton* bAbrirPatron() const { return abrirPatron_; }
  qint32 PatronDesde() const { return patronDesde_; }
  qint32 PatronHasta() const { return patronHasta_; }
  QPushButton* bOpcionesLlenado() const { return opcionesLlenado_; }
  QMenu* mnuLlenar() const { return mnuLlenar_; }
  QAction* mnuLlenarLlenar(int i) const { return llenar_[i]; }
  QAction* mnuLlenarAgregar() const { return llenarAgregar_; }
  QMenu* mnuSaltarCampos() const { return mnuSaltar_; }
  QAction* mnuSaltarCamposM(int i) const { return i >= 1 && i <= 6 ? saltar_[i] : nullptr; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void construir();
  bool alSoltarTecla(int tecla);
  void llenarColores();
  void seleccionarCombo(QComboBox* c, const QString& texto);
  QString inventario() const;
  Monto montoDe(QLineEdit* caja) const;
  void origenClick();
  void abrirFicha(qint32 ficha, bool registroUnico);
  void construirMenus();
  // Shows in the after-save menu only the cards that can be opened.
  void OfrecerLlenado();
  static qint32 fichaDeBoton(int k);
  void aplicarSaltarCampos();
  bool teclaDescripcion(QKeyEvent* e);
  void cargarImagenURL(const QString& url);
  void mostrarTags();
  qint32 preguntarOpciones(const QString& titulo, const QStringList& opciones);
  // The selected presentation as a save stores it, with its mode and cost
  // questions asked first; false when the cost change was refused.
  bool prepararUnidad(AlmacenUnidadesItem::Cambio& c, PermisoCambioCosto::Concesion& permiso);

  QLineEdit* descripcion_ = nullptr;
  QPlainTextEdit* descripcion2_ = nullptr;
  QLineEdit* referencia_ = nullptr;
  QLineEdit* contenido_ = nullptr;
  QComboBox* rotuloContenido_ = nullptr;
  QLineEdit* gl_ = nullptr;
  QLineEdit* ial_ = nullptr;
  QComboBox* marca_ = nullptr;
  QComboBox* departamento_ = nullptr;
  QComboBox* color_ = nullptr;
  QComboBox* patron_ = nullptr;
  QComboBox* origen_ = nullptr;
  QComboBox* modoCantidad_ = nullptr;
  QCheckBox* activo_ = nullptr;
  QCheckBox* inventariar_ = nullptr;
  QCheckBox* modificarDescripcion_ = nullptr;
  QCheckBox* requiereSerial_ = nullptr;
  QCheckBox* exento_ = nullptr;
  QLineEdit* costos_[3] = {};
  QLineEdit* existencia_ = nullptr;
  QLineEdit* maxima_ = nullptr;
  QLineEdit* minima_ = nullptr;
  QLineEdit* minima2_ = nullptr;
  QLineEdit* ventaMinima_ = nullptr;
  QLabel* descripcionUnidad_ = nullptr;
  QLabel* foto_box_ = nullptr;
  QLabel* tipoPorDepartamento_ = nullptr;
  QTabBar* unidades_ = nullptr;
  QWidget* panelUnidad_ = nullptr;
  QList<QLabel*> etiquetas_;
  QPushButton* opciones_[4] = {};
  QPushButton* cambiarCodigo_ = nullptr;
  QPushButton* unirCodigo_ = nullptr;
  QPushButton* informes_ = nullptr;
  QPushButton* costoP_ = nullptr;
  QPushButton* abrirUnidad_ = nullptr;
  QPushButton* guardarUnidad_ = nullptr;
  QPushButton* foto_ = nullptr;
  QPushButton* abrirMarca_ = nullptr;
  QPushButton* abrirDepartamento_ = nullptr;
  QPushButton* abrirColor_ = nullptr;
  QPushButton* abrirPatron_ = nullptr;
  QPushButton* opcionesLlenado_ = nullptr;
  QMenu* mnuLlenar_ = nullptr;
  QAction* llenar_[6] = {};
  QAction* llenarAgregar_ = nullptr;
  QMenu* mnuSaltar_ = nullptr;
  QAction* saltar_[7] = {};
  OpcionesFichaItems opcionesFicha_;
  bool llenadoListo_ = false;
  EstadoAutocompletar autocompletar_;
  std::unique_ptr<clsSelectorColores> selectorColores_;
  // The 14-digit GTIN a new item was set up for, stored as its barcodes
  // after the first save.
  QString barcodePendiente_;

  std::unique_ptr<IImagenesOpciones> imagen_;

  // Rights read once when the card starts.
  bool derechoActivo_ = false, derechoRenombrar_ = false, derechoUnir_ = false, derechoProtegido_ = false,
       derechoInventariar_ = false, derechoDEF_ = false, derechoModificarDescripcion_ = false;
  // Whether the user may open the cards the card's buttons open: a button
  // to a card he may not open looks disabled rather than refusing when
  // pressed (the option buttons, units, brands, departments).
  std::array<bool, 4> derechoOpcion_{};
  bool derechoUnidades_ = false, derechoMarcas_ = false, derechoDepartamentos_ = false;

  // The item on screen.
  qint32 tipoItem_ = 0;
  QString departamentoCargado_;
  DatosDepartamentoItem datosDepartamento_;
  Monto factorCambio_;
  qint32 patronDesde_ = 0;
  qint32 patronHasta_ = 0;
  bool combosLlenos_[3] = {false, false, false};

  // The selected presentation.
  Monto costoActualUnidad_, costoAnteriorUnidad_, costoPromedioUnidad_, costoActualCargado_;
  // A cost box typed into and not validated yet: its amount is taken when
  // the unit is stored, so that what the box shows is what is saved.
  bool cambioCosto_[3] = {};
  void tomarCostosEditados();
  bool cargandoUnidad_ = false;
};
