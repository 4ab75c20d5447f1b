/*
 * Polls a scale from a dialog and yields the last weight once the user accepts it. The constructor
 * opens the port and starts the timer; each tick runs Atender, which refreshes the status and,
 * when a weight came, the label and the accept button through mostrarPeso. Closing goes through
 * done, which ends the polling, and PesoAceptado then reads the weight that lectura_ still holds.
 */
#include "balanza/ui/frmLeerBalanza.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "drivers/RelojMonotonoSistema.h"
#include "perifericos/PuertoSerieQt.h"

namespace {
const QString kSinDatos = QStringLiteral("Datos no recibidos de la balanza, verifique la conexión.");
const QString kEnLinea = QStringLiteral("Balanza en línea");
}  // namespace

// The initialisers run in the order the members are declared: lectura_ keeps references to the
// line and the clock, so both must exist before it and be destroyed after it.
frmLeerBalanza::frmLeerBalanza(const QString& puerto, QWidget* parent, std::unique_ptr<ISerialPort> linea,
                               std::shared_ptr<IRelojMonotono> reloj)
    : QDialog(parent),
      linea_(linea ? std::move(linea) : std::make_unique<PuertoSerieQt>()),
      reloj_(reloj ? std::move(reloj) : std::make_shared<RelojMonotonoSistema>()),
      lectura_(std::make_unique<LecturaBalanza>(*linea_, *reloj_)) {
  setObjectName(QStringLiteral("frmLeerBalanza"));
  setWindowTitle(QStringLiteral("Lectura de Balanza Electrónica"));
  setModal(true);
  auto* v = new QVBoxLayout(this);
  auto* l1 = new QLabel(QStringLiteral("Verifique el peso y pulse Aceptar..."), this);
  l1->setObjectName(QStringLiteral("Label1"));
  peso_ = new QLabel(this);
  peso_->setObjectName(QStringLiteral("lblPeso"));
  QFont f = peso_->font();
  f.setPointSize(f.pointSize() * 3);
  f.setBold(true);
  peso_->setFont(f);
  peso_->setAlignment(Qt::AlignCenter);
  estado_ = new QLabel(kSinDatos, this);
  estado_->setObjectName(QStringLiteral("Label2"));
  estado_->setWordWrap(true);
  aceptar_ = new QPushButton(QStringLiteral("&Aceptar"), this);
  aceptar_->setObjectName(QStringLiteral("cmdAceptar"));
  cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
  cancelar_->setObjectName(QStringLiteral("cmdCancelar"));
  v->addWidget(l1);
  v->addWidget(peso_);
  v->addWidget(estado_);
  auto* b = new QHBoxLayout;
  b->addStretch();
  b->addWidget(aceptar_);
  b->addWidget(cancelar_);
  v->addLayout(b);
  connect(aceptar_, &QPushButton::clicked, this, &frmLeerBalanza::aceptar);
  connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
  mostrarPeso(0);

  if (puerto.isEmpty()) {
    estado_->setText(QStringLiteral("Debe configurar primero la balanza electrónica"));
  } else if (!lectura_->Abrir(puerto)) {
    // The reason stays in the window: the user closes it and no weight
    // comes of it.
    estado_->setText(QStringLiteral("Conectar a la balanza electrónica: ") + lectura_->Error());
  } else {
    abierto_ = true;
    timer_ = new QTimer(this);
    timer_->setInterval(kIntervaloMs);
    connect(timer_, &QTimer::timeout, this, &frmLeerBalanza::Atender);
    timer_->start();
  }
}

// Covers a window destroyed without passing through done. The port's Cerrar is thus called
// repeatedly, even for a port that never opened, and has to tolerate that.
frmLeerBalanza::~frmLeerBalanza() { lectura_->Cerrar(); }

void frmLeerBalanza::Atender() {
  if (!abierto_) return;
  const LecturaBalanza::Estado e = lectura_->Atender();
  estado_->setText(e.enLinea ? kEnLinea : kSinDatos);
  // A tick without a valid frame leaves the weight and the button as they were.
  if (e.gramos) mostrarPeso(*e.gramos);
}

QString frmLeerBalanza::TextoPeso(qint32 gramos) {
  // Widened so that negating the lowest 32-bit value cannot overflow. The sign is written apart
  // because -750 / 1000 is 0 and would lose it: -750 gives "-0.750 Kg", and 1050 gives "1.050 Kg"
  // thanks to the zero padding.
  const qint64 g = gramos;
  const qint64 a = g < 0 ? -g : g;
  return (g < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 1000) + QLatin1Char('.') +
         QStringLiteral("%1").arg(a % 1000, 3, 10, QLatin1Char('0')) + QStringLiteral(" Kg");
}

void frmLeerBalanza::mostrarPeso(qint32 gramos) {
  peso_->setText(TextoPeso(gramos));
  const bool hayPeso = gramos >= 1;
  aceptar_->setEnabled(hayPeso);
  // A disabled button cannot hold the focus, so it goes to the one that still works.
  if (!hayPeso) cancelar_->setFocus();
}

void frmLeerBalanza::aceptar() {
  if (SeLeyo() && UltimoPeso() > 0) {
    accept();
    return;
  }
  QApplication::beep();
}

std::optional<qint32> frmLeerBalanza::PesoAceptado() const {
  // result() becomes Accepted only when the dialog finishes, so an open window gives nothing.
  if (result() != QDialog::Accepted || !SeLeyo() || UltimoPeso() <= 0) return std::nullopt;
  return UltimoPeso();
}

void frmLeerBalanza::done(int r) {
  // There is no timer when the port did not open. Accepting, cancelling and closing the window all
  // arrive here.
  if (timer_) timer_->stop();
  lectura_->Cerrar();
  abierto_ = false;
  QDialog::done(r);
}

std::optional<qint32> frmLeerBalanza::Leer(const QString& puerto, QWidget* parent) {
  frmLeerBalanza w(puerto, parent ? parent : QApplication::activeWindow());
  w.exec();
  return w.PesoAceptado();
}
