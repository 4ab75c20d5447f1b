/*
 * Modal dialog that creates or edits one button or folder of a point-of-sale panel. Control starts
 * in Cargar for a stored row, or in ModoCarpeta and the input slots for a new one; the widgets
 * then hold the state until Aceptar validates them, has recoger copy them into datos_ and hands
 * datos_ to edicion_ for storage. The picture is the exception, since its two ids are written to
 * datos_ as soon as they are chosen. The flag editar_ separates updating from inserting, and
 * serieAbierta_ marks inserted rows that still need renumbering.
 */
#include "frmPos03Editar.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

#include "ServiciosAlicuotas.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosFichas.h"
#include "ServiciosTags.h"
#include "formato/FormatoValores.h"
#include "precios/UbicacionPrecio.h"
#include "busqueda/basBusquedaTouch.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"
#include "touch/EdicionBotonera.h"
#include "touch/IImagenesBotonera.h"
#include "ui/DesconexionVentana.h"
#include "ui/DialogoOpciones.h"
#include "touch/GeneradorBotonera.h"

namespace {
const QString kProducto = QStringLiteral("Velmora");
// This entry is recognised by its position, not its text: llenarUnidades keeps it at index 0 of
// cmbUnidad_, and recoger and validarDatos treat index 0 as no fixed unit.
const QString kPreguntar = QStringLiteral("(Preguntar)");
QString cadena(int id, const char* respaldo) { return TablaCadenas::zelVuzazir().texto(id, respaldo); }

// Emptying and filling the combo emits currentIndexChanged, because Qt selects the first item
// added to an empty combo. For cmbLista_ this means that mostrarPrecio also runs while the list is
// being filled.
void llenarCombo(clsDB& db, QComboBox* c, const QString& sql, const QVariantList& v = {}) {
  c->clear();
  db.SentenciaReutilizable(sql).Recorrer(v, [c](const QSqlQuery& q) { c->addItem(clsRecordset::TextoDe(q.value(0))); });
}
// MatchFixedString compares the whole text without regard to case. An empty or unknown value gives
// index -1, so the combo shows no selection instead of keeping the previous one.
void seleccionar(QComboBox* c, const QString& valor) {
  c->setCurrentIndex(valor.isEmpty() ? -1 : c->findText(valor, Qt::MatchFixedString));
}
}  // namespace

frmPos03Editar::frmPos03Editar(clsDB& db, QWidget* parent)
    : QDialog(parent), db_(db), edicion_(std::make_unique<EdicionBotonera>(db)) {
  setObjectName(QStringLiteral("frmPos03Editar"));
  setWindowTitle(QStringLiteral("Propiedades del botón"));
  setModal(true);
  construir();
}

// The child widgets outlive this body: QWidget's destructor deletes them later, when edicion_ is
// already gone. Whatever needs the complete form therefore has to happen here.
frmPos03Editar::~frmPos03Editar() { DesconexionVentana::Desconectar(this); }

void frmPos03Editar::construir() {
  auto* raiz = new QVBoxLayout(this);
  auto* f = new QFormLayout;
  raiz->addLayout(f);
  auto* filaItem = new QHBoxLayout;
  txtItem_ = new QLineEdit(this);
  txtItem_->setObjectName(QStringLiteral("cmb0"));
  cmdItemBuscar_ = new QPushButton(QStringLiteral("..."), this);
  cmdItemBuscar_->setObjectName(QStringLiteral("cmdItemBuscar"));
  filaItem->addWidget(txtItem_);
  filaItem->addWidget(cmdItemBuscar_);
  f->addRow(QStringLiteral("Item:"), filaItem);
  lblDescItem_ = new QLabel(this);
  f->addRow(QString(), lblDescItem_);
  chkFijarPrecio_ = new QCheckBox(QStringLiteral("Fijar Precio:"), this);
  // Checked before the toggled handler is connected further down, so that handler does not run
  // now. The price widgets are enabled by default, which already agrees with a checked box.
  chkFijarPrecio_->setChecked(true);
  cmbLista_ = new QComboBox(this);
  cmbLista_->setObjectName(QStringLiteral("cmb1"));
  f->addRow(chkFijarPrecio_, cmbLista_);
  auto* filaPrecio = new QHBoxLayout;
  lPrecio_ = new QLabel(this);
  lPrecio_->setObjectName(QStringLiteral("lPrecio"));
  bPrecio_ = new QPushButton(QStringLiteral("Cambiar Precio"), this);
  bPrecio_->setObjectName(QStringLiteral("bPrecio"));
  filaPrecio->addWidget(lPrecio_, 1);
  filaPrecio->addWidget(bPrecio_);
  f->addRow(QString(), filaPrecio);
  cmbDeposito_ = new QComboBox(this);
  cmbDeposito_->setObjectName(QStringLiteral("cmb2"));
  f->addRow(QStringLiteral("Depósito:"), cmbDeposito_);
  cmbUnidad_ = new QComboBox(this);
  cmbUnidad_->setObjectName(QStringLiteral("cmb3"));
  f->addRow(QStringLiteral("Unidad:"), cmbUnidad_);
  txt0_ = new QLineEdit(this);
  txt0_->setObjectName(QStringLiteral("txt0"));
  // The limit also cuts text set from code, not just typed text. seleccionarItem cuts its
  // suggestion to the same 50 characters, so change both together.
  txt0_->setMaxLength(50);
  f->addRow(QStringLiteral("Texto en Botón:"), txt0_);
  txt1_ = new QLineEdit(this);
  txt1_->setObjectName(QStringLiteral("txt1"));
  txt1_->setMaxLength(50);
  f->addRow(QStringLiteral("Descripción:"), txt1_);

  // Builds one list with its + and - buttons and stores the list in the member passed by
  // reference. That member is unset until this has run, so nothing may use liComanderas_ or
  // liVariantes_ earlier.
  auto lista = [this](QListWidget*& l, const QString& nombre, auto agregar) {
    auto* caja = new QWidget(this);
    auto* h = new QHBoxLayout(caja);
    h->setContentsMargins(0, 0, 0, 0);
    l = new QListWidget(caja);
    l->setObjectName(nombre);
    l->setMaximumHeight(90);
    auto* mas = new QPushButton(QStringLiteral("+"), caja);
    auto* menos = new QPushButton(QStringLiteral("-"), caja);
    auto* v = new QVBoxLayout;
    v->addWidget(mas);
    v->addWidget(menos);
    h->addWidget(l);
    h->addLayout(v);
    QListWidget* lw = l;
    connect(mas, &QPushButton::clicked, this, agregar);
    connect(menos, &QPushButton::clicked, this, [this, lw] { quitarDe(lw); });
    return caja;
  };
  // The containing widget is kept as well as the list, so that ModoCarpeta can hide the list and
  // its two buttons in one call.
  cajaComanderas_ = lista(liComanderas_, QStringLiteral("liComanderas"), [this] {
    ServiciosBusquedaFichas::PeticionElemento p;
    p.campoClave = QStringLiteral("idAreaComanda");
    p.sqlLlenar = QStringLiteral("SELECT idAreaComanda, Descripcion FROM AreasComanda");
    p.titulo = QStringLiteral("Seleccionar Comandera");
    p.prompt = QStringLiteral("Seleccionar comandera para agregar a la lista");
    p.padre = this;
    QString c;
    if (Servicio<ServiciosBusquedaFichas>()->FormPedirElemento(p, c)) AgregarComandera(c);
  });
  f->addRow(QStringLiteral("Comanderas:"), cajaComanderas_);
  f->addRow(QStringLiteral("Variantes:"), lista(liVariantes_, QStringLiteral("liVariantes"), [this] {
              ServiciosBusquedaFichas::PeticionElemento p;
              p.campoClave = QStringLiteral("idVariante");
              p.sqlLlenar = QStringLiteral("SELECT idVariante, Titulo FROM VariantesVenta");
              p.titulo = QStringLiteral("Seleccionar Variante");
              p.prompt = QStringLiteral("Seleccionar variante para agregar a la lista");
              p.padre = this;
              QString c;
              if (Servicio<ServiciosBusquedaFichas>()->FormPedirElemento(p, c)) AgregarVariante(c);
            }));
  lVarianteExpl_ = new QLabel(QStringLiteral("Las variantes introducidas en esta carpeta se aplicarán a todos los "
                                             "botones dentro de la misma que no sean sub-carpetas."),
                              this);
  lVarianteExpl_->setWordWrap(true);
  lVarianteExpl_->setVisible(false);
  f->addRow(QString(), lVarianteExpl_);
  chkActivo_ = new QCheckBox(QStringLiteral("Botón Habilitado"), this);
  chkActivo_->setChecked(true);
  f->addRow(QString(), chkActivo_);
  lTag_ = new QLabel(this);
  lTag_->setObjectName(QStringLiteral("lTag"));
  lTag_->setStyleSheet(QStringLiteral("color: blue"));
  // QLabel has no double-click signal, so the form watches the label's events itself and handles
  // them in eventFilter.
  lTag_->installEventFilter(this);
  f->addRow(QString(), lTag_);
  auto* filaImagen = new QHBoxLayout;
  pbImagen_ = new QLabel(this);
  pbImagen_->setObjectName(QStringLiteral("pbImagen"));
  pbImagen_->setFixedSize(48, 48);
  cImagen_ = new QPushButton(QStringLiteral("Establecer Imagen"), this);
  cBorrarImagen_ = new QPushButton(QStringLiteral("Borrar Imagen"), this);
  filaImagen->addWidget(pbImagen_);
  filaImagen->addWidget(cImagen_);
  filaImagen->addWidget(cBorrarImagen_);
  filaImagen->addStretch();
  f->addRow(QString(), filaImagen);
  connect(cImagen_, &QPushButton::clicked, this, &frmPos03Editar::establecerImagen);
  connect(cBorrarImagen_, &QPushButton::clicked, this, [this] {
    datos_.Galeria = 0;
    datos_.ImagenAlmacen = 0;
    // A button without a picture must have a text, as validarDatos demands, so the description is
    // offered as the text when the picture goes away.
    if (txt0_->text().isEmpty()) txt0_->setText(txt1_->text());
    dibujarImagen();
  });

  auto* botones = new QHBoxLayout;
  auto* bAceptar = new QPushButton(cadena(101, "&Aceptar"), this);
  bAceptar->setObjectName(QStringLiteral("bAceptar"));
  auto* bCancelar = new QPushButton(cadena(102, "&Cancelar"), this);
  bCancelar->setObjectName(QStringLiteral("bCancelar"));
  botones->addStretch();
  botones->addWidget(bAceptar);
  botones->addWidget(bCancelar);
  raiz->addLayout(botones);
  bAceptar->setDefault(true);
  connect(bAceptar, &QPushButton::clicked, this, &frmPos03Editar::Aceptar);
  connect(bCancelar, &QPushButton::clicked, this, &frmPos03Editar::Cancelar);

  connect(txtItem_, &QLineEdit::editingFinished, this, &frmPos03Editar::seleccionarItem);
  connect(cmdItemBuscar_, &QPushButton::clicked, this, [this] {
    QString elegido, segundo;
    if (!basBusquedaTouch::BusquedaTouch(elegido, 0, this, segundo)) return;
    // setText does not emit editingFinished, so the lookup of the chosen item has to be called
    // explicitly.
    txtItem_->setText(elegido);
    seleccionarItem();
  });
  connect(chkFijarPrecio_, &QCheckBox::toggled, this, [this](bool v) {
    cmbLista_->setEnabled(v);
    lPrecio_->setEnabled(v);
    bPrecio_->setEnabled(v);
  });
  // This fires for changes made by code as well as by the user, so selecting or clearing the price
  // list is enough to refresh the price label.
  connect(cmbLista_, &QComboBox::currentIndexChanged, this, &frmPos03Editar::mostrarPrecio);
  connect(bPrecio_, &QPushButton::clicked, this, [this] {
    if (!chkFijarPrecio_->isChecked()) return;
    PeticionFicha p;
    p.numero = 15;
    p.clave = txtItem_->text().trimmed();
    p.padre = this;
    Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
    // The record just opened may have changed the price, and the combo index has not moved, so no
    // signal would refresh the label.
    mostrarPrecio();
  });
  connect(txt0_, &QLineEdit::editingFinished, this, [this] {
    txt0_->setText(txt0_->text().trimmed());
    if (txt1_->text().trimmed().isEmpty()) txt1_->setText(txt0_->text());
  });
  connect(txt1_, &QLineEdit::editingFinished, txt1_, [c = txt1_] { c->setText(c->text().trimmed()); });
}

void frmPos03Editar::llenarListas() {
  llenarCombo(db_, cmbLista_, QStringLiteral("SELECT idLista FROM ListaDePrecios ORDER BY idLista"));
  // Starting on the first price list lets a new button show a price as soon as an item is entered.
  // Cargar replaces this choice with the stored one.
  if (cmbLista_->count() > 0) cmbLista_->setCurrentIndex(0);
  llenarCombo(db_, cmbDeposito_,
              QStringLiteral("SELECT idDeposito FROM Depositos WHERE DisponiblePuntoDeVenta = ") +
                  db_.Sintaxis().sTrue() + QStringLiteral(" AND Tipo = 0 ORDER BY idDeposito"));
}

// Refills the units of an item, principal unit first, and selects the given one. An empty
// selection means that the unit is asked for, shown as the entry at index 0.
void frmPos03Editar::llenarUnidades(const QString& item, const QString& seleccion) {
  llenarCombo(db_, cmbUnidad_,
              QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? ORDER BY EsPrincipal DESC, idUnidad"),
              {item});
  cmbUnidad_->insertItem(0, kPreguntar);
  if (seleccion.isEmpty()) {
    // Needed even though the entry was just inserted at 0: Qt had selected the first unit during
    // the fill, and inserting above it moves that selection to index 1.
    cmbUnidad_->setCurrentIndex(0);
  } else {
    // A stored unit that the item no longer lists is appended, so that opening and saving the
    // button does not lose it.
    if (cmbUnidad_->findText(seleccion, Qt::MatchFixedString) < 0) cmbUnidad_->addItem(seleccion);
    seleccionar(cmbUnidad_, seleccion);
  }
}

// Sets the Carpeta flag that seleccionarItem, validarDatos and recoger test to skip everything
// tied to an item. For a folder, the item fields are emptied and disabled, and the note on how
// variants apply to the contained buttons appears.
void frmPos03Editar::ModoCarpeta(bool v) {
  datos_.Carpeta = v;
  if (v) {
    setWindowTitle(QStringLiteral("Propiedades de la carpeta"));
    for (QWidget* w :
         {static_cast<QWidget*>(txtItem_), static_cast<QWidget*>(cmdItemBuscar_), static_cast<QWidget*>(cmbLista_),
          static_cast<QWidget*>(cmbDeposito_), static_cast<QWidget*>(cmbUnidad_)})
      w->setEnabled(false);
    txtItem_->clear();
    lblDescItem_->clear();
    // Clearing a filled list triggers mostrarPrecio, which finds no list and shows "Sin Precio".
    cmbLista_->clear();
    cmbDeposito_->clear();
    cajaComanderas_->setVisible(false);
    lVarianteExpl_->setVisible(true);
  } else {
    setWindowTitle(QStringLiteral("Propiedades del Boton"));
    llenarListas();
  }
}

// Loads a stored row into the form and switches it to editing. The row is read into a local copy
// first, so a failed load returns false with datos_ and the widgets untouched.
bool frmPos03Editar::Cargar(qint32 idCategoria, const QString& ambiente) {
  DatosBotonEditor d;
  if (!edicion_->Cargar(idCategoria, ambiente, d)) return false;
  datos_ = d;
  llenarListas();
  if (d.Carpeta) {
    ModoCarpeta(true);
    // Unchecking fires the toggled handler, which disables the price widgets. The box is then
    // disabled too, because checking it again would re-enable cmbLista_, which ModoCarpeta has
    // turned off.
    chkFijarPrecio_->setChecked(false);
    chkFijarPrecio_->setEnabled(false);
  } else {
    chkFijarPrecio_->setChecked(!d.idLista.isEmpty());
    txtItem_->setText(d.idItem);
    // editar_ is still false here, so this call treats the item as newly entered: it resets the
    // unit and fills both texts from the item's description. The stored list, unit, name and
    // description must therefore be applied after it.
    seleccionarItem();
    seleccionar(cmbLista_, d.idLista);
    seleccionar(cmbDeposito_, d.idDeposito);
    llenarUnidades(d.idItem, d.idUnidad);
    for (const QString& c : d.Comanderas) AgregarComandera(c);
  }
  for (const QString& v : d.Variantes) AgregarVariante(v);
  txt0_->setText(d.Nombre);
  txt1_->setText(d.Descripcion);
  chkActivo_->setChecked(d.Activo);
  dibujarImagen();
  // Set only when the widgets hold the stored values. From here on seleccionarItem keeps the texts
  // and unit of the row's own item, Aceptar updates instead of inserting, and refrescarTags no
  // longer returns at once.
  editar_ = true;
  refrescarTags();
  return true;
}

void frmPos03Editar::refrescarTags() {
  if (!editar_) return;
  const QStringList t = edicion_->Tags(datos_.idCategoria);
  if (t.isEmpty()) {
    lTag_->setText(QStringLiteral("Haga doble clic aquí para definir Tags."));
  } else {
    // Shows at most three tags. Four tags a, b, c, d read "a, b, c...", while exactly three read
    // "a, b, c.".
    lTag_->setText(QStringList(t.mid(0, 3)).join(QStringLiteral(", ")) +
                   (t.size() > 3 ? QStringLiteral("...") : QStringLiteral(".")));
  }
}

// Looks up the typed item and derives its description, units, price and suggested texts. It runs
// whenever the field finishes editing, even if nothing was changed, so the steps that overwrite
// user input are guarded by comparing with the stored item.
void frmPos03Editar::seleccionarItem() {
  lblDescItem_->clear();
  const QString item = txtItem_->text().trimmed();
  if (item.isEmpty() || datos_.Carpeta) return;
  QString descripcion;
  bool hay = false;
  db_.SentenciaReutilizable(QStringLiteral("SELECT Descripcion FROM Items WHERE idItem = ?"))
      .Recorrer({item}, [&](const QSqlQuery& q) {
        hay = true;
        descripcion = clsRecordset::TextoDe(q.value(0));
      });
  // Comparison ignores case: with "AB1" loaded, typing "ab1" is still the same item and the chosen
  // unit survives. A new button, or a different item, gets a fresh unit list.
  if (item.compare(datos_.idItem, Qt::CaseInsensitive) != 0 || !editar_) llenarUnidades(item, QString());
  if (!hay) return;
  lblDescItem_->setText(descripcion);
  mostrarPrecio();
  // Both texts are replaced for a new button or a changed item. A loaded button whose item stays
  // the same keeps the wording the user gave it.
  if (!editar_ || item.compare(datos_.idItem, Qt::CaseInsensitive) != 0) {
    txt0_->setText(GeneradorBotonera::NombrePropio(descripcion).left(50));
    txt1_->setText(txt0_->text());
  }
}

// A clip-art picture, or one of the image store in the size the user
// chooses; any choice redraws, closing the question changes nothing.
void frmPos03Editar::establecerImagen() {
  const qint32 opcion = DialogoOpciones::PromptOpciones(
      false, 4, 1, QStringLiteral("¿Cómo desea establecer la imagen?"),
      QStringLiteral("Seleccionar desde galería interna"), QStringLiteral("Definir imagen personalizada Pequeña"),
      QStringLiteral("Definir imagen personalizada Grande"), QStringLiteral("Definir imagen personalizada Web"));
  if (opcion <= 0) return;
  const auto imagenes = Servicio<IImagenesBotonera>();
  if (opcion == 1) {
    datos_.Galeria = imagenes->SeleccionarGaleria(this);
    if (datos_.Galeria > 0) datos_.ImagenAlmacen = 0;
  } else {
    static constexpr int kModos[] = {8, 9, 12};
    // Options 2 to 4 map to indexes 0 to 2 of kModos, so option 3 passes mode 9. Adding an option
    // to the question needs a matching entry here.
    const qint32 id = imagenes->ExaminarImagen(kModos[opcion - 2], this);
    if (id > 0) {
      // At most one of the two picture ids should be positive, so a new stored image clears the
      // gallery one. An id of 0 or less means nothing was chosen, and the current picture stays.
      datos_.ImagenAlmacen = id;
      datos_.Galeria = 0;
    }
  }
  dibujarImagen();
}

void frmPos03Editar::dibujarImagen() {
  const auto imagenes = Servicio<IImagenesBotonera>();
  QPixmap p;
  // The gallery picture takes precedence over a stored image. With neither id set, or with a file
  // that cannot be loaded, the pixmap stays null and the label is emptied.
  if (datos_.Galeria > 0)
    p = QPixmap::fromImage(imagenes->ImagenGaleria(datos_.Galeria, 0));
  else if (datos_.ImagenAlmacen > 0)
    p = QPixmap(imagenes->NombreArchivoCache(datos_.ImagenAlmacen));
  // Keeps the proportions inside the 48 by 48 label: a picture of 96 by 48 becomes 48 by 24.
  pbImagen_->setPixmap(p.isNull() ? QPixmap() : p.scaled(pbImagen_->size(), Qt::KeepAspectRatio));
}

// The item's price in the chosen list, with the tax of class 0 unless the
// price is exempt.
void frmPos03Editar::mostrarPrecio() {
  const QString item = txtItem_->text().trimmed();
  QString lista = cmbLista_->currentText();
  Monto precio;
  bool manual = false, exento = false;
  if (item.isEmpty() || lista.isEmpty() ||
      !UbicacionPrecio::PrecioItemLista(item, lista, precio, true, false, false, false, manual, exento, db_)) {
    lPrecio_->setText(QStringLiteral("Sin Precio"));
    return;
  }
  if (!exento) {
    const TasaImpuesto tasa = Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(0, db_);
    // If the total with tax cannot be obtained, the label shows the price without it.
    if (const auto total = tasa.conImpuesto(precio)) precio = *total;
  }
  lPrecio_->setText(FormatoValores::formatear(precio, QStringLiteral("#,##0.00")));
}

QString frmPos03Editar::TextoPrecio() const { return lPrecio_->text(); }

// Adds a code once and leaves it selected. Blank codes are ignored, and the match ignores case:
// with "COCINA" in the list, adding "cocina" selects the existing entry. Cargar and the + button
// both go through here.
void frmPos03Editar::AgregarComandera(const QString& codigo) {
  if (codigo.trimmed().isEmpty()) return;
  if (liComanderas_->findItems(codigo, Qt::MatchFixedString).isEmpty()) liComanderas_->addItem(codigo);
  const auto e = liComanderas_->findItems(codigo, Qt::MatchFixedString);
  if (!e.isEmpty()) liComanderas_->setCurrentItem(e.first());
}

void frmPos03Editar::AgregarVariante(const QString& codigo) {
  if (codigo.trimmed().isEmpty()) return;
  if (liVariantes_->findItems(codigo, Qt::MatchFixedString).isEmpty()) liVariantes_->addItem(codigo);
  const auto e = liVariantes_->findItems(codigo, Qt::MatchFixedString);
  if (!e.isEmpty()) liVariantes_->setCurrentItem(e.first());
}

void frmPos03Editar::quitarDe(QListWidget* l) {
  if (!l->currentItem()) {
    ServicioMensajes::actual().MsgBox(QStringLiteral("Debe seleccionar primero un elemento de la lista"),
                                      vb::Exclamation, kProducto);
    return;
  }
  // takeItem removes the entry from the list and passes its ownership to the caller, so it must be
  // deleted here.
  delete l->takeItem(l->currentRow());
}

// Normalises both texts in the widgets before checking them, so recoger can copy them as they
// stand. Each failure shows its own message and returns false, which keeps the dialog open.
bool frmPos03Editar::validarDatos() {
  txt0_->setText(txt0_->text().trimmed());
  txt1_->setText(txt1_->text().trimmed());
  if (txt1_->text().isEmpty()) txt1_->setText(txt0_->text());
  const QString falta = cadena(10007, "Debe ingresar un valor en el campo ") + QLatin1Char(' ');
  const bool sinImagen = datos_.Galeria <= 0 && datos_.ImagenAlmacen <= 0;
  // A picture can stand in for the button text, so the text is required only when there is none.
  if (sinImagen && txt0_->text().isEmpty()) {
    ServicioMensajes::actual().MsgBox(falta + QStringLiteral("Texto en Botón:"), vb::Exclamation, windowTitle());
    return false;
  }
  // Reached with an empty description only when a picture is set and the text is empty too;
  // otherwise the text has already been copied into the description above.
  if (txt1_->text().isEmpty()) {
    ServicioMensajes::actual().MsgBox(falta + QStringLiteral("Descripción:"), vb::Exclamation, windowTitle());
    return false;
  }
  // This mode asks more of a button, though not of a folder: a fixed price, a definite unit
  // instead of index 0, and a text even when there is a picture.
  if (modoVWEB_ && !datos_.Carpeta) {
    if (!chkFijarPrecio_->isChecked()) {
      ServicioMensajes::actual().MsgBox(
          QStringLiteral("Debe fijar un precio para este botón, para ello debe marcar la casilla \"Fijar Precio\" y "
                         "seleccionar un precio de la lista."),
          vb::Exclamation, kProducto);
      return false;
    }
    if (cmbUnidad_->currentIndex() <= 0) {
      ServicioMensajes::actual().MsgBox(QStringLiteral("Debe seleccionar un valor en el campo \"Unidad\""),
                                        vb::Exclamation, kProducto);
      return false;
    }
    if (txt0_->text().isEmpty()) {
      ServicioMensajes::actual().MsgBox(falta + QStringLiteral("Texto en Botón:"), vb::Exclamation, windowTitle());
      return false;
    }
  }
  return true;
}

// Copies the widgets into datos_ just before saving. For a folder, the item, list, deposit, unit
// and comandera fields are left as datos_ had them. An unchecked price box stores an empty list,
// which Cargar reads back as unchecked.
void frmPos03Editar::recoger() {
  if (!datos_.Carpeta) {
    datos_.idItem = txtItem_->text().trimmed();
    datos_.idLista =
        chkFijarPrecio_->isChecked() && cmbLista_->currentIndex() >= 0 ? cmbLista_->currentText() : QString();
    datos_.idDeposito = cmbDeposito_->currentIndex() >= 0 ? cmbDeposito_->currentText() : QString();
    datos_.idUnidad = cmbUnidad_->currentIndex() > 0 ? cmbUnidad_->currentText() : QString();
    datos_.Comanderas.clear();
    for (int i = 0; i < liComanderas_->count(); ++i) datos_.Comanderas << liComanderas_->item(i)->text();
  }
  datos_.Variantes.clear();
  for (int i = 0; i < liVariantes_->count(); ++i) datos_.Variantes << liVariantes_->item(i)->text();
  datos_.Nombre = txt0_->text();
  datos_.Descripcion = txt1_->text();
  datos_.Activo = chkActivo_->isChecked();
}

// Saves and decides whether the dialog stays open. A failed check or a failed save returns with
// everything still on screen. hide() does not set QDialog's result to accepted, so seAcepto_ is
// what records that something was saved.
void frmPos03Editar::Aceptar() {
  if (!validarDatos()) return;
  recoger();
  if (editar_) {
    if (!edicion_->GuardarCambios(datos_)) return;
    seAcepto_ = true;
    hide();
    return;
  }
  const auto id = edicion_->GuardarNuevo(datos_);
  if (!id) return;
  datos_.idCategoria = *id;
  seAcepto_ = true;
  // Set at once, before the question, so that the inserted row is renumbered even if the user
  // leaves the next button unfinished and cancels.
  serieAbierta_ = true;
  if (ServicioMensajes::actual().MsgBox(QStringLiteral("¿Desea agregar otro botón semejante?"),
                                        vb::YesNo | vb::Question, kProducto) == vb::Yes) {
    // Only the picture and texts are reset; item, price list, deposit, unit, comanderas and
    // variants stay as the starting point for the next button. editar_ remains false, so the next
    // acceptance inserts another row.
    datos_.Galeria = 0;
    datos_.ImagenAlmacen = 0;
    dibujarImagen();
    txt0_->clear();
    txt1_->clear();
    chkActivo_->setChecked(true);
    txtItem_->setFocus();
    return;
  }
  terminarSerie();
  hide();
}

// The rows of a series get their place in the tree however the series
// ends (No to one more, Cancel, or the close box).
void frmPos03Editar::terminarSerie() {
  if (!serieAbierta_) return;
  // The flag is lowered before renumbering, so each series is renumbered once even when two
  // closing paths run. The close box does this: closeEvent ends the series, and
  // QDialog::closeEvent then calls reject, which asks again.
  serieAbierta_ = false;
  edicion_->Renumerar(datos_.idAmbiente.toUpper());
}

void frmPos03Editar::Cancelar() { reject(); }

void frmPos03Editar::reject() {
  terminarSerie();
  QDialog::reject();
}

// A double click on the tags of a loaded row edits them.
bool frmPos03Editar::eventFilter(QObject* o, QEvent* e) {
  // Tags belong to a stored row, so a double click does nothing special until Cargar has set
  // editar_. Returning true consumes the event; other events go to the base class.
  if (o == lTag_ && e->type() == QEvent::MouseButtonDblClick && editar_) {
    // The shared tag editor when the item master installed it; the tag rows
    // carry the row's ambient, so that they act on that ambient's panel.
    if (RegistroServicios::Instalado<ServiciosTags>()) {
      Servicio<ServiciosTags>()->EditarTags(QString::number(datos_.idCategoria), QStringLiteral("idCategoria"),
                                            EdicionBotonera::Tabla() + QStringLiteral("_Tags"), this, false,
                                            QStringLiteral("idAmbiente"),
                                            db_.Sintaxis().Strg(datos_.idAmbiente, false));
      // The shared editor is given the table name and key and does not go through edicion_, so
      // edicion_ is brought up to date before the label is read again.
      edicion_->ActualizarMarcaTags(datos_.idCategoria);
      refrescarTags();
      return true;
    }
    QString valor = edicion_->Tags(datos_.idCategoria).join(QStringLiteral(", "));
    if (ServicioMensajes::actual().InputBox(QStringLiteral("Tags del botón, separados por comas:"),
                                            QStringLiteral("Tags"), valor)) {
      // Empty parts are dropped, so "a,,b" gives two tags. If the input box is cancelled, nothing
      // is stored.
      edicion_->EstablecerTags(datos_.idCategoria, valor.split(QLatin1Char(','), Qt::SkipEmptyParts));
      refrescarTags();
    }
    return true;
  }
  return QDialog::eventFilter(o, e);
}

void frmPos03Editar::closeEvent(QCloseEvent* e) {
  terminarSerie();
  QDialog::closeEvent(e);
}

// Works on the id it is given and does not touch datos_ or the widgets, so it can be used without
// calling Cargar first. The same holds for Eliminar.
bool frmPos03Editar::IntercambiarBoton(qint32 idCategoria, bool arriba) {
  return edicion_->Intercambiar(idCategoria, arriba);
}

bool frmPos03Editar::Eliminar(qint32 idCategoria) {
  // DefaultButton2 makes No the preselected answer, so a stray Enter does not delete. Any reply
  // other than Yes returns false with nothing changed.
  if (ServicioMensajes::actual().MsgBox(cadena(37183, "¿Seguro desea eliminar este botón?"),
                                        vb::YesNo | vb::Exclamation | vb::DefaultButton2, kProducto) != vb::Yes)
    return false;
  return edicion_->Eliminar(idCategoria);
}
