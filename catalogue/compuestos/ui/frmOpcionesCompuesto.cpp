/*
 * Edits named groups of articles and lets the user pick one. The text of the name box decides
 * which group is meant: CargarLista, Agregar, Quitar and Aceptar each read it afresh and go to the
 * database through a short-lived AlmacenOpcionesCompuesto. Changes are stored at once, article by
 * article, so cancelling the dialog does not undo them. An article normally goes from item_
 * through ValidarItem, which proposes a caption, to texto_ and then Agregar; the event filter
 * drives that path from the keyboard. PermitirEdicion starts false and must be set by the opener
 * before changes are possible.
 */
#include "compuestos/ui/frmOpcionesCompuesto.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "compuestos/AlmacenOpcionesCompuesto.h"
#include "fichas/ServicioVentanaBusqueda.h"
#include "fichas/ui/CamposFicha.h"
#include "mensajes/ServicioMensajes.h"
#include "texto/TablaCadenas.h"
#include "ui/CamposFormulario.h"

namespace {
QString cadena(int id) { return TablaCadenas::zelVuzazir().texto(id); }
const QString kSinPermiso =
    QStringLiteral("No tiene los permisos necesarios para realizar cambios en el grupo de Items");
}  // namespace

// The database is kept by reference and used until the dialog is gone, so it must outlive the
// dialog.
frmOpcionesCompuesto::frmOpcionesCompuesto(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmOpcionesCompuesto"));
  setWindowTitle(QStringLiteral("Opciones para Items Compuestos"));
  setModal(true);
  auto* raiz = new QVBoxLayout(this);
  auto* explicacion = new QLabel(QStringLiteral(
      "Defina aquí grupos de Items que sirvan como opciones o alternativas de los renglones de un Item compuesto "
      "al momento de la venta, por ejemplo las distintas bebidas de un combo de comida rápida."));
  explicacion->setWordWrap(true);
  raiz->addWidget(explicacion);
  raiz->addWidget(new QLabel(QStringLiteral("Favor tipee o seleccione un nombre para el grupo de Items:")));
  nombre_ = new QComboBox;
  nombre_->setObjectName(QStringLiteral("cmbNombreCombinacion"));
  nombre_->setEditable(true);
  // Without this, Enter would append whatever was typed to the drop-down list. Names get into it
  // only through PrepararForm and through Agregar once the store has accepted them.
  nombre_->setInsertPolicy(QComboBox::NoInsert);
  raiz->addWidget(nombre_);
  raiz->addWidget(new QLabel(QStringLiteral("Revise el Contenido del Grupo:")));
  lista_ = new QTreeWidget;
  lista_->setObjectName(QStringLiteral("lvCombinacion"));
  lista_->setRootIsDecorated(false);
  lista_->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Texto a Mostrar")});
  lista_->header()->resizeSection(0, 120);
  lista_->header()->resizeSection(1, 238);
  raiz->addWidget(lista_, 1);

  auto* g = new QGridLayout;
  g->addWidget(new QLabel(cadena(35132)), 0, 0);
  g->addWidget(new QLabel(QString::fromUtf8("TEXTO QUE APARECERÁ EN EL BOTÓN")), 0, 1);
  item_ = new QComboBox;
  item_->setObjectName(QStringLiteral("cmbItem"));
  item_->setEditable(true);
  item_->setInsertPolicy(QComboBox::NoInsert);
  texto_ = new QLineEdit;
  texto_->setObjectName(QStringLiteral("txtDescripcion"));
  agregar_ = new QPushButton(cadena(120));
  agregar_->setObjectName(QStringLiteral("bAgregar"));
  // The buttons give up auto-default because Enter has its own meaning in each field, set in
  // eventFilter; otherwise it could press a button by surprise.
  agregar_->setAutoDefault(false);
  quitar_ = new QPushButton(cadena(125));
  quitar_->setObjectName(QStringLiteral("bQuitar"));
  quitar_->setAutoDefault(false);
  g->addWidget(item_, 1, 0);
  g->addWidget(texto_, 1, 1);
  g->addWidget(agregar_, 1, 2);
  g->addWidget(quitar_, 1, 3);
  g->setColumnStretch(1, 1);
  raiz->addLayout(g);

  auto* botones = new QHBoxLayout;
  aceptar_ = new QPushButton(QStringLiteral("&Seleccionar este Grupo"));
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  aceptar_->setAutoDefault(false);
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  cancelar_->setAutoDefault(false);
  botones->addStretch();
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar_);
  raiz->addLayout(botones);

  connect(agregar_, &QPushButton::clicked, this, &frmOpcionesCompuesto::Agregar);
  connect(quitar_, &QPushButton::clicked, this, &frmOpcionesCompuesto::Quitar);
  connect(aceptar_, &QPushButton::clicked, this, &frmOpcionesCompuesto::Aceptar);
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
  // This signal comes from a choice by the user, not from setCurrentIndex, which is why Agregar
  // reloads the list itself after selecting a group.
  connect(nombre_, qOverload<int>(&QComboBox::activated), this, [this] { CargarLista(); });
  // An editable combo box is the focus proxy of its inner line edit, so filtering the combo box
  // itself is enough to see the focus changes and keys meant for the editor.
  for (QWidget* w : {static_cast<QWidget*>(nombre_), static_cast<QWidget*>(item_), static_cast<QWidget*>(texto_)})
    w->installEventFilter(this);
  resize(640, 420);
}

void frmOpcionesCompuesto::PrepararForm() {
  QStringList grupos;
  AlmacenOpcionesCompuesto(db_).Grupos(grupos);
  nombre_->clear();
  nombre_->addItems(grupos);
  // Adding entries to an empty combo box selects the first one. Without this reset the dialog
  // would open with a group the user never picked.
  nombre_->setCurrentIndex(-1);
  nombre_->setEditText(QString());
  lista_->clear();
}

// Passes the typed text through the same naming rule the store offers, so that messages and the
// drop-down list show the stored form and not the typed one.
QString frmOpcionesCompuesto::NombreCombinacion() const {
  return AlmacenOpcionesCompuesto::NombreGrupo(nombre_->currentText());
}

void frmOpcionesCompuesto::aviso(const QString& texto) {
  ServicioMensajes::MsgBox(texto, vb::Exclamation, QCoreApplication::applicationName());
}

// Rebuilds the list from the database and not from the widgets, so it is also what shows the true
// outcome after Agregar or Quitar. Painting is suspended meanwhile to avoid flicker.
void frmOpcionesCompuesto::CargarLista() {
  QList<OpcionGrupo> items;
  AlmacenOpcionesCompuesto(db_).ItemsGrupo(nombre_->currentText(), items);
  lista_->setUpdatesEnabled(false);
  lista_->clear();
  for (const OpcionGrupo& o : items) {
    auto* fila = new QTreeWidgetItem(lista_, {o.idItem, o.Descripcion, o.TextoBoton});
    // The key is the item code behind an underscore, for example "_A12" for A12. Quitar gets it
    // back through ClaveElementoSeleccionado, so both must keep to the same form.
    fila->setData(0, CamposFicha::kRolClave, QStringLiteral("_") + o.idItem);
  }
  lista_->setUpdatesEnabled(true);
}

// Only prepares the caption: the article's description is put in the field fully selected, so that
// typing replaces it at once. An unknown code is not refused here; Agregar does that through
// ItemNoExiste.
void frmOpcionesCompuesto::ValidarItem() {
  const QString codigo = item_->currentText().trimmed();
  QString descripcion;
  AlmacenOpcionesCompuesto(db_).DescripcionItem(codigo, descripcion);
  texto_->setText(descripcion);
  texto_->setFocus(Qt::OtherFocusReason);
  texto_->selectAll();
  CamposFormulario::mostrarGlobo(
      texto_, QStringLiteral("Favor tipee aquí una versión más corta y concisa de la descripción del artículo ") +
                  codigo + QStringLiteral(", de tal manera que se logre una lectura mas rápida y agradable al cajero"));
}

void frmOpcionesCompuesto::buscarItem() {
  PeticionVentanaBusqueda p;
  p.vSQL = AlmacenOpcionesCompuesto(db_).SQLBusquedaItems(item_->currentText());
  p.TamanoColumna = QStringLiteral("!-");
  p.FormOrigen = this;
  p.db = &db_;
  QString elegido;
  qint32 total = 0;
  // A cancelled search or an empty choice leaves the item and its caption untouched.
  if (!Servicio<ServicioVentanaBusqueda>()->MostrarVentanaBusqueda(p, elegido, total) || elegido.isEmpty()) return;
  item_->setEditText(elegido);
  item_->setFocus(Qt::OtherFocusReason);
  // A code picked in the search goes through the same step as one typed and confirmed with Enter,
  // so the focus ends in the caption field.
  ValidarItem();
}

// Hands the raw field texts to the store and lets it judge them. A refusal that names a cause
// moves the focus to the field concerned, and what was typed stays there for another try. The
// fields are emptied only after success.
void frmOpcionesCompuesto::Agregar() {
  if (!PermitirEdicion) {
    aviso(kSinPermiso);
    return;
  }
  using Rz = AlmacenOpcionesCompuesto::Rechazo;
  const Rz r = AlmacenOpcionesCompuesto(db_).Agregar(nombre_->currentText(), item_->currentText(), texto_->text());
  switch (r) {
    case Rz::Ninguno: break;
    case Rz::FalloBD: return;
    case Rz::SinTexto:
      texto_->setText(texto_->text().trimmed());
      CamposFormulario::mostrarGlobo(texto_, AlmacenOpcionesCompuesto::TextoRechazo(r));
      return;
    case Rz::SinGrupo:
      nombre_->setFocus(Qt::OtherFocusReason);
      aviso(AlmacenOpcionesCompuesto::TextoRechazo(r));
      return;
    case Rz::ItemNoExiste:
      item_->setFocus(Qt::OtherFocusReason);
      // This refusal text is completed with the code, so that the user sees which one was not
      // found.
      aviso(AlmacenOpcionesCompuesto::TextoRechazo(r) + item_->currentText().trimmed());
      return;
    default:
      item_->setFocus(Qt::OtherFocusReason);
      aviso(AlmacenOpcionesCompuesto::TextoRechazo(r));
      return;
  }
  const QString nombre = NombreCombinacion();
  item_->setEditText(QString());
  texto_->clear();
  // The box shows the group as it was stored.
  int i = nombre_->findText(nombre, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (i < 0) {
    nombre_->addItem(nombre);
    i = nombre_->count() - 1;
  }
  nombre_->setCurrentIndex(i);
  nombre_->setEditText(nombre);
  CargarLista();
  // Back to the item box, so that several articles can be entered in a row without the mouse.
  item_->setFocus(Qt::OtherFocusReason);
}

void frmOpcionesCompuesto::Quitar() {
  if (!PermitirEdicion) {
    aviso(kSinPermiso);
    return;
  }
  const QString clave = CamposFicha::ClaveElementoSeleccionado(lista_, true);
  // With no row selected there is nothing to remove and no message.
  if (clave.isEmpty()) return;
  AlmacenOpcionesCompuesto(db_).Quitar(nombre_->currentText(), clave);
  CargarLista();
}

// Choosing writes nothing. It only makes sure that the group has a name and at least one article,
// as a group without articles would offer no option at sale time. The opener then reads
// NombreCombinacion.
void frmOpcionesCompuesto::Aceptar() {
  const QString grupo = nombre_->currentText();
  if (grupo.trimmed().isEmpty()) {
    nombre_->setFocus(Qt::OtherFocusReason);
    aviso(QStringLiteral("Favor seleccione o establezca primero un nombre de grupo, por ejemplo: Bebidas, Sabores etc."));
    return;
  }
  if (!AlmacenOpcionesCompuesto(db_).GrupoTieneItems(grupo)) {
    item_->setFocus(Qt::OtherFocusReason);
    aviso(QStringLiteral("El grupo seleccionado ") + NombreCombinacion() +
          QStringLiteral(" no tiene artículos. Favor agregue algunos artículos"));
    return;
  }
  SeAcepto = true;
  accept();
}

// Returning true swallows the key, which also keeps Enter from reaching QDialog and its default
// button. Whatever is not handled goes on to the base class.
bool frmOpcionesCompuesto::eventFilter(QObject* objeto, QEvent* evento) {
  // Covers a name that was typed and left with Tab or the mouse, where no entry of the drop-down
  // list was activated.
  if (evento->type() == QEvent::FocusOut && objeto == nombre_) {
    CargarLista();
  } else if (evento->type() == QEvent::FocusIn && objeto == item_) {
    agregar_->setText(cadena(120));
  } else if (evento->type() == QEvent::FocusIn && objeto == texto_) {
    agregar_->setDefault(true);
  } else if (evento->type() == QEvent::FocusOut && objeto == texto_) {
    agregar_->setDefault(false);
  } else if (evento->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(evento)->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (objeto == item_ && enter) {
      // Enter on an empty item box, or without the right to edit, only beeps.
      if (PermitirEdicion && !item_->currentText().trimmed().isEmpty()) ValidarItem();
      else QApplication::beep();
      return true;
    }
    // The space bar opens the search and never reaches the editor, so a blank cannot be typed into
    // an item code. Without the right to edit, the key does nothing.
    if (objeto == item_ && k == Qt::Key_Space) {
      if (PermitirEdicion) buscarItem();
      return true;
    }
    if (objeto == nombre_ && enter) {
      // Moving on raises the FocusOut handled above, and that loads the typed group.
      focusNextChild();
      return true;
    }
    if (objeto == texto_ && enter) {
      // The same method as the button, so the permission check inside it applies to the keyboard
      // too.
      Agregar();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}
