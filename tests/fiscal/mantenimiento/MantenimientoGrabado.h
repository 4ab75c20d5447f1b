#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

#include "../impresora/ImpresoraFiscalGrabadora.h"
#include "mantenimiento/IMantenimientoImpresoraFiscal.h"

// What the older families' drivers of one test did for the maintenance
// commands, in order, from the birth of each driver to its release, and
// where they fail.
struct BitacoraMantenimiento {
  QStringList eventos;
  QDateTime fechaEnviada;
  bool puertoFalla = false;
  bool resetFalla = false;
  bool zFalla = false;
  bool fechaFalla = false;
};

// A recording driver of the Epson or Bematech family, with the clock.
class MantenimientoGrabado : public ImpresoraFiscalGrabadora, public IMantenimientoImpresoraFiscal {
 public:
  explicit MantenimientoGrabado(std::shared_ptr<BitacoraMantenimiento> b) : b_(std::move(b)) {
    b_->eventos << QStringLiteral("crear");
  }
  ~MantenimientoGrabado() override { b_->eventos << QStringLiteral("liberar"); }

  using ImpresoraFiscalGrabadora::Puerto;
  using ImpresoraFiscalGrabadora::UltimoErrorString;
  using ImpresoraFiscalGrabadora::UltimoEstadoString;

  void Puerto(const QString& valor) override { b_->eventos << QStringLiteral("Puerto=") + valor; }
  bool LoopAbrirPuerto(bool) override { return evento("LoopAbrirPuerto"), !b_->puertoFalla; }
  bool ResetearImpresora() override { return evento("ResetearImpresora"), !b_->resetFalla; }
  bool ReestablecerFecha(const QDateTime& f) override {
    evento("ReestablecerFecha");
    b_->fechaEnviada = f;
    return !b_->fechaFalla;
  }
  bool ReporteCierre(const QString& XZ, qint32 Rango) override {
    b_->eventos << QStringLiteral("ReporteCierre %1 %2").arg(XZ).arg(Rango);
    return !b_->zFalla;
  }

  QString UltimoEstadoString(qint32) override { return QStringLiteral("Estado 0x08"); }
  QString UltimoErrorString(qint32) override { return QStringLiteral("Memoria fiscal llena"); }

 private:
  void evento(const char* n) { b_->eventos << QString::fromLatin1(n); }
  std::shared_ptr<BitacoraMantenimiento> b_;
};
