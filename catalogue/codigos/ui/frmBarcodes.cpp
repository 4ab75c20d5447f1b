/*
 * Lists, adds and deletes the barcodes and alternate codes of one item, sets its PLU, previews a
 * label and starts printing. Local_LlenarForm reads the item into item_, fills the combos and
 * calls LlenarListaBarcodes, which rebuilds lista_ and celdas_ as parallel lists: row 0 is the
 * item's own code and the barcodes follow. Changes go straight to AlmacenBarcodes from the button
 * handlers. A new selection in the list redraws the preview, and eventFilter brings keyboard
 * shortcuts to the same handlers. The indexes of patron_ and the values in celdas_ share one
 * numbering, with 0 for no cell.
 */
#include "codigos/ui/frmBarcodes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTreeWidget>

#include "codigos/AlmacenBarcodes.h"
#include "codigos/ResolucionCodigoItem.h"
#include "codigos/ui/VistaPreviaBarcode.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/CajaCodigo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "RegistroServicios.h"
#include "ServicioVecino.h"
#include "ServiciosEtiquetas.h"
#include "ServiciosInventario.h"
#include "clsDB.h"
#include "stock/CapasInventario.h"
#include "stock/UnidadesInventario.h"

namespace {

FichaEstandar::Definicion definicionBarcodes() {
  FichaEstandar::Definicion d;
  d.Ficha = frmBarcodes::kFichaItems;
  d.Permiso = frmBarcodes::kPermiso;
  d.Tabla = QStringLiteral("Items");
  d.CampoClave = QStringLiteral("idItem");
  d.PreguntarAgregar = false;
  return d;
}

// Entry 0 of patron_, the choice without a cell, so the item's first cell is index 1.
const QString kNormal = QStringLiteral("(Normal)");

}  // namespace

frmBarcodes::frmBarcodes(QWidget* parent) : FichaEstandar(definicionBarcodes(), parent) {
  setObjectName(QStringLiteral("frmBarcodes"));
  setWindowTitle(QStringLiteral("Alternos y Códigos de Barra"));
  auto* g = new QGridLayout(marcoCampos());
  descripcion_ = new QPlainTextEdit;
  descripcion_->setReadOnly(true);
  descripcion_->setMaximumHeight(48);
  patronTexto_ = new QLineEdit;
  patronTexto_->setReadOnly(true);
  unidad_ = new QComboBox;
  unidad_->setObjectName(QStringLiteral("cmbUnidad"));
  patron_ = new QComboBox;
  patron_->setObjectName(QStringLiteral("cmbPatron"));
  tituloPatron_ = new QLabel(QStringLiteral("TALLA"));
  autoAvance_ = new QCheckBox(QStringLiteral("Auto Avance"));
  agregar_ = new QLineEdit;
  agregar_->setObjectName(QStringLiteral("txtAgregarCodigo"));
  agregar_->setMaxLength(75);
  agregar_->setStatusTip(QStringLiteral("Escriba aquí un nuevo código de barra o alterno"));
  nuevo_ = new QPushButton(QStringLiteral("A&gregar"));
  nuevo_->setObjectName(QStringLiteral("bNuevo"));
  titulo_ = new QLabel;
  lista_ = new QTreeWidget;
  lista_->setObjectName(QStringLiteral("liBarcodes"));
  lista_->setRootIsDecorated(false);
  lista_->setHeaderLabels({QStringLiteral("Código Barra"), QStringLiteral("Unidad"), QStringLiteral("Tamaño")});
  lista_->setColumnWidth(0, 194);
  lista_->setColumnWidth(1, 88);
  vista_ = new QLabel;
  vista_->setObjectName(QStringLiteral("pbBArcode"));
  vista_->setMinimumSize(240, 110);
  plu_ = new QLineEdit;
  plu_->setObjectName(QStringLiteral("txtPlu"));
  plu_->setMaxLength(4);
  // An empty box must stay acceptable, since saving it is how a PLU is removed.
  plu_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), plu_));
  guardarPlu_ = new QPushButton(QStringLiteral("Guardar PLU"));
  guardarPlu_->setObjectName(QStringLiteral("cmdGuardarPlu"));
  imprimir_ = new QPushButton(QStringLiteral("&Imprimir"));
  imprimir_->setObjectName(QStringLiteral("bImprimir"));
  // In a dialog an auto-default button answers Return, which agregar_ needs for adding the code
  // through eventFilter.
  for (QPushButton* b : {nuevo_, guardarPlu_, imprimir_}) b->setAutoDefault(false);

  g->addWidget(new QLabel(TextosFichas::texto(TextosFichas::kCaptionDescripcion)), 0, 0);
  g->addWidget(descripcion_, 0, 1, 1, 3);
  g->addWidget(patronTexto_, 1, 1, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("PRESENTACIÓN")), 2, 0);
  g->addWidget(unidad_, 2, 1);
  g->addWidget(tituloPatron_, 2, 2);
  g->addWidget(patron_, 2, 3);
  g->addWidget(autoAvance_, 3, 3);
  g->addWidget(new QLabel(QStringLiteral("NUEVO CÓDIGO DE BARRAS")), 4, 0);
  g->addWidget(agregar_, 4, 1, 1, 2);
  g->addWidget(nuevo_, 4, 3);
  g->addWidget(titulo_, 5, 0, 1, 4);
  g->addWidget(lista_, 6, 0, 1, 2);
  g->addWidget(vista_, 6, 2, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("Establecer PLU:")), 7, 0);
  g->addWidget(plu_, 7, 1);
  g->addWidget(guardarPlu_, 7, 2);
  g->addWidget(imprimir_, 7, 3);

  elim_ = new QPushButton(QStringLiteral("&Eliminar"), this);
  elim_->setObjectName(QStringLiteral("bElim"));
  elim_->setAutoDefault(false);
  botonera()->insertWidget(0, elim_);

  connect(nuevo_, &QPushButton::clicked, this, &frmBarcodes::bNuevo_Click);
  connect(elim_, &QPushButton::clicked, this, &frmBarcodes::bElim_Click);
  connect(guardarPlu_, &QPushButton::clicked, this, &frmBarcodes::cmdGuardarPlu_Click);
  connect(imprimir_, &QPushButton::clicked, this, &frmBarcodes::bImprimir_Click);
  connect(lista_, &QTreeWidget::itemSelectionChanged, this, &frmBarcodes::MostrarVistaPrevia);
  agregar_->installEventFilter(this);
  lista_->installEventFilter(this);
  MemoriaVentana::Instalar(this);
  local_MostrarCampos(false);
}

bool frmBarcodes::LlenarCodigo() {
  if (!FichaEstandar::LlenarCodigo()) return false;
  ActualizarCantidadRegistros();
  return true;
}

void frmBarcodes::cmbCodigo_Validate(bool& Cancel) { CajaCodigo::CampoCodigoValidateExistente(*this, Cancel); }

// Reads the item into a local first, so item_ keeps its contents when the read fails or the item
// does not exist. With LlenarCampos false the description, pattern and PLU texts stay as they are,
// while the combos and the list are still rebuilt.
bool frmBarcodes::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  DatosBarcodesItem d;
  const LecturaFicha r = AlmacenBarcodes(*db).LeerItem(a.id, d);
  if (r == LecturaFicha::Error) return AvisarLecturaFallida(a, true);
  if (r == LecturaFicha::NoExiste) return false;
  item_ = d;
  if (a.LlenarCampos) {
    descripcion_->setPlainText(d.Descripcion);
    patronTexto_->setText(d.DescripcionPatron);
    plu_->setText(d.Plu);
  }
  unidad_->clear();
  unidad_->addItems(d.Unidades);
  if (unidad_->count() > 0) unidad_->setCurrentIndex(0);
  patron_->clear();
  patron_->addItem(kNormal);
  patron_->addItems(d.Celdas);
  patron_->setCurrentIndex(0);
  // True when there is more than the (Normal) entry: an item with cells S and M has 3 entries and
  // enables the choice, one without cells has 1 and keeps it disabled.
  const bool conCeldas = patron_->count() > 1;
  patron_->setEnabled(conCeldas);
  tituloPatron_->setText(conCeldas ? d.TituloPatron : QStringLiteral("TALLA"));
  autoAvance_->setEnabled(conCeldas);
  tituloPatron_->setEnabled(conCeldas);
  unidad_->setEnabled(unidad_->count() > 1);
  // Leaves adding mode before local_MostrarCampos(true), which enables the delete button only
  // outside it.
  Agregar(false);
  const bool ok = LlenarListaBarcodes(d.idItem);
  if (ok) local_MostrarCampos(true);
  return ok;
}

// Rebuilds both lists together, since a row's index in lista_ is also its index in celdas_. Row 0
// stands for the item's own code and has no cell. With no database or a failed read it returns
// false, but that first row is still there.
bool frmBarcodes::LlenarListaBarcodes(const QString& idItem) {
  lista_->clear();
  celdas_.clear();
  lista_->addTopLevelItem(new QTreeWidgetItem({idItem, QStringLiteral(" "), QStringLiteral(" ")}));
  celdas_ << 0;
  clsDB* db = Core::BaseDatosAplicacion();
  QList<FilaBarcode> filas;
  const bool ok = db && AlmacenBarcodes(*db).LeerBarcodes(idItem, item_.Celdas, filas);
  for (const FilaBarcode& f : filas) {
    lista_->addTopLevelItem(
        new QTreeWidgetItem({f.Barcode, f.idUnidad, f.Celda.isEmpty() ? QStringLiteral(" ") : f.Celda}));
    // The cell number, 0 for none; MostrarVistaPrevia uses it as an index in patron_, so 2 gives
    // the second cell's name.
    celdas_ << f.RotuloCantidad;
  }
  // Selects only once both lists are complete, because the selection change makes
  // MostrarVistaPrevia read celdas_.
  lista_->setCurrentItem(lista_->topLevelItem(0));
  titulo_->setText(QStringLiteral("Alternos y códigos de barra registrados (") +
                   QString::number(lista_->topLevelItemCount() - 1) + QStringLiteral("):"));
  return ok;
}

void frmBarcodes::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  // Every change is stored at once: there is no save and no record delete.
  if (bGuardar()) bGuardar()->setVisible(false);
  if (bEliminar()) bEliminar()->setVisible(false);
  if (!elim_) return;
  elim_->setVisible(mostrar);
  elim_->setEnabled(PermitirEliminar() && !Agregar());
  agregar_->setReadOnly(!PermitirEdicion());
  plu_->setReadOnly(!PermitirEdicion());
  nuevo_->setEnabled(PermitirEdicion());
  guardarPlu_->setEnabled(PermitirEdicion());
  patron_->setEnabled(PermitirEdicion() && patron_->count() > 1);
  descripcion_->setReadOnly(true);
  patronTexto_->setReadOnly(true);
  // While an item is shown the Tab key skips the code box, which can then be reached by mouse
  // click.
  if (cmbCodigo()) cmbCodigo()->setFocusPolicy(mostrar ? Qt::ClickFocus : Qt::StrongFocus);
  if (mostrar) MostrarVistaPrevia();
}

// Focus goes to agregar_ first and then to patron_ when the item has cells. A disabled patron_
// refuses it, so without the edit right the cursor stays in agregar_.
void frmBarcodes::local_FocoPrimerCampo() {
  if (!CampoMostrar()) return;
  agregar_->setFocus(Qt::OtherFocusReason);
  if (patron_->count() >= 2) patron_->setFocus(Qt::OtherFocusReason);
}

// Adds the typed or scanned code to the item with the chosen unit and cell. The order of the
// checks matters: the item's own code gets a beep, an empty text a message, and a code that
// already has an owner is refused by naming that item. AlmacenBarcodes::Agregar is called only
// when the owner look-up succeeded and came back empty.
void frmBarcodes::bNuevo_Click() {
  if (!PermitirEdicion() || !CampoMostrar()) return;
  QString codigo = agregar_->text();
  codigo.remove(QLatin1Char(' '));
  codigo = codigo.trimmed();
  agregar_->setText(codigo);
  if (codigo.compare(itemActual(), Qt::CaseInsensitive) == 0 && !codigo.isEmpty()) {
    QApplication::beep();
  } else if (codigo.isEmpty()) {
    ServicioMensajes::MsgBox(QStringLiteral("Escriba primero un código para agregar"), vb::Exclamation, windowTitle());
  } else if (clsDB* db = Core::BaseDatosAplicacion()) {
    AlmacenBarcodes almacen(*db);
    QString dueno;
    if (almacen.DuenoBarcode(codigo, dueno)) {
      if (!dueno.isEmpty()) {
        ServicioMensajes::MsgBox(QStringLiteral("Ya existe este código de barras ") + codigo +
                                     QStringLiteral(" asignado al item ") + dueno,
                                 vb::Exclamation, QStringLiteral("Código de Barras Duplicado"));
      } else if (almacen.Agregar(itemActual(), codigo, unidad_->currentText(), patron_->currentIndex()) ==
                 AlmacenBarcodes::Resultado::Guardado) {
        QApplication::beep();
        LlenarListaBarcodes(itemActual());
        // The refill has put the selection back on row 0; this moves it to the new code and so to
        // its preview.
        for (int i = 0; i < lista_->topLevelItemCount(); ++i)
          if (lista_->topLevelItem(i)->text(0) == codigo) lista_->setCurrentItem(lista_->topLevelItem(i));
        // With entries (Normal), S and M, adding at S moves on to M and adding at M stays there.
        // The enabled test matters because the box can remain ticked for an item without cells.
        if (autoAvance_->isEnabled() && autoAvance_->isChecked()) moverCelda(1);
      }
    }
  }
  // Whatever the outcome of the checks, the text ends up selected, so the next scan replaces it.
  agregar_->setFocus(Qt::OtherFocusReason);
  agregar_->selectAll();
}

void frmBarcodes::bElim_Click() {
  // Deleting a code needs the delete right, whichever way it is asked for.
  if (!PermitirEliminar()) {
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kNoSePermiteEliminar), vb::Exclamation, windowTitle());
    return;
  }
  QTreeWidgetItem* fila = lista_->currentItem();
  const int indice = fila ? lista_->indexOfTopLevelItem(fila) : -1;
  // -1 is no selection and 0 the item's own code; neither can be deleted as a barcode.
  if (indice < 1) {
    ServicioMensajes::MsgBox(TextosFichas::texto(10016), vb::Exclamation, windowTitle());
    return;
  }
  if (ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kSeguroEliminar),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, windowTitle()) != vb::Yes)
    return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db || !AlmacenBarcodes(*db).Eliminar(itemActual(), fila->text(0), celdas_.value(indice))) return;
  delete lista_->takeTopLevelItem(indice);
  // Keeps the index of each later row equal in both lists; otherwise the codes after the deleted
  // one would be shown and deleted with another row's cell number.
  celdas_.removeAt(indice);
}

// A number sets the PLU, and text that is no number, in practice an empty box, removes it. Zero
// counts as a number, so 0 goes to EstablecerPlu and does not clear anything.
void frmBarcodes::cmdGuardarPlu_Click() {
  if (!CampoMostrar() || !PermitirEdicion()) return;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  AlmacenBarcodes almacen(*db);
  bool numero = false;
  const qint32 n = plu_->text().trimmed().toInt(&numero);
  if (numero && n >= 0) {
    QString otro, descripcion;
    // The question appears only when another item has the number, and any answer but OK, with
    // Cancel as the default, leaves both items unchanged.
    if (almacen.OtroItemConPlu(itemActual(), n, otro, descripcion) &&
        ServicioMensajes::MsgBox(QStringLiteral("El artículo ") + otro + QStringLiteral(": ") + descripcion +
                                     QStringLiteral(" ya tiene este PLU ") + QString::number(n) +
                                     QStringLiteral(" asignado.\n\nHaga clic en Aceptar para reasignar este PLU a "
                                                    "este Item: ") +
                                     itemActual(),
                                 vb::OKCancel | vb::Exclamation | vb::DefaultButton2,
                                 QStringLiteral("PLU Duplicado")) != vb::OK)
      return;
    if (almacen.EstablecerPlu(itemActual(), n)) {
      plu_->setText(QString::number(n));
      ServicioMensajes::MsgBox(QStringLiteral("PLU establecido con éxito"), vb::Information, TextosFichas::producto());
    }
    return;
  }
  if (almacen.QuitarPlu(itemActual()))
    ServicioMensajes::MsgBox(QStringLiteral("PLU eliminado con éxito"), vb::Information, TextosFichas::producto());
}

// The preview is cleared first, so with no current row it stays blank.
void frmBarcodes::MostrarVistaPrevia() {
  if (!vista_) return;
  vista_->clear();
  QTreeWidgetItem* fila = lista_->currentItem();
  if (!fila) return;
  const int indice = lista_->indexOfTopLevelItem(fila);
  const qint32 celda = celdas_.value(indice);
  const QString talla = celda >= 1 && patron_->count() >= 2 ? patron_->itemText(celda) : QString();
  const QSize tamano = vista_->size().boundedTo(QSize(480, 240));
  // The label as the label printer draws it; the card's own drawing while
  // label printing is not installed.
  QImage etiqueta = RegistroServicios::obtener<ServiciosEtiquetas>()->VistaPrevia(
      tamano, descripcion_->toPlainText(), fila->text(0), itemActual(), talla);
  if (etiqueta.isNull())
    etiqueta = VistaPreviaBarcode::Etiqueta(tamano, descripcion_->toPlainText(), fila->text(0), talla, indice > 0);
  vista_->setPixmap(QPixmap::fromImage(etiqueta));
}

// Prints a label for the layer obtained from SolicitarCapa, in the item's main unit and the
// session's inventory, whatever unidad_ shows. An empty layer ends it quietly.
void frmBarcodes::bImprimir_Click() {
  clsDB* db = Core::BaseDatosAplicacion();
  const QString item = itemActual();
  if (!db || item.isEmpty()) {
    ServicioVecino::avisarNoDisponible(QStringLiteral("La impresión de etiquetas"));
    return;
  }
  const QString unidad = UnidadesInventario(*db).UnidadPrincipalItem(item);
  const QString inventario = ResolucionCodigoItem::InventarioActual();
  if (unidad.isEmpty()) return;
  QString capa = RegistroServicios::obtener<ServiciosInventario>()->SolicitarCapa(item, inventario, unidad, *db,
                                                                                 db->Sintaxis());
  if (capa.isEmpty()) return;
  // The lot's rows and its barcode, in one transaction, before any dialog.
  const auto fin =
      db->EjecutarTransaccion([&] { return CapasInventario(*db).CompletarCapa(item, inventario, unidad, capa, true); });
  // Printing waits for the commit, so a label never goes out for a layer whose rows were rolled
  // back.
  if (fin != clsDB::FinTransaccion::Confirmada) return;
  RegistroServicios::obtener<ServiciosEtiquetas>()->ImprimirSimpleItem(this, item, unidad, capa, 0);
}

// No wrap-around: at the last of 3 entries, index 2, a step of 1 gives 3 and nothing moves.
void frmBarcodes::moverCelda(int paso) {
  const int i = patron_->currentIndex() + paso;
  if (i >= 0 && i < patron_->count()) patron_->setCurrentIndex(i);
}

bool frmBarcodes::teclaCodigo(int tecla, Qt::KeyboardModifiers m) {
  // Masks out other flags such as the keypad one, which would spoil the exact comparisons below.
  // Shift and Ctrl held together match neither, so that arrow key is left alone.
  const Qt::KeyboardModifiers mods = m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const bool solo = mods == Qt::ShiftModifier || mods == Qt::ControlModifier;
  if ((tecla == Qt::Key_Up && solo) || tecla == Qt::Key_F7) {
    // At (Normal) the key is still consumed, but the cell and the typed text stay.
    if (patron_->currentIndex() > 0) {
      moverCelda(-1);
      agregar_->clear();
      agregar_->setFocus(Qt::OtherFocusReason);
    }
    return true;
  }
  if ((tecla == Qt::Key_Down && solo) || tecla == Qt::Key_F8) {
    moverCelda(1);
    agregar_->clear();
    agregar_->setFocus(Qt::OtherFocusReason);
    return true;
  }
  if (tecla == Qt::Key_F9) {
    if (autoAvance_->isEnabled()) autoAvance_->setChecked(!autoAvance_->isChecked());
    return true;
  }
  if (tecla == Qt::Key_Delete) {
    QTreeWidgetItem* fila = lista_->currentItem();
    if (fila && lista_->indexOfTopLevelItem(fila) > 0) bElim_Click();
    else QApplication::beep();
    return true;
  }
  return false;
}

// Shortcuts act on key release and Return on key press. Both are swallowed once handled, and the
// rest goes to the base class.
bool frmBarcodes::eventFilter(QObject* objeto, QEvent* evento) {
  if ((objeto == agregar_ || objeto == lista_) && evento->type() == QEvent::KeyRelease) {
    auto* e = static_cast<QKeyEvent*>(evento);
    // Only for a press the card received: the key that closed a window over
    // it is released here too.
    if (!e->isAutoRepeat() && soltadaAqui(e) && teclaCodigo(e->key(), e->modifiers())) return true;
  }
  if (objeto == agregar_ && evento->type() == QEvent::KeyPress) {
    auto* e = static_cast<QKeyEvent*>(evento);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      bNuevo_Click();
      return true;
    }
  }
  return FichaEstandar::eventFilter(objeto, evento);
}
