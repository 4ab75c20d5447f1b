/*
 * Lets the user move tags between a record's available and assigned lists, create or delete tag
 * words and describe an assigned tag. PrepararDatos comes first: it sets the link and the write
 * right that every later action uses. Each action checks that right, calls a short-lived
 * AlmacenTags and, when the lists are affected, reads them again with Refrescar. The description
 * box has its own path, opened by a click on an assigned tag in description mode.
 */
#include "tags/ui/frmTag.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "tags/AlmacenTags.h"
#include "ui/BalonesEdicion.h"
#include "ui/DesconexionVentana.h"

namespace {
const QString kTitulo = QStringLiteral("Definir Tags");
}

frmTag::frmTag(clsDB& db, QWidget* parent) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmTag"));
  setWindowTitle(kTitulo);
  auto* g = new QGridLayout(this);
  disponibles_ = new QListWidget(this);
  disponibles_->setObjectName(QStringLiteral("ListaTags0"));
  asignados_ = new QListWidget(this);
  asignados_->setObjectName(QStringLiteral("ListaTags1"));
  asignar_ = new QPushButton(QStringLiteral(">"), this);
  quitar_ = new QPushButton(QStringLiteral("<"), this);
  quitarTodos_ = new QPushButton(QStringLiteral("<<"), this);
  auto* mover = new QVBoxLayout;
  mover->addStretch(1);
  for (QPushButton* b : {asignar_, quitar_, quitarTodos_}) {
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter would then press
    // one of them.
    b->setAutoDefault(false);
    mover->addWidget(b);
  }
  mover->addStretch(1);
  g->addWidget(new QLabel(QStringLiteral("Tags Disponibles:"), this), 0, 0);
  g->addWidget(new QLabel(QStringLiteral("Tags Asignados:"), this), 0, 2);
  g->addWidget(disponibles_, 1, 0);
  g->addLayout(mover, 1, 1);
  g->addWidget(asignados_, 1, 2);

  etiquetaDescripcion_ = new QLabel(QStringLiteral("Información Adicional Tag Asignado:"), this);
  descripcion_ = new QPlainTextEdit(this);
  descripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  guardarDescripcion_ = new QPushButton(QStringLiteral("&Guardar"), this);
  guardarDescripcion_->setAutoDefault(false);
  auto* d = new QVBoxLayout;
  d->addWidget(etiquetaDescripcion_);
  d->addWidget(descripcion_, 1);
  d->addWidget(guardarDescripcion_);
  g->addLayout(d, 1, 3);

  nuevo_ = new QLineEdit(this);
  nuevo_->setObjectName(QStringLiteral("txtNuevoTag"));
  // Matches the longest tag that CrearTag accepts.
  nuevo_->setMaxLength(35);
  // Keeps auto-default, unlike the other buttons, so Enter in the dialog can trigger adding a tag.
  agregarTag_ = new QPushButton(QStringLiteral("A&gregar"), this);
  agregarTag_->setObjectName(QStringLiteral("bAgregarTag"));
  agregarTag_->setEnabled(false);
  auto* cerrar = new QPushButton(QStringLiteral("&Cerrar"), this);
  cerrar->setAutoDefault(false);
  g->addWidget(new QLabel(QStringLiteral("Agregar Nuevo Tag:"), this), 2, 0);
  g->addWidget(nuevo_, 3, 0);
  g->addWidget(agregarTag_, 3, 1);
  g->addWidget(cerrar, 3, 2, Qt::AlignRight);
  // The description controls stay hidden until an assigned tag is clicked in description mode.
  for (QWidget* w : std::initializer_list<QWidget*>{etiquetaDescripcion_, descripcion_, guardarDescripcion_})
    w->setVisible(false);

  connect(asignar_, &QPushButton::clicked, this, &frmTag::AsignarTag);
  connect(quitar_, &QPushButton::clicked, this, &frmTag::QuitarTag);
  connect(quitarTodos_, &QPushButton::clicked, this, &frmTag::QuitarTodosLosTags);
  connect(disponibles_, &QListWidget::itemDoubleClicked, this, [this] { AsignarTag(); });
  connect(asignados_, &QListWidget::itemDoubleClicked, this, [this] { QuitarTag(); });
  connect(asignados_, &QListWidget::itemClicked, this, [this] {
    if (!modoDescripcion_) return;
    for (QWidget* w : std::initializer_list<QWidget*>{etiquetaDescripcion_, descripcion_, guardarDescripcion_})
      w->setVisible(true);
    MostrarDescripcion();
  });
  // Typing alone must not enable the button for a user without the right, so both conditions are
  // tested on each change.
  connect(nuevo_, &QLineEdit::textChanged, this,
          [this](const QString& t) { agregarTag_->setEnabled(escribir_ && !t.trimmed().isEmpty()); });
  // Fires on Enter or when the box loses focus, so the text is not rewritten while the user is
  // typing.
  connect(nuevo_, &QLineEdit::editingFinished, this, &frmTag::ValidarNuevoTag);
  connect(agregarTag_, &QPushButton::clicked, this, &frmTag::AgregarTag);
  connect(guardarDescripcion_, &QPushButton::clicked, this, &frmTag::GuardarDescripcion);
  // Hiding a dialog also ends its exec() loop. There is nothing to accept or reject, since changes
  // are already stored.
  connect(cerrar, &QPushButton::clicked, this, &QDialog::hide);

  disponibles_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(disponibles_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
    if (!disponibles_->currentItem()) return;
    QMenu m(this);
    QAction* eliminar = m.addAction(QStringLiteral("Eliminar Tag"));
    // The position of a list's menu request is relative to its viewport, so that is what maps it
    // to the screen. A dismissed menu returns null, which never equals the action.
    if (m.exec(disponibles_->viewport()->mapToGlobal(p)) == eliminar) EliminarTag();
  });
  // Catches Enter on the available list before the dialog can treat it as a press of its default
  // button.
  disponibles_->installEventFilter(this);
}

// Runs while this form's members still exist; the child widgets are only deleted afterwards, by
// the base destructors.
frmTag::~frmTag() { DesconexionVentana::Desconectar(this); }

bool frmTag::eventFilter(QObject* objeto, QEvent* evento) {
  if (objeto == disponibles_ && evento->type() == QEvent::KeyPress) {
    auto* e = static_cast<QKeyEvent*>(evento);
    // Return is the main key and Enter the one on the numeric pad. Returning true ends the event
    // here, so the dialog does not handle it as well.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      AsignarTag();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

bool frmTag::PrepararDatos(const QString& NombreCCOrigen, const QString& CodigoOrigen, const QString& TablaEnlace,
                           bool ClaveNumerica) {
  // Starts with no extra fields, so AgregarCamposAdicionales has to be called again after each new
  // call of this method.
  enlace_ = EnlaceTags{TablaEnlace, NombreCCOrigen, CodigoOrigen, ClaveNumerica, {}};
  const bool valido = AlmacenTags::EnlaceValido(enlace_);
  // An invalid link also removes the write right, which turns every later change into a no-op.
  escribir_ = valido && AlmacenTags::PuedeEscribir(TablaEnlace);
  aplicarDerechos();
  Refrescar();
  if (disponibles_->count() > 0) disponibles_->setCurrentRow(0);
  if (asignados_->count() > 0) asignados_->setCurrentRow(0);
  // Tells only whether the link is valid. A user without the write right still gets true and can
  // look at the tags.
  return valido;
}

bool frmTag::AgregarCamposAdicionales(const QString& NombreCampos, const QString& ValoresCampos) {
  return AlmacenTags::InterpretarCamposAdicionales(NombreCampos, ValoresCampos, enlace_);
}

// Takes effect at the next click or tag clean-up; it does not itself show or hide the description
// controls.
void frmTag::ModoDescripcion(bool v) { modoDescripcion_ = v; }

void frmTag::aplicarDerechos() {
  // The two lists stay enabled so they can still be read. Double click and Enter on them bypass
  // the buttons, which is why each action tests escribir_ again.
  for (QWidget* w : std::initializer_list<QWidget*>{asignar_, quitar_, quitarTodos_, nuevo_, guardarDescripcion_})
    w->setEnabled(escribir_);
  agregarTag_->setEnabled(escribir_ && !nuevo_->text().trimmed().isEmpty());
}

void frmTag::Refrescar() {
  AlmacenTags a(db_);
  QStringList l;
  // A list is replaced only after a successful read, so a database error leaves the previous
  // content on screen. Clearing drops the current item, so callers take the tag's text beforehand
  // and select it again afterwards.
  if (a.LeerDisponibles(enlace_, l)) {
    disponibles_->clear();
    disponibles_->addItems(l);
  }
  if (a.LeerAsignados(enlace_, l)) {
    asignados_->clear();
    asignados_->addItems(l);
  }
}

QString frmTag::seleccionado(QListWidget* lista) const {
  QListWidgetItem* i = lista->currentItem();
  return i && i->isSelected() ? i->text() : (i ? i->text() : QString());
}

void frmTag::seleccionar(QListWidget* lista, const QString& tag) {
  const QList<QListWidgetItem*> e = lista->findItems(tag, Qt::MatchExactly);
  // Leaves the selection alone when the tag is not in the list, for instance because the refresh
  // failed.
  if (!e.isEmpty()) lista->setCurrentItem(e.first());
}

void frmTag::AsignarTag() {
  if (!escribir_) return;
  const QString tag = seleccionado(disponibles_);
  if (tag.isEmpty()) {
    ServicioMensajes::MsgBox(TextosFichas::texto(10016), vb::Exclamation, windowTitle());
    return;
  }
  if (!AlmacenTags(db_).Asignar(enlace_, tag)) {
    QApplication::beep();
    return;
  }
  Refrescar();
  // The tag has moved to the other list; selecting it there shows where it went and lets the user
  // undo the move at once.
  seleccionar(asignados_, tag);
}

void frmTag::QuitarTag() {
  if (!escribir_) return;
  const QString tag = seleccionado(asignados_);
  if (tag.isEmpty()) {
    ServicioMensajes::MsgBox(TextosFichas::texto(10016), vb::Exclamation, windowTitle());
    return;
  }
  if (!AlmacenTags(db_).Quitar(enlace_, tag)) {
    QApplication::beep();
    return;
  }
  Refrescar();
  seleccionar(disponibles_, tag);
}

void frmTag::QuitarTodosLosTags() {
  if (!escribir_) return;
  if (!AlmacenTags(db_).QuitarTodos(enlace_)) {
    QApplication::beep();
    return;
  }
  // Only the links are gone: the words remain in Tags, so the refresh brings them back among the
  // available ones.
  Refrescar();
}

void frmTag::EliminarTag() {
  if (!escribir_) return;
  const QString tag = seleccionado(disponibles_);
  if (tag.isEmpty()) return;
  // The second button, No, is the default, so a hasty Enter does not delete the word.
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea eliminar Tag?"),
                               vb::YesNo | vb::Exclamation | vb::DefaultButton2, windowTitle()) != vb::Yes)
    return;
  // A tag that other records still carry stays: the database refuses it.
  if (AlmacenTags(db_).EliminarTag(tag)) Refrescar();
}

void frmTag::ValidarNuevoTag() {
  QString t = AlmacenTags::LimpiarNuevoTag(nuevo_->text());
  if (!modoDescripcion_) t = AlmacenTags::NombrePropio(t);
  // Set only when different, because setText moves the cursor and fires textChanged. Outside
  // description mode "rojo; VIVO" becomes "Rojo Vivo".
  if (t != nuevo_->text()) nuevo_->setText(t);
}

void frmTag::AgregarTag() {
  if (!escribir_) return;
  // Cleans again because this method can run without the box having finished editing; cleaning an
  // already clean text changes nothing. Typing ";;" enables the button but leaves an empty text
  // here, so only the focus goes back to the box.
  ValidarNuevoTag();
  const QString tag = nuevo_->text().trimmed();
  if (!tag.isEmpty()) {
    if (AlmacenTags(db_).CrearTag(tag)) {
      Refrescar();
      seleccionar(disponibles_, tag);
      nuevo_->clear();
    } else {
      // The text stays in the box after a refusal, so the user can correct it.
      QApplication::beep();
    }
  }
  nuevo_->setFocus(Qt::OtherFocusReason);
}

void frmTag::MostrarDescripcion() {
  const QString tag = asignados_->currentItem() ? asignados_->currentItem()->text() : QString();
  if (tag.isEmpty()) {
    descripcion_->clear();
    return;
  }
  QString d;
  bool hay = false;
  if (AlmacenTags(db_).LeerDescripcion(enlace_, tag, d, hay) && hay) descripcion_->setPlainText(d);
}

void frmTag::GuardarDescripcion() {
  if (!escribir_) return;
  const QString texto = descripcion_->toPlainText().trimmed().toUpper().left(125);
  // Prepared in the same way as the store does it and put back in the box, so the user sees the
  // text exactly as it is sent, including the cut at 125 characters.
  descripcion_->setPlainText(texto);
  const QString tag = asignados_->currentItem() ? asignados_->currentItem()->text() : QString();
  if (tag.isEmpty()) {
    BalonesEdicion::XP_MessageBoxBalon(descripcion_,
                                       QStringLiteral("Debe seleccionar un elemento de la lista \"Tags Asignados\""),
                                       QStringLiteral("Se requiere Tag"), vb::Exclamation);
    return;
  }
  if (AlmacenTags(db_).GuardarDescripcion(enlace_, tag, texto))
    ServicioMensajes::MsgBox(QStringLiteral("Descripción asignada con éxito al Tag ") + tag, vb::Information,
                             TextosFichas::producto());
}
