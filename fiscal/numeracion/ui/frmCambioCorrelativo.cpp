/*
 * Edits one numbering master at a time, for one company and branch, through AlmacenCorrelativo.
 * Local_LlenarForm lists the series of a document kind and CargarSerie shows one of them, while
 * NuevaSerie turns the same boxes into an empty card for a new one. leido_ keeps the row as read
 * and serieMostrada_ the series on screen; a save starts from the first and is refused when the
 * series box no longer agrees with the second. Agregar() tells which of the two ways
 * Local_GuardarRegistro takes.
 */
#include "numeracion/ui/frmCambioCorrelativo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "FormatoRIF.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "campos/ReglasCampos.h"
#include "clsDB.h"
#include "fichas/TextosFichas.h"
#include "fichas/ui/ListaSeleccionCombo.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "numeracion/AlmacenCorrelativo.h"
#include "numeracion/TextoNumeroCorrelativo.h"
#include "ui/CamposFormulario.h"

namespace {

// Trims and upper-cases the text when the user leaves the box or presses Enter in it. The
// comparison avoids a needless setText, which would move the cursor. Text set by code does not
// pass through here.
void mayusculasAlSalir(QLineEdit* c) {
  QObject::connect(c, &QLineEdit::editingFinished, c, [c] {
    const QString t = c->text().trimmed().toUpper();
    if (t != c->text()) c->setText(t);
  });
}

QLineEdit* cajaNumero(const QString& nombre) {
  auto* c = new QLineEdit;
  c->setObjectName(nombre);
  c->setAlignment(Qt::AlignRight);
  // Digits and the thousands separators the number may be shown with; no
  // sign.
  c->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.,]{0,14}")), c));
  return c;
}

}  // namespace

frmCambioCorrelativo::frmCambioCorrelativo(clsDB* db, const QString& compania, const QString& sede, QWidget* parent)
    : FichaSinCodigo(parent), db_(db ? db : Core::BaseDatosAplicacion()), compania_(compania), sede_(sede) {
  setObjectName(QStringLiteral("frmCambioCorrelativo"));
  Ficha(kFicha);
  // Each part is filled from the application's company data only when the caller left it empty, so
  // a caller may give just one of them.
  if (compania_.isEmpty() || sede_.isEmpty()) {
    const typeDatosCompania c = Servicio<ServiciosCompania>()->DatosCompania();
    if (compania_.isEmpty()) compania_ = c.idCompania;
    if (sede_.isEmpty()) sede_ = c.idCompaniaSede;
  }
  construir();
  // The boxes are built before this check, so they exist even when the right is refused and the
  // constructor ends here.
  if (!PrepararPermiso(kPermiso)) return;
  // The right that edits the numbering also adds its series.
  PermitirAgregar(true);
  const QDateTime ahora = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  // A starting value for rows without a resolution date: Mostrar replaces it only for an active
  // resolution that has one.
  dtFecha_->setDate(ahora.isValid() ? ahora.date() : QDate::currentDate());
  // The toggled signal fires on a change only, so the first state of the panel is set by hand.
  pbDian_->setVisible(chkResolucion_->isChecked());
}

void frmCambioCorrelativo::construir() {
  setWindowTitle(QStringLiteral("Definir Correlativos"));
  auto* l = new QVBoxLayout(this);
  auto* g = new QGridLayout(CrearCampos(l));

  cmbDocumento_ = new QComboBox;
  cmbDocumento_->setObjectName(QStringLiteral("cmbDocumento"));
  lblDocumento_ = new QLabel(QStringLiteral("Documento:"));
  lblDocumento_->setBuddy(cmbDocumento_);
  g->addWidget(lblDocumento_, 0, 0);
  g->addWidget(cmbDocumento_, 0, 1, 1, 2);

  cmbSerie_ = new QComboBox;
  cmbSerie_->setObjectName(QStringLiteral("cmbSerie"));
  g->addWidget(new QLabel(QStringLiteral("Serie:")), 1, 0);
  g->addWidget(cmbSerie_, 1, 1, 1, 2);

  txtDescripcion_ = new QLineEdit;
  txtDescripcion_->setObjectName(QStringLiteral("txtDescripcion"));
  txtDescripcion_->setMaxLength(20);
  mayusculasAlSalir(txtDescripcion_);
  txtCorrelativo_ = cajaNumero(QStringLiteral("txtCorrelativo"));
  g->addWidget(new QLabel(QStringLiteral("Prefijo / Correlativo:")), 2, 0);
  g->addWidget(txtDescripcion_, 2, 1);
  g->addWidget(txtCorrelativo_, 2, 2);

  cmbTipoCliente_ = new QComboBox;
  cmbTipoCliente_->setObjectName(QStringLiteral("cmbTipoCliente"));
  auto* lblTipo = new QLabel(QStringLiteral("Para clientes:"));
  lblTipo->setBuddy(cmbTipoCliente_);
  g->addWidget(lblTipo, 3, 0);
  g->addWidget(cmbTipoCliente_, 3, 1, 1, 2);
  llenarTiposCliente();

  chkManual_ = new QCheckBox(QStringLiteral("Solicitar correlativo manualmente"));
  chkManual_->setObjectName(QStringLiteral("chkManual"));
  g->addWidget(chkManual_, 4, 0, 1, 3);
  chkResolucion_ = new QCheckBox(QStringLiteral("Activar resolución del organismo tributario:"));
  chkResolucion_->setObjectName(QStringLiteral("chkResolucion"));
  g->addWidget(chkResolucion_, 5, 0, 1, 3);

  pbDian_ = new QWidget;
  pbDian_->setObjectName(QStringLiteral("pbDian"));
  auto* gd = new QGridLayout(pbDian_);
  txtResolucion_ = new QLineEdit;
  txtResolucion_->setObjectName(QStringLiteral("txtResolucion"));
  txtResolucion_->setMaxLength(50);
  mayusculasAlSalir(txtResolucion_);
  dtFecha_ = new QDateEdit;
  dtFecha_->setObjectName(QStringLiteral("dtFecha"));
  dtFecha_->setCalendarPopup(true);
  gd->addWidget(new QLabel(QStringLiteral("Resolución Número:")), 0, 0);
  gd->addWidget(txtResolucion_, 0, 1);
  gd->addWidget(new QLabel(QStringLiteral("Resolución Fecha:")), 1, 0);
  gd->addWidget(dtFecha_, 1, 1);
  const char* etiquetas[2] = {"Numeración Desde:", "Numeración Hasta:"};
  for (int i = 0; i < 2; ++i) {
    // Index 0 is the start of the range and 1 its end; Mostrar and LeerCampos use the same order.
    txtResolucionDesde_[i] = cajaNumero(QStringLiteral("txtResolucionDesde%1").arg(i));
    gd->addWidget(new QLabel(QString::fromUtf8(etiquetas[i])), 2 + i, 0);
    gd->addWidget(txtResolucionDesde_[i], 2 + i, 1);
  }
  g->addWidget(pbDian_, 6, 0, 1, 3);
  modoNuevaSerie(false);

  CrearBotones(l);
  connect(bCancelar(), &QPushButton::clicked, this, &QDialog::reject);
  connect(chkResolucion_, &QCheckBox::toggled, pbDian_, &QWidget::setVisible);
  // Another series shows its own row: what is saved is always the row on
  // screen.
  connect(cmbSerie_, &QComboBox::currentTextChanged, this, [this](const QString& serie) {
    // While a series is being added the box holds a code in the making, and a negative
    // idDocumento_ means no row is loaded; neither may trigger a read. The last test spares
    // reloading the series already shown, which would drop what the user has typed.
    if (!Agregar() && idDocumento_ >= 0 && serie != serieMostrada_) CargarSerie(serie);
  });
}

void frmCambioCorrelativo::llenarTiposCliente() {
  // The taxpayer types in the company country's words, as the customer card
  // lists them; a series for every customer comes first.
  cmbTipoCliente_->clear();
  ListaSeleccionCombo tipos(*cmbTipoCliente_);
  FormatoRIF::LlenarComboTipoContribuyente(tipos);
  // Placed in front of the filled list, it shifts the types by one: index 0 is every customer,
  // index 1 is type 0, index 2 is type 1. ponerTipoCliente and tipoCliente both count on that
  // shift.
  cmbTipoCliente_->insertItem(0, QStringLiteral("Todos"));
  cmbTipoCliente_->setCurrentIndex(0);
}

void frmCambioCorrelativo::ponerTipoCliente(const std::optional<qint32>& tipo) {
  if (!tipo) {
    cmbTipoCliente_->setCurrentIndex(0);
    return;
  }
  // A type the list does not name (a country without its words) is still
  // shown, and saved as it was.
  while (cmbTipoCliente_->count() <= *tipo + 1)
    cmbTipoCliente_->addItem(QStringLiteral("Tipo %1").arg(cmbTipoCliente_->count() - 1));
  cmbTipoCliente_->setCurrentIndex(*tipo + 1);
}

std::optional<qint32> frmCambioCorrelativo::tipoCliente() const {
  const int i = cmbTipoCliente_->currentIndex();
  if (i <= 0) return std::nullopt;
  return i - 1;
}

void frmCambioCorrelativo::modoNuevaSerie(bool nueva) {
  lblDocumento_->setVisible(nueva);
  cmbDocumento_->setVisible(nueva);
  // A new series' code is typed; an existing one is chosen.
  cmbSerie_->setEditable(nueva);
  if (nueva) {
    // The line edit exists only while the combo box is editable, so its length, name and
    // connection are set here and not in construir.
    QLineEdit* codigo = cmbSerie_->lineEdit();
    codigo->setMaxLength(AlmacenCorrelativo::kLongitudSerie);
    codigo->setObjectName(QStringLiteral("txtSerie"));
    // The code shows as it is saved once the box is left.
    connect(codigo, &QLineEdit::editingFinished, codigo, [codigo] {
      QString c = codigo->text();
      ReglasCampos::AcomodarCodigo_STD_String(c, AlmacenCorrelativo::kLongitudSerie);
      if (c != codigo->text()) codigo->setText(c);
    });
  }
}

// Remembers which series to open. Local_LlenarForm reads it when it fills the list, so it has to
// arrive before that; an empty one means the first series.
bool frmCambioCorrelativo::local_InfoAdicional(const QVariant& serie) {
  seriePedida_ = serie.toString().trimmed();
  return true;
}

bool frmCambioCorrelativo::LlenarCodigo() {
  if (PermitirAgregar()) NuevaSerie();
  return true;
}

bool frmCambioCorrelativo::NuevaSerie() {
  if (!db_ || !PermitirAgregar()) return false;
  AlmacenCorrelativo almacen(*db_, compania_, sede_);
  QList<AlmacenCorrelativo::TipoDocumento> tipos;
  // The kinds are read before anything on screen changes, so a false answer leaves the card as it
  // was.
  if (!almacen.TiposDocumento(tipos) || tipos.isEmpty()) return false;
  const qint32 antes = idDocumento_;
  {
    const QSignalBlocker bloqueo(cmbDocumento_);
    cmbDocumento_->clear();
    for (const auto& t : tipos)
      cmbDocumento_->addItem(t.Descripcion.isEmpty() ? QString::number(t.idDocumento) : t.Descripcion,
                             t.idDocumento);
    // The kind on screen, else the first (the invoice).
    const int i = cmbDocumento_->findData(antes);
    cmbDocumento_->setCurrentIndex(i >= 0 ? i : 0);
  }
  // Set before the series box is touched, because the handler of that box loads a row unless the
  // card is adding.
  Agregar(true);
  modoNuevaSerie(true);
  {
    const QSignalBlocker bloqueo(cmbSerie_);
    cmbSerie_->clear();
    cmbSerie_->setEditText(QString());
  }
  DatosCorrelativo d;
  d.Correlativo = 1;
  // Showing an otherwise empty record with next number 1 wipes the values of the row shown before,
  // both in the boxes and in leido_, so that none slips into the new series.
  Mostrar(d);
  serieMostrada_.clear();
  local_MostrarCampos(true);
  cmbSerie_->setFocus();
  return true;
}

void frmCambioCorrelativo::local_FocoPrimerCampo() { txtDescripcion_->setFocus(); }

bool frmCambioCorrelativo::Local_LlenarForm(ArgumentosLlenarForm& a) {
  a.ErrorAlAbrir = false;
  a.vAgregar = false;
  bool ok = false;
  // The id is the document kind's number as text, not a series. Text that is not a whole number
  // ends the load without a message.
  const qint32 id = a.id.trimmed().toInt(&ok);
  if (!ok || !db_) return false;
  // Adding mode is left first, so the box filled below is a plain list to choose from and no
  // longer a typed code.
  Agregar(false);
  modoNuevaSerie(false);
  AlmacenCorrelativo almacen(*db_, compania_, sede_);
  QStringList series;
  if (!almacen.Series(id, series)) {
    // Marks a list that could not be read, as distinct from a kind without series, which is
    // handled further down.
    a.ErrorAlAbrir = true;
    return false;
  }
  {
    const QSignalBlocker bloqueo(cmbSerie_);
    cmbSerie_->clear();
    cmbSerie_->addItems(series);
    // The match ignores case. With no series asked for, or one that is not in the list, the index
    // is -1 and qMax turns it into the first entry.
    const int pedida = seriePedida_.isEmpty() ? -1 : cmbSerie_->findText(seriePedida_, Qt::MatchFixedString);
    if (!series.isEmpty()) cmbSerie_->setCurrentIndex(qMax(0, pedida));
  }
  // CargarSerie reads the row of idDocumento_, so it is set beforehand and put back to -1 on
  // failure, which makes Local_GuardarRegistro refuse. The call is explicit because the blocked
  // signals kept the box from loading its row.
  idDocumento_ = id;
  if (series.isEmpty() || !CargarSerie(cmbSerie_->currentText())) {
    idDocumento_ = -1;
    if (a.AvisarError)
      ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kErrorMostrarRegistro), vb::Exclamation,
                               windowTitle());
    return false;
  }
  Agregar(false);
  return true;
}

bool frmCambioCorrelativo::CargarSerie(const QString& serie) {
  AlmacenCorrelativo almacen(*db_, compania_, sede_);
  DatosCorrelativo d;
  const auto r = almacen.Leer(idDocumento_, serie, d);
  if (r != AlmacenCorrelativo::Resultado::Hecho) {
    // Nothing of another series stays on screen to be saved over this one.
    serieMostrada_.clear();
    local_MostrarCampos(false);
    // While the window is not yet visible this message is held back, since Local_LlenarForm can
    // report the failed opening itself.
    if (r == AlmacenCorrelativo::Resultado::SerieVacia && isVisible())
      ServicioMensajes::MsgBox(TextosFichas::texto(kSerieVacia), vb::Exclamation, windowTitle());
    return false;
  }
  Mostrar(d);
  local_MostrarCampos(true);
  return true;
}

void frmCambioCorrelativo::Mostrar(const DatosCorrelativo& d) {
  // Kept as the starting point of the next save: the row's stamp and the number as read have no
  // box, so they survive only here.
  leido_ = d;
  serieMostrada_ = d.Serie;
  txtDescripcion_->setText(d.Prefijo);
  txtCorrelativo_->setText(QString::number(d.Correlativo));
  chkManual_->setChecked(d.Manual);
  chkResolucion_->setChecked(d.ResolucionActiva);
  ponerTipoCliente(d.TipoCliente);
  txtResolucion_->setText(d.ResolucionNumero);
  txtResolucionDesde_[0]->setText(QString::number(d.ResolucionDesde));
  txtResolucionDesde_[1]->setText(QString::number(d.ResolucionHasta));
  // A date box cannot show a null date, so for an inactive or undated resolution it keeps the date
  // it had.
  if (d.ResolucionActiva && d.ResolucionFecha.isValid()) dtFecha_->setDate(d.ResolucionFecha);
  pbDian_->setVisible(d.ResolucionActiva);
}

// Reads a number box or sends the user back to it: "1.234" gives 1234, while "1.23" or an empty
// box gets the focus, a selection and a balloon with the allowed range. Both the save and the
// Enter key go through here.
std::optional<qint32> frmCambioCorrelativo::Numero(QLineEdit* caja) {
  const auto n = TextoNumeroCorrelativo::Leer(caja->text());
  if (n) return n;
  caja->setFocus();
  caja->selectAll();
  CamposFormulario::mostrarGlobo(caja, TextoNumeroCorrelativo::MensajeFueraDeRango());
  return std::nullopt;
}

// Copies the boxes into d and stops at the first number that cannot be read, by which time d may
// be partly changed; callers therefore pass a record of their own and not leido_.
bool frmCambioCorrelativo::LeerCampos(DatosCorrelativo& d) {
  const auto correlativo = Numero(txtCorrelativo_);
  if (!correlativo) return false;
  d.Correlativo = *correlativo;
  d.Prefijo = txtDescripcion_->text();
  d.Manual = chkManual_->isChecked();
  d.TipoCliente = tipoCliente();
  d.ResolucionActiva = chkResolucion_->isChecked();
  // With the resolution switched off its boxes are neither checked nor copied. d then keeps what
  // it came with: the stored values for an existing row, the defaults for a new one.
  if (d.ResolucionActiva) {
    const auto desde = Numero(txtResolucionDesde_[0]);
    if (!desde) return false;
    const auto hasta = Numero(txtResolucionDesde_[1]);
    if (!hasta) return false;
    d.ResolucionDesde = *desde;
    d.ResolucionHasta = *hasta;
    d.ResolucionNumero = txtResolucion_->text();
    d.ResolucionFecha = dtFecha_->date();
  }
  return true;
}

bool frmCambioCorrelativo::GuardarNuevaSerie() {
  QString serie = cmbSerie_->currentText();
  // Fitted again although leaving the box does the same, because a save can start while the cursor
  // is still in it.
  ReglasCampos::AcomodarCodigo_STD_String(serie, AlmacenCorrelativo::kLongitudSerie);
  cmbSerie_->setEditText(serie);
  DatosCorrelativo d;
  d.idDocumento = cmbDocumento_->currentData().toInt();
  d.Serie = serie;
  // With no kind chosen the data above converts to 0, which is also the invoice's code, so the
  // index is tested before anything is stored.
  if (cmbDocumento_->currentIndex() < 0 || !LeerCampos(d)) return false;
  AlmacenCorrelativo almacen(*db_, compania_, sede_);
  // Every result but Hecho returns with the card still in adding mode and its entries in place, so
  // the user can correct them and save again.
  switch (almacen.Agregar(d)) {
    case AlmacenCorrelativo::Resultado::Hecho:
      break;
    case AlmacenCorrelativo::Resultado::Existe:
      cmbSerie_->setFocus();
      ServicioMensajes::MsgBox(QStringLiteral("La serie ") + serie + QStringLiteral(" ya existe para ") +
                                   cmbDocumento_->currentText() + QStringLiteral(" en esta sede."),
                               vb::Exclamation, windowTitle());
      return false;
    case AlmacenCorrelativo::Resultado::SerieVacia:
      cmbSerie_->setFocus();
      ServicioMensajes::MsgBox(TextosFichas::texto(kSerieVacia), vb::Exclamation, windowTitle());
      return false;
    case AlmacenCorrelativo::Resultado::TipoNoNumerado:
      ServicioMensajes::MsgBox(cmbDocumento_->currentText() + QStringLiteral(" no tiene correlativo en esta sede."),
                               vb::Exclamation, windowTitle());
      return false;
    default:
      ServicioMensajes::MsgBox(TextosFichas::texto(kErrorAgregar) + QLatin1Char('\n') +
                                   db_->UltimoError().text(),
                               vb::Exclamation, windowTitle());
      return false;
  }
  // The new row is the one on screen from now on.
  idDocumento_ = d.idDocumento;
  Agregar(false);
  modoNuevaSerie(false);
  {
    const QSignalBlocker bloqueo(cmbSerie_);
    QStringList series;
    // Read again so that the list includes the series just added; with the signals blocked,
    // selecting it does not load the row a second time.
    almacen.Series(idDocumento_, series);
    cmbSerie_->clear();
    cmbSerie_->addItems(series);
    cmbSerie_->setCurrentIndex(cmbSerie_->findText(d.Serie));
  }
  // Also makes d the new leido_ and its series the one on screen, so the next save is an ordinary
  // edit of this row.
  Mostrar(d);
  return true;
}

bool frmCambioCorrelativo::Local_GuardarRegistro() {
  if (!db_) return false;
  if (Agregar()) return GuardarNuevaSerie();
  if (idDocumento_ < 0) return false;
  // A failed CargarSerie empties serieMostrada_ while the box already names the other series. This
  // test then keeps the old values from being written under that name.
  if (serieMostrada_.trimmed().isEmpty() || cmbSerie_->currentText() != serieMostrada_) {
    ServicioMensajes::MsgBox(TextosFichas::texto(kSerieVacia), vb::Exclamation, windowTitle());
    return false;
  }
  // Starting from the row as read carries along what has no box, such as the stamp and the number
  // as read. Working on a copy leaves leido_ intact if a box is refused or the save fails.
  DatosCorrelativo d = leido_;
  if (!LeerCampos(d)) return false;
  AlmacenCorrelativo almacen(*db_, compania_, sede_);
  switch (almacen.Guardar(d)) {
    case AlmacenCorrelativo::Resultado::Hecho:
      AlmacenCorrelativo::Guardado(d);
      // A second save from the same card thus starts from the row as saved and not as first read.
      leido_ = d;
      return true;
    case AlmacenCorrelativo::Resultado::CambiadoPorOtro:
      ServicioMensajes::MsgBox(TextosFichas::texto(kCambiadoPorOtro), vb::Exclamation, windowTitle());
      // Shows the row as it now stands in the database; what the user had typed is dropped and has
      // to be entered again.
      CargarSerie(serieMostrada_);
      return false;
    case AlmacenCorrelativo::Resultado::SerieVacia:
    case AlmacenCorrelativo::Resultado::NoExiste:
      ServicioMensajes::MsgBox(TextosFichas::texto(kSerieVacia), vb::Exclamation, windowTitle());
      return false;
    case AlmacenCorrelativo::Resultado::Error:
      // The database object has shown its error with the explanation.
      return false;
  }
  return false;
}

void frmCambioCorrelativo::keyPressEvent(QKeyEvent* e) {
  // Enter moves on like Tab; a number box lets go only of a valid number.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    QWidget* w = focusWidget();
    const bool esNumero = w == txtCorrelativo_ || w == txtResolucionDesde_[0] || w == txtResolucionDesde_[1];
    // The cast holds because esNumero is true just for the three number boxes. Numero has already
    // put the focus back and shown the balloon, so the key ends here.
    if (esNumero && !Numero(static_cast<QLineEdit*>(w))) return;
    focusNextChild();
    // Not passing Enter to the base class keeps the dialog from pressing its default button, so
    // the key never saves by accident.
    return;
  }
  FichaRegistro::keyPressEvent(e);
}

void frmCambioCorrelativo::bGuardar_Click() {
  if (!PermitirEdicion()) return;
  // The card is hidden only after a successful save; otherwise it stays open with the entries for
  // another try.
  if (Local_GuardarRegistro()) hide();
}
