/*
 * Lets the user choose whether an item follows its department's service parameters or keeps its
 * own, and edits the latter in a panel. CargarFicha tries the item's parameters, then the
 * department's, and mostrar puts what was read into the controls. Guardar goes the other way:
 * leerPanel validates the controls and fills a ParametrosServicio, which the store then saves. The
 * mode combo and the check boxes drive what is visible, enabled and limited, through
 * cmbModoServicio_Click and aplicarVisibilidad. The item, the department and PermitirEdicion must
 * be set before CargarFicha.
 */
#include "catalogo/ui/frmDLGParametrosServicioItem.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "campos/ReglasCampos.h"
#include "catalogo/AlmacenParametrosServicio.h"
#include "clsDB.h"
#include "departamentos/ConversionServicio.h"
#include "mensajes/ServicioMensajes.h"
#include "registro/ui/VentanasFicha.h"
#include "seguridad/VendedorAsignado.h"
#include "ui/BalonesEdicion.h"
#include "ui/CamposFormulario.h"
#include "ui/FiltroCampos.h"
#include "ui/ventanas/IconosForm.h"

namespace {

const QString kDEF = QStringLiteral("DEF");

// Selects the code, adding it first when the list lacks it.
void seleccionarAgregando(QComboBox* c, const QString& codigo) {
  int i = c->findData(codigo);
  if (i < 0) {
    c->addItem(codigo, codigo);
    i = c->count() - 1;
  }
  c->setCurrentIndex(i);
}

// The code goes in as both text and data. Lookups and codigoDe work on the data, so an entry may
// show a different text without changing what is saved.
void llenar(QComboBox* c, const QStringList& codigos) {
  c->clear();
  for (const QString& k : codigos) c->addItem(k, k);
}

// Reads the data and not the text: a mask shown as "X (no encontrado)" still gives "X". No
// selection gives an empty string.
QString codigoDe(const QComboBox* c) { return c->currentIndex() < 0 ? QString() : c->currentData().toString(); }

}  // namespace

QString frmDLGParametrosServicioItem::TextoNoEncontrada() { return QStringLiteral("(no encontrado)"); }

// The order matters: the controls come first, then the field rules, the signals and this window's
// event filter, and last the starting state, which relies on the rules being in place.
frmDLGParametrosServicioItem::frmDLGParametrosServicioItem(clsDB& db, QWidget* padre)
    : QDialog(padre), db_(db), almacen_(std::make_unique<AlmacenParametrosServicio>(db)) {
  setObjectName(QStringLiteral("frmDLGParametrosServicioItem"));
  setWindowTitle(QStringLiteral("Parámetros de Servicio"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  auto* raiz = new QVBoxLayout(this);
  // The window fits the panel as it shows and hides.
  raiz->setSizeConstraint(QLayout::SetFixedSize);
  titulo_ = new QLabel;
  titulo_->setObjectName(QStringLiteral("lbTitulo"));
  titulo_->setWordWrap(true);
  raiz->addWidget(titulo_);
  // Op0 stands for the department's parameters and Op1 for the item's own. Sharing one parent
  // makes them exclude each other; their texts arrive with setIdDepartamento.
  for (int i = 0; i < 2; ++i) {
    op_[i] = new QRadioButton;
    op_[i]->setObjectName(QStringLiteral("Op%1").arg(i));
    raiz->addWidget(op_[i]);
  }

  panel_ = new QWidget;
  panel_->setObjectName(QStringLiteral("pbOpcionesServicio"));
  auto* f = new QFormLayout(panel_);
  f->addRow(new QLabel(QStringLiteral("Parámetros de este Servicio:")));
  auto caja = [](const QString& nombre) {
    auto* c = new QLineEdit;
    c->setObjectName(nombre);
    return c;
  };
  monto_[0] = caja(QStringLiteral("txtMonto0"));
  monto_[1] = caja(QStringLiteral("txtMonto1"));
  servidores_ = caja(QStringLiteral("txtServidores0"));
  modo_ = new QComboBox;
  modo_->setObjectName(QStringLiteral("cmbModoServicio"));
  // The position of an entry is the Modo that leerPanel stores and mostrar selects, so reordering
  // these texts would change the meaning of parameters already saved.
  modo_->addItems({QStringLiteral("Repartir entre los servidores un % de la utilidad bruta"),
                   QStringLiteral("Repartir entre los servidores un monto fijo máximo"),
                   QStringLiteral("Dividir la utilidad bruta entre la empresa y un servidor")});
  f->addRow(QStringLiteral("Sumar al costo base un deducible del PVP por pago con TDC (%):"), monto_[1]);
  f->addRow(new QLabel(QStringLiteral("Finiquito a realizar con la utilidad bruta (PVP - Costo Base):")));
  f->addRow(modo_);
  f->addRow(QString(), monto_[0]);
  f->addRow(QStringLiteral("Cantidad máxima permitida de Servidores por Renglón:"), servidores_);
  f->addRow(new QLabel(QStringLiteral("El Servicio Requiere:")));
  auto casilla = [](int i, const QString& texto) {
    auto* c = new QCheckBox(texto);
    c->setObjectName(QStringLiteral("chk%1").arg(i));
    return c;
  };
  chk4_ = casilla(4, QStringLiteral("Fecha de Inicio"));
  chk5_ = casilla(5, QStringLiteral("Fecha de Entrega"));
  chk10_ = casilla(10, QStringLiteral("Insumos"));
  chk9_ = casilla(9, QStringLiteral("Financiamiento"));
  chk16_ = casilla(16, QStringLiteral("Cambio de Artículos"));
  auto* requiere = new QHBoxLayout;
  for (QCheckBox* c : {chk4_, chk5_, chk10_, chk9_, chk16_}) requiere->addWidget(c);
  f->addRow(requiere);
  chk8_ = casilla(8, QStringLiteral("Usar el siguiente formato de llenado de datos:"));
  mascara_ = new QComboBox;
  mascara_->setObjectName(QStringLiteral("cmbPlantillaServicio0"));
  f->addRow(chk8_, mascara_);
  chk14_ = casilla(14, QStringLiteral("Establecer un servidor y un rol pretederminados:"));
  f->addRow(chk14_);
  servidor_ = new QComboBox;
  servidor_->setObjectName(QStringLiteral("cmbServicioServidor0"));
  rol_ = new QComboBox;
  rol_->setObjectName(QStringLiteral("cmbServicioServidor1"));
  auto* lServidor = new QLabel(QStringLiteral("Servidor:"));
  auto* lRol = new QLabel(QStringLiteral("Rol:"));
  f->addRow(lServidor, servidor_);
  f->addRow(lRol, rol_);
  // The captions are kept with their combos so that chk14 shows and hides the four together.
  servidorRol_ = {lServidor, lRol, servidor_, rol_};
  raiz->addWidget(panel_);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  guardar_ = new QPushButton(QStringLiteral("&Guardar"));
  guardar_->setObjectName(QStringLiteral("bGuardar"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"));
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  cancelar_->setProperty("CausesValidation", false);
  for (QPushButton* b : {guardar_, cancelar_}) {
    // In a QDialog, Enter can press an auto-default button; here it has to move between fields and
    // not save or cancel.
    b->setAutoDefault(false);
    botones->addWidget(b);
  }
  raiz->addLayout(botones);

  filtro_ = new FiltroCampos(this);
  filtro_->moneda(monto_[0], 2);
  filtro_->moneda(monto_[1], 2);
  // Sets just the ceiling of 100; values below zero are refused by the validation rule further
  // down, with its own message.
  filtro_->limitesMoneda(monto_[1], false, Monto(), true, Monto(100));
  filtro_->numero(servidores_, 1, QVariant(), false);
  for (QLineEdit* c : {monto_[0], monto_[1], servidores_}) filtro_->resaltarAlEntrar(c);
  // A card fee is a share the customer pays: never below nothing.
  filtro_->alValidar(monto_[1], [this](QWidget*, bool& cancelar) {
    const auto m = ReglasCampos::leerMonto(monto_[1]->text());
    if (m && m->esNegativo()) {
      BalonesEdicion::XP_MessageBoxBalon(monto_[1], QStringLiteral("Monto debe ser mayor o igual a 0,00"),
                                         windowTitle(), 48);
      cancelar = true;
    }
  });
  // Changing the mode does not touch an amount already typed, so it is capped here: 250 entered as
  // a fixed amount becomes 100 when the percentage mode is validated.
  filtro_->alValidar(modo_, [this](QWidget*, bool&) {
    const auto m = ReglasCampos::leerMonto(monto_[0]->text());
    if (modo_->currentIndex() == ConversionServicio::kModoPorcentaje && m && *m > Monto(100))
      CamposFormulario::Valor_CampoMoneda(monto_[0], Monto(100));
  });

  connect(op_[0], &QRadioButton::toggled, this, [this] { aplicarVisibilidad(); });
  connect(op_[1], &QRadioButton::toggled, this, [this] { aplicarVisibilidad(); });
  connect(chk8_, &QCheckBox::toggled, this, [this] { aplicarVisibilidad(); });
  connect(chk14_, &QCheckBox::toggled, this, [this] { aplicarVisibilidad(); });
  connect(modo_, &QComboBox::currentIndexChanged, this, [this] { cmbModoServicio_Click(); });
  connect(guardar_, &QPushButton::clicked, this, [this] { Guardar(); });
  connect(cancelar_, &QPushButton::clicked, this, [this] { reject(); });
  // Installed after the field rules: Enter moves on once the field is valid
  // (the mask list has no Enter of its own).
  for (QWidget* w : std::initializer_list<QWidget*>{monto_[1], modo_, monto_[0], servidores_, chk4_, chk5_, chk10_,
                                                    chk9_, chk16_, chk8_, chk14_, servidor_, rol_})
    w->installEventFilter(this);
  // The explicit calls are needed because addItems selected the first mode before its signal was
  // connected, and check boxes that start unchecked emit nothing. Without them the limits and the
  // hidden controls would not match the starting state.
  op_[0]->setChecked(true);
  cmbModoServicio_Click();
  aplicarVisibilidad();
}

// Qt runs the filter installed last first, so Enter arrives here before it reaches filters
// installed earlier on the same control. The key is consumed even when validation fails, which
// keeps the focus on the field to be corrected.
bool frmDLGParametrosServicioItem::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(evento);
    auto* w = qobject_cast<QWidget*>(objeto);
    if (w && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
      if (filtro_->validar(w)) focusNextChild();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// Defined here because destroying the unique_ptr needs the complete AlmacenParametrosServicio
// type, which this file includes.
frmDLGParametrosServicioItem::~frmDLGParametrosServicioItem() = default;

// The numbers are those of the object names and are not consecutive; a number without a check box
// gives null, so callers must be ready for that.
QCheckBox* frmDLGParametrosServicioItem::chk(int i) const {
  switch (i) {
    case 4: return chk4_;
    case 5: return chk5_;
    case 8: return chk8_;
    case 9: return chk9_;
    case 10: return chk10_;
    case 14: return chk14_;
    case 16: return chk16_;
    default: return nullptr;
  }
}

void frmDLGParametrosServicioItem::setIdItem(const QString& codigo) {
  idItem_ = codigo.trimmed();
  titulo_->setText(QStringLiteral("¿Cuáles parámetros de servicio desea asignar a este Item (") + idItem_ +
                   QStringLiteral(")?"));
}

void frmDLGParametrosServicioItem::setIdDepartamento(const QString& codigo) {
  idDepartamento_ = codigo.trimmed();
  op_[0]->setText(QStringLiteral("Asignar los parámetros de servicio que están establecidos en el actual departamento (") +
                  idDepartamento_.toUpper() + QStringLiteral(")."));
  op_[1]->setText(QStringLiteral("Asignar únicamente los parámetros de servicio definidos aquí..."));
}

void frmDLGParametrosServicioItem::CargarFicha() {
  guardar_->setEnabled(PermitirEdicion);
  // Any outcome other than a successful read of the item's own parameters counts as having none,
  // and the department's are tried next.
  if (CargarParametros(true)) {
    op_[1]->setChecked(true);
    return;
  }
  // The department's values stay in the hidden panel: choosing the item's
  // own parameters starts from them.
  CargarParametros(false);
  op_[0]->setChecked(true);
}

void frmDLGParametrosServicioItem::llenarListas() {
  const QString propio = VendedorAsignado::codigo();
  llenar(servidor_, almacen_->Servidores(propio));
  // "DEF" when it is listed; a user bound to a staff code has only that one.
  servidor_->setCurrentIndex(servidor_->findData(kDEF));
  // An empty list gets "DEF" added. A list without "DEF" falls back to its first entry for a user
  // bound to a staff code; for an unbound user nothing is selected, and leerPanel then leaves
  // server and role alone.
  if (servidor_->count() == 0)
    seleccionarAgregando(servidor_, kDEF);
  else if (servidor_->currentIndex() < 0 && !propio.trimmed().isEmpty())
    servidor_->setCurrentIndex(0);
  llenar(rol_, almacen_->Roles());
  rol_->setCurrentIndex(rol_->count() > 0 ? 0 : -1);
  llenar(mascara_, almacen_->Mascaras());
  mascara_->setCurrentIndex(mascara_->count() > 0 ? 0 : -1);
}

// The lists are refilled on each call, which drops entries that mostrar added for an earlier read
// and restores the default selections. When the read fails, the lists are reset but the other
// controls keep their values.
bool frmDLGParametrosServicioItem::CargarParametros(bool delItem) {
  llenarListas();
  ParametrosServicio p;
  const auto l = delItem ? almacen_->LeerItem(idItem_, p) : almacen_->LeerDepartamento(idDepartamento_, p);
  if (l != AlmacenParametrosServicio::Lectura::Leido) return false;
  mostrar(p);
  return true;
}

void frmDLGParametrosServicioItem::mostrar(const ParametrosServicio& p) {
  // A Modo outside the list is brought to the nearest entry: -1 selects entry 0 and 7 selects
  // entry 2.
  modo_->setCurrentIndex(qBound(0, p.Modo, 2));
  // Called directly because the combo does not signal when its index stays the same. It also comes
  // before the amounts, so they are written under the limits of their own mode.
  cmbModoServicio_Click();
  CamposFormulario::Valor_CampoMoneda(monto_[0], p.MontoModo);
  CamposFormulario::Valor_CampoMoneda(monto_[1], p.DeducirTDC);
  servidores_->setText(QString::number(p.Modo == ConversionServicio::kModoEmpresaServidor ? 1 : p.MaximoServidores));
  chk4_->setChecked(p.RequiereFechaInicio);
  chk5_->setChecked(p.RequiereFechaFin);
  chk9_->setChecked(p.RequiereFinanciamiento);
  chk10_->setChecked(p.RequiereInsumos);
  chk16_->setChecked(p.EsCambioDeItems);
  // Server and role count as a pair: if either is missing, chk14 is cleared and both combos keep
  // the defaults from llenarListas.
  if (p.Servidor.isEmpty() || p.Rol.isEmpty()) {
    chk14_->setChecked(false);
  } else {
    chk14_->setChecked(true);
    seleccionarAgregando(servidor_, p.Servidor);
    seleccionarAgregando(rol_, p.Rol);
  }
  if (p.Mascara.isEmpty()) {
    chk8_->setChecked(false);
  } else {
    // A mask no longer kept stays named as it is, so a save keeps it
    // until the user chooses another one.
    int i = mascara_->findData(p.Mascara);
    if (i < 0) {
      mascara_->addItem(p.Mascara + u' ' + TextoNoEncontrada(), p.Mascara);
      i = mascara_->count() - 1;
    }
    mascara_->setCurrentIndex(i);
    chk8_->setChecked(mascara_->currentIndex() >= 0);
  }
  aplicarVisibilidad();
}

// Holds what depends on the mode. With the company and one server sharing the profit there is no
// amount to enter, and the number of servers is fixed at 1.
void frmDLGParametrosServicioItem::cmbModoServicio_Click() {
  const bool unServidor = modo_->currentIndex() == ConversionServicio::kModoEmpresaServidor;
  monto_[0]->setVisible(!unServidor);
  servidores_->setEnabled(!unServidor);
  if (unServidor) servidores_->setText(QStringLiteral("1"));
  // The percentage mode limits the amount to 0 to 100; the other modes lift both limits. This
  // affects later validation and does not correct the current text.
  if (modo_->currentIndex() == ConversionServicio::kModoPorcentaje)
    filtro_->limitesMoneda(monto_[0], true, Monto(), true, Monto(100));
  else
    filtro_->limitesMoneda(monto_[0], false, Monto(), false, Monto());
}

// Works from the current state of the buttons and checks, not from the signal that called it, so
// it can be repeated at any time and in any order.
void frmDLGParametrosServicioItem::aplicarVisibilidad() {
  panel_->setVisible(op_[1]->isChecked());
  mascara_->setVisible(chk8_->isChecked());
  for (QWidget* w : servidorRol_) w->setVisible(chk14_->isChecked());
}

// Fills p in steps and can return false after part of it is written, so the caller must discard p
// on failure. The field rules run first, then the parsing, and last the store's own check of the
// whole set.
bool frmDLGParametrosServicioItem::leerPanel(ParametrosServicio& p) {
  if (!filtro_->validarTodo(panel_)) return false;
  p.Modo = qMax(0, modo_->currentIndex());
  const auto monto = ReglasCampos::leerMonto(monto_[0]->text());
  const auto tdc = ReglasCampos::leerMonto(monto_[1]->text());
  // When both amounts are unreadable, the balloon goes to the card deduction, which stands higher
  // in the panel.
  QLineEdit* mala = !tdc ? monto_[1] : (!monto ? monto_[0] : nullptr);
  if (mala) {
    BalonesEdicion::XP_MessageBoxBalon(mala, QStringLiteral("Debe introducir un monto válido, sin dejar la casilla en blanco."),
                                       windowTitle(), 48);
    return false;
  }
  p.MontoModo = *monto;
  p.DeducirTDC = *tdc;
  bool ok = false;
  const qint32 n = servidores_->text().trimmed().toInt(&ok);
  // Text that is not a number, a blank or anything below 1 counts as one server: "0" gives 1, "3"
  // gives 3.
  p.MaximoServidores = ok && n >= 1 ? n : 1;
  p.RequiereFechaInicio = chk4_->isChecked();
  p.RequiereFechaFin = chk5_->isChecked();
  p.RequiereFinanciamiento = chk9_->isChecked();
  p.RequiereInsumos = chk10_->isChecked();
  p.EsCambioDeItems = chk16_->isChecked();
  // An empty mask is how an unchecked chk8 is stored; mostrar reads it back the same way.
  p.Mascara = chk8_->isChecked() ? codigoDe(mascara_) : QString();
  if (chk14_->isChecked() && servidor_->currentIndex() >= 0 && rol_->currentIndex() >= 0) {
    p.Servidor = codigoDe(servidor_);
    p.Rol = codigoDe(rol_);
  }
  const QString rechazo = AlmacenParametrosServicio::Rechazo(p);
  if (!rechazo.isEmpty()) {
    // The box is chosen by words in the refusal text, with "TDC" tested first. Rewording the
    // messages of Rechazo without these words would send the balloon to the mode's amount.
    QLineEdit* caja = rechazo.contains(QStringLiteral("TDC")) ? monto_[1]
                      : rechazo.contains(QStringLiteral("servidores")) ? servidores_ : monto_[0];
    BalonesEdicion::XP_MessageBoxBalon(caja, rechazo, windowTitle(), 48);
    return false;
  }
  return true;
}

bool frmDLGParametrosServicioItem::Guardar() {
  // The button is disabled in this case too, but Guardar can also be called without it.
  if (!PermitirEdicion) return false;
  ParametrosServicio p;
  const bool propios = op_[1]->isChecked();
  // The panel is validated just when the item keeps its own parameters. Otherwise a null pointer
  // goes to the store, and whatever the hidden panel holds is ignored.
  if (propios && !leerPanel(p)) return false;
  QString razon;
  if (!almacen_->Guardar(idItem_, propios ? &p : nullptr, razon)) {
    // A failed save leaves the dialog open with the entries as they were, so the user can correct
    // them and try again.
    ServicioMensajes::MsgBox(razon, vb::Exclamation, windowTitle());
    return false;
  }
  ServicioMensajes::MsgBox(QStringLiteral("Cambios guardados con éxito"), vb::Information, windowTitle());
  accept();
  return true;
}

void frmDLGParametrosServicioItem::closeEvent(QCloseEvent* e) {
  // The close box cancels and hides; any other close while shown is refused.
  VentanasFicha::FichaYaAbierta(this, e);
}
