/*
 * Builds the card that edits one catalogue item and moves its data between the widgets, the item
 * and presentation stores and the rule checks. Local_LlenarForm reads a record and shows it;
 * GuardarRegistro validates, asks its questions, saves in one go and then fills the card again
 * from what was stored. The visible presentation is kept as loaded and edited costs in members,
 * which the unit tab, the save and the cost permission share. Filling must follow the order mode,
 * lists, visibility, values, because later steps undo or narrow what earlier ones set.
 */
#include "items/ui/frmItems.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QVBoxLayout>

#include "cambios/UsuarioActual.h"
#include "codigos/AlmacenBarcodes.h"
#include "codigos/clsGTIN.h"
#include "codigos/ui/frmNuevoCodigoGTIN.h"
#include "colores/ui/clsSelectorColores.h"
#include "fichas/ui/Autocompletado.h"
#include "items/ImagenProductoURL.h"
#include "ui/DialogoOpciones.h"
#include "ServiciosInventario.h"
#include "ServiciosProductosInternet.h"
#include "ServiciosServidorWeb.h"
#include "clsDB.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "codigos/ResolucionCodigoItem.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/SeleccionTextoCombo.h"
#include "fichas/ui/TeclasFicha.h"
#include "items/AlmacenItems.h"
#include "items/EliminacionItem.h"
#include "items/IParametrosServicioItem.h"
#include "items/ReglasItem.h"
#include "items/ui/ComandosCodigoItem.h"
#include "listas/ui/CombosFicha.h"
#include "registro/Fichas.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "medidas/ui/CombosMedidas.h"
#include "patrones/ui/DesglosePatrones.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/clsDBControles.h"
#include "IImagenesOpciones.h"
#include "ServicioVecino.h"
#include "ServiciosDinero.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"
#include "ServiciosTags.h"
#include "FabricaImagenesOpciones.h"
#include "listas/NombresCodigos.h"
#include "listas/ui/DelegadoCodigoNombre.h"

namespace {

QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }

// Describes the card to its base class. It is a free function because the base constructor needs
// the result before any member of frmItems exists.
FichaEstandar::Definicion definicionItems() {
  FichaEstandar::Definicion d;
  d.Ficha = frmItems::kFicha;
  d.Permiso = frmItems::kPermiso;
  d.Tabla = AlmacenItems::kTabla;
  d.CampoClave = AlmacenItems::kClave;
  d.LongitudCodigo = ResolucionCodigoItem::ObtenerLongitudCodigoItem();
  d.NavegarConPaginas = true;
  return d;
}

QPushButton* boton(const QString& nombre, const QString& texto, QWidget* padre) {
  auto* b = new QPushButton(texto, padre);
  b->setObjectName(nombre);
  // In a dialog, Qt may let Enter press an auto-default button. Turning that off keeps Enter in a
  // field from opening a card or starting a command.
  b->setAutoDefault(false);
  return b;
}

QLineEdit* caja(const QString& nombre) {
  auto* c = new QLineEdit;
  c->setObjectName(nombre);
  return c;
}

QComboBox* combo(const QString& nombre, bool editable) {
  auto* c = new QComboBox;
  c->setObjectName(nombre);
  c->setEditable(editable);
  // Typed text must not become a list entry: ValidarItem looks the text up in the list, and an
  // index of -1 is how the rules learn that a brand or department is not a listed one.
  if (editable) c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

// The position in this list is the mode number itself: the combo's index goes unchanged into
// ModoCantidad and is set from it when a unit is read. Reordering or inserting an entry would
// change the meaning of stored items. Index 0, whole numbers, is also the fallback.
const QStringList kModosCantidad{QStringLiteral("Números Enteros"), QStringLiteral("Peso en Kg (Balanza)"),
                                 QStringLiteral("Una pieza por renglón"), QStringLiteral("Permitir Decimales"),
                                 QStringLiteral("Área en m²")};

// Shared by all cards and kept inside a function, so it exists from the first use whatever the
// order of static initialisation. It returns a reference so that the setter can assign through it;
// an empty function means that no tax name was supplied.
std::function<QString()>& fuenteSiglas() {
  static std::function<QString()> f;
  return f;
}

// A plain pointer that the card does not own or delete. It may be null, and it is read when a card
// is constructed, so a later change reaches only cards made after it.
clsOpcionManager*& fuenteOpciones() {
  static clsOpcionManager* o = nullptr;
  return o;
}

Fichas::PreguntaOpciones& fuentePregunta() {
  static Fichas::PreguntaOpciones p;
  return p;
}

const QString kTituloBarcode = QStringLiteral("No se puede guardar código de barras");

}  // namespace

// Call this before a card is made: the name is asked for once, while the exempt check box is
// built, and an open card does not follow a later change. The question source below is different,
// being looked up each time a question is asked.
void frmItems::EstablecerSiglasImpuesto(std::function<QString()> siglas) { fuenteSiglas() = std::move(siglas); }
void frmItems::EstablecerOpciones(clsOpcionManager* opciones) { fuenteOpciones() = opciones; }
void frmItems::EstablecerPreguntaOpciones(Fichas::PreguntaOpciones pregunta) { fuentePregunta() = std::move(pregunta); }

// The widgets come first, because the image handler is given the photo label and the option
// loaders set menu entries that construirMenus makes. Without the card's permission the rights
// keep their initial values and imagen_ stays null, which is why each use of imagen_ tests it.
frmItems::frmItems(QWidget* parent) : FichaEstandar(definicionItems(), parent), opcionesFicha_(fuenteOpciones()) {
  setObjectName(QStringLiteral("frmItems"));
  setWindowTitle(cadena(kPermiso));
  construir();

  if (PermisoOK()) {
    // The shared pointer is held for the whole block, so the service cannot go away while the
    // reference and the lambda below use it.
    const std::shared_ptr<ServiciosSeguridad> sVivo = Servicio<ServiciosSeguridad>();
    ServiciosSeguridad& s = *sVivo;
    auto derecho = [&s](qint32 p) { return s.VerificarPermiso(p, QString(), QString(), false, false); };
    derechoActivo_ = derecho(kPermisoActivo);
    derechoRenombrar_ = derecho(kPermisoRenombrar);
    derechoUnir_ = derecho(kPermisoUnir);
    derechoProtegido_ = derecho(kPermisoDepartamentoProtegido);
    derechoInventariar_ = derecho(kPermisoInventariar);
    derechoDEF_ = derecho(kPermisoDepartamentoDEF);
    derechoModificarDescripcion_ = derecho(kPermisoModificarDescripcion);
    // The order is that of the four buttons: 0 barcodes, 1 serials, 2 suppliers, 3 prices. The
    // button captions and fichaDeBoton use the same numbering, so the three lists must change
    // together.
    const qint32 opciones[] = {kPermisoBarcodes, kPermisoSeriales, kPermisoProveedores, kPermisoPrecios};
    for (size_t k = 0; k < derechoOpcion_.size(); ++k) derechoOpcion_[k] = derecho(opciones[k]);
    derechoUnidades_ = derecho(kPermisoUnidades);
    derechoMarcas_ = derecho(kPermisoMarcas);
    derechoDepartamentos_ = derecho(kPermisoDepartamentos);
    imagen_ = Servicio<FabricaImagenesOpciones>()->Crear();
    imagen_->Preparar(this, foto_box_, QStringLiteral("VELMORA"), 1, 0);
  }
  CargarSaltarCampos();
  CargarOpcionesLlenado();
  // Starts the card with its fields hidden, until a record is filled. Called from a constructor,
  // this runs the version of frmItems even if a class is derived from it.
  local_MostrarCampos(false);
}

// The menu entries read here are children of the card and are deleted later, by the QWidget
// destructor, so their checks can still be read at this point.
frmItems::~frmItems() { GuardarOpcionesLlenado(); }

// Gives null for a number outside the list. The callers in this code use fixed numbers from 0 to
// 16 and do not test the result, so the caption list in construir must keep its 17 entries.
QLabel* frmItems::lbl(int i) const { return i >= 0 && i < etiquetas_.size() ? etiquetas_[i] : nullptr; }

// Runs once, from the constructor. The labels must be made before the layouts that place them, and
// the menus before the options are loaded. Rules for leaving a field are registered with filtro(),
// while choices made from lists and buttons are connected directly to signals.
void frmItems::construir() {
  auto* raiz = new QVBoxLayout(marcoCampos());
  raiz->setContentsMargins(0, 0, 0, 0);
  auto* g = new QGridLayout;
  raiz->addLayout(g);
  // The index is the number given to lbl() throughout the card, so entries may not be moved. Empty
  // ones get their text later or not at all: 5 is the caption of the first cost, set by item type,
  // 10 shows the tags, 11 the item type, and 14 is not laid out.
  static const char* textos[] = {"Descripción:", "Departamento:", "Marca:", "Origen del Item:", "Aplica Tallas:", "",
                                 "Costo anterior:", "Costo promedio:", "Actual / Max / Min:", "Contenido Neto:", "",
                                 "", "°GL / ISAIEA:", "Color:", "", "Venta mínima:", "Modelo/Referencia:"};
  for (int i = 0; i < 17; ++i) {
    // Made inside the card: label 14 has no place in the layout, and a label
    // without a parent would show as a window of its own.
    auto* l = new QLabel(QString::fromUtf8(textos[i]), marcoCampos());
    l->setObjectName(QStringLiteral("lbl_%1").arg(i));
    etiquetas_ << l;
  }
  descripcion_ = caja(QStringLiteral("txtDescripcion"));
  descripcion_->setProperty(TeclasFicha::kPropiedadTag, TextosFichas::kCaptionDescripcion);
  descripcion2_ = new QPlainTextEdit;
  descripcion2_->setObjectName(QStringLiteral("txtDescripcion2"));
  // Without this, Tab would insert a tab character in the second description instead of moving on
  // to the next field.
  descripcion2_->setTabChangesFocus(true);
  descripcion2_->setMaximumHeight(48);
  referencia_ = caja(QStringLiteral("txtReferenciaFab"));
  marca_ = combo(QStringLiteral("cmbMarca"), true);
  departamento_ = combo(QStringLiteral("cmbDepartamento"), true);
  color_ = combo(QStringLiteral("cmbColor"), false);
  patron_ = combo(QStringLiteral("cmbPatron"), false);
  origen_ = combo(QStringLiteral("cmbOrigenItem"), false);
  contenido_ = caja(QStringLiteral("txtContenido"));
  rotuloContenido_ = combo(QStringLiteral("cmbContenido"), false);
  CombosMedidas::LlenarComboMedidas(rotuloContenido_);
  gl_ = caja(QStringLiteral("txtGL"));
  ial_ = caja(QStringLiteral("txtIAL"));
  abrirMarca_ = boton(QStringLiteral("bAbrirMarca"), QStringLiteral("..."), this);
  abrirDepartamento_ = boton(QStringLiteral("bAbrirDepartamento"), QStringLiteral("..."), this);
  abrirColor_ = boton(QStringLiteral("bAbrirColor"), QStringLiteral("..."), this);
  abrirPatron_ = boton(QStringLiteral("bAbrirPatron"), QStringLiteral("..."), this);

  // The grid row. The last widget of a row carries f++, so the next addWidget starts a new one:
  // the description takes row 0, the second description row 1 and the reference row 2. A widget
  // added to a row must go before the one that increments.
  int f = 0;
  g->addWidget(lbl(0), f, 0);
  g->addWidget(descripcion_, f++, 1, 1, 3);
  g->addWidget(descripcion2_, f++, 1, 1, 3);
  g->addWidget(lbl(16), f, 0);
  g->addWidget(referencia_, f++, 1, 1, 3);
  g->addWidget(lbl(2), f, 0);
  g->addWidget(marca_, f, 1);
  g->addWidget(abrirMarca_, f++, 2);
  g->addWidget(lbl(1), f, 0);
  g->addWidget(departamento_, f, 1);
  g->addWidget(abrirDepartamento_, f++, 2);
  tipoPorDepartamento_ = new QLabel(marcoCampos());
  tipoPorDepartamento_->setObjectName(QStringLiteral("lblTipoPorDepartamento"));
  tipoPorDepartamento_->setWordWrap(true);
  g->addWidget(tipoPorDepartamento_, f++, 1, 1, 3);
  g->addWidget(lbl(13), f, 0);
  g->addWidget(color_, f, 1);
  g->addWidget(abrirColor_, f++, 2);
  g->addWidget(lbl(4), f, 0);
  g->addWidget(patron_, f, 1);
  g->addWidget(abrirPatron_, f++, 2);
  g->addWidget(lbl(3), f, 0);
  g->addWidget(origen_, f++, 1);
  g->addWidget(lbl(9), f, 0);
  g->addWidget(contenido_, f, 1);
  g->addWidget(rotuloContenido_, f++, 2);
  g->addWidget(lbl(12), f, 0);
  g->addWidget(gl_, f, 1);
  g->addWidget(ial_, f++, 2);

  auto* checks = new QHBoxLayout;
  activo_ = new QCheckBox(QStringLiteral("Item &activo"));
  activo_->setObjectName(QStringLiteral("chkItemActivo"));
  inventariar_ = new QCheckBox(QStringLiteral("Pertenece a In&ventario"));
  inventariar_->setObjectName(QStringLiteral("chkInventariar"));
  modificarDescripcion_ = new QCheckBox(QStringLiteral("Descripción &Modificable"));
  modificarDescripcion_->setObjectName(QStringLiteral("chkModificarDescripcion"));
  requiereSerial_ = new QCheckBox(QStringLiteral("Requiere &Seriales"));
  requiereSerial_->setObjectName(QStringLiteral("chkRequiereSerial"));
  // With a source that returns IVA the box reads "Exento de IVA (Compra)"; with no source, or an
  // empty name, it reads "Exento (Compra)".
  const QString siglas = fuenteSiglas() ? fuenteSiglas()() : QString();
  exento_ = new QCheckBox(siglas.isEmpty() ? QStringLiteral("E&xento (Compra)")
                                           : QStringLiteral("E&xento de ") + siglas + QStringLiteral(" (Compra)"));
  exento_->setObjectName(QStringLiteral("chkExento"));
  for (QCheckBox* c : {activo_, inventariar_, modificarDescripcion_, requiereSerial_, exento_}) checks->addWidget(c);
  raiz->addLayout(checks);
  lbl(11)->setStyleSheet(QStringLiteral("font-weight: bold"));
  raiz->addWidget(lbl(11));
  lbl(10)->setWordWrap(true);
  raiz->addWidget(lbl(10));

  // The presentations tab and its panel.
  unidades_ = new QTabBar;
  unidades_->setObjectName(QStringLiteral("tUnidades"));
  raiz->addWidget(unidades_);
  panelUnidad_ = new QWidget;
  panelUnidad_->setObjectName(QStringLiteral("pbUnidad"));
  auto* pu = new QGridLayout(panelUnidad_);
  // Index 0 is the current cost, 1 the previous one and 2 the average, next to labels 5, 6 and 7.
  // The pointer arrays in the validation rule and in tomarCostosEditados rely on this same order.
  for (int i = 0; i < 3; ++i) costos_[i] = caja(QStringLiteral("txtCostoNacional_%1").arg(i));
  existencia_ = caja(QStringLiteral("txtExistencia"));
  maxima_ = caja(QStringLiteral("txtExistenciaMaxima"));
  minima_ = caja(QStringLiteral("txtExitenciaMinima"));
  minima2_ = caja(QStringLiteral("txtExitenciaMinima2"));
  ventaMinima_ = caja(QStringLiteral("txtVentaMinima"));
  modoCantidad_ = combo(QStringLiteral("cmbModoCantidad"), false);
  modoCantidad_->addItems(kModosCantidad);
  modoCantidad_->setToolTip(QStringLiteral("Permite definir la manera en que el usuario introducirá la cantidad de "
                                           "este artículo desde una ventana de ventas"));
  descripcionUnidad_ = new QLabel;
  descripcionUnidad_->setObjectName(QStringLiteral("lbDescripcionUnidad"));
  auto* lblMC = new QLabel(QStringLiteral("Modo Cantidad:"));
  lblMC->setObjectName(QStringLiteral("lblMC"));
  pu->addWidget(lbl(5), 0, 0);
  pu->addWidget(costos_[0], 0, 1);
  pu->addWidget(lbl(6), 1, 0);
  pu->addWidget(costos_[1], 1, 1);
  pu->addWidget(lbl(7), 2, 0);
  pu->addWidget(costos_[2], 2, 1);
  pu->addWidget(lbl(8), 3, 0);
  auto* stock = new QHBoxLayout;
  for (QLineEdit* c : {existencia_, maxima_, minima_, minima2_}) stock->addWidget(c);
  pu->addLayout(stock, 3, 1, 1, 3);
  pu->addWidget(lbl(15), 4, 0);
  pu->addWidget(ventaMinima_, 4, 1);
  pu->addWidget(lblMC, 5, 0);
  pu->addWidget(modoCantidad_, 5, 1);
  pu->addWidget(descripcionUnidad_, 6, 0, 1, 4);
  abrirUnidad_ = boton(QStringLiteral("bAbrirUnidad"), QStringLiteral("Unidades..."), this);
  guardarUnidad_ = boton(QStringLiteral("bGuardarUnidad"), QStringLiteral("Guardar unidad"), this);
  costoP_ = boton(QStringLiteral("bCostoP"), QStringLiteral("Costo promedio..."), this);
  pu->addWidget(abrirUnidad_, 0, 3);
  pu->addWidget(guardarUnidad_, 1, 3);
  pu->addWidget(costoP_, 2, 3);
  raiz->addWidget(panelUnidad_);

  foto_box_ = new QLabel;
  foto_box_->setObjectName(QStringLiteral("pbpbFoto"));
  foto_box_->setMinimumSize(96, 96);
  foto_box_->setFrameShape(QFrame::Box);
  g->addWidget(foto_box_, 0, 4, 6, 1);
  foto_ = boton(QStringLiteral("bFoto"), QStringLiteral("Foto..."), this);
  g->addWidget(foto_, 6, 4);

  auto* ops = new QHBoxLayout;
  static const char* textosOpciones[] = {"Códigos de &barra", "&Seriales", "&Proveedores", "P&recios"};
  for (int i = 0; i < 4; ++i) {
    opciones_[i] = boton(QStringLiteral("bOpciones_%1").arg(i), QString::fromUtf8(textosOpciones[i]), this);
    ops->addWidget(opciones_[i]);
    // The index is captured by value, so each button keeps its own number after the loop has
    // ended.
    connect(opciones_[i], &QPushButton::clicked, this, [this, i] { bOpciones_Click(i); });
  }
  raiz->addLayout(ops);
  cambiarCodigo_ = boton(QStringLiteral("bCambiarCodigo"), QStringLiteral("Renombrar"), this);
  unirCodigo_ = boton(QStringLiteral("bUnirCodigo"), QStringLiteral("Unir"), this);
  informes_ = boton(QStringLiteral("bInformes"), QStringLiteral("&Informes"), this);
  // Each button is inserted at position 2 and pushes the earlier ones to the right, so the row
  // ends up as Informes, Unir, Renombrar, the reverse of this list.
  for (QPushButton* b : {cambiarCodigo_, unirCodigo_, informes_}) botonera()->insertWidget(2, b);
  // The buttons a new record has no use for keep their place while hidden:
  // the card does not move under the user's hand when a record is started.
  for (QPushButton* b : {cambiarCodigo_, unirCodigo_, informes_, abrirUnidad_, guardarUnidad_, costoP_}) {
    QSizePolicy p = b->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    b->setSizePolicy(p);
  }
  opcionesLlenado_ = boton(QStringLiteral("bOpcionesLlenado"), QStringLiteral("Al &Llenar..."), this);
  ops->addWidget(opcionesLlenado_);
  construirMenus();

  // Number formats and the origin list.
  for (QLineEdit* c : {costos_[0], costos_[1], costos_[2], contenido_, gl_, ial_}) filtro().moneda(c, 2);
  // A refused value names its box.
  maxima_->setAccessibleName(QStringLiteral("Existencia máxima"));
  minima_->setAccessibleName(QStringLiteral("Existencia mínima"));
  minima2_->setAccessibleName(QStringLiteral("Segunda existencia mínima"));
  ventaMinima_->setAccessibleName(QStringLiteral("Venta mínima"));
  costos_[0]->setAccessibleName(QStringLiteral("Costo actual"));
  costos_[1]->setAccessibleName(QStringLiteral("Costo anterior"));
  costos_[2]->setAccessibleName(QStringLiteral("Costo promedio"));
  filtro().numero(maxima_, QVariant(), QVariant(), true);
  filtro().numero(minima_, QVariant(), QVariant(), true);
  filtro().numero(minima2_, QVariant(), QVariant(), true);
  filtro().numero(ventaMinima_, 0, QVariant(), false);
  existencia_->setReadOnly(true);
  // The index is the stored OrigenItem. Index 1 also makes the cost boxes read-only, through
  // origenClick, so the two entries cannot trade places.
  origen_->addItems({cadena(35486), cadena(35487)});
  origen_->setCurrentIndex(0);
  // The description is tidied when the field is validated, not while typing, so the cursor does
  // not jump under the user's hand.
  filtro().alValidar(descripcion_, [this](QWidget*, bool&) {
    descripcion_->setText(ReglasItem::TidyDescripcion(descripcion_->text()));
  });
  filtro().alValidar(referencia_, [this](QWidget*, bool&) {
    referencia_->setText(referencia_->text().trimmed().toUpper());
  });
  for (QComboBox* c : {marca_, departamento_})
    filtro().alValidar(c, [this, c](QWidget*, bool&) {
      // Matches what was typed to a list entry. Typing does not emit activated, so the line that
      // explains the department's type has to be refreshed from here as well.
      SeleccionTextoCombo::Seleccionar(c, CamposFormulario::textoDe(c), true, false);
      if (c == departamento_) MostrarTipoPorDepartamento();
    });
  // The activated signal comes from a choice by the user and not from setCurrentIndex. That is why
  // Local_LlenarForm calls these same two methods itself after it has selected the department.
  connect(departamento_, qOverload<int>(&QComboBox::activated), this, [this](int) {
    AplicarSerialesDepartamento();
    MostrarTipoPorDepartamento();
  });
  connect(origen_, qOverload<int>(&QComboBox::activated), this, [this](int) { origenClick(); });
  connect(unidades_, &QTabBar::currentChanged, this, [this](int) {
    // Adding, removing or selecting tabs in code also emits currentChanged. cargandoUnidad_ keeps
    // those changes from reading a unit halfway through a refill, and a new item has no stored
    // unit to read.
    if (Agregar() || cargandoUnidad_) return;
    MostrarUnidad(UnidadSeleccionada(), CodigoActual());
    MostrarExistencia(CodigoActual(), UnidadSeleccionada());
  });
  for (int i = 0; i < 3; ++i)
    filtro().alValidar(costos_[i], [this, i](QWidget*, bool& cancelar) {
      // A refused value must not reach the unit's costs. An accepted one is copied to the member,
      // and the lowered flag tells tomarCostosEditados that nothing is pending for this box.
      if (cancelar) return;
      Monto* m[] = {&costoActualUnidad_, &costoAnteriorUnidad_, &costoPromedioUnidad_};
      *m[i] = montoDe(costos_[i]);
      cambioCosto_[i] = false;
    });
  // The signal arrives for whichever box was modified, so the sender is compared with the three
  // cost boxes. The flag marks text that has not yet been taken over into the unit's amounts.
  connect(&filtro(), &FiltroCampos::modificado, this, [this](QWidget* caja) {
    for (int i = 0; i < 3; ++i)
      if (caja == costos_[i]) cambioCosto_[i] = true;
  });
  connect(guardarUnidad_, &QPushButton::clicked, this, [this] {
    // The edit right is tested here because GuardarUnidad does not test it: that method checks for
    // a database and a shown, already stored item.
    if (PermitirEdicion()) GuardarUnidad(true);
  });
  connect(abrirUnidad_, &QPushButton::clicked, this, [this] { AbrirUnidadesItem(); });
  connect(informes_, &QPushButton::clicked, this, [this] { bInformes_Click(); });
  connect(cambiarCodigo_, &QPushButton::clicked, this, [this] { ComandosCodigoItem::RenombrarCodigo(*this); });
  connect(unirCodigo_, &QPushButton::clicked, this, [this] { ComandosCodigoItem::UnirCodigo(*this); });
  connect(foto_, &QPushButton::clicked, this, [this] {
    if (imagen_ && PermitirEdicion()) imagen_->EventoPBFicha_Click();
  });
  connect(abrirMarca_, &QPushButton::clicked, this, [this] { abrirFicha(kFichaMarcas, true); });
  connect(abrirDepartamento_, &QPushButton::clicked, this, [this] { abrirFicha(kFichaDepartamentos, true); });
  connect(abrirColor_, &QPushButton::clicked, this, [this] { bAbrirColor_Click(); });
  connect(abrirPatron_, &QPushButton::clicked, this, [this] { bAbrirPatron_Click(); });
  // Lets eventFilter take the space bar on this list before the combo box uses it to open its
  // popup.
  patron_->installEventFilter(this);
  connect(costoP_, &QPushButton::clicked, this, [this] { bCostoP_Click(); });
  connect(opcionesLlenado_, &QPushButton::clicked, this, [this] { bOpcionesLlenado_Click(); });
  // The item card's delete may end in hiding the item.
  disconnect(bEliminar(), nullptr, this, nullptr);
  // The base connection has just been removed, so this is the one that answers the click. With
  // both in place, one click would run two deletions.
  connect(bEliminar(), &QAbstractButton::clicked, this, [this] { bElim_Click(); });
  agregarBotonRegistroGuardado(cambiarCodigo_);
  agregarBotonRegistroGuardado(unirCodigo_);
  agregarBotonRegistroGuardado(informes_);
  resize(720, 620);
}

QString frmItems::inventario() const { return ResolucionCodigoItem::InventarioActual(); }

// Empty or unreadable text counts as zero here. tomarCostosEditados differs on purpose of use: it
// keeps the earlier amount when the text cannot be read.
Monto frmItems::montoDe(QLineEdit* c) const { return Monto::leer(c->text()).value_or(Monto()); }

void frmItems::seleccionarCombo(QComboBox* c, const QString& texto) {
  SeleccionTextoCombo::Seleccionar(c, texto, true, false);
}

// Filling the list can disturb the edit text, so the current code is taken first and put back at
// the end. A caller that wants the box empty must clear it before calling, as bElim_Click does.
bool frmItems::LlenarCodigo() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  const QString texto = CodigoActual();
  // A long item list is read page by page, never whole.
  if (!CombosFicha::LlenarComboCodigo(cmbCodigo(), AlmacenItems::SQLCodigos(db->Sintaxis()), AlmacenItems::kClave,
                                      true, false, 0, false, false, db))
    return false;
  CamposFormulario::ponerTexto(cmbCodigo(), texto);
  ActualizarCantidadRegistros();
  return true;
}

void frmItems::ActualizarCantidadRegistros() {
  if (!StatusBar1()) return;
  StatusBar1()->showMessage(RegistroUnico() ? QString()
                                            : cadena(10009) + QLatin1Char(' ') + QString::number(cmbCodigo()->count()));
}

// The selector is made at the first call that finds a database and is then kept. On return the
// list has at least one entry, so index 0, to which Local_LlenarForm falls back, exists.
void frmItems::llenarColores() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!selectorColores_ && db) selectorColores_ = std::make_unique<clsSelectorColores>(*db);
  if (selectorColores_) selectorColores_->LlenarComboBox(color_, false, true);
  // Without a catalogue the list still offers "no colour".
  if (color_->count() == 0) color_->addItem(QString(), QString());
}

// combosLlenos_ remembers which lists were read, so a list is queried once per card and a failed
// one is tried again at the next call. Brands and departments are required: if either is missing
// the method gives false, and Local_LlenarForm gives up too.
bool frmItems::LlenarCombos() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  clsDBControles controles(*db);
  if (!combosLlenos_[0]) {
    combosLlenos_[0] = controles.LlenarComboBox_ListBox(QStringLiteral("SELECT idDepartamento FROM Departamentos"),
                                                        departamento_);
    // The lambda asks for the database when the names are wanted instead of keeping a pointer from
    // now. Without a connection it returns no names.
    DelegadoCodigoNombre::Nombrar(departamento_, [] {
      clsDB* base = Core::BaseDatosAplicacion();
      return base ? NombresCodigos(*base).Departamentos() : QHash<QString, QString>();
    });
  }
  if (!combosLlenos_[1])
    combosLlenos_[1] = controles.LlenarComboBox_ListBox(QStringLiteral("SELECT idMarca FROM Marcas"), marca_);
  if (!combosLlenos_[0] || !combosLlenos_[1]) return false;
  if (!combosLlenos_[2]) {
    // Without a pattern table the list still offers "(Normal)".
    combosLlenos_[2] = !db->ExisteTabla(QStringLiteral("CantidadesPatrones")) ||
                       controles.LlenarComboBox_ListBox(QStringLiteral("SELECT idPatron FROM CantidadesPatrones"),
                                                        patron_);
  }
  return combosLlenos_[2];
}

// Sets both the caption and tipoItem_, which the rest of the card tests: 1 is a composite, 2 a
// service, and null or another number counts as 0, an ordinary item. A service for internal use
// reads "Servicio (Uso Interno)"; an ordinary one reads "(Uso Interno)", the leading space being
// trimmed.
void frmItems::MostrarTipoItem(const QVariant& tipo, const QVariant& usoInterno, bool agregando) {
  QString caption;
  if (agregando) {
    tipoItem_ = 0;
    caption = QStringLiteral("Nuevo Item");
  } else {
    const int t = tipo.isNull() ? 0 : tipo.toInt();
    tipoItem_ = t == 1 || t == 2 ? t : 0;
    caption = t == 1 ? QStringLiteral("Item Compuesto") : (t == 2 ? QStringLiteral("Servicio") : QString());
    if (!usoInterno.isNull() && usoInterno.toBool()) caption = (caption + QStringLiteral(" (Uso Interno)")).trimmed();
  }
  lbl(11)->setText(caption);
}

// Shows a stored item, or the defaults of a new one when vAgregar is set. False means that the
// record or a required list could not be read. It is also called again after a save and after
// commands that change the item elsewhere, so it must leave nothing of the previous record behind.
bool frmItems::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  // A barcode waiting for the previous new item must not be stored under this one. GuardarRegistro
  // therefore writes the pending barcode before it calls this method.
  barcodePendiente_.clear();
  autocompletar_ = EstadoAutocompletar();
  factorCambio_ = Monto();
  lbl(10)->clear();
  departamentoCargado_.clear();
  // These defaults stay when the unit cannot be read, because MostrarUnidad writes the three boxes
  // only after a successful read.
  for (QLineEdit* c : {maxima_, minima_, minima2_}) c->setText(QStringLiteral("0"));
  clsDB* db = Core::BaseDatosAplicacion();
  DatosItem d;
  LongitudesItem largos;
  // With no database the result is already an error and the store is not touched.
  // AvisarLecturaFallida is told whether it was an error or another outcome, such as a record that
  // was not read for a different reason.
  const LecturaFicha r = db ? AlmacenItems(*db).Leer(a.id, a.vAgregar, d, &largos) : LecturaFicha::Error;
  if (r != LecturaFicha::Leido) return AvisarLecturaFallida(a, r == LecturaFicha::Error);
  if (!a.vAgregar && d.Oculto)
    ServicioMensajes::MsgBox(QStringLiteral("Este código ") + d.idItem +
                                 QStringLiteral(" está marcado como eliminado y no estará disponible para las "
                                                "transacciones de inventario.\r\nSe puede recuperar este código "
                                                "haciendo clic en Guardar"),
                             vb::Information, TextosFichas::producto());
  if (a.LlenarCampos) {
    llenarColores();
    MostrarTipoItem(d.TipoItem, d.UsoInterno, a.vAgregar);
    patronDesde_ = patronHasta_ = 0;
    CamposFormulario::Valor_CampoMoneda(gl_, Monto());
    CamposFormulario::Valor_CampoMoneda(ial_, Monto());
    if (a.vAgregar) {
      rotuloContenido_->setCurrentIndex(0);
      CamposFormulario::Valor_CampoMoneda(contenido_, Monto(1));
      activo_->setChecked(true);
      inventariar_->setChecked(true);
      modificarDescripcion_->setChecked(false);
      requiereSerial_->setChecked(false);
      exento_->setChecked(false);
      modoCantidad_->setCurrentIndex(0);
      descripcion_->clear();
      descripcion2_->clear();
      referencia_->clear();
    } else {
      const int c = color_->findData(d.Color);
      // An empty colour, or a code that is no longer in the list and gives -1, shows entry 0, no
      // colour.
      color_->setCurrentIndex(d.Color.isEmpty() || c < 0 ? 0 : c);
      // The department as it was stored. ValidarItem passes it to the rules next to the chosen
      // one, so that a change of department can be told from an unchanged one.
      departamentoCargado_ = d.idDepartamento;
      // The list is not editable and could not show a label it lacks. Adding the stored label
      // keeps it, where falling back to index 0 would write another one at the next save.
      if (rotuloContenido_->findText(d.RotuloContenido) < 0 && !d.RotuloContenido.isEmpty())
        rotuloContenido_->addItem(d.RotuloContenido);
      rotuloContenido_->setCurrentIndex(qMax(0, rotuloContenido_->findText(d.RotuloContenido)));
      CamposFormulario::Valor_CampoMoneda(contenido_, d.Contenido);
      CamposFormulario::Valor_CampoMoneda(gl_, d.GradoAlcoholico);
      CamposFormulario::Valor_CampoMoneda(ial_, d.IAL);
      activo_->setChecked(d.Activo);
      inventariar_->setChecked(d.Inventariar);
      modificarDescripcion_->setChecked(d.ModificarDescripcion);
      requiereSerial_->setChecked(d.RequiereSeriales);
      exento_->setChecked(d.Exento);
      factorCambio_ = d.FactorCambioUtilizado;
      patronDesde_ = d.UsarPatronDesde;
      patronHasta_ = d.UsarPatronHasta;
      descripcion_->setText(d.Descripcion);
      descripcion2_->setPlainText(d.Descripcion2);
      referencia_->setText(d.ReferenciaFabrica);
    }
    // The limits come with the record that was read. A length of 0 means that none is known, and
    // the box keeps the limit it had.
    if (largos.Descripcion > 0) descripcion_->setMaxLength(largos.Descripcion);
    if (largos.ReferenciaFabrica > 0) referencia_->setMaxLength(largos.ReferenciaFabrica);
  }
  // The mode must be set before what follows: local_MostrarCampos, the tabs, the stock and the
  // serial rule all ask Agregar().
  Agregar(a.vAgregar);
  if (!LlenarCombos()) return false;
  // The lists are filled once but this runs for each record, so the entry is added only when it is
  // not already first. Index 0 must be this entry, since elsewhere an index of 1 or more means a
  // real pattern.
  if (patron_->findText(cadena(36683)) != 0) patron_->insertItem(0, cadena(36683));
  // This enables and shows fields afresh, so the restrictions that depend on the record have to
  // come after it: the locked inventory box, the locked costs and the serial rule.
  local_MostrarCampos(true);
  if (a.LlenarCampos) {
    patron_->setCurrentIndex(0);
    if (a.vAgregar) {
      origen_->setCurrentIndex(0);
      seleccionarCombo(marca_, AlmacenItems::kItemPredeterminado);
      seleccionarCombo(departamento_, AlmacenItems::kItemPredeterminado);
    } else {
      mostrarTags();
      seleccionarCombo(marca_, d.idMarca);
      seleccionarCombo(departamento_, d.idDepartamento);
      if (!d.idPatron.isEmpty()) seleccionarCombo(patron_, d.idPatron);
      origen_->setCurrentIndex(d.OrigenItem == 0 || d.OrigenItem == 1 ? d.OrigenItem : 0);
      // An item that requires serials has its inventory box locked at the value it was loaded
      // with.
      if (requiereSerial_->isChecked()) inventariar_->setEnabled(false);
    }
    // The tabs come first, as MostrarUnidad selects one and sets its caption. The empty unit name
    // asks for the item's main presentation. MostrarExistencia comes last because it may put back
    // to 0 the quantity mode that MostrarUnidad has just loaded.
    LlenarTabUnidades(Agregar(), d.idItem);
    MostrarUnidad(QString(), d.idItem);
    origenClick();
    if (imagen_) imagen_->CargarImagenEnFicha(d.idItem, 0);
    MostrarExistencia(d.idItem, UnidadSeleccionada());
  }
  AplicarSerialesDepartamento();
  MostrarTipoPorDepartamento();
  // Left to the end because it may ask the user and then change the code, the description and the
  // picture; the filling above would overwrite those values.
  if (Agregar()) RevisarNuevoCodigoBarras();
  return true;
}

// Decides what is visible from the workstation's capabilities and what is enabled from the user's
// rights and the mode. Without a workstation object the optional fields stay hidden. It resets
// whatever the previous record left, so it can be called for any record in any order.
void frmItems::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  const bool edicion = PermitirEdicion();
  const bool nuevo = Agregar();
  // Only the labels laid out on the card; the spare one stays out of sight.
  for (QLabel* l : etiquetas_) l->setVisible(mostrar && l != lbl(14));
  tipoPorDepartamento_->setVisible(mostrar);
  descripcion2_->setVisible(mostrar && ws && ws->CapItems2Descripciones());
  for (QWidget* w : {static_cast<QWidget*>(cambiarCodigo_), static_cast<QWidget*>(unirCodigo_),
                     static_cast<QWidget*>(informes_), static_cast<QWidget*>(guardarUnidad_),
                     static_cast<QWidget*>(costoP_)})
    w->setVisible(mostrar && !nuevo);
  abrirUnidad_->setVisible(mostrar && !nuevo && ws && ws->CapUnidades());
  origen_->setVisible(mostrar && ws && ws->CapImpo());
  // isVisibleTo tells whether the list would show once the card does. isVisible would be false
  // while the card itself is still hidden, and the label would then vanish beside a visible list.
  lbl(3)->setVisible(origen_->isVisibleTo(this));
  modoCantidad_->setVisible(mostrar && ws && ws->CapBalanza());
  if (auto* mc = findChild<QLabel*>(QStringLiteral("lblMC"))) mc->setVisible(modoCantidad_->isVisibleTo(this));
  patron_->setVisible(mostrar && ws && ws->CapTallas());
  lbl(4)->setVisible(patron_->isVisibleTo(this));
  abrirPatron_->setVisible(patron_->isVisibleTo(this));
  MostrarCamposLicores(mostrar);

  existencia_->setReadOnly(true);
  for (QWidget* w : {static_cast<QWidget*>(modoCantidad_), static_cast<QWidget*>(guardarUnidad_),
                     static_cast<QWidget*>(foto_), static_cast<QWidget*>(exento_)})
    w->setEnabled(edicion);
  activo_->setEnabled(derechoActivo_ && edicion);
  inventariar_->setEnabled(derechoInventariar_ && edicion);
  modificarDescripcion_->setEnabled(derechoModificarDescripcion_ && edicion);
  cambiarCodigo_->setEnabled(derechoRenombrar_ && !RegistroUnico());
  unirCodigo_->setEnabled(derechoUnir_ && !RegistroUnico());
  // The cards behind these buttons work on a stored item, so during an addition they are off
  // whatever the user's rights are.
  for (size_t k = 0; k < derechoOpcion_.size(); ++k) opciones_[k]->setEnabled(!nuevo && derechoOpcion_[k]);
  informes_->setEnabled(true);
  abrirUnidad_->setEnabled(derechoUnidades_);
  bEliminar()->setEnabled(PermitirEliminar() && !nuevo);
  costoP_->setEnabled(!nuevo && edicion);
  abrirMarca_->setEnabled(derechoMarcas_);
  abrirDepartamento_->setEnabled(derechoDepartamentos_);
  abrirColor_->setEnabled(mostrar && edicion);
  abrirPatron_->setEnabled(mostrar && edicion);
  opcionesLlenado_->setEnabled(edicion);
  // Releases the lock that an item with origin 1 may have left. Local_LlenarForm calls origenClick
  // later to lock the boxes again if this item needs it.
  BloquearCostosOrigen(0, false, false);
  // What the last record's type hid (a service has no stock, a composite no
  // serials) comes back for this one; its own type hides it again below.
  for (QWidget* w : std::initializer_list<QWidget*>{requiereSerial_, inventariar_, existencia_, maxima_, minima_,
                                                    minima2_, costos_[1], costos_[2], referencia_, ventaMinima_})
    w->setVisible(mostrar);
  AjustarCamposPorTipo();
  if (mostrar) aplicarSaltarCampos();
  // Tells LlenarDespuesDeGuardar that the card is filled and shown. bOpciones_Click lowers the
  // flag, and the refill after each save raises it again here.
  llenadoListo_ = true;
}

void frmItems::MostrarCamposLicores(bool mostrar) {
  clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  const bool liq = mostrar && ws && ws->CapLiq();
  const bool lic = mostrar && ws && ws->CapLic();
  lbl(9)->setVisible(liq);
  contenido_->setVisible(liq);
  rotuloContenido_->setVisible(liq);
  lbl(12)->setVisible(lic);
  gl_->setVisible(lic);
  ial_->setVisible(lic);
}

// Unlocking wins if both flags are given, and a selector other than 0 changes nothing. With
// bloquear false the boxes open only for a user who may edit; with bloquear true they are
// read-only for everyone.
void frmItems::BloquearCostosOrigen(int selector, bool bloquear, bool desbloquear) {
  if (desbloquear) bloquear = false;
  if (selector != 0) return;
  // A user who may not change items never gets the cost boxes unlocked.
  for (QLineEdit* c : costos_) c->setReadOnly(bloquear || !PermitirEdicion());
}

// Origin 1 locks the cost boxes and origin 0 releases them. With nothing selected, index -1, the
// lock stays as it was.
void frmItems::origenClick() {
  const int i = origen_->currentIndex();
  if (i == 0 || i == 1) BloquearCostosOrigen(0, i == 1, false);
}

// Hides what the item's type has no use for. It does not show anything again, so it is correct
// only after local_MostrarCampos has made the fields visible; called alone after a change of type
// it would leave the old type's fields hidden.
void frmItems::AjustarCamposPorTipo() {
  if (!CampoMostrar()) return;
  auto ocultar = [](std::initializer_list<QWidget*> ws) {
    for (QWidget* w : ws) w->setVisible(false);
  };
  QWidget* lblMC = findChild<QLabel*>(QStringLiteral("lblMC"));
  if (tipoItem_ == 1) {
    ocultar({lbl(4), patron_, abrirPatron_, requiereSerial_, inventariar_, abrirUnidad_, guardarUnidad_, modoCantidad_, lblMC,
             referencia_, lbl(16)});
    opciones_[1]->setEnabled(false);
    lbl(5)->setText(QStringLiteral("Costo Actual:"));
  } else if (tipoItem_ == 2) {
    ocultar({lbl(3), lbl(4), lbl(6), lbl(7), lbl(8), lbl(15), lbl(16), patron_, abrirPatron_, requiereSerial_, inventariar_,
             existencia_, maxima_, minima_, minima2_, costos_[1], costos_[2], origen_, costoP_, abrirUnidad_,
             guardarUnidad_, modoCantidad_, lblMC, referencia_, ventaMinima_});
    // A service keeps this button but gives it another job: bOpciones_Click opens the service's
    // parameters instead of the serials card.
    opciones_[1]->setText(QStringLiteral("&Servicio..."));
    lbl(5)->setText(QStringLiteral("Costo Base:"));
  } else {
    opciones_[1]->setText(QStringLiteral("&Seriales"));
    lbl(5)->setText(QStringLiteral("Costo Actual:"));
  }
}

void frmItems::local_FocoPrimerCampo() {
  if (CampoMostrar() && descripcion_->isVisible()) descripcion_->setFocus(Qt::OtherFocusReason);
}

// The department's data are read again only while a new item is edited; in other cases the rule
// gets the data already held. The rule returns both the check and whether the user may change it,
// so the box follows the department of a new item.
void frmItems::AplicarSerialesDepartamento() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (PermitirEdicion() && Agregar() && db) {
    ReglasItem::ConsultasDB consultas(*db);
    datosDepartamento_ = consultas.DatosDepartamento(CamposFormulario::textoDe(departamento_));
  }
  const auto e = ReglasItem::SerialesDepartamento(PermitirEdicion(), Agregar(), requiereSerial_->isChecked(),
                                                  datosDepartamento_);
  requiereSerial_->setEnabled(e.habilitado);
  requiereSerial_->setChecked(e.marcado);
}

// Uses a local copy of the department's data. Writing to datosDepartamento_ here would let a mere
// help text change what the serial rule and the save work with. Without a database the text is
// made from empty data.
void frmItems::MostrarTipoPorDepartamento() {
  clsDB* db = Core::BaseDatosAplicacion();
  DatosDepartamentoItem d;
  if (db) {
    ReglasItem::ConsultasDB consultas(*db);
    d = consultas.DatosDepartamento(CamposFormulario::textoDe(departamento_));
  }
  tipoPorDepartamento_->setText(ReglasItem::AyudaTipoPorDepartamento(tipoItem_, d));
}

// Collects the card's values, lets the rules judge and correct them, and writes the corrections
// back. It can therefore change the card even when it refuses. On success it also leaves the
// department's data ready for GuardarRegistro, which must not build a record without this call.
bool frmItems::ValidarItem(bool mostrarMensajes) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  ReglasItem::Item i;
  i.codigo = CodigoActual();
  // MatchFixedString compares the whole text without regard to case, so "acme" finds "ACME" but
  // "acm" does not.
  i.indiceMarca = marca_->findText(CamposFormulario::textoDe(marca_), Qt::MatchFixedString);
  i.indiceDepartamento = departamento_->findText(CamposFormulario::textoDe(departamento_), Qt::MatchFixedString);
  // When the department is listed, the list's spelling is used and not the typed one; otherwise
  // the typed text goes to the rules as it is.
  i.departamento = i.indiceDepartamento >= 0 ? departamento_->itemText(i.indiceDepartamento)
                                             : CamposFormulario::textoDe(departamento_);
  i.departamentoCargado = departamentoCargado_;
  i.agregar = Agregar();
  i.requiereSeriales = requiereSerial_->isChecked();
  i.inventariar = inventariar_->isChecked();
  i.indicePatron = patron_->currentIndex();
  i.modoCantidad = modoCantidad_->currentIndex();
  i.descripcion = descripcion_->text();
  i.tipoItem = tipoItem_;
  i.patronDesde = patronDesde_;
  i.patronHasta = patronHasta_;
  i.permisoDepartamentoDEF = derechoDEF_;
  i.permisoDepartamentoProtegido = derechoProtegido_;
  i.usuario = UsuarioActual::nombre();
  ReglasItem::ConsultasDB consultas(*db);
  const ReglasItem::Resultado r = ReglasItem::ValidarItem(i, consultas);
  // What the rules settled stays in the card, whatever they decided.
  requiereSerial_->setChecked(i.requiereSeriales);
  inventariar_->setChecked(i.inventariar);
  patron_->setCurrentIndex(qMax(0, i.indicePatron));
  tipoItem_ = i.tipoItem;
  patronDesde_ = i.patronDesde;
  patronHasta_ = i.patronHasta;
  descripcion_->setText(i.descripcion);
  if (r.aceptado) {
    // Replaced only on acceptance. GuardarRegistro takes the department's code, internal use and
    // class from here, so a refused department does not get into those values.
    datosDepartamento_ = r.departamento;
    return true;
  }
  QWidget* foco = r.foco == ReglasItem::Foco::Marca          ? static_cast<QWidget*>(marca_)
                  : r.foco == ReglasItem::Foco::Departamento ? static_cast<QWidget*>(departamento_)
                  : r.foco == ReglasItem::Foco::Descripcion  ? static_cast<QWidget*>(descripcion_)
                                                             : nullptr;
  // A refusal told by a balloon moves the focus only if messages are wanted, so a silent check
  // does not pull the user out of a field. Other kinds of refusal move it in both cases.
  if (foco && (mostrarMensajes || r.aviso != ReglasItem::Aviso::Globo)) foco->setFocus(Qt::OtherFocusReason);
  const QString titulo = !r.tituloPropio.isEmpty() ? r.tituloPropio
                         : r.tituloCard            ? windowTitle()
                                                   : TextosFichas::producto();
  // mostrarMensajes silences the balloon alone. The beep and the message boxes appear even in a
  // silent check.
  switch (r.aviso) {
    case ReglasItem::Aviso::Pitido:
      CamposFormulario::pitar();
      break;
    case ReglasItem::Aviso::ErrorValidacion:
      ServicioMensajes::MsgBox(r.mensaje, vb::Exclamation, QStringLiteral("Error de validación"));
      break;
    case ReglasItem::Aviso::Globo:
      if (mostrarMensajes) CamposFormulario::mostrarGlobo(descripcion_, r.mensaje);
      break;
    case ReglasItem::Aviso::Mensaje:
      ServicioMensajes::MsgBox(r.mensaje, vb::Exclamation, titulo);
      break;
    case ReglasItem::Aviso::Ninguno:
      break;
  }
  return false;
}

// Gathers the visible presentation's values and settles whatever needs the user's consent. The
// database must exist, as the method does not test it; both callers do. False means that the cost
// change was not granted and nothing may be saved. Call it before a transaction begins, since it
// can wait for an answer.
bool frmItems::prepararUnidad(AlmacenUnidadesItem::Cambio& c, PermisoCambioCosto::Concesion& permiso) {
  clsDB* db = Core::BaseDatosAplicacion();
  c.inventario = inventario();
  c.idItem = CodigoActual();
  c.idUnidad = UnidadSeleccionada();
  QString aviso;
  // A stored item is looked up in the database. A new one has no row yet, so the answer comes from
  // the card: no serials, ordinary type and no pattern, index 0 or none.
  const bool admite = !Agregar() ? AlmacenItems(*db).ItemAdmiteModoFraccionario(c.idItem)
                                 : !requiereSerial_->isChecked() && tipoItem_ == 0 && patron_->currentIndex() <= 0;
  const int modo = AlmacenUnidadesItem::ModoPermitido(c.idItem, c.idUnidad, modoCantidad_->currentIndex(), admite,
                                                      &aviso);
  if (!aviso.isEmpty()) ServicioMensajes::MsgBox(aviso, vb::Exclamation, TextosFichas::producto());
  // The mode may have been corrected. Showing the permitted one keeps the card equal to what is
  // about to be saved.
  if (modo != modoCantidad_->currentIndex()) modoCantidad_->setCurrentIndex(modo);
  c.ModoCantidad = modo;
  // Takes in a cost whose box was modified but not yet validated. It has to run before the costs
  // are copied and before the permission is checked, or both would use the old amount.
  tomarCostosEditados();
  c.CostoActual = costoActualUnidad_;
  c.CostoAnterior = costoAnteriorUnidad_;
  c.CostoPromedio = costoPromedioUnidad_;
  c.CostoActualCargado = costoActualCargado_;
  c.MultiploVenta = ventaMinima_->text();
  c.ExistenciaMaxima = maxima_->text();
  c.ExistenciaMinima = minima_->text();
  c.ExistenciaMinima2 = minima2_->text();
  // A new item has no earlier cost to protect, so it is granted without a check. For a stored one,
  // the cost as loaded is compared with the cost now in the card.
  permiso = Agregar() ? PermisoCambioCosto::Concesion{true, false, {}}
                      : PermisoCambioCosto::Verificar(c.idItem, costoActualCargado_, costoActualUnidad_,
                                                      QStringLiteral("Costo unitario ") + c.idUnidad, true);
  return permiso.permitido;
}

// Validation and permission come first, then one call that stores the item with its dependent
// steps, then the work that may fail without harming the saved row. It returns false only before
// or at the store, so true means that the item is kept.
bool frmItems::GuardarRegistro(bool avisar) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db || !ValidarItem(true)) return false;
  const QString codigo = CodigoActual();
  DatosItem d;
  d.idItem = codigo;
  d.Descripcion = descripcion_->text();
  d.Descripcion2 = descripcion2_->toPlainText().trimmed().toUpper();
  d.ReferenciaFabrica = referencia_->text().trimmed().toUpper();
  d.idMarca = CamposFormulario::textoDe(marca_);
  // Taken from the data that ValidarItem has just accepted, not from the combo's text, so the
  // code, internal use and class belong to the same department.
  d.idDepartamento = datosDepartamento_.idDepartamento;
  d.UsoInterno = datosDepartamento_.UsoInterno;
  d.ClaseI = datosDepartamento_.ClaseI;
  d.OrigenItem = qMax(0, origen_->currentIndex());
  d.TipoItem = tipoItem_;
  d.Activo = activo_->isChecked();
  // Entry 0 is the "no pattern" line added by Local_LlenarForm, so it is saved as an empty code
  // and not by its caption.
  d.idPatron = patron_->currentIndex() >= 1 ? patron_->currentText() : QString();
  d.ModificarDescripcion = modificarDescripcion_->isChecked();
  d.RequiereSeriales = requiereSerial_->isChecked();
  d.Inventariar = inventariar_->isChecked();
  d.Contenido = montoDe(contenido_);
  d.RotuloContenido = rotuloContenido_->currentText();
  d.GradoAlcoholico = montoDe(gl_);
  d.IAL = montoDe(ial_);
  d.Exento = exento_->isChecked();
  d.Color = color_->currentData().toString();
  d.UsarPatronDesde = patronDesde_;
  d.UsarPatronHasta = patronHasta_;

  // Every question comes before the transaction.
  AlmacenUnidadesItem::Cambio unidad;
  PermisoCambioCosto::Concesion permiso;
  if (!prepararUnidad(unidad, permiso)) return false;
  const QString inv = inventario();
  // The steps run inside Guardar, and their order matters: the presentation's cost is written
  // before the costs of composites that may contain the item are brought up to date. The values
  // are captured by copy, so a step does not depend on the locals or the widgets.
  QList<AlmacenItems::Paso> pasos{[db, unidad] { return AlmacenUnidadesItem(*db).GuardarUnidad(unidad); },
                                  [codigo, inv] { return Servicio<ServiciosDinero>()->ActualizarCostoCompuestos(codigo, inv); }};
  if (imagen_) pasos << [this, codigo] { return imagen_->ActualizarImagen(codigo, 0, 0, true); };
  // Remembered here because the mode is switched off after the save, while several later steps
  // still need to know that the item was new.
  const bool nuevo = Agregar();
  if (!AlmacenItems(*db).Guardar(d, nuevo, pasos)) return false;

  // Must come before the refill below: that loads the new cost into costoActualCargado_, and the
  // record of the change would lose the old amount.
  PermisoCambioCosto::RegistrarEvento(codigo, costoActualCargado_, costoActualUnidad_,
                                      QStringLiteral("Costo unitario ") + unidad.idUnidad, permiso, db);
  // The steps after the row is kept may ask the user, so they come after
  // the commit; none of them undoes the saved item.
  Servicio<ServiciosServidorWeb>()->SeleccionarPuntosItem(codigo, this);
  // The barcode could not be stored earlier, since the item it belongs to had no row. It also has
  // to happen before Local_LlenarForm, which clears it.
  if (nuevo) GuardarBarcodePendiente();
  if (avisar)
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kCambiosGuardados), vb::Information, windowTitle());
  if (nuevo) Fichas::MarcarListaCambiada(kFicha);
  // From here the card is on a stored record.
  Agregar(false);
  ArgumentosLlenarForm a;
  a.id = codigo;
  Local_LlenarForm(a);
  if (nuevo && !RegistroUnico()) {
    SeleccionTextoCombo::Seleccionar(cmbCodigo(), codigo, false, true);
    ActualizarCantidadRegistros();
  }
  // Runs after the refill, which raises the flag it tests, and after the mode change, without
  // which bOpciones_Click would refuse to open anything. It gets nuevo as an argument because
  // Agregar() no longer tells.
  LlenarDespuesDeGuardar(nuevo);
  return true;
}

bool frmItems::Local_GuardarRegistro() { return GuardarRegistro(true); }

void frmItems::bGuardar_Click() {
  if (!PermitirEdicion()) return;
  if (!GuardarRegistro(true)) return;
  // A card opened for a single record has done its work once it is saved, so it closes instead of
  // waiting for another code.
  if (RegistroUnico()) {
    hide();
    return;
  }
  // The next item starts at the code box. Left on Guardar (a click puts it
  // there), the focus would make the next Enter save this item again; a
  // field the after-save check pointed at keeps it.
  QWidget* foco = focusWidget();
  // The focus is moved only when it is on Guardar or nowhere. A hidden card or a disabled code box
  // also ends here.
  if (!isVisible() || (foco && foco != bGuardar()) || !cmbCodigo()->isEnabled()) return;
  cmbCodigo()->setFocus(Qt::OtherFocusReason);
  if (QLineEdit* e = cmbCodigo()->lineEdit()) e->selectAll();
}

bool frmItems::Local_EliminarRegistro() {
  clsDB* db = Core::BaseDatosAplicacion();
  return db && AlmacenItems(*db).Eliminar(CodigoActual(), inventario());
}

// A user with the delete right needs a record on show. Without the right, the request still goes
// to Ejecutar, which learns of it through permitirEliminar. The outcome decides whether the card
// stays as it is, closes or is emptied.
void frmItems::bElim_Click() {
  if (PermitirEliminar() && !CampoMostrar()) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  EliminacionItem::Peticion p;
  p.codigo = CodigoActual();
  p.inventario = inventario();
  p.usuario = UsuarioActual::nombre();
  if (clsEstacionDeTrabajo* ws = Core::EstacionAplicacion()) p.estacion = ws->idWS();
  p.permitirEliminar = PermitirEliminar();
  p.titulo = windowTitle();
  // The code is copied into the function, so it still names the right item if the code box changes
  // in the meantime. With no image handler the function stays empty.
  if (imagen_) p.eliminarImagenes = [this, codigo = p.codigo] { return imagen_->EliminarImagen(codigo, 0); };
  const EliminacionItem::Resultado r = EliminacionItem::Ejecutar(*db, p);
  // Nothing was done, so the record stays on the card.
  if (r == EliminacionItem::Resultado::Nada) return;
  if (r == EliminacionItem::Resultado::Eliminado && RegistroUnico()) {
    hide();
    return;
  }
  // Cleared before the list is filled, because LlenarCodigo puts back whatever text it finds and
  // would restore the deleted code.
  CamposFormulario::ponerTexto(cmbCodigo(), QString());
  LlenarCodigo();
  local_MostrarCampos(false);
  cmbCodigo()->setFocus(Qt::OtherFocusReason);
}

// --- Presentations.

void frmItems::LlenarTabUnidades(bool nuevo, const QString& codigo) {
  // Removing and adding tabs emits currentChanged; the flag keeps the handler from loading a unit
  // while the row is incomplete.
  cargandoUnidad_ = true;
  while (unidades_->count() > 0) unidades_->removeTab(0);
  clsDB* db = Core::BaseDatosAplicacion();
  QList<AlmacenUnidadesItem::Presentacion> ps;
  if (nuevo || !db || !AlmacenUnidadesItem(*db).Presentaciones(codigo, ps) || ps.isEmpty()) {
    if (nuevo || ps.isEmpty()) {
      const int i = unidades_->addTab(nuevo ? QStringLiteral("Unidad") : QStringLiteral("DEF (Por unidad)"));
      // A new item, or one without presentations, gets a single tab for the default unit, so there
      // is a tab to select and UnidadSeleccionada has something to return.
      unidades_->setTabData(i, QStringLiteral("_DEF"));
    }
  }
  for (const auto& p : ps) {
    const int i = unidades_->addTab(p.idUnidad);
    // The unit's code is kept in the tab data because MostrarUnidad may replace the caption by a
    // fuller one. UnidadSeleccionada removes the underscore.
    unidades_->setTabData(i, QStringLiteral("_") + p.idUnidad);
  }
  cargandoUnidad_ = false;
}

// A tab with "_CAJA" gives "CAJA". With no current tab the data is empty and the default unit is
// returned, so callers do not get an empty name.
QString frmItems::UnidadSeleccionada() const {
  const QString clave = unidades_->tabData(unidades_->currentIndex()).toString();
  return clave.isEmpty() ? AlmacenUnidadesItem::kUnidadPredeterminada : clave.mid(1);
}

// Loads one presentation into the panel; an empty unit stands for the item's main one and selects
// the first tab. The costs are set to zero beforehand, so after a failed read the panel does not
// show the costs of the unit seen before.
void frmItems::MostrarUnidad(const QString& unidad, const QString& codigo) {
  cargandoUnidad_ = true;
  costoActualUnidad_ = costoAnteriorUnidad_ = costoPromedioUnidad_ = costoActualCargado_ = Monto();
  clsDB* db = Core::BaseDatosAplicacion();
  AlmacenUnidadesItem::DatosUnidad d;
  if (db && AlmacenUnidadesItem(*db).LeerUnidad(inventario(), codigo, unidad, d)) {
    if (unidad.isEmpty() && unidades_->count() > 0) unidades_->setCurrentIndex(0);
    // Two copies of the same amount: the first follows the user's edits, the second keeps what was
    // stored, for the permission check and the record of the change.
    costoActualUnidad_ = costoActualCargado_ = d.CostoActual;
    costoAnteriorUnidad_ = d.CostoAnterior;
    costoPromedioUnidad_ = d.CostoPromedio;
    // A missing sale multiple is shown as 1, while missing stock limits are shown as 0.
    ventaMinima_->setText(d.MultiploVenta ? QString::number(*d.MultiploVenta) : QStringLiteral("1"));
    modoCantidad_->setCurrentIndex(d.ModoCantidad);
    unidades_->setTabText(unidades_->currentIndex(),
                          AlmacenUnidadesItem::CaptionUnidad(d.idUnidad, d.NombreCompletoPrincipal));
    maxima_->setText(d.ExistenciaMaxima ? QString::number(*d.ExistenciaMaxima) : QStringLiteral("0"));
    minima_->setText(d.ExistenciaMinima ? QString::number(*d.ExistenciaMinima) : QStringLiteral("0"));
    minima2_->setText(d.ExistenciaMinima2 ? QString::number(*d.ExistenciaMinima2) : QStringLiteral("0"));
  } else if (ventaMinima_->text().isEmpty()) {
    ventaMinima_->setText(QStringLiteral("1"));
  }
  MostrarCostos();
  cargandoUnidad_ = false;
}

// Reads only boxes marked as modified and lowers their marks. If the text is "12x" and cannot be
// read as an amount, the earlier amount stays; it does not become zero.
void frmItems::tomarCostosEditados() {
  Monto* m[] = {&costoActualUnidad_, &costoAnteriorUnidad_, &costoPromedioUnidad_};
  for (int i = 0; i < 3; ++i) {
    if (!cambioCosto_[i]) continue;
    cambioCosto_[i] = false;
    if (const std::optional<Monto> v = Monto::leer(costos_[i]->text())) *m[i] = *v;
  }
}

// The boxes are about to show the amounts held in the members, so no edit is pending any more and
// the marks are cleared.
void frmItems::MostrarCostos() {
  for (bool& c : cambioCosto_) c = false;
  CamposFormulario::Valor_CampoMoneda(costos_[0], costoActualUnidad_);
  CamposFormulario::Valor_CampoMoneda(costos_[1], costoAnteriorUnidad_);
  CamposFormulario::Valor_CampoMoneda(costos_[2], costoPromedioUnidad_);
}

void frmItems::MostrarExistencia(const QString& codigo, const QString& unidad) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (Agregar() || !db) {
    existencia_->clear();
    descripcionUnidad_->clear();
    modoCantidad_->setEnabled(false);
    return;
  }
  AlmacenUnidadesItem u(*db);
  const auto e = u.Existencia(inventario(), codigo, unidad);
  // A stock that could not be obtained leaves the box empty, so it is not mistaken for a stock of
  // zero.
  existencia_->setText(e ? e->aTextoLocal() : QString());
  const Monto m = u.Multiplicador(codigo, unidad);
  // A box of 12 shows the unit's name, an equals sign and 12; a unit with multiplier 1 shows its
  // name alone.
  descripcionUnidad_->setText(unidad + (m == Monto(1) ? QString() : QStringLiteral(" = ") + m.aTextoLocal()));
  // The quantity mode can be chosen only for a presentation worth one simple unit. A box of 12 has
  // its mode fixed at entry 0, whole numbers.
  const bool habilitar = m == Monto(1) && PermitirEdicion();
  modoCantidad_->setEnabled(habilitar);
  if (!habilitar) modoCantidad_->setCurrentIndex(0);
}

// Saves just the visible presentation of a stored item, in a transaction of its own, without
// validating or writing the item's other fields. GuardarRegistro does not use this method: it runs
// the same store call as one of its steps.
bool frmItems::GuardarUnidad(bool mostrarMensaje) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db || Agregar() || !CampoMostrar()) return false;
  AlmacenUnidadesItem::Cambio c;
  PermisoCambioCosto::Concesion permiso;
  // Outside the transaction, so that nothing is held open in the database while the user answers a
  // question.
  if (!prepararUnidad(c, permiso)) return false;
  const QString codigo = c.idItem, inv = c.inventario;
  if (!db->vBeginTrans()) return false;
  // Both writes stand or fall together. If the first fails, the second is not run.
  const bool ok = AlmacenUnidadesItem(*db).GuardarUnidad(c) &&
                  Servicio<ServiciosDinero>()->ActualizarCostoCompuestos(codigo, inv);
  if (!ok || !db->vCommitTrans()) {
    // The level is tested because a failed step or commit may already have ended the transaction,
    // and there would be nothing left to undo.
    if (db->NivelTransaccion() > 0) db->vRollBackTrans();
    return false;
  }
  // Needs the cost as it was loaded, so it comes before the next statement replaces that amount.
  PermisoCambioCosto::RegistrarEvento(codigo, costoActualCargado_, costoActualUnidad_,
                                      QStringLiteral("Costo unitario ") + c.idUnidad, permiso, db);
  // The saved cost becomes the new point of comparison. Otherwise a second save without changes
  // would again look like a change of cost.
  costoActualCargado_ = costoActualUnidad_;
  costoAnteriorUnidad_ = AlmacenUnidadesItem::CostoAnteriorResultante(c);
  MostrarCostos();
  LlenarTabUnidades(false, codigo);
  if (mostrarMensaje)
    ServicioMensajes::MsgBox(QStringLiteral("Costos guardados con éxito en la unidad ") + c.idUnidad,
                             vb::Information, windowTitle());
  return true;
}

// --- Commands.

void frmItems::abrirFicha(qint32 ficha, bool registroUnico) {
  PeticionFicha p;
  p.numero = ficha;
  // The brand and department cards open on the text in their combo boxes; the other cards opened
  // through here get the item's code.
  p.clave = ficha == kFichaMarcas ? CamposFormulario::textoDe(marca_)
            : ficha == kFichaDepartamentos ? CamposFormulario::textoDe(departamento_)
                                           : CodigoActual();
  p.registroUnico = registroUnico;
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

// Opens the card behind button k for a stored item. It is also called by the function keys and in
// a loop after a save, so it tests the state itself and does not count on the button being
// enabled.
void frmItems::bOpciones_Click(int k) {
  if (k < 0 || k > 3 || !CampoMostrar() || Agregar()) return;
  llenadoListo_ = false;
  // Moves the focus out of the field being edited before another window opens.
  FocoSafe(false);
  // Button 1 opens the serials card only for ordinary items. A service shows its parameters here,
  // and a composite returns without opening anything.
  if (k == 1 && tipoItem_ != 0) {
    // Service parameters and composite items have their own windows.
    if (tipoItem_ == 2) {
      clsDB* db = Core::BaseDatosAplicacion();
      if (db)
        Servicio<IParametrosServicioItem>()->Mostrar(this, *db, CodigoActual(), CamposFormulario::textoDe(departamento_),
                                                     PermitirEdicion());
    }
    return;
  }
  abrirFicha(fichaDeBoton(k), true);
}

void frmItems::bInformes_Click() {
  if (CampoMostrar() && !Agregar()) abrirFicha(kFichaHistoria, true);
}

void frmItems::AbrirUnidadesItem() {
  if (!CampoMostrar() || Agregar()) return;
  abrirFicha(kFichaUnidades, false);
  // The presentations may have been changed in the other card. The tabs are rebuilt first, because
  // the next two calls ask which tab is selected.
  LlenarTabUnidades(Agregar(), CodigoActual());
  MostrarUnidad(UnidadSeleccionada(), CodigoActual());
  MostrarExistencia(CodigoActual(), UnidadSeleccionada());
}

// Returns true for a key that belongs to the card, even when its conditions are not met and
// nothing happens. F10 has no command and gives false.
bool frmItems::alSoltarTecla(int tecla) {
  const bool existente = CampoMostrar() && !Agregar();
  switch (tecla) {
    case Qt::Key_F2:
      EditarTagsItem();
      return true;
    case Qt::Key_F3:
      if (existente) {
        abrirFicha(kFichaCompuestos, true);
        ArgumentosLlenarForm a;
        a.id = CodigoActual();
        // The components may have been changed in the other card, so the item is read again.
        Local_LlenarForm(a);
      }
      return true;
    case Qt::Key_F4:
      if (existente) abrirFicha(kFichaCatalogoWeb, false);
      return true;
    case Qt::Key_F5:
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8: {
      // The order of the keys differs from that of the buttons: F5 gives 1 (serials), F6 gives 2
      // (suppliers), F7 gives 3 (prices) and F8 gives 0 (barcodes).
      const int k = tecla == Qt::Key_F8 ? 0 : tecla - Qt::Key_F5 + 1;
      if (CampoMostrar() && opciones_[k]->isEnabled()) bOpciones_Click(k);
      return true;
    }
    case Qt::Key_F9:
      if (CampoMostrar() && foto_->isEnabled()) foto_->click();
      return true;
    case Qt::Key_F11:
      // The look-up writes barcodes at once: only for a user who may change items.
      if (existente && PermitirEdicion()) BuscarItemInternet();
      return true;
    case Qt::Key_F12:
      if (existente && PermitirEdicion()) ExportarItemDBExterna();
      return true;
    default:
      return false;
  }
}

// Returning true stops the event from reaching its widget. Keys that type are handled on press, so
// the edit can be prevented; the card's commands wait for the release.
bool frmItems::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress && objeto == descripcion_ && teclaDescripcion(static_cast<QKeyEvent*>(evento)))
    return true;
  if (evento->type() == QEvent::KeyPress && objeto == patron_ &&
      static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space) {
    if (PermitirEdicion()) bAbrirPatron_Click();
    // The key is consumed even when the user may not edit, so the space bar does not open the
    // pattern list in that case either.
    return true;
  }
  if (evento->type() == QEvent::MouseButtonDblClick) {
    if (objeto == lbl(10)) {
      EditarTagsItem();
      return true;
    }
    if (objeto == existencia_) {
      txtExistencia_DblClick();
      return true;
    }
  }
  // The function keys are the card's own commands, not the shared save keys,
  // and only for a press the card received.
  if (evento->type() == QEvent::KeyRelease && objeto->isWidgetType()) {
    auto* e = static_cast<QKeyEvent*>(evento);
    // A held key repeats its release, which would run the command several times, so repeats are
    // left out. The window test leaves alone the keys of dialogs and other cards.
    if (!e->isAutoRepeat() && static_cast<QWidget*>(objeto)->window() == this && e->key() >= Qt::Key_F2 &&
        e->key() <= Qt::Key_F12) {
      if (soltadaAqui(e)) alSoltarTecla(e->key());
      // Each release from F2 to F12 that passes the test above stops here, including F10 and one
      // whose press came from elsewhere, so the base class does not act on it.
      return true;
    }
  }
  return FichaEstandar::eventFilter(objeto, evento);
}

// --- Menus of the card.

void frmItems::construirMenus() {
  mnuLlenar_ = new QMenu(this);
  mnuLlenar_->setObjectName(QStringLiteral("mnuLlenar"));
  for (int i = 0; i < OpcionesFichaItems::kEntradasLlenado; ++i) {
    // The captions have consecutive numbers in the string table, so the order of the entries is
    // tied to theirs: entry 2 uses text 35497.
    llenar_[i] = mnuLlenar_->addAction(cadena(35495 + i));
    llenar_[i]->setObjectName(QStringLiteral("mnuLlenarLlenar_%1").arg(i));
    llenar_[i]->setCheckable(true);
    // The toggled signal also fires when a check is set in code. That does no harm here, as it
    // writes back the value just loaded.
    connect(llenar_[i], &QAction::toggled, this, [this, i](bool v) { opcionesFicha_.pedir[i] = v; });
  }
  mnuLlenar_->addSeparator();
  llenarAgregar_ = mnuLlenar_->addAction(cadena(35502));
  llenarAgregar_->setObjectName(QStringLiteral("mnuLlenarAgregar"));
  llenarAgregar_->setCheckable(true);
  connect(llenarAgregar_, &QAction::toggled, this, [this](bool v) { opcionesFicha_.soloAgregar = v; });

  // The skipped fields are reached from the same button, below the prompts.
  mnuLlenar_->addSeparator();
  mnuSaltar_ = mnuLlenar_->addMenu(cadena(37095));
  mnuSaltar_->setObjectName(QStringLiteral("mnuSaltarCampos"));
  const QString textos[] = {cadena(37058),    QStringLiteral("Aplica Tallas:"), cadena(35485),
                            cadena(35052),    cadena(35054),                    QStringLiteral("Existencias máximas / mínimas")};
  // These entries count from 1, as the stored options do, while the captions count from 0; hence
  // textos[i - 1].
  for (int i = 1; i <= OpcionesFichaItems::kEntradasSaltar; ++i) {
    saltar_[i] = mnuSaltar_->addAction(textos[i - 1]);
    saltar_[i]->setObjectName(QStringLiteral("mnuSaltarCamposM_%1").arg(i));
    saltar_[i]->setCheckable(true);
    // Uses triggered, which setChecked does not emit, because the handler stores the option at
    // once and loading must not cause a write.
    connect(saltar_[i], &QAction::triggered, this, [this, i] { mnuSaltarCampos_Click(i); });
  }
}

void frmItems::bOpcionesLlenado_Click() {
  // Brought up to date each time the menu opens, so it reflects the cards available now.
  OfrecerLlenado();
  CamposFormulario::PopupMenuBoton_STD(opcionesLlenado_, mnuLlenar_, this);
}

void frmItems::OfrecerLlenado() {
  // A card this installation cannot open is not offered to open after a save.
  for (int boton = 0; boton <= 3; ++boton)
    llenar_[OpcionesFichaItems::EntradaDeBoton(boton)]->setVisible(FichaDeBotonDisponible(boton));
}

// A user who may not edit has no prompts after a save, so the options are not loaded;
// GuardarOpcionesLlenado has the same test, which keeps the unloaded checks from replacing the
// stored ones.
void frmItems::CargarOpcionesLlenado() {
  if (!PermitirEdicion()) return;
  opcionesFicha_.CargarOpcionesLlenado();
  for (int i = 0; i < OpcionesFichaItems::kEntradasLlenado; ++i) llenar_[i]->setChecked(opcionesFicha_.pedir[i]);
  llenarAgregar_->setChecked(opcionesFicha_.soloAgregar);
  OfrecerLlenado();
}

void frmItems::GuardarOpcionesLlenado() {
  if (!PermitirEdicion()) return;
  for (int i = 0; i < OpcionesFichaItems::kEntradasLlenado; ++i) opcionesFicha_.pedir[i] = llenar_[i]->isChecked();
  opcionesFicha_.soloAgregar = llenarAgregar_->isChecked();
  opcionesFicha_.GuardarOpcionesLlenado();
}

void frmItems::CargarSaltarCampos() {
  opcionesFicha_.CargarSaltarCampos();
  for (int i = 1; i <= OpcionesFichaItems::kEntradasSaltar; ++i) {
    // The check is set from the stored option, so no signal should report it as a change.
    const QSignalBlocker b(saltar_[i]);
    saltar_[i]->setChecked(opcionesFicha_.saltar[i]);
  }
}

void frmItems::mnuSaltarCampos_Click(int i) {
  if (i < 1 || i > OpcionesFichaItems::kEntradasSaltar) return;
  // A checkable entry has already turned its check over when clicked.
  opcionesFicha_.GuardarSaltarCampo(i, saltar_[i]->isChecked());
}

void frmItems::aplicarSaltarCampos() {
  // ClickFocus takes the field out of the Tab order but still lets the mouse enter it. The field
  // is skipped, not disabled.
  auto tab = [](QWidget* w, bool saltar) { w->setFocusPolicy(saltar ? Qt::ClickFocus : Qt::StrongFocus); };
  tab(patron_, opcionesFicha_.saltar[2]);
  tab(origen_, opcionesFicha_.saltar[3]);
  tab(costos_[1], opcionesFicha_.saltar[4]);
  tab(costos_[2], opcionesFicha_.saltar[5]);
  for (QWidget* w : {maxima_, minima_, minima2_}) tab(w, opcionesFicha_.saltar[6]);
}

// Puts the focus on the description and then, unless told otherwise, on Guardar if it can be used.
// A change of focus may run validation and other handlers, so the fill-ready flag is kept and
// restored around it.
void frmItems::FocoSafe(bool soloEnDescripcion) {
  const bool listo = llenadoListo_;
  if (descripcion_->isVisible() && descripcion_->isEnabled()) descripcion_->setFocus(Qt::OtherFocusReason);
  if (!soloEnDescripcion && PermitirEdicion() && bGuardar()->isVisible() && bGuardar()->isEnabled())
    bGuardar()->setFocus(Qt::OtherFocusReason);
  llenadoListo_ = listo;
}

bool frmItems::FichaDeBotonDisponible(int k) { return k >= 0 && k <= 3 && Fichas::Disponible(fichaDeBoton(k)); }

// Translates a button number into a card number; anything outside 0 to 3 gives -1. It needs no
// card, as FichaDeBotonDisponible is handed over as a plain function.
qint32 frmItems::fichaDeBoton(int k) {
  static const qint32 fichas[] = {kFichaBarcodes, kFichaSeriales, kFichaProveedores, kFichaPrecios};
  return k >= 0 && k <= 3 ? fichas[k] : -1;
}

// With the "only when adding" option, a change to an existing item opens nothing and goes to the
// check at the end. Otherwise the chosen cards open one after another and the check is left out.
void frmItems::LlenarDespuesDeGuardar(bool eraNuevo) {
  if (llenadoListo_ && (!opcionesFicha_.soloAgregar || eraNuevo)) {
    // Each card opened clears the fill-ready flag; the later ones still open.
    for (int k : opcionesFicha_.BotonesDespuesDeGuardar(eraNuevo, &frmItems::FichaDeBotonDisponible))
      bOpciones_Click(k);
    return;
  }
  // Checks the stored item again and points at a field that needs attention. It is left out when
  // the card is not the active window, so no message or focus change comes from the background.
  if (isActiveWindow()) ValidarItem(true);
}

// --- Commands of the function keys and the buttons.

void frmItems::ExportarItemDBExterna() {
  if (!Core::TienePermisoDBExterna(520)) return;
  Core::ExportarTablaSimpleADBExterna(QStringLiteral("Exportar Item a Base de Datos Externa"), QStringLiteral("item"),
                                      {CodigoActual()}, this, QString());
}

void frmItems::mostrarTags() {
  const std::shared_ptr<ServiciosTags> tagsVivo = Servicio<ServiciosTags>();
  ServiciosTags& tags = *tagsVivo;
  lbl(10)->setText(tags.TextoTags(CodigoActual(), AlmacenItems::kClave, QStringLiteral("Items_Tags"), 3,
                                  tags.MostrarTags(PermitirEdicion(), QStringLiteral("F2"))));
}

void frmItems::EditarTagsItem() {
  if (!PermitirEdicion() || !CampoMostrar() || Agregar()) return;
  local_FocoPrimerCampo();
  Servicio<ServiciosTags>()->EditarTags(CodigoActual(), AlmacenItems::kClave, QStringLiteral("Items_Tags"), this);
  // Shows the tags as they are after the editor, whatever the user did there.
  mostrarTags();
}

void frmItems::bAbrirColor_Click() {
  if (!CampoMostrar() || !PermitirEdicion()) return;
  llenarColores();
  if (selectorColores_) selectorColores_->BotonModificarColor(this, color_, true);
}

void frmItems::bAbrirPatron_Click() {
  patron_->setFocus();
  clsDB* db = Core::BaseDatosAplicacion();
  // Entry 0 means no pattern, so there is no range to choose; a beep answers instead of an empty
  // window.
  if (patron_->currentIndex() < 1 || !db) {
    QApplication::beep();
    return;
  }
  // The range lives in the card until the item is saved with it.
  DesglosePatrones::ElegirRangoPatron(*db, patron_->currentText(), patronDesde_, patronHasta_, this);
}

void frmItems::txtExistencia_DblClick() {
  if (!CampoMostrar() || Agregar()) return;
  maxima_->setFocus(Qt::OtherFocusReason);
  PeticionFicha p;
  p.numero = kFichaExistencias;
  p.clave = CodigoActual();
  p.registroUnico = true;
  p.permitirEditar = false;
  p.permitirEliminar = true;
  p.permitirAgregar = true;
  p.fondoTransparente = true;
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
}

// Returns the number of the chosen option, counting from 1. A supplied question source replaces
// the dialog entirely. The dialog takes four texts, and value() gives an empty one for each option
// the list lacks, so a list of two is accepted.
qint32 frmItems::preguntarOpciones(const QString& titulo, const QStringList& opciones) {
  if (fuentePregunta()) return fuentePregunta()(static_cast<qint32>(opciones.size()), 1, titulo, opciones);
  clsEstacionDeTrabajo* ws = Core::EstacionAplicacion();
  return DialogoOpciones::PromptOpciones(ws && ws->SoportaTouch(), static_cast<qint32>(opciones.size()), 1, titulo,
                                         opciones.value(0), opciones.value(1), opciones.value(2), opciones.value(3));
}

void frmItems::bCostoP_Click() {
  if (!CampoMostrar() || Agregar() || !PermitirEdicion()) return;
  const qint32 r = preguntarOpciones(QStringLiteral("Calcular costo promedio para:"),
                                     {QStringLiteral("Este Item"), QStringLiteral("Todos los Items (Puede demorar minutos)")});
  // Any other answer, such as a closed dialog, cancels the calculation.
  if (r != 1 && r != 2) return;
  const bool ok = Servicio<ServiciosInventario>()->RecalcularCostoPromedio(r == 1 ? CodigoActual() : QString(), r == 2,
                                                                       this);
  // A run that did not finish is told as such, for one item or for all.
  if (ok)
    ServicioMensajes::MsgBox(QStringLiteral("Costo promedio calculado con éxito"), vb::Information,
                             TextosFichas::producto());
  else
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo calcular el costo promedio."), vb::Critical,
                             TextosFichas::producto());
  ArgumentosLlenarForm a;
  a.id = CodigoActual();
  Local_LlenarForm(a);
}

// --- Type-ahead of the description of a new item.

bool frmItems::teclaDescripcion(QKeyEvent* e) {
  const bool activo = autocompletar_.Encontrado;
  auto volverAlCompletado = [this] {
    // Selects the suggested part behind what the user typed: with a prefix of 3 and a completed
    // length of 5, the five characters from position 3. Typing then replaces the suggestion and
    // keeps the prefix.
    descripcion_->setSelection(autocompletar_.LargoPrefijo, autocompletar_.LargoCompletado);
  };
  if (e->key() == Qt::Key_Space && e->modifiers() == Qt::ShiftModifier && Agregar()) {
    // A fresh search starts at the first match. While a suggestion is showing, the index is kept.
    if (!activo) autocompletar_.Indice = 1;
    Autocompletado::AutocompletarKeyDown(descripcion_, AlmacenItems::kTabla, QStringLiteral("Descripcion"),
                                         autocompletar_);
    return true;
  }
  if (e->key() == Qt::Key_Down && activo) {
    // Stops at the last match: with Total 4, a further Down at 4 shows the fourth again.
    if (autocompletar_.Indice < autocompletar_.Total) ++autocompletar_.Indice;
    // The box holds the prefix plus the suggestion. Cutting it back makes the next search use what
    // the user typed, not the previous match.
    descripcion_->setText(descripcion_->text().left(autocompletar_.LargoPrefijo));
    Autocompletado::AutocompletarKeyDown(descripcion_, AlmacenItems::kTabla, QStringLiteral("Descripcion"),
                                         autocompletar_);
    if (autocompletar_.Encontrado) volverAlCompletado();
    return true;
  }
  if (e->key() == Qt::Key_Space && activo) {
    volverAlCompletado();
    return true;
  }
  const QString texto = e->text();
  if (Agregar() && texto.size() == 1 && texto.at(0).isPrint() &&
      !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    autocompletar_.Encontrado = false;
    // Passed to the helper, which can set it to 0 to say that it dealt with the character; the box
    // must then not insert it again.
    int tecla = texto.at(0).unicode();
    Autocompletado::AutocompletarKeyPress(descripcion_, tecla);
    return tecla == 0;
  }
  return false;
}

// --- Scans and the online look-up.

bool frmItems::ReconocerCodigoGTIN(QString& codigo) const {
  clsGTIN g;
  if (!g.Reconocer(codigo)) return false;
  codigo = g.CodigoSalida();
  return true;
}

void frmItems::RevisarNuevoCodigoBarras() {
  // Works on a copy, so recognising the barcode does not alter what is in the code box.
  QString codigo = CodigoActual();
  if (!ReconocerCodigoGTIN(codigo)) return;
  const qint32 r = preguntarOpciones(QStringLiteral("Nuevo código de barras detectado: ") + codigo,
                                     {QStringLiteral("Buscar nuevo producto en Internet"),
                                      QStringLiteral("Llenar Datos Manualmente")});
  if (r == 1) BuscarNuevoProductoInternet(codigo);
}

void frmItems::BuscarNuevoProductoInternet(const QString& codigo) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  // Tested before the search, so the user does not look up a product whose code is already
  // registered.
  if (AlmacenBarcodes(*db).ExisteItem(codigo)) {
    ServicioMensajes::MsgBox(QStringLiteral("Ya existe registrado un nuevo artículo bajo el código ") + codigo,
                             vb::Exclamation, TextosFichas::producto());
    return;
  }
  ServiciosProductosInternet::Peticion p;
  p.codigo = codigo;
  p.soloUnicoCodigo = true;
  p.buscarAlAbrir = true;
  p.dueno = this;
  ServiciosProductosInternet::Resultado r;
  if (!Servicio<ServiciosProductosInternet>()->BuscarProducto(p, r)) return;
  frmNuevoCodigoGTIN dlg(*db, this);
  dlg.CodigoGTIN(codigo);
  dlg.exec();
  const QString aceptado = dlg.CodigoAceptado();
  // Up to here the card has not been changed. Leaving the search or the code dialog without
  // accepting lets the user go on by hand.
  if (aceptado.isEmpty()) return;
  CamposFormulario::ponerTexto(cmbCodigo(), aceptado);
  // The item has no row yet, so the scanned barcode waits here until GuardarRegistro has stored
  // the item.
  barcodePendiente_ = codigo;
  const int largo = descripcion_->maxLength();
  descripcion_->setText(r.descripcion.left(largo));
  cargarImagenURL(r.urlImagen);
}

void frmItems::GuardarBarcodePendiente() {
  if (!barcodePendiente_.isEmpty()) GuardarVariantesBarcode(barcodePendiente_);
}

void frmItems::GuardarVariantesBarcode(const QString& codigo) {
  // Each form of the code with or without its zeros is saved as a barcode of its own, so a clash
  // on one is reported and the others still go in.
  for (const QString& v : clsGTIN::VariantesCeros(codigo)) GuardarBarcode(v);
}

// Attaches a barcode to the item on the card, at once and outside the item's save. The two clashes
// with another item are reported; the other results pass without a message.
void frmItems::GuardarBarcode(const QString& barcode) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db || !PermitirEdicion()) return;
  switch (AlmacenBarcodes(*db).GuardarBarcode(CodigoActual(), barcode)) {
    case AlmacenBarcodes::Resultado::CodigoDeOtroItem:
      ServicioMensajes::MsgBox(QStringLiteral("El código de barras ") + barcode +
                                   QStringLiteral(" coincide con un código principal de otro Item"),
                               vb::Exclamation, kTituloBarcode);
      break;
    case AlmacenBarcodes::Resultado::BarcodeDeOtroItem:
      ServicioMensajes::MsgBox(QStringLiteral("El código de barras ") + barcode +
                                   QStringLiteral(" está asignado a otro Item"),
                               vb::Exclamation, kTituloBarcode);
      break;
    default:
      break;
  }
}

QString frmItems::BarcodeGTINItem() {
  clsDB* db = Core::BaseDatosAplicacion();
  return db ? AlmacenBarcodes(*db).BarcodeGTINItem(CodigoActual()) : QString();
}

void frmItems::BuscarItemInternet() {
  if (!PermitirEdicion() || !CampoMostrar() || Agregar()) return;
  ServiciosProductosInternet::Peticion p;
  p.codigo = BarcodeGTINItem();
  // With a barcode the search starts by itself. Without one the window opens and waits for the
  // user.
  p.buscarAlAbrir = !p.codigo.isEmpty();
  p.dueno = this;
  ServiciosProductosInternet::Resultado r;
  if (!Servicio<ServiciosProductosInternet>()->BuscarProducto(p, r)) return;
  // The description changes only in the card and needs a save to be kept, unlike the barcodes
  // below, which are written straight away. It is cut to the box's limit.
  descripcion_->setText(r.descripcion.left(descripcion_->maxLength()));
  if (!r.barcode.isEmpty()) {
    GuardarBarcode(r.barcode);
    GuardarVariantesBarcode(r.barcode);
  }
  cargarImagenURL(r.urlImagen);
}

void frmItems::cargarImagenURL(const QString& url) {
  // Only a web address goes to the image store; anything else in a result
  // (a local path, another scheme) is left out.
  if (!imagen_ || !ImagenProductoURL::Admitida(url)) return;
  // The store is given a size limit, so an oversized download is not accepted as the item's
  // picture.
  imagen_->CargarDesdeURL(url.trimmed(), ImagenProductoURL::kMaximoBytesPredeterminado);
}
