#pragma once
#include <QString>
#include <QStringList>

#include "computed/ProgresoReporteTemporal.h"

// A progress that keeps the titles it was given and counts the rows the
// builder finished; it reports Cancelar pressed once `cancelarTras` rows
// are done (never when negative).
class ProgresoGrabado : public ProgresoReporteTemporal {
 public:
  void Titulo(const QString& texto) override { titulos << texto; }
  void PrenderProgreso(int, int maximo, int) override {
    visible = true;
    ultimoMaximo = maximo;
  }
  void EstadoProgreso(int valor, bool incremental) override {
    if (incremental) filas += valor;
  }
  void ApagarProgreso() override { visible = false; }
  bool Cancelado() const override { return cancelarTras >= 0 && filas >= cancelarTras; }

  QStringList titulos;
  int filas = 0;
  int ultimoMaximo = 0;
  int cancelarTras = -1;
  bool visible = false;
};
