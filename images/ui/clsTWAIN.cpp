#include "ui/clsTWAIN.h"

#include <algorithm>

#include <QCoreApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>

#include "CadenasImagenes.h"
#include "EscanerSANE.h"
#include "ui/frmSeleccionarEscaner.h"

clsTWAIN::clsTWAIN() : escaner_(std::make_unique<EscanerSANE>()) {
  disponible_ = escaner_->Iniciado() && !escaner_->Dispositivos().isEmpty();
}

clsTWAIN::~clsTWAIN() = default;

QString clsTWAIN::UltimoError() const { return escaner_->UltimoError(); }

bool clsTWAIN::VentanaSeleccionarOrigen(QWidget* F) {
  if (!disponible_ || escaner_->Dispositivos().isEmpty()) return false;
  frmSeleccionarEscaner ventana(escaner_->Dispositivos(), F);
  if (!F) ventana.setWindowModality(Qt::ApplicationModal);
  if (ventana.exec() != QDialog::Accepted) return false;
  const QString elegido = ventana.Elegido();
  if (elegido.isEmpty()) return false;
  origen_ = elegido;
  return true;
}

bool clsTWAIN::EscanearAImagen(QWidget* F, QImage& imagen) {
  if (!disponible_ || escaner_->Dispositivos().isEmpty()) return false;
  const QString dispositivo = origen_.isEmpty() ? escaner_->Dispositivos().front().nombre : origen_;

  // The box lives on the heap and is watched: the reading lets events run,
  // and whatever closes its owner meanwhile takes the box along.
  QPointer<QProgressDialog> progreso = new QProgressDialog(F);
  progreso->setObjectName(QString::fromLatin1(kNombreProgreso));
  progreso->setWindowTitle(CadenasImagenes::texto(35487));
  progreso->setLabelText(CadenasImagenes::texto(35486));
  auto* cancelar = new QPushButton(CadenasImagenes::texto(35485), progreso);
  cancelar->setObjectName(QStringLiteral("cmdCancelar"));
  progreso->setCancelButton(cancelar);
  progreso->setWindowModality(Qt::ApplicationModal);
  progreso->setAutoReset(false);
  progreso->setAutoClose(false);
  progreso->setMinimumDuration(0);
  progreso->setRange(0, 0);
  QObject::connect(progreso, &QProgressDialog::canceled, progreso, [this] { escaner_->Cancelar(); });
  progreso->show();
  QCoreApplication::processEvents();

  constexpr int kPasos = 1000;
  const auto avance = [&progreso](qint64 leidos, qint64 esperados) {
    if (!progreso) return false;
    if (esperados > 0) {
      if (progreso->maximum() != kPasos) progreso->setRange(0, kPasos);
      progreso->setValue(int(std::min<qint64>(kPasos - 1, leidos * kPasos / esperados)));
    }
    QCoreApplication::processEvents();
    return progreso && !progreso->wasCanceled();
  };
  const bool correcto = progreso && !progreso->wasCanceled() &&
                        escaner_->Adquirir(dispositivo, imagen, avance) == EscanerSANE::Resultado::Correcto;
  delete progreso.data();
  return correcto;
}
