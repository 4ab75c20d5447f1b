/*
 * Gives option pages shared code to build controls, load and store their values, and apply the
 * user's edit right. The building functions wire the controls so that user edits end in
 * modificado. The static readers and writers keep no state and go through the stores in
 * ContextoOpciones; the option and registry writers show an error and return false when a value is
 * refused. A page fills its controls first and then calls aplicarEdicion, which also sets what
 * edicionPermitida reports.
 */
#include "opciones/ui/PaginaOpcionesComun.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "campos/ReglasCampos.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "opciones/clsOpcionManager.h"
#include "ui/FiltroCampos.h"

PaginaOpcionesComun::PaginaOpcionesComun(QWidget* parent)
    : PaginaOpciones(parent), cuerpo_(new QVBoxLayout(this)), filtro_(new FiltroCampos(this)) {
  cuerpo_->setAlignment(Qt::AlignTop);
  // Number boxes do not go through avisarCambios; the filter's signal is passed on instead.
  connect(filtro_, &FiltroCampos::modificado, this, [this](QWidget*) { emit modificado(); });
}

QLabel* PaginaOpcionesComun::texto(const QString& t, QVBoxLayout* dentro) {
  auto* l = new QLabel(t, this);
  l->setWordWrap(true);
  (dentro ? dentro : cuerpo_)->addWidget(l);
  return l;
}

QCheckBox* PaginaOpcionesComun::casilla(const QString& t, const QString& nombre, QVBoxLayout* dentro) {
  auto* chk = new QCheckBox(t, this);
  chk->setObjectName(nombre);
  (dentro ? dentro : cuerpo_)->addWidget(chk);
  avisarCambios(chk);
  return chk;
}

// Unlike texto and casilla, this and the two box builders leave the control out of any layout; the
// caller places it.
QComboBox* PaginaOpcionesComun::lista(const QStringList& entradas, const QString& nombre) {
  auto* cmb = new QComboBox(this);
  cmb->setObjectName(nombre);
  cmb->addItems(entradas);
  avisarCambios(cmb);
  return cmb;
}

QLineEdit* PaginaOpcionesComun::cajaNumero(const QString& nombre) {
  auto* t = new QLineEdit(this);
  t->setObjectName(nombre);
  filtro_->numero(t, QVariant(), QVariant(), false);
  filtro_->resaltarAlEntrar(t);
  return t;
}

QLineEdit* PaginaOpcionesComun::cajaTexto(const QString& nombre) {
  auto* t = new QLineEdit(this);
  t->setObjectName(nombre);
  filtro_->resaltarAlEntrar(t);
  avisarCambios(t);
  return t;
}

// activated, sliderMoved and textEdited fire on user action only, so filling a list or a box from
// code stays silent.
void PaginaOpcionesComun::avisarCambios(QWidget* control) {
  if (auto* b = qobject_cast<QAbstractButton*>(control))
    connect(b, &QAbstractButton::toggled, this, [this] { emit modificado(); });
  else if (auto* cmb = qobject_cast<QComboBox*>(control))
    connect(cmb, qOverload<int>(&QComboBox::activated), this, [this] { emit modificado(); });
  else if (auto* s = qobject_cast<QAbstractSlider*>(control))
    connect(s, &QAbstractSlider::sliderMoved, this, [this] { emit modificado(); });
  else if (auto* t = qobject_cast<QLineEdit*>(control))
    connect(t, &QLineEdit::textEdited, this, [this] { emit modificado(); });
}

void PaginaOpcionesComun::aplicarEdicion(bool permitir) {
  edicion_ = permitir;
  // The search is recursive, so controls inside group boxes are reached. Granting the right makes
  // text boxes writable but enables nothing, which leaves controls that a page has disabled by its
  // own rules as they are.
  for (QWidget* w : findChildren<QWidget*>()) {
    if (auto* t = qobject_cast<QLineEdit*>(w)) {
      // Read-only rather than disabled, so the text can still be selected and copied.
      t->setReadOnly(!permitir);
    } else if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
               qobject_cast<QAbstractSlider*>(w)) {
      // A read-only user may look but not act: even buttons that act at
      // once change settings.
      if (!permitir) w->setEnabled(false);
    }
  }
}

void PaginaOpcionesComun::CargarCasillaOpcion(const ContextoOpciones& c, QCheckBox* chk,
                                              enumIndiceOpcionesSistema indice) {
  // Only 1 ticks the box; 0, 2 or a value that is not a number leaves it clear.
  chk->setChecked(NumeroOpcion(c, indice) == 1);
}

qint32 PaginaOpcionesComun::NumeroOpcion(const ContextoOpciones& c, enumIndiceOpcionesSistema indice) {
  QString texto;
  QVariant numero;
  c.opciones->GetOpcionA(indice, texto, numero, true);
  return numero.toInt();
}

QString PaginaOpcionesComun::TextoOpcion(const ContextoOpciones& c, enumIndiceOpcionesSistema indice) {
  QString texto;
  QVariant numero;
  c.opciones->GetOpcionA(indice, texto, numero, true);
  return texto;
}

void PaginaOpcionesComun::mostrarErrorGuardar(const ContextoOpciones& c) {
  if (c.zel) c.zel->MostrarERRExt(kErrorGuardarOpciones, QStringLiteral("Error"));
}

bool PaginaOpcionesComun::GuardarCasillaOpcion(const ContextoOpciones& c, QCheckBox* chk,
                                               enumIndiceOpcionesSistema indice) {
  return GuardarOpcionNumero(c, chk->isChecked() ? 1 : 0, indice);
}

bool PaginaOpcionesComun::GuardarOpcionNumero(const ContextoOpciones& c, qint32 valor,
                                              enumIndiceOpcionesSistema indice) {
  if (c.opciones->SetOpcionA(indice, valor, true)) return true;
  mostrarErrorGuardar(c);
  return false;
}

bool PaginaOpcionesComun::GuardarOpcionTexto(const ContextoOpciones& c, const QString& valor,
                                             enumIndiceOpcionesSistema indice) {
  if (c.opciones->SetOpcionA(indice, valor, true)) return true;
  mostrarErrorGuardar(c);
  return false;
}

std::optional<qint32> PaginaOpcionesComun::LeerVariableNumero(const ContextoOpciones& c, const QString& id) {
  qint32 tipo = 0, largo = 0;
  QString texto;
  // None keeps a missing variable apart from a stored 0. The number comes back in largo; tipo and
  // texto are only needed for the call.
  if (!c.db || !c.db->Get_Variable(id, tipo, texto, largo)) return std::nullopt;
  return largo;
}

bool PaginaOpcionesComun::GuardarVariableNumero(const ContextoOpciones& c, const QString& id, qint32 valor) {
  // The database object has shown its own error when it fails.
  return c.db && c.db->Set_Variable(id, 1, QString(), valor);
}

qint32 PaginaOpcionesComun::LeerRegistroNumero(const ContextoOpciones& c, const QString& seccion,
                                               const QString& nombre, qint32 porDefecto) {
  QVariant v;
  c.zel->Registro_GetValor(seccion, nombre, v, eNumerico, porDefecto);
  bool ok = false;
  // If v arrives as the text "abc" and the default is 1, toInt fails and 1 is returned instead of
  // 0.
  const qint32 n = v.toInt(&ok);
  return ok ? n : porDefecto;
}

bool PaginaOpcionesComun::GuardarRegistroNumero(const ContextoOpciones& c, const QString& seccion,
                                                const QString& nombre, qint32 valor) {
  if (c.zel->Registro_SetValor(seccion, nombre, valor, eNumerico)) return true;
  mostrarErrorGuardar(c);
  return false;
}

std::optional<qint32> PaginaOpcionesComun::numeroDeCaja(const ContextoOpciones& c, QLineEdit* caja,
                                                        const QString& etiqueta) {
  const auto n = ReglasCampos::leerNumero(caja->text().trimmed());
  // " 12 " is trimmed and gives 12; "-5" is refused with the message.
  if (n && *n >= 0) return n;
  if (c.zel)
    c.zel->MostrarERRExt(13, QStringLiteral("Error"),
                         QStringLiteral("\"%1\" debe ser un número entero entre 0 y 2147483647.").arg(etiqueta));
  // Saving covers pages that are not on screen, so focus moves only to a visible box.
  if (caja->isVisible()) caja->setFocus();
  return std::nullopt;
}
