/*
 * Runs the card where an item is chosen, its raw materials are listed with their costs, and lines
 * are added or removed. LlenarCodigo fills the kinds, and Local_LlenarForm checks the item and
 * keeps it in item_, which then names the item for the list, the search and the writes. Database
 * work on raw materials goes to a MateriaPrima built for each call with the current inventory.
 * After a successful add or removal the list is read again, so lines and sum show what is stored.
 */
#include "materiaprima/ui/frmItemsMateriaPrima.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "busqueda/basVentanaBusqueda.h"
#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "codigos/LongitudCodigoItem.h"
#include "codigos/ResolucionCodigoItem.h"
#include "diseno/ui/MemoriaVentana.h"
#include "fichas/TextosFichas.h"
#include "fichas/UtilidadesFicha.h"
#include "fichas/ui/CajaCodigo.h"
#include "materiaprima/MateriaPrima.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "ServiciosFichas.h"
#include "ui/FiltroCampos.h"
#include "ui/BalonesEdicion.h"

namespace {

// The base card works on the Items records under the number kFichaItems, not under kFicha, the
// number this card is registered with.
FichaEstandar::Definicion definicionMateriaPrima() {
  FichaEstandar::Definicion d;
  d.Ficha = frmItemsMateriaPrima::kFichaItems;
  d.Permiso = frmItemsMateriaPrima::kPermiso;
  d.Tabla = QStringLiteral("Items");
  d.CampoClave = QStringLiteral("idItem");
  d.PreguntarAgregar = false;
  return d;
}

// The codes of a line, kept on its first column.
constexpr int kRolUnidadItem = Qt::UserRole;

QString montoLista(const Monto& m) { return QLatin1Char(' ') + UtilidadesFicha::FormatearMonto(m); }

}  // namespace

// Builds the widgets first, then the field rules and connections, and hides the fields last,
// because local_MostrarCampos needs the panel and the description to exist.
frmItemsMateriaPrima::frmItemsMateriaPrima(QWidget* parent) : FichaEstandar(definicionMateriaPrima(), parent) {
  setObjectName(QStringLiteral("frmItemsMateriaPrima"));
  setWindowTitle(TextosFichas::texto(kPermiso));
  auto* g = new QGridLayout(marcoCampos());
  descripcion_ = new QLineEdit;
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  descripcion_->setReadOnly(true);
  costoItem_ = new QLineEdit;
  costoItem_->setObjectName(QStringLiteral("txtCosto1"));
  sumaCosto_ = new QLineEdit;
  sumaCosto_->setObjectName(QStringLiteral("txtCosto0"));
  for (QLineEdit* c : {costoItem_, sumaCosto_}) {
    c->setReadOnly(true);
    c->setAlignment(Qt::AlignRight);
  }
  lista_ = new QTreeWidget;
  lista_->setObjectName(QStringLiteral("lvMateriaPrimaItems"));
  lista_->setRootIsDecorated(false);
  lista_->setSortingEnabled(true);
  lista_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Unidad"), QStringLiteral("Descripción"),
                           QStringLiteral("Cant."), QStringLiteral("Tipo"), QStringLiteral("C. Unitario"),
                           QStringLiteral("C. Total")});
  // Widths of the first five columns, from twips.
  const int anchos[] = {96, 203, 58, 86, 84};
  for (int i = 0; i < 5; ++i) lista_->setColumnWidth(i, anchos[i]);

  panel_ = new QWidget;
  panel_->setObjectName(QStringLiteral("pbPanelIngresar"));
  auto* p = new QGridLayout(panel_);
  p->setContentsMargins(0, 0, 0, 0);
  materia_ = new QComboBox;
  materia_->setObjectName(QStringLiteral("cmbItem"));
  materia_->setEditable(true);
  // Text typed and confirmed with Enter is not added to the drop-down list.
  materia_->setInsertPolicy(QComboBox::NoInsert);
  materia_->setMinimumWidth(140);
  cantidad_ = new QLineEdit(QStringLiteral("1"));
  cantidad_->setObjectName(QStringLiteral("txtCantidad"));
  tipo_ = new QComboBox;
  tipo_->setObjectName(QStringLiteral("cmbTipo"));
  agregar_ = new QPushButton(TextosFichas::texto(120));
  agregar_->setObjectName(QStringLiteral("bAgregar"));
  quitar_ = new QPushButton(TextosFichas::texto(125));
  quitar_->setObjectName(QStringLiteral("bQuitar"));
  // In a dialog, an auto-default button could be pressed by Enter; here eventFilter gives Enter
  // its own meaning in each box.
  for (QPushButton* b : {agregar_, quitar_}) b->setAutoDefault(false);
  p->addWidget(new QLabel(TextosFichas::texto(35132)), 0, 0);
  p->addWidget(new QLabel(TextosFichas::texto(35133)), 0, 1);
  p->addWidget(new QLabel(QStringLiteral("TIPO")), 0, 2);
  p->addWidget(materia_, 1, 0);
  p->addWidget(cantidad_, 1, 1);
  p->addWidget(tipo_, 1, 2);
  p->addWidget(agregar_, 1, 3);
  p->addWidget(quitar_, 1, 4);

  g->addWidget(new QLabel(TextosFichas::texto(TextosFichas::kCaptionDescripcion)), 0, 0);
  g->addWidget(descripcion_, 0, 1, 1, 3);
  g->addWidget(lista_, 1, 0, 1, 4);
  g->addWidget(new QLabel(QStringLiteral("Costo Item:")), 2, 0);
  g->addWidget(costoItem_, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("Suma Costo MP:")), 2, 2);
  g->addWidget(sumaCosto_, 2, 3);
  g->addWidget(panel_, 3, 0, 1, 4);

  // A quantity keeps its four decimals (a quarter kilo is 0.25, not 0) and
  // must be more than nothing.
  filtro().moneda(cantidad_, Monto::kDecimales);
  filtro().limitesMoneda(cantidad_, true, Monto());
  filtro().resaltarAlEntrar(cantidad_);
  // An empty box may be left freely, while a text that does not validate cancels the move.
  filtro().alValidar(materia_->lineEdit(), [this](QWidget*, bool& cancelar) {
    if (!materia_->currentText().trimmed().isEmpty() && !ValidarItemMateriaPrima()) cancelar = true;
  });
  // In an editable combo box the keys go to its inner line edit, so the filter must sit there. The
  // kind box is not editable and receives its keys itself.
  materia_->lineEdit()->installEventFilter(this);
  tipo_->installEventFilter(this);

  connect(agregar_, &QPushButton::clicked, this, &frmItemsMateriaPrima::bAgregar_Click);
  connect(quitar_, &QPushButton::clicked, this, &frmItemsMateriaPrima::bQuitar_Click);
  connect(lista_, &QTreeWidget::itemDoubleClicked, this, [this] { AbrirMateriaPrima(); });
  if (bCancelar()) bCancelar()->setText(TextosFichas::texto(103));
  MemoriaVentana::Instalar(this);
  local_MostrarCampos(false);
}

// Fails when there are no kinds, since a line cannot be added without one. The box is cleared
// first so that a second call does not repeat the entries.
bool frmItemsMateriaPrima::LlenarCodigo() {
  if (!FichaEstandar::LlenarCodigo()) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  tipo_->clear();
  // Tipos() returns its list by value, so the list outlives the temporary MateriaPrima in the loop
  // header; a reference into that object would dangle.
  for (const TipoMateriaPrima& t : MateriaPrima(*db, ResolucionCodigoItem::InventarioActual()).Tipos())
    tipo_->addItem(t.Descripcion, t.idTipoMateriaPrima);
  if (tipo_->count() > 0) tipo_->setCurrentIndex(0);
  return tipo_->count() > 0;
}

void frmItemsMateriaPrima::cmbCodigo_Validate(bool& Cancel) { CajaCodigo::CampoCodigoValidateExistente(*this, Cancel); }

// A missing item returns false without a message of its own, a failed read goes to
// AvisarLecturaFallida, and the refusals show their reason. In all these cases item_ keeps its
// previous value.
bool frmItemsMateriaPrima::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  ItemConMateriaPrima d;
  const MateriaPrima::Carga c = MateriaPrima(*db, ResolucionCodigoItem::InventarioActual()).CargarItem(a.id, d);
  switch (c) {
    case MateriaPrima::Carga::Cargado:
      break;
    case MateriaPrima::Carga::Error:
      return AvisarLecturaFallida(a, true);
    case MateriaPrima::Carga::NoExiste:
      return false;
    default:
      ServicioMensajes::MsgBox(MateriaPrima::MensajeCarga(c), vb::Exclamation, TextosFichas::producto());
      return false;
  }
  // Must come before the list is loaded, because CargarListaMateriaPrima takes the item's code
  // from here.
  item_ = d;
  if (a.LlenarCampos) {
    descripcion_->setText(d.Descripcion);
    costoItem_->setText(UtilidadesFicha::FormatearMonto(d.CostoActual));
  }
  // This is the card's own Agregar, not the one of MateriaPrima that stores a line.
  Agregar(false);
  materia_->clear();
  // The fields are shown only once the lines could be read too.
  const bool ok = CargarListaMateriaPrima();
  if (ok) local_MostrarCampos(true);
  return ok;
}

// List and sum are emptied before anything can fail, so an error never leaves another item's lines
// on view. A code in seleccionar selects its line again after the reload; an empty one selects
// none.
bool frmItemsMateriaPrima::CargarListaMateriaPrima(const QString& seleccionar) {
  lista_->clear();
  sumaCosto_->clear();
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return false;
  QList<LineaMateriaPrima> lineas;
  Monto suma;
  if (!MateriaPrima(*db, ResolucionCodigoItem::InventarioActual()).CargarLineas(item_.idItem, lineas, suma))
    return false;
  // With sorting on, rows would be placed one by one as they are added. Turning it back on sorts
  // the whole list once by the current column.
  lista_->setSortingEnabled(false);
  for (const LineaMateriaPrima& l : lineas) {
    auto* fila = new QTreeWidgetItem({l.idItemMP, l.idUnidadMP, l.Descripcion,
                                      QLatin1Char(' ') + l.Cantidad.aTextoLocal(), QLatin1Char(' ') + l.Tipo,
                                      montoLista(l.CostoUnitario), montoLista(l.CostoTotal)});
    // The item's unit has no column of its own, yet Quitar needs it to name the line, so it
    // travels as data of the row.
    fila->setData(kCodigo, kRolUnidadItem, l.idUnidad);
    for (int c : {kCantidad, kCostoUnitario, kCostoTotal}) fila->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
    lista_->addTopLevelItem(fila);
    // Case is ignored. If the code has lines under several units, the last one read stays
    // selected.
    if (!seleccionar.isEmpty() && l.idItemMP.compare(seleccionar, Qt::CaseInsensitive) == 0) {
      lista_->setCurrentItem(fila);
      lista_->scrollToItem(fila);
    }
  }
  lista_->setSortingEnabled(true);
  sumaCosto_->setText(UtilidadesFicha::FormatearMonto(suma));
  return true;
}

// The base runs first, so that whatever it does to the save and delete buttons is overridden here.
void frmItemsMateriaPrima::local_MostrarCampos(bool mostrar) {
  FichaEstandar::local_MostrarCampos(mostrar);
  // Every line is stored as it is added or removed.
  if (bGuardar()) bGuardar()->setVisible(false);
  if (bEliminar()) bEliminar()->setVisible(false);
  // Calls made before the panel is built end here. The description is created before the panel, so
  // it exists from this point on.
  if (!panel_) return;
  // Without edit permission the list and costs remain visible but the entry row does not.
  panel_->setVisible(mostrar && PermitirEdicion());
  panel_->setEnabled(PermitirEdicion());
  descripcion_->setReadOnly(true);
  // While an item is shown, the code box takes focus only by a click and Tab skips it; otherwise
  // both reach it.
  if (cmbCodigo()) cmbCodigo()->setFocusPolicy(mostrar ? Qt::ClickFocus : Qt::StrongFocus);
}

// The description takes the focus first and keeps it when editing is not permitted, since the
// raw-material box is then hidden.
void frmItemsMateriaPrima::local_FocoPrimerCampo() {
  if (!CampoMostrar()) return;
  descripcion_->setFocus(Qt::OtherFocusReason);
  if (PermitirEdicion()) materia_->setFocus(Qt::OtherFocusReason);
}

// Turns the typed text into an item code, writes it back and moves on to the quantity if that code
// exists. It only proves that the item exists; whether it may be a raw material is decided later
// by Agregar.
bool frmItemsMateriaPrima::ValidarItemMateriaPrima() {
  if (!PermitirEdicion() || !CampoMostrar()) return false;
  clsDB* db = Core::BaseDatosAplicacion();
  const QString texto = materia_->currentText().trimmed();
  if (!db || texto.isEmpty()) return false;
  CodigoItemResuelto r;
  r.Codigo = texto;
  ResolucionCodigoItem::ResolverCodigoItem(r, QString(), this, false, false, db);
  QString codigo = r.Codigo;
  // A resolved code that differs from the text is used as it is. If nothing was found, or the same
  // text came back, the text is adjusted in place by the standard code rule and the item code
  // length.
  if (!r.Encontrado || codigo == texto) {
    codigo = texto;
    ReglasCampos::AcomodarCodigo_STD_String(codigo, LongitudCodigoItem::ObtenerLongitudCodigoItem(db));
  }
  // Written back before the lookup, so on failure the user sees the code that was searched.
  // bAgregar_Click later reads it from this box.
  materia_->setEditText(codigo);
  clsRecordset rs;
  if (!db->AbrirRsParam(rs, QStringLiteral("SELECT idItem FROM Items WHERE idItem = ?"),
                        {db->Sintaxis().ValorStrg(codigo, false)})) {
    ServicioMensajes::MsgBox(TextosFichas::texto(35126), vb::Exclamation, windowTitle());
    return false;
  }
  // An unknown code gives only a beep; the false result is what makes the validation rule hold the
  // focus.
  if (rs.Eof()) {
    QApplication::beep();
    return false;
  }
  cantidad_->setFocus(Qt::OtherFocusReason);
  return true;
}

// The output is set only on success. A "0" is read but is not above zero and gets the first text;
// a text that cannot be read as an amount gets the second.
bool frmItemsMateriaPrima::cantidadValida(Monto& cantidad) {
  const std::optional<Monto> m = Monto::leer(cantidad_->text());
  if (m && *m > Monto()) {
    cantidad = *m;
    return true;
  }
  cantidad_->setFocus(Qt::OtherFocusReason);
  BalonesEdicion::XP_MessageBoxBalon(cantidad_,
                                     m ? QStringLiteral("Monto debe ser mayor que 0")
                                       : QStringLiteral("Debe introducir un monto válido, sin dejar la casilla en "
                                                        "blanco."),
                                     windowTitle(), vb::Exclamation);
  return false;
}

// The raw material's code is not checked here but in Agregar, which answers an empty one with
// NoCumple, so the user still gets an explanation. The focus returns to the raw-material box after
// a success or a refusal alike, ready for another line.
void frmItemsMateriaPrima::bAgregar_Click() {
  if (!PermitirEdicion() || !CampoMostrar()) return;
  clsDB* db = Core::BaseDatosAplicacion();
  Monto cantidad;
  if (!db || !cantidadValida(cantidad)) return;
  if (tipo_->currentIndex() < 0) {
    ServicioMensajes::MsgBox(QStringLiteral("No hay tipos de materia prima definidos"), vb::Exclamation,
                             windowTitle());
    return;
  }
  const QString codigo = materia_->currentText().trimmed();
  MateriaPrima mp(*db, ResolucionCodigoItem::InventarioActual());
  const MateriaPrima::Resultado r = mp.Agregar(item_.idItem, codigo, tipo_->currentData().toInt(), cantidad);
  if (r == MateriaPrima::Resultado::Agregado) {
    CargarListaMateriaPrima();
  } else if (const QString aviso = MateriaPrima::MensajeResultado(r, item_.idItem, codigo); !aviso.isEmpty()) {
    // A failed statement was already told by the data layer.
    ServicioMensajes::MsgBox(aviso, vb::Exclamation, TextosFichas::producto());
  }
  materia_->setFocus(Qt::OtherFocusReason);
}

// Removes the selected line without asking for confirmation, and reloads the list only if the
// statement ran.
void frmItemsMateriaPrima::bQuitar_Click() {
  if (!PermitirEdicion() || !CampoMostrar()) return;
  QTreeWidgetItem* fila = lista_->currentItem();
  if (!fila) {
    ServicioMensajes::MsgBox(TextosFichas::texto(10016), vb::Exclamation, windowTitle());
    return;
  }
  clsDB* db = Core::BaseDatosAplicacion();
  // Two of the codes are read back from the visible columns, so those must hold the bare codes: a
  // leading space like the one put before the amounts would make the delete match nothing.
  if (db && MateriaPrima(*db, ResolucionCodigoItem::InventarioActual())
                .Quitar(item_.idItem, fila->data(kCodigo, kRolUnidadItem).toString(), fila->text(kCodigo),
                        fila->text(kUnidad)))
    CargarListaMateriaPrima();
}

void frmItemsMateriaPrima::AbrirMateriaPrima() {
  QTreeWidgetItem* fila = lista_->currentItem();
  if (!fila || !CampoMostrar()) return;
  // Copied now, because the reload at the end clears the list and destroys the row.
  const QString codigo = fila->text(kCodigo);
  local_FocoPrimerCampo();
  PeticionFicha p;
  p.numero = kFichaItems;
  p.clave = codigo;
  p.padre = this;
  Servicio<ServiciosFichas>()->AbrirFichaPorNumero(p);
  // Its cost or description may have changed there.
  CargarListaMateriaPrima(codigo);
}

// The text already typed narrows the search, and an empty box offers all candidates. The choice is
// only placed in the box; it is validated on Enter or on leaving it. Closing the search without a
// choice leaves the text as it was.
void frmItemsMateriaPrima::buscarMateriaPrima() {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return;
  ArgumentosVentanaBusqueda a;
  a.vSQL = MateriaPrima(*db, ResolucionCodigoItem::InventarioActual())
               .SQLCandidatos(item_.idItem, materia_->currentText().trimmed());
  a.TamanoColumna = QStringLiteral("!-");
  a.FormOrigen = this;
  a.db = db;
  ResultadoVentanaBusqueda r;
  basVentanaBusqueda::MostrarVentanaBusqueda(a, r);
  if (!r.Resultado.isEmpty()) {
    materia_->setEditText(r.Resultado);
    materia_->setFocus(Qt::OtherFocusReason);
  }
}

// Returning true consumes the key, so neither the box nor its window acts on it. Other keys and
// objects go on to the base card.
bool frmItemsMateriaPrima::eventFilter(QObject* objeto, QEvent* evento) {
  if (materia_ && objeto == materia_->lineEdit() && evento->type() == QEvent::KeyPress) {
    auto* e = static_cast<QKeyEvent*>(evento);
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      // The result is not needed: on success the focus has already moved to the quantity.
      if (PermitirEdicion() && !materia_->currentText().trimmed().isEmpty()) ValidarItemMateriaPrima();
      else QApplication::beep();
      return true;
    }
    // Space opens the search, so it cannot be typed into a code, even where editing is not
    // permitted.
    if (e->key() == Qt::Key_Space) {
      if (PermitirEdicion()) buscarMateriaPrima();
      return true;
    }
  }
  if (tipo_ && objeto == tipo_ && evento->type() == QEvent::KeyPress) {
    auto* e = static_cast<QKeyEvent*>(evento);
    // Enter on the kind adds the line.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      bAgregar_Click();
      return true;
    }
  }
  return FichaEstandar::eventFilter(objeto, evento);
}
