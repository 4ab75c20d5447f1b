#pragma once
#include <memory>

#include "precios/ISelectorPrecio.h"

class clsDB;
class frmDlgSeleccionarPrecio;

// The price choice of an attended session: the "Elegir Precio" window for
// the rows and the amount prompt for a price typed by hand. One window
// serves every line the selector is asked for. Outside the interface's
// thread, without a widget application, or in an unattended run it is not
// attended, so the price engine takes the preselected row and never waits
// for anyone.
class SelectorPrecioVentana : public ISelectorPrecio {
 public:
  // db: where a typed price is stored; null, the application's database.
  explicit SelectorPrecioVentana(clsDB* db = nullptr);
  ~SelectorPrecioVentana() override;

  bool Atendido() const override;
  EleccionPrecio Elegir(const PreparacionPrecios& preparacion, bool guardarPrecioMarcado,
                        bool habilitarSiemprePrecioManual) override;
  std::optional<Monto> PedirMonto(const QString& texto, const Monto& inicial) override;

  // The window of the last choice (null before the first).
  frmDlgSeleccionarPrecio* ventana() const { return ventana_.get(); }

 private:
  clsDB* db_ = nullptr;
  clsDB* dbVentana_ = nullptr;
  std::unique_ptr<frmDlgSeleccionarPrecio> ventana_;
};
