/*
 * Implements the message service with Qt windows: modal message boxes, a text prompt and a waiting
 * notice that stays up while the caller works. Static initialisation registers crear, through
 * which the service obtains the single instance. MsgBox is MsgBoxHasta without a condition, and
 * MsgBoxHasta translates the style bits into buttons and an icon, then the button pressed back
 * into a vb answer. The notice keeps state between calls in aviso_, and its creation and removal
 * are paired with one override cursor.
 */
#include "ui/MensajesQt.h"

#include <QTimer>

#include <QApplication>
#include <QFrame>
#include <QInputDialog>
#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QPushButton>

#include "ui/AnchoTitulo.h"

#include <utility>
#include <vector>

namespace {
using Boton = std::pair<QMessageBox::StandardButton, int>;

// The order of each list matters: the default-button bits of the style index into it. Unknown
// button codes get a lone OK.
std::vector<Boton> botones(int estilo) {
  using B = QMessageBox;
  switch (estilo & 0x0F) {
    case vb::OKCancel: return {{B::Ok, vb::OK}, {B::Cancel, vb::Cancel}};
    case vb::AbortRetryIgnore: return {{B::Abort, vb::Abort}, {B::Retry, vb::Retry}, {B::Ignore, vb::Ignore}};
    case vb::YesNoCancel: return {{B::Yes, vb::Yes}, {B::No, vb::No}, {B::Cancel, vb::Cancel}};
    case vb::YesNo: return {{B::Yes, vb::Yes}, {B::No, vb::No}};
    case vb::RetryCancel: return {{B::Retry, vb::Retry}, {B::Cancel, vb::Cancel}};
    default: return {{B::Ok, vb::OK}};
  }
}

QMessageBox::Icon icono(int estilo) {
  switch (estilo & 0x70) {
    case vb::Critical: return QMessageBox::Critical;
    case vb::Question: return QMessageBox::Question;
    case vb::Exclamation: return QMessageBox::Warning;
    case vb::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The instance is built on first use and destroyed at process exit, possibly after the application
// object, which is why the destructor checks for one.
IServicioMensajes* crear() {
  static MensajesQt m;
  return &m;
}

[[maybe_unused]] const bool registrado = [] {
  ServicioMensajes::registrarInteractivo(&crear);
  return true;
}();
}  // namespace

MensajesQt::~MensajesQt() {
  // Past the application object no window may go any more.
  if (aviso_ && QCoreApplication::instance()) delete aviso_;
}

void MensajesQt::MostrarAvisoEspera(const QString& texto, const QString& titulo) {
  if (!QCoreApplication::instance()) return;
  // A second call reuses the notice and changes its text. The cursor is pushed only on creation,
  // so the one restore in QuitarAvisoEspera balances it however often the text changed.
  const bool nuevo = !aviso_;
  if (nuevo) {
    // It takes neither the focus nor a click from the window it covers:
    // the person goes on looking at what they were doing.
    auto* marco = new QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                          Qt::WindowDoesNotAcceptFocus);
    marco->setObjectName(QStringLiteral("avisoEspera"));
    marco->setAttribute(Qt::WA_ShowWithoutActivating);
    marco->setFrameShape(QFrame::Box);
    marco->setLineWidth(1);
    auto* capa = new QVBoxLayout(marco);
    capa->setContentsMargins(16, 10, 16, 10);
    auto* etiqueta = new QLabel(marco);
    etiqueta->setObjectName(QStringLiteral("textoAvisoEspera"));
    etiqueta->setWordWrap(true);
    etiqueta->setMinimumWidth(320);
    etiqueta->setMaximumWidth(520);
    capa->addWidget(etiqueta);
    aviso_ = marco;
    QApplication::setOverrideCursor(Qt::WaitCursor);
  }
  aviso_->setWindowTitle(titulo.isEmpty() ? QApplication::applicationName() : titulo);
  if (auto* etiqueta = aviso_->findChild<QLabel*>(QStringLiteral("textoAvisoEspera")))
    etiqueta->setText(ConSaltosDeLinea(texto));
  // Sized before it is placed, because the centring below uses the notice's final size.
  aviso_->adjustSize();
  // Over the middle of the window the person works in, else of the screen.
  const QWidget* activa = QApplication::activeWindow();
  QRect sobre = activa ? activa->frameGeometry() : QRect();
  if (sobre.isEmpty())
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) sobre = pantalla->availableGeometry();
  // Subtracting the notice's own centre gives its top left corner: over a centre of (500, 400), a
  // 340 by 60 notice has its centre at (169, 29) and moves to (331, 371).
  if (!sobre.isEmpty()) aviso_->move(sobre.center() - aviso_->rect().center());
  aviso_->show();
  aviso_->raise();
}

void MensajesQt::QuitarAvisoEspera() {
  if (!aviso_) return;
  delete aviso_;
  aviso_ = nullptr;
  QApplication::restoreOverrideCursor();
}

QString MensajesQt::ConSaltosDeLinea(const QString& texto) {
  QString t = texto;
  // Pairs go first; otherwise the lone-CR step would turn "\r\n" into two line breaks.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t;
}

int MensajesQt::MsgBox(const QString& texto, int estilo, const QString& titulo) {
  // The empty condition and zero interval keep the watch timer from starting, so the last argument
  // is never returned.
  return MsgBoxHasta(texto, estilo, titulo, {}, 0, 0);
}

int MensajesQt::MsgBoxHasta(const QString& texto, int estilo, const QString& titulo,
                            const std::function<bool()>& cumplida, int cadaMs, int respuesta) {
  QMessageBox box(icono(estilo), titulo.isEmpty() ? QApplication::applicationName() : titulo, ConSaltosDeLinea(texto),
                  QMessageBox::NoButton, QApplication::activeWindow());
  const auto lista = botones(estilo);
  for (const auto& b : lista) box.addButton(b.first);
  // A short message under a long caption: the box widens so the title bar
  // shows the caption whole.
  if (auto* rejilla = qobject_cast<QGridLayout*>(box.layout())) {
    const int ancho = AnchoTitulo::Minimo(box.windowTitle());
    // The spacer has no height and spans all columns in a new last row, so it forces the width
    // without moving the text or buttons.
    if (ancho > box.sizeHint().width())
      rejilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), rejilla->rowCount(), 0,
                       1, rejilla->columnCount());
  }
  // Bits 8 and 9 hold the default's position from zero: 0x100 gives 1, the second button. A
  // position past the list, such as 3, leaves the choice to Qt.
  const std::size_t pred = static_cast<std::size_t>((estilo & 0x300) >> 8);
  if (pred < lista.size()) box.setDefaultButton(lista[pred].first);
  bool sola = false;
  QTimer vigia;
  if (cumplida && cadaMs > 0) {
    vigia.setInterval(cadaMs);
    // The timer fires inside the event loop of exec below. Capturing by reference works because
    // the locals and cumplida outlive that loop.
    QObject::connect(&vigia, &QTimer::timeout, &box, [&] {
      if (sola || !cumplida()) return;
      sola = true;
      vigia.stop();
      box.done(0);
    });
    vigia.start();
  }
  box.exec();
  vigia.stop();
  // Checked before the clicked button, since done(0) closes the box without a click and would
  // otherwise look like a cancelled one.
  if (sola) return respuesta;
  const auto pulsado = box.standardButton(box.clickedButton());
  for (const auto& b : lista)
    if (b.first == pulsado) return b.second;
  // Closed with Escape or the title bar: the box's cancel answer.
  return ServicioMensajes::respuestaSegura(estilo);
}

bool MensajesQt::InputBox(const QString& texto, const QString& titulo, QString& valor) {
  bool ok = false;
  const QString r = QInputDialog::getText(QApplication::activeWindow(), titulo, ConSaltosDeLinea(texto),
                                          QLineEdit::Normal, valor, &ok);
  // A cancelled prompt leaves valor as it was; an accepted empty text does replace it, so callers
  // tell the two apart by the result.
  if (ok) valor = r;
  return ok;
}
