/*
 * Builds the window where a cashier types how many of each note and coin there are, and turns the
 * count into row totals, a grand total and a printable remittance. conteo_ holds the figures and
 * the boxes only show them: typed text enters the count through ValidarFila, which then has
 * CalcularTotales rewrite the labels. Focus and key events of the boxes arrive first at
 * eventFilter, and what the boxes leave unhandled reaches keyPressEvent, where the function keys
 * keep or bring back the header text. Hiding the window ends the work but keeps the count.
 */
#include "ui/frmContarDinero.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "campos/AjustesCampos.h"
#include "FabricaTecladoTouch.h"
#include "IServicioReportes.h"
#include "RegistroServicios.h"
#include "TecladoTouch.h"
#include "clsDB.h"
#include "diseno/ui/MemoriaVentana.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "fichas/TextosFichas.h"
#include "formato/FormatoValores.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "reportes/IVistaTextoCaja.h"
#include "reportes/ReportesCaja.h"
#include "reportestemp/clsTextoPlanoLongitudFija.h"
#include "texto/TablaCadenas.h"

frmContarDinero::frmContarDinero(clsDB* db, const QString& idMoneda, QWidget* padre) : QDialog(padre), db_(db) {
  setObjectName(QStringLiteral("frmContarDinero"));
  setWindowTitle(TablaCadenas::zelVuzazir().texto(25018));
  mascara_ = AjustesCampos::regionales().sDefaultMascaraMoneda;
  // Must run before the rows are built, since each row copies its description from conteo_. With a
  // null db_ the rows show the count as default-constructed.
  if (db_) conteo_.Cargar(*db_, idMoneda);

  auto* g = new QGridLayout;
  // One validator serves every quantity box. Nine digits at most means 999999999, which still fits
  // a signed 32-bit integer; an empty box also passes, so LeerCantidad has the last word on the
  // text.
  auto* soloDigitos = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this);
  for (int i = 0; i < ConteoDinero::kFilas; ++i) {
    const DenominacionConteo& f = conteo_.Fila(i);
    txtDenominacion_[i] = new QLineEdit(f.Descripcion, this);
    txtDenominacion_[i]->setObjectName(QStringLiteral("txtDenominacion%1").arg(i));
    txtDenominacion_[i]->setReadOnly(true);
    // Click focus keeps the names out of the Tab chain, so Tab and the focusNextChild() of Enter
    // go from one quantity to the next.
    txtDenominacion_[i]->setFocusPolicy(Qt::ClickFocus);
    txtDenominacion_[i]->installEventFilter(this);
    txtCantidad_[i] = new QLineEdit(QStringLiteral("0"), this);
    txtCantidad_[i]->setObjectName(QStringLiteral("txtCantidad%1").arg(i));
    txtCantidad_[i]->setAlignment(Qt::AlignRight);
    txtCantidad_[i]->setValidator(soloDigitos);
    txtCantidad_[i]->installEventFilter(this);
    // textEdited fires for the user's typing but not for setText(), so text set by code does not
    // mark the row as changed.
    connect(txtCantidad_[i], &QLineEdit::textEdited, this, [this, i] { modificado_[i] = true; });
    lblTotal_[i] = new QLabel(this);
    lblTotal_[i]->setObjectName(QStringLiteral("lblTotal%1").arg(i));
    lblTotal_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotal_[i]->setMinimumWidth(120);
    g->addWidget(txtDenominacion_[i], i, 0);
    g->addWidget(txtCantidad_[i], i, 1);
    g->addWidget(lblTotal_[i], i, 2);
  }
  // Every name is read whole, from its start: the cashier tells a note
  // from a coin of the same value, and the row of the smallest coins by
  // what it counts.
  int ancho = 0;
  // The widest name is measured first, so that the second loop can give every box the same least
  // width and the column stays even.
  for (QLineEdit* d : txtDenominacion_) ancho = qMax(ancho, d->fontMetrics().horizontalAdvance(d->text()));
  for (QLineEdit* d : txtDenominacion_) {
    // The box's frame and margins, with room to spare.
    d->setMinimumWidth(qMax(d->sizeHint().width(), ancho + 4 * d->fontMetrics().averageCharWidth()));
    d->setCursorPosition(0);
    d->setToolTip(d->text());
  }
  auto* etiqueta = new QLabel(QStringLiteral("Total:"), this);
  etiqueta->setObjectName(QStringLiteral("Label1"));
  lblTotalGeneral_ = new QLabel(this);
  lblTotalGeneral_->setObjectName(QStringLiteral("lblTotalGeneral"));
  lblTotalGeneral_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont grande = lblTotalGeneral_->font();
  grande.setBold(true);
  lblTotalGeneral_->setFont(grande);
  g->addWidget(etiqueta, ConteoDinero::kFilas, 1, Qt::AlignRight);
  g->addWidget(lblTotalGeneral_, ConteoDinero::kFilas, 2);
  lblMontoExacto_ = new QLabel(this);
  lblMontoExacto_->setObjectName(QStringLiteral("lblMontoExacto"));

  auto* lblEnc = new QLabel(QStringLiteral("Encabezado Reporte"), this);
  lblEnc->setObjectName(QStringLiteral("lbl2"));
  txtEncabezado_ = new QPlainTextEdit(this);
  txtEncabezado_->setObjectName(QStringLiteral("txtEncabezadoReporte"));
  txtEncabezado_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  txtEncabezado_->setTabChangesFocus(true);
  txtEncabezado_->installEventFilter(this);
  bImprimir_ = new QPushButton(QStringLiteral("&Imprimir"), this);
  bImprimir_->setObjectName(QStringLiteral("bImprimir"));
  bCopiar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCopiar_->setObjectName(QStringLiteral("bCopiar"));
  // In a QDialog an auto-default button is pressed by Enter. Turned off, an Enter that reaches the
  // dialog neither prints nor closes.
  for (QPushButton* b : {bImprimir_, bCopiar_}) b->setAutoDefault(false);
  connect(bImprimir_, &QPushButton::clicked, this, [this] { Imprimir(); });
  connect(bCopiar_, &QPushButton::clicked, this, [this] { hide(); });

  auto* derecha = new QVBoxLayout;
  derecha->addWidget(lblEnc);
  derecha->addWidget(txtEncabezado_, 1);
  derecha->addWidget(lblMontoExacto_);
  auto* botones = new QHBoxLayout;
  botones->addWidget(bImprimir_);
  botones->addWidget(bCopiar_);
  derecha->addLayout(botones);
  auto* arriba = new QHBoxLayout;
  arriba->addLayout(g);
  arriba->addLayout(derecha);
  auto* pbTeclado = new QWidget(this);
  pbTeclado->setObjectName(QStringLiteral("pbTeclado"));
  pbTeclado->hide();
  auto* v = new QVBoxLayout(this);
  v->addLayout(arriba);
  v->addWidget(pbTeclado);
  for (QPushButton* b : {bImprimir_, bCopiar_}) b->installEventFilter(this);
  // Installed once the whole layout exists, with the object names already set.
  MemoriaVentana::Instalar(this);
  teclado_ = Servicio<FabricaTecladoTouch>()->Crear();
  // The factory may give no keyboard. teclado_ is then null, and each later use tests it first.
  if (teclado_) teclado_->Preparar(this, false, nullptr);
  // Fills the totals from the loaded count. It also writes the exact amount, which the next line
  // blanks again, so that label stays empty until a row is first recomputed.
  CalcularTotales();
  lblMontoExacto_->clear();
}

frmContarDinero::~frmContarDinero() = default;

// Rewrites every label from conteo_, never from the boxes, so a quantity not yet passed to
// FijarCantidad does not show. The exact amount skips the currency mask that the other totals go
// through.
void frmContarDinero::CalcularTotales() {
  for (int i = 0; i < ConteoDinero::kFilas; ++i)
    lblTotal_[i]->setText(FormatoValores::formatear(conteo_.Fila(i).Total, mascara_));
  lblTotalGeneral_->setText(FormatoValores::formatear(conteo_.TotalGeneral(), mascara_));
  lblMontoExacto_->setText(QStringLiteral("Monto Exacto: ") + conteo_.TotalGeneral().aTextoLocal());
}

// Moves one box into the count. Text that is no quantity beeps and leaves the row's earlier
// quantity and totals as they were. A valid but unmarked row returns true without recomputing, so
// merely passing through a box costs nothing.
bool frmContarDinero::ValidarFila(int fila) {
  const auto cantidad = ConteoDinero::LeerCantidad(txtCantidad_[fila]->text());
  if (!cantidad) {
    modificado_[fila] = false;
    QApplication::beep();
    return false;
  }
  if (modificado_[fila]) {
    modificado_[fila] = false;
    conteo_.FijarCantidad(fila, *cantidad);
    CalcularTotales();
  }
  return true;
}

// Selects the next marker found from the cursor, so that typing replaces it. An empty header is
// left in silence; a header with no marker beeps.
void frmContarDinero::SeleccionarMarcador() {
  const QString texto = txtEncabezado_->toPlainText();
  if (texto.isEmpty()) return;
  QTextCursor c = txtEncabezado_->textCursor();
  const auto m = ConteoDinero::Marcador(texto, c.position());
  if (!m) {
    QApplication::beep();
    return;
  }
  c.setPosition(m->first);
  // Marcador gives a start and a length: for (5, 3) the anchor stays at 5 and the cursor goes to
  // 8, which selects three characters.
  c.setPosition(m->first + m->second, QTextCursor::KeepAnchor);
  txtEncabezado_->setTextCursor(c);
}

// Replaces the header with the text kept under number n. A failed read beeps and an empty stored
// text does nothing; in both cases the current header survives.
void frmContarDinero::CargarTextoPredefinido(int n) {
  qint32 tipo = 1;
  QString texto;
  qint32 largo = 0;
  if (!db_ || !db_->Get_Variable(ConteoDinero::VariableEncabezado(n), tipo, texto, largo)) {
    QApplication::beep();
    return;
  }
  if (texto.isEmpty()) return;
  // Has to look at the old header, so it comes before setPlainText. Focus moves only if that
  // header was blank; leaving a quantity box this way also validates its row.
  if (ConteoDinero::RecortarEspacios(txtEncabezado_->toPlainText()).isEmpty()) txtEncabezado_->setFocus();
  txtEncabezado_->setPlainText(texto);
  QTextCursor c = txtEncabezado_->textCursor();
  // The marker search starts at the cursor, so it is put at the start to find the first marker of
  // the new text.
  c.setPosition(0);
  txtEncabezado_->setTextCursor(c);
  SeleccionarMarcador();
}

// Stores the header exactly as it stands, even when empty, under the same variable name that
// CargarTextoPredefinido reads.
void frmContarDinero::GuardarTextoPredefinido(int n) {
  if (!db_ || !db_->Set_Variable(ConteoDinero::VariableEncabezado(n), 1, txtEncabezado_->toPlainText())) {
    QApplication::beep();
    return;
  }
  ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(36886) + QString::number(n), vb::Information,
                           TextosFichas::producto());
}

QStringList frmContarDinero::Remesa(int ancho) const {
  clsTextoPlanoLongitudFija t;
  t.AnchoMaximo(ancho);
  conteo_.Remesa(t, txtEncabezado_->toPlainText());
  return t.Lineas();
}

void frmContarDinero::Imprimir() {
  clsEstacionDeTrabajo* estacion = Core::EstacionAplicacion();
  clsTextoPlanoLongitudFija t;
  // Without a workstation the text is laid out 40 characters wide.
  t.AnchoMaximo(estacion ? estacion->AnchoDocumentosTextoPlano() : 40);
  conteo_.Remesa(t, txtEncabezado_->toPlainText());
  const QString titulo = QStringLiteral("Remesa de Dinero");
  if (Servicio<IServicioReportes>()->Disponible()) {
    if (db_) t.Reportar(*db_, titulo, QString(), 64);
    return;
  }
  // Nowhere to print it: shown as it would print, or the cashier is told.
  if (!Servicio<IVistaTextoCaja>()->Mostrar(titulo, QString(), t.Lineas()))
    ServicioMensajes::MsgBox(ReportesCaja::TextoSinReportes(titulo), vb::Information, TextosFichas::producto());
}

// Returning true swallows the event; false lets the box handle it as usual. Focus events therefore
// return false, or the box would miss its own focus handling.
bool frmContarDinero::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::FocusIn && teclado_ &&
      (objeto == txtEncabezado_ || objeto == bImprimir_ || objeto == bCopiar_))
    teclado_->RegistrarFoco(objeto, 0, true);
  if (objeto == txtEncabezado_ && evento->type() == QEvent::FocusOut) {
    const QString recortado = ConteoDinero::RecortarEspacios(txtEncabezado_->toPlainText());
    // Written back only when trimming changed something, because setPlainText also resets the
    // cursor and the undo history.
    if (recortado != txtEncabezado_->toPlainText()) txtEncabezado_->setPlainText(recortado);
    return false;
  }
  for (int i = 0; i < ConteoDinero::kFilas; ++i) {
    if (objeto == txtDenominacion_[i] && evento->type() == QEvent::FocusIn) {
      txtDenominacion_[i]->selectAll();
      return false;
    }
    if (objeto != txtCantidad_[i]) continue;
    if (evento->type() == QEvent::FocusIn) {
      // Selecting the old quantity lets the first digit typed replace it. With a keyboard present,
      // its answer decides whether that happens.
      if (!teclado_ || teclado_->RegistrarFoco(objeto, 1, true)) txtCantidad_[i]->selectAll();
      return false;
    }
    if (evento->type() == QEvent::FocusOut) {
      // The result is ignored because focus has already left; only the Enter and arrow branches
      // can hold the cashier in the box.
      ValidarFila(i);
      return false;
    }
    if (evento->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(evento);
    // Combinations such as Ctrl+C or Shift+F5 pass on untouched. The keypad flag is left out of
    // the test so that keypad digits and Enter are treated like the main ones.
    if (k->modifiers() & ~Qt::KeypadModifier) return false;
    switch (k->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        if (ValidarFila(i)) focusNextChild();
        return true;
      case Qt::Key_Up:
      case Qt::Key_Down: {
        // From row 0, Up gives -1, and from the last row Down gives kFilas; both beep and stay,
        // with no wrapping round.
        const int destino = k->key() == Qt::Key_Up ? i - 1 : i + 1;
        if (destino < 0 || destino >= ConteoDinero::kFilas) {
          QApplication::beep();
          return true;
        }
        // Moving by arrow recomputes even when nothing was typed.
        modificado_[i] = true;
        // setFocus makes this box lose focus, which calls ValidarFila again; the flag is already
        // cleared, so the totals are not recomputed twice.
        if (ValidarFila(i)) txtCantidad_[destino]->setFocus();
        return true;
      }
      default: {
        const QString t = k->text();
        // Letters and signs beep here instead of being dropped silently by the validator.
        // Backspace carries a non-printable character and function keys carry no text, so both go
        // through.
        if (t.size() == 1 && t[0].isPrint() && !t[0].isDigit()) {
          QApplication::beep();
          return true;
        }
        return false;
      }
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void frmContarDinero::keyPressEvent(QKeyEvent* e) {
  const int k = e->key();
  const bool tecla = k >= Qt::Key_F5 && k <= Qt::Key_F12;
  // Key codes F5 to F12 are consecutive: F5 gives 5 and F12 gives 5 + 7 = 12. The value means
  // something only when tecla is true.
  const int n = 5 + (k - Qt::Key_F5);
  const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
  // Tested before Escape and the plain function keys, so Shift+F5 saves rather than loads. Any
  // other key with Shift alone is accepted here and does nothing more, so Shift+Escape does not
  // hide the window.
  if (m == Qt::ShiftModifier) {
    if (tecla) GuardarTextoPredefinido(n);
    e->accept();
    return;
  }
  if (k == Qt::Key_Escape) {
    hide();
    e->accept();
    return;
  }
  if (tecla) {
    CargarTextoPredefinido(n);
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

// Each showing starts at the first quantity. Nothing is reset, so a window shown again still has
// its earlier count and header.
void frmContarDinero::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  txtCantidad_[0]->setFocus();
}

// The close box, Escape and Cerrar only hide: the caller reads the total.
void frmContarDinero::reject() { hide(); }
