#pragma once
#include <QString>

// How a table builder reports its progress while it runs on the worker
// thread. The window's implementation passes every call on to its own
// thread by queued signals; nothing here may touch a widget. Cancelado is
// read on the worker and set from the window's Cancelar.
class ProgresoReporteTemporal {
 public:
  virtual ~ProgresoReporteTemporal() = default;
  // The title above the bar.
  virtual void Titulo(const QString& texto) = 0;
  // Shows the bar over minimo..maximo at valor.
  virtual void PrenderProgreso(int minimo, int maximo, int valor) = 0;
  // Sets the bar, or advances it by valor.
  virtual void EstadoProgreso(int valor, bool incremental) = 0;
  // Hides the bar.
  virtual void ApagarProgreso() = 0;
  // The user pressed Cancelar: the builder stops at its next row and fails.
  virtual bool Cancelado() const = 0;
};

// A progress that shows nothing and is never cancelled (tests, scripted runs).
class ProgresoReporteTemporalMudo : public ProgresoReporteTemporal {
 public:
  void Titulo(const QString&) override {}
  void PrenderProgreso(int, int, int) override {}
  void EstadoProgreso(int, bool) override {}
  void ApagarProgreso() override {}
  bool Cancelado() const override { return false; }
};
