#include "dialogos/ui/clsCallBackProgreso.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include "texto/TablaCadenas.h"
#include "ui/CajaLog.h"

clsCallBackProgreso::~clsCallBackProgreso() {
  if (activa_ && canvas_) canvas_->hide();
}

void clsCallBackProgreso::EstablecerControles(QWidget* Canvas, QProgressBar* Barra, QLabel* Label, QWidget* TextBox,
                                              clsFileLog* FileLog) {
  canvas_ = Canvas;
  barra_ = Barra;
  label_ = Label;
  texto_ = TextBox;
  fileLog_ = FileLog;
  if (canvas_) canvas_->hide();
}

void clsCallBackProgreso::atenderEventos() {
  // A click handled here may report progress again; that inner report must
  // not pump events a second level deep.
  static bool enCurso = false;
  if (enCurso) return;
  enCurso = true;
  QCoreApplication::processEvents();
  enCurso = false;
}

void clsCallBackProgreso::mostrarProgreso(qint32 valor) {
  // A bar refuses a value outside its range instead of showing it full.
  if (barra_) barra_->setValue(std::clamp(valor, barra_->minimum(), std::max(barra_->minimum(), barra_->maximum())));
  atenderEventos();
}

void clsCallBackProgreso::NotificarProgreso(bool TieneProgreso, qint32 limite, qint32 Progreso,
                                            const QString& Mensaje) {
  if (Mensaje != ultimoMensaje_) {
    ultimoMensaje_ = Mensaje;
    if (label_) label_->setText(Mensaje);
  }
  if (TieneProgreso == activa_) {
    if (Progreso != progreso_) {
      progreso_ = Progreso;
      mostrarProgreso(Progreso);
    }
    return;
  }
  activa_ = TieneProgreso;
  limite_ = limite;
  progreso_ = Progreso;
  if (activa_) {
    if (canvas_) canvas_->show();
    if (barra_) {
      barra_->setMinimum(0);
      barra_->setValue(0);
      barra_->setMaximum(limite);
    }
    mostrarProgreso(Progreso);
  } else if (canvas_) {
    canvas_->hide();
  }
}

void clsCallBackProgreso::ApagarProgreso() { NotificarProgreso(false, 0, 0, QString()); }

void clsCallBackProgreso::AgregarLog(const QString& Texto, bool NuevaLinea) {
  if (!texto_) return;
  CajaLog::AgregarLog(texto_, Texto, NuevaLinea, fileLog_, false, true);
}

bool clsCallBackProgreso::LogOK(bool TodoBien) {
  AgregarLog(TablaCadenas::zelVuzazir().texto(TodoBien ? kCadenaOK : kCadenaError), false);
  return TodoBien;
}
