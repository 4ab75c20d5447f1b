/*
 * Edits a working copy of the cheque layout, campos_, held in twips, and redraws the preview from
 * it after a change. The list's current row is the one source of the selection: clicks on the
 * preview go through the list, whose signal sets actual_ and repaints. A move or a typed value is
 * tried on a copy of the field and written back only if MotivoNoValido finds nothing against it,
 * so a refused value leaves campos_ as it was. Loading replaces the whole working copy, and saving
 * hands it over together with the bank code.
 */
#include "bancos/ui/frmFormatoCheques.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "caja/DialogosCajaAplicacion.h"
#include "entorno/RegionalVelmora.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/ventanas/IconosForm.h"
#include "nucleo/Core.h"

namespace {
QString cadena(int numero, const char* porDefecto) {
  const QString t = TextosFichas::texto(numero);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}
}  // namespace

frmFormatoCheques::frmFormatoCheques(QWidget* parent, clsDB* db) : QDialog(parent), db_(db) {
  setObjectName(QStringLiteral("frmFormatoCheques"));
  setWindowTitle(QStringLiteral("Formato de Cheques"));
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), false);
  FormatoCheques::InstalarSustitucionFuentes();
  campos_ = FormatoCheques::Predeterminados();
  PedirMonto = [](const QString& texto, const Monto& predeterminado, Monto& monto) {
    return DialogosCajaAplicacion().PedirMonto(texto, predeterminado, monto);
  };
  construir();
  cargar();
}

// The application's database is looked up at each call when none was given, and may be null:
// cargar then uses the built-in layout and bGuardar_Click does nothing.
clsDB* frmFormatoCheques::db() const { return db_ ? db_ : Core::BaseDatosAplicacion(); }

void frmFormatoCheques::construir() {
  auto* raiz = new QVBoxLayout(this);

  cheque_ = new QFrame(this);
  cheque_->setObjectName(QStringLiteral("pCheque"));
  // 10200 by 4500 twips at 15 a pixel make a preview of 680 by 300 pixels.
  cheque_->setFixedSize(kAnchoCheque / kTwipsPorPixel, kAltoCheque / kTwipsPorPixel);
  cheque_->setFrameShape(QFrame::Box);
  cheque_->setAutoFillBackground(true);
  QPalette fondo = cheque_->palette();
  fondo.setColor(QPalette::Window, QColor(240, 248, 240));
  cheque_->setPalette(fondo);
  // The boxes only display: read-only and without focus, they get their clicks through the event
  // filter. Box i must stay the picture of campos_[i], since both are reached by the same index.
  for (int i = 0; i < FormatoCheques::kCampos; ++i) {
    auto* c = new QLineEdit(cheque_);
    c->setObjectName(QStringLiteral("txt%1").arg(i));
    c->setReadOnly(true);
    c->setFrame(false);
    c->setAutoFillBackground(true);
    c->setFocusPolicy(Qt::NoFocus);
    c->setCursor(Qt::PointingHandCursor);
    c->installEventFilter(this);
    cajas_ << c;
  }
  raiz->addWidget(cheque_, 0, Qt::AlignHCenter);

  auto* pasos = new QHBoxLayout;
  auto* g1 = new QGroupBox(QStringLiteral("1. Seleccionar Campo:"), this);
  auto* l1 = new QVBoxLayout(g1);
  lista_ = new QListWidget(g1);
  lista_->setObjectName(QStringLiteral("lCampos"));
  l1->addWidget(lista_);
  pasos->addWidget(g1, 2);

  auto* g2 = new QGroupBox(QStringLiteral("2. Establecer Posición"), this);
  auto* l2 = new QGridLayout(g2);
  // The order must follow the Eje enum, because the column number e is cast to Eje when an arrow
  // is clicked.
  const QString nombres[3] = {QStringLiteral("udX"), QStringLiteral("udY"), QStringLiteral("udW")};
  const QString rotulos[3] = {QStringLiteral("Horiz."), QStringLiteral("Vertical"), QStringLiteral("Ancho")};
  for (int e = 0; e < 3; ++e) {
    l2->addWidget(new QLabel(rotulos[e], g2), 0, e, Qt::AlignHCenter);
    for (int a = 0; a < 2; ++a) {
      auto* b = new QToolButton(g2);
      const bool arriba = a == 0;
      b->setObjectName(nombres[e] + (arriba ? QStringLiteral("Arriba") : QStringLiteral("Abajo")));
      b->setArrowType(arriba ? Qt::UpArrow : Qt::DownArrow);
      b->setAutoRepeat(true);
      b->setMinimumWidth(40);
      flechas_[e][a] = b;
      l2->addWidget(b, 1 + a, e, Qt::AlignHCenter);
      connect(b, &QToolButton::clicked, this, [this, e, arriba] { Mover(static_cast<Eje>(e), arriba); });
    }
  }
  l2->setRowStretch(3, 1);
  pasos->addWidget(g2, 2);

  auto* g3 = new QGroupBox(QStringLiteral("3. Tipo de Letra"), this);
  auto* l3 = new QVBoxLayout(g3);
  l3->addWidget(new QLabel(QStringLiteral("Fuente:"), g3));
  fuente_ = new QComboBox(g3);
  fuente_->setObjectName(QStringLiteral("cmbFuente"));
  fuente_->addItems(FormatoCheques::FuentesDisponibles());
  l3->addWidget(fuente_);
  l3->addStretch();
  pasos->addWidget(g3, 2);
  raiz->addLayout(pasos);

  auto* botones = new QHBoxLayout;
  guardar_ = new QPushButton(QStringLiteral("&Guardar"), this);
  guardar_->setObjectName(QStringLiteral("bGuardar"));
  predeterminados_ = new QPushButton(QStringLiteral("Valores &Predeterminados"), this);
  predeterminados_->setObjectName(QStringLiteral("bPredeterminados"));
  cerrar_ = new QPushButton(cadena(103, "&Cerrar"), this);
  cerrar_->setObjectName(QStringLiteral("bCerrar"));
  for (QPushButton* b : {guardar_, predeterminados_, cerrar_}) b->setAutoDefault(false);
  botones->addWidget(guardar_);
  botones->addWidget(predeterminados_);
  botones->addStretch();
  botones->addWidget(cerrar_);
  raiz->addLayout(botones);

  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("mnuFormatoF"));
  menu_->addAction(QStringLiteral("Establecer Posición Horizontal"), this, [this] { EstablecerValor(Eje::Horizontal); });
  menu_->addAction(QStringLiteral("Establecer Posición Vertical"), this, [this] { EstablecerValor(Eje::Vertical); });
  menu_->addAction(QStringLiteral("Establecer Ancho"), this, [this] { EstablecerValor(Eje::Ancho); });

  // Row -1, which an emptied or reset list gives, is ignored, so actual_ takes only valid indexes
  // from here.
  connect(lista_, &QListWidget::currentRowChanged, this, [this](int fila) {
    if (fila < 0 || fila >= FormatoCheques::kCampos) return;
    actual_ = fila;
    pintarTodos();
  });
  // textActivated comes only from the user's choice, so the index that pintar sets in code does
  // not count as choosing a font.
  connect(fuente_, &QComboBox::textActivated, this, [this](const QString& t) { alElegirFuente(t); });
  connect(guardar_, &QPushButton::clicked, this, [this] { bGuardar_Click(); });
  connect(predeterminados_, &QPushButton::clicked, this, [this] { bPredeterminados_Click(); });
  connect(cerrar_, &QPushButton::clicked, this, [this] { hide(); });
}

QToolButton* frmFormatoCheques::flecha(Eje eje, bool arriba) const {
  return flechas_[static_cast<int>(eje)][arriba ? 0 : 1];
}

// Edits not saved for the previous bank are lost here, as cargar replaces campos_.
void frmFormatoCheques::Banco(const QString& banco) {
  banco_ = banco.trimmed();
  cargar();
}

void frmFormatoCheques::cargar() {
  clsDB* base = db();
  if (base) campos_ = FormatoCheques::Leer(*base, banco_);
  else campos_ = FormatoCheques::Predeterminados();
  // Signals stay blocked while the list is rebuilt, so no repaint runs in the middle of it.
  QSignalBlocker b(lista_);
  lista_->clear();
  for (const CampoCheque& c : campos_) lista_->addItem(c.Nombre);
  b.unblock();
  actual_ = -1;
  // Going to -1 first makes the move to row 0 a real change, which emits the signal that sets
  // actual_ and paints the preview.
  lista_->setCurrentRow(-1);
  lista_->setCurrentRow(0);
}

void frmFormatoCheques::SeleccionarCampo(int i) {
  if (i < 0 || i >= FormatoCheques::kCampos) return;
  lista_->setFocus(Qt::OtherFocusReason);
  // Choosing the row that is already current emits no signal, so the repaint is asked for
  // directly.
  if (lista_->currentRow() == i) pintarTodos();
  else lista_->setCurrentRow(i);
}

void frmFormatoCheques::pintarTodos() {
  // While this is raised alElegirFuente ignores the font box, which pintar changes to match the
  // selected field.
  cargando_ = true;
  for (int i = 0; i < FormatoCheques::kCampos; ++i) pintar(i);
  cargando_ = false;
}

void frmFormatoCheques::pintar(int i) {
  const CampoCheque& c = campos_[i];
  QLineEdit* caja = cajas_[i];
  QFont f(c.NombreFuente);
  // setPointSizeF needs a size above zero, so a field without one is drawn at 10 points.
  f.setPointSizeF(c.TamanoFuente > 0 ? c.TamanoFuente : 10.0);
  // The box takes the field's font as it is; the size the screen gives it
  // never goes back into the layout.
  caja->setFont(f);
  const int alto = QFontMetrics(f).boundingRect(QStringLiteral("123")).height() + 2;
  // Whole-pixel division drops the remainder: X at 6 or 12 twips is drawn at pixel 0 and at 18 at
  // pixel 1. A single arrow step may thus show only in the millimetres. The minimum of 1 keeps a
  // field narrower than 15 twips from vanishing.
  caja->setGeometry(c.X / kTwipsPorPixel, c.Y / kTwipsPorPixel, std::max(1, c.Ancho / kTwipsPorPixel), alto);
  const QString sep = RegionalVelmora::separadorDecimal();
  caja->setText(QStringLiteral("X:") + FormatoCheques::TextoMilimetros(c.X, sep) + QStringLiteral(" Y:") +
                FormatoCheques::TextoMilimetros(c.Y, sep) + QStringLiteral(" A:") +
                FormatoCheques::TextoMilimetros(c.Ancho, sep) + QStringLiteral(" (mm) ") + c.Nombre);
  caja->setCursorPosition(0);
  // A narrow field cannot show all of it.
  caja->setToolTip(caja->text());
  QPalette p = caja->palette();
  if (i == actual_) {
    p.setColor(QPalette::Base, QColor(255, 255, 0));
    // The name is matched without regard to case. A stored font missing from the box is added, so
    // the box can show it; an empty name that matches nothing leaves the box with no choice.
    int k = fuente_->findText(c.NombreFuente, Qt::MatchFixedString);
    if (k < 0 && !c.NombreFuente.isEmpty()) {
      fuente_->addItem(c.NombreFuente);
      k = fuente_->count() - 1;
    }
    fuente_->setCurrentIndex(k);
  } else {
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
  }
  caja->setPalette(p);
}

void frmFormatoCheques::alElegirFuente(const QString& nombre) {
  if (cargando_ || actual_ < 0 || nombre.isEmpty()) return;
  campos_[actual_].NombreFuente = nombre;
  pintarTodos();
}

// The reference points into the field passed in, so callers that pass a copy change only that
// copy.
qint32& frmFormatoCheques::miembro(CampoCheque& c, Eje eje) const {
  switch (eje) {
    case Eje::Horizontal:
      return c.X;
    case Eje::Vertical:
      return c.Y;
    case Eje::Ancho:
      break;
  }
  return c.Ancho;
}

bool frmFormatoCheques::aceptable(const CampoCheque& c) { return FormatoCheques::MotivoNoValido(c).isEmpty(); }

// The sign flips for the vertical axis. Vertical with up gives true == true, so -6 twips;
// horizontal or width with up gives false == true, so +6; down is the reverse in each case.
void frmFormatoCheques::Mover(Eje eje, bool arriba) {
  if (actual_ < 0) return;
  CampoCheque c = campos_[actual_];
  // Up moves a field up the cheque, which is a smaller top edge.
  const qint32 paso = (eje == Eje::Vertical) == arriba ? -kPaso : kPaso;
  miembro(c, eje) += paso;
  // A field is never moved off the cheque's edge nor narrowed away.
  if (!aceptable(c)) {
    QApplication::beep();
    return;
  }
  campos_[actual_] = c;
  pintarTodos();
}

void frmFormatoCheques::EstablecerValor(Eje eje) {
  if (actual_ < 0 || !PedirMonto) return;
  CampoCheque c = campos_[actual_];
  // valor refers into the copy c, so assigning to it below changes the field that MotivoNoValido
  // then examines.
  qint32& valor = miembro(c, eje);
  Monto mm;
  if (!PedirMonto(QStringLiteral("Favor introduzca un valor en milimetros"), FormatoCheques::TwipsAMilimetros(valor),
                  mm))
    return;
  const std::optional<qint32> twips = FormatoCheques::MilimetrosATwips(mm);
  // This text stands when the millimetres cannot be turned into twips. Otherwise the field's own
  // check replaces it, and an empty result means the value is accepted.
  QString motivo = QStringLiteral("El valor introducido no es válido.");
  if (twips) {
    valor = *twips;
    motivo = FormatoCheques::MotivoNoValido(c);
  }
  if (!motivo.isEmpty()) {
    ServicioMensajes::MsgBox(motivo, vb::Exclamation, windowTitle());
    return;
  }
  campos_[actual_] = c;
  pintarTodos();
}

void frmFormatoCheques::bGuardar_Click() {
  clsDB* base = db();
  if (!base) return;
  QString motivo;
  // The layout goes out as one piece under banco_. After a failure campos_ is untouched, so the
  // user can correct it and save again.
  const FormatoCheques::Resultado r = FormatoCheques::Guardar(*base, banco_, campos_, &motivo);
  if (r == FormatoCheques::Resultado::Guardado)
    ServicioMensajes::MsgBox(TextosFichas::texto(TextosFichas::kCambiosGuardados), vb::Information, windowTitle());
  else
    ServicioMensajes::MsgBox(motivo, vb::Exclamation, windowTitle());
}

void frmFormatoCheques::bPredeterminados_Click() {
  if (ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea cargar los valores predeterminados?"),
                               vb::YesNo | vb::DefaultButton2 | vb::Exclamation, TextosFichas::producto()) != vb::Yes)
    return;
  // cargar reads the layout for whatever banco_ holds, so the code is emptied for the call and put
  // back afterwards. The defaults are then only on screen, and a later save stores them under the
  // original bank.
  const QString banco = banco_;
  banco_.clear();
  cargar();
  banco_ = banco;
}

bool frmFormatoCheques::eventFilter(QObject* objeto, QEvent* evento) {
  // An object that is not a line edit casts to null, which is not in cajas_ and gives -1.
  const int i = cajas_.indexOf(qobject_cast<QLineEdit*>(objeto));
  if (i >= 0) {
    if (evento->type() == QEvent::MouseButtonPress) {
      SeleccionarCampo(i);
      return true;
    }
    // Qt sends a press before the double-click, so the field is normally selected already. The
    // menu acts on actual_, which is why the selection is settled before it opens.
    if (evento->type() == QEvent::MouseButtonDblClick) {
      SeleccionarCampo(i);
      menu_->popup(cajas_[i]->mapToGlobal(QPoint(0, cajas_[i]->height())));
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

void frmFormatoCheques::closeEvent(QCloseEvent* e) {
  // Refusing the close and hiding keeps the object alive for its opener, as bCerrar does.
  e->ignore();
  hide();
}
