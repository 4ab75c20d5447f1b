#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

#include "impresora/IInterfazImpresoraFiscal.h"
#include "mantenimiento/IMantenimientoImpresoraFiscal.h"

// What the older families' maintenance drivers of one test did, in order,
// from the birth of each driver to its release, and where they fail.
struct BitacoraMantenimiento {
  QStringList eventos;
  QDateTime fechaEnviada;
  bool puertoFalla = false;
  bool resetFalla = false;
  bool zFalla = false;
  bool fechaFalla = false;
};

// A recording maintenance driver of the Epson or Bematech family.
class MantenimientoGrabado : public IMantenimientoImpresoraFiscal, public IInterfazImpresoraFiscal {
 public:
  explicit MantenimientoGrabado(std::shared_ptr<BitacoraMantenimiento> b) : b_(std::move(b)) {
    b_->eventos << QStringLiteral("crear");
  }
  ~MantenimientoGrabado() override { b_->eventos << QStringLiteral("liberar"); }

  void Puerto(const QString& valor) override { b_->eventos << QStringLiteral("Puerto=") + valor; }
  bool LoopAbrirPuerto() override { return anotar("LoopAbrirPuerto"), !b_->puertoFalla; }
  bool ResetearImpresora() override { return anotar("ResetearImpresora"), !b_->resetFalla; }
  bool ReestablecerFecha(const QDateTime& f) override {
    anotar("ReestablecerFecha");
    b_->fechaEnviada = f;
    return !b_->fechaFalla;
  }
  bool ReporteCierre(const QString& XZ, qint32 Rango) override {
    b_->eventos << QStringLiteral("ReporteCierre %1 %2").arg(XZ).arg(Rango);
    return !b_->zFalla;
  }

  QString UltimoEstadoString() override { return QStringLiteral("Estado 0x08"); }
  QString UltimoErrorString() override { return QStringLiteral("Memoria fiscal llena"); }
  void AgregarUC(const QString&) override {}
  bool PermiteFacturacionMontoCero() override { return false; }

 private:
  void anotar(const char* n) { b_->eventos << QString::fromLatin1(n); }
  std::shared_ptr<BitacoraMantenimiento> b_;
};
