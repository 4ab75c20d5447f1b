/*
 * Lets the user pick a type and subtype from two lists, or type a new subtype. AgregarInfoTipo
 * collects the types in tipos_, PrepararForm lists them and Elegir runs the dialog, in that order.
 * The rows of both lists serve as indexes into tipos_ and its subtipos, so lists and data must
 * keep the same order. Choosing a type refills the subtypes through alElegirTipo; aceptar settles
 * the pair and sets aceptado_, without which tipo and SubTipo return empty texts.
 */
#include "asientos/ui/frmClasificacion.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "asientos/CatalogoHechoEconomico.h"
#include "asientos/clsClasificacionContable.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "ui/DelegadoRenglonHolgado.h"
#include "ui/ventanas/IconosForm.h"

frmClasificacion::frmClasificacion(CatalogoHechoEconomico& catalogo, QWidget* parent)
    : QDialog(parent), catalogo_(catalogo) {
  setObjectName(QStringLiteral("frmClasificacion"));
  setWindowTitle(QString::fromUtf8("Clasificación del Hecho Económico"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* g = new QGridLayout(this);
  auto* instruccion = new QLabel(QString::fromUtf8("Favor seleccione la clasificación que esté más acorde con esta "
                                                   "operación. Esto ayudará a contabilizar correctamente la misma."),
                                 this);
  instruccion->setWordWrap(true);
  auto* lblTipo = new QLabel(QStringLiteral("Tipo:"), this);
  auto* lblSubTipo = new QLabel(QStringLiteral("Sub Tipo:"), this);
  lblAgregar_ = new QLabel(QStringLiteral("Agregar SubTipo:"), this);
  lstTipo_ = new QListWidget(this);
  lstTipo_->setObjectName(QStringLiteral("lstTipo"));
  lstSubTipo_ = new QListWidget(this);
  lstSubTipo_->setObjectName(QStringLiteral("lstSubTipo"));
  // The types' names are capitals with accents ("COMPRAS CON CRÉDITO
  // FISCAL"): rows tall enough to show them whole when selected.
  DelegadoRenglonHolgado::Aplicar(lstTipo_);
  DelegadoRenglonHolgado::Aplicar(lstSubTipo_);
  cboNuevo_ = new QComboBox(this);
  cboNuevo_->setObjectName(QStringLiteral("cboNuevoSubTipo"));
  cboNuevo_->setEditable(true);
  cboNuevo_->setInsertPolicy(QComboBox::NoInsert);
  lblTipo->setBuddy(lstTipo_);
  lblSubTipo->setBuddy(lstSubTipo_);
  lblAgregar_->setBuddy(cboNuevo_);
  cmdAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  cmdAceptar_->setObjectName(QStringLiteral("cmdAceptar"));
  // Enter inside the dialog must not press a button; eventFilter uses it to move the focus on.
  cmdAceptar_->setAutoDefault(false);
  cmdCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  cmdCancelar_->setObjectName(QStringLiteral("cmdCancelar"));
  cmdCancelar_->setAutoDefault(false);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(cmdAceptar_);
  botones->addWidget(cmdCancelar_);
  g->addWidget(instruccion, 0, 0, 1, 2);
  g->addWidget(lblTipo, 1, 0);
  g->addWidget(lblSubTipo, 1, 1);
  g->addWidget(lstTipo_, 2, 0, 3, 1);
  g->addWidget(lstSubTipo_, 2, 1);
  g->addWidget(lblAgregar_, 3, 1);
  g->addWidget(cboNuevo_, 4, 1);
  g->addLayout(botones, 5, 0, 1, 2);
  lblAgregar_->setEnabled(false);
  cboNuevo_->setEnabled(false);
  for (QWidget* w :
       {static_cast<QWidget*>(lstTipo_), static_cast<QWidget*>(lstSubTipo_), static_cast<QWidget*>(cboNuevo_)})
    w->installEventFilter(this);
  cboNuevo_->lineEdit()->installEventFilter(this);

  connect(lstTipo_, &QListWidget::currentRowChanged, this, &frmClasificacion::alElegirTipo);
  connect(lstSubTipo_, &QListWidget::currentRowChanged, this, [this](int fila) {
    // Picking a listed subtype empties the box for a new one, since aceptar gives typed text
    // precedence over the row.
    if (fila < 0 || !adicionPermitida()) return;
    const QSignalBlocker b(cboNuevo_);
    cboNuevo_->setCurrentIndex(-1);
    cboNuevo_->setEditText(QString());
  });
  connect(lstSubTipo_, &QListWidget::itemDoubleClicked, this, [this] { aceptar(); });
  connect(cmdAceptar_, &QPushButton::clicked, this, &frmClasificacion::aceptar);
  connect(cmdCancelar_, &QPushButton::clicked, this, &frmClasificacion::reject);
  resize(640, 380);
}

void frmClasificacion::NoCancelar(bool v) {
  noCancelar_ = v;
  cmdCancelar_->setEnabled(!v);
}

void frmClasificacion::AgregarInfoTipo(const QString& CodigoTipo) {
  const auto t = catalogo_.Tipo(CodigoTipo);
  const auto subtipos = t ? catalogo_.SubTiposOrdenados(CodigoTipo) : std::nullopt;
  // subtipos stays empty when the type is missing, so one test covers a missing type and subtypes
  // that could not be read; tipos_ is unchanged in both cases.
  if (!t || !subtipos) {
    lblAgregar_->setEnabled(false);
    cboNuevo_->setEnabled(false);
    return;
  }
  TipoOfrecido o{t->id, t->texto, t->PermiteAdicionesUsuario, {}};
  for (const auto& s : *subtipos) o.subtipos.append({s.id, s.texto});
  tipos_.append(o);
}

void frmClasificacion::PrepararForm(const QString& tipoActual, const QString& subtipoActual) {
  lstTipo_->clear();
  // A sole type is preselected at row 0; with two or more, only one matching tipoActual is, and
  // otherwise the user starts with no row.
  int fila = tipos_.size() == 1 ? 0 : -1;
  for (int i = 0; i < tipos_.size(); ++i) {
    lstTipo_->addItem(tipos_[i].texto);
    if (!tipoActual.isEmpty() && tipos_[i].id == tipoActual) fila = i;
  }
  if (fila < 0) return;
  // This runs alElegirTipo at once, which fills lstSubTipo_; the loop below can select a row only
  // after that.
  lstTipo_->setCurrentRow(fila);
  for (int i = 0; i < tipos_[fila].subtipos.size(); ++i)
    if (!subtipoActual.isEmpty() && tipos_[fila].subtipos[i].id == subtipoActual) lstSubTipo_->setCurrentRow(i);
}

bool frmClasificacion::adicionPermitida() const {
  const int t = lstTipo_->currentRow();
  return adicionesInstalacion_ && t >= 0 && tipos_[t].PermiteAdicionesUsuario;
}

void frmClasificacion::alElegirTipo(int fila) {
  lstSubTipo_->clear();
  cboNuevo_->clear();
  cboNuevo_->setEditText(QString());
  // A concept added under the previous type must not be returned for this one.
  agregado_.clear();
  if (fila < 0 || fila >= tipos_.size()) return;
  const TipoOfrecido& t = tipos_[fila];
  lblAgregar_->setEnabled(t.PermiteAdicionesUsuario);
  cboNuevo_->setEnabled(adicionPermitida());
  for (const auto& s : t.subtipos) {
    lstSubTipo_->addItem(s.texto);
    cboNuevo_->addItem(s.texto);
  }
  // The first item added to an empty combo box becomes current and puts its text in the edit box.
  // With subtypes A and B the box would read A, and aceptar would take that as typed text.
  cboNuevo_->setCurrentIndex(-1);
  cboNuevo_->setEditText(QString());
  if (t.subtipos.size() == 1) lstSubTipo_->setCurrentRow(0);
}

QString frmClasificacion::tipo() const {
  const int t = lstTipo_->currentRow();
  return aceptado_ && t >= 0 ? tipos_[t].id : QString();
}

QString frmClasificacion::SubTipo() const {
  const int t = lstTipo_->currentRow();
  if (!aceptado_ || t < 0) return {};
  // The added subtype is not in tipos_, so its id is kept in agregado_ and wins over whatever row
  // is selected.
  if (!agregado_.isEmpty()) return agregado_;
  const int s = lstSubTipo_->currentRow();
  return s >= 0 && s < tipos_[t].subtipos.size() ? tipos_[t].subtipos[s].id : QString();
}

// Settles typed text first and falls back on the selected row. Each early return leaves the dialog
// open with nothing accepted, so the user can correct the choice.
void frmClasificacion::aceptar() {
  const int t = lstTipo_->currentRow();
  QString nuevo = adicionPermitida() ? cboNuevo_->currentText().trimmed() : QString();
  if (!nuevo.isEmpty() && t >= 0) {
    // The text of a listed concept is that concept, whatever its case.
    for (int i = 0; i < tipos_[t].subtipos.size(); ++i)
      if (tipos_[t].subtipos[i].texto.compare(nuevo, Qt::CaseInsensitive) == 0) {
        // With a listed COMPRAS, typing compras selects that row and empties nuevo, so the branch
        // for an existing id runs and nothing is added.
        lstSubTipo_->setCurrentRow(i);
        nuevo.clear();
        break;
      }
  }
  if (t < 0 || (lstSubTipo_->currentRow() < 0 && nuevo.isEmpty())) {
    ServicioMensajes::MsgBox(TextoFaltaSeleccion(), vb::Exclamation, Seguridad::NombreProducto());
    return;
  }
  QString elegido;
  if (!nuevo.isEmpty()) {
    // No is the default answer, so a plain Enter adds nothing.
    if (ServicioMensajes::MsgBox(TextoConfirmarNuevo() + nuevo, vb::YesNo | vb::Question | vb::DefaultButton2,
                                 Seguridad::NombreProducto()) != vb::Yes)
      return;
    if (!catalogo_.AgregarSubTipo(tipos_[t].id, nuevo, elegido)) {
      ServicioMensajes::MsgBox(QString::fromUtf8("No se pudo agregar el concepto: ") + catalogo_.Motivo(),
                               vb::Exclamation, Seguridad::NombreProducto());
      return;
    }
    agregado_ = elegido;
  } else {
    elegido = tipos_[t].subtipos[lstSubTipo_->currentRow()].id;
  }
  catalogo_.ElevarUso(tipos_[t].id, elegido);
  // Set before the dialog closes, because Elegir reads tipo and SubTipo as soon as exec returns.
  aceptado_ = true;
  accept();
}

// The Cancel button and Escape both end here, so this one test holds them back when the picker may
// not be cancelled.
void frmClasificacion::reject() {
  if (noCancelar_) return;
  aceptado_ = false;
  QDialog::reject();
}

void frmClasificacion::closeEvent(QCloseEvent* e) {
  if (noCancelar_ && !aceptado_) {
    e->ignore();
    return;
  }
  QDialog::closeEvent(e);
}

bool frmClasificacion::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      // The key is consumed, so in the lists and the box Enter moves the focus and does not reach
      // aceptar.
      focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// The result of exec is not needed: unless aceptar succeeded, both texts are empty. A pair with
// one half empty counts as no choice.
std::optional<std::pair<QString, QString>> frmClasificacion::Elegir() {
  exec();
  const QString t = tipo();
  const QString s = SubTipo();
  if (t.isEmpty() || s.isEmpty()) return std::nullopt;
  return std::make_pair(t, s);
}

bool frmClasificacion::MostrarVentana(clsClasificacionContable& campo, CatalogoHechoEconomico& catalogo,
                                      const QStringList& Tipos, QWidget* padre, bool permitirAdiciones) {
  frmClasificacion f(catalogo, padre);
  // Goes before PrepararForm, whose preselection runs alElegirTipo, and that reads this setting to
  // enable the box.
  f.PermitirAdiciones(permitirAdiciones);
  for (const QString& t : Tipos) f.AgregarInfoTipo(t);
  f.PrepararForm(campo.CampoTipo(), campo.CampoSubTipo());
  f.NoCancelar(campo.FormularioNoCancelar);
  const auto par = f.Elegir();
  if (!par) return false;
  campo.EstablecerTipoSubTipo(par->first, par->second);
  return true;
}
