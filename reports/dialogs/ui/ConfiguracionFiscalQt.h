#pragma once
#include "dialogs/FiltroImpresorasFiscales.h"
#include "engine/DialogoConfiguracionFiscal.h"

class QWidget;
class clsDB;

// The fiscal-printer filter of the fiscal reports: prepared over the
// period without any window, so express runs take the prepared filter as
// it stands; the window is made only when it is to be shown.
class ConfiguracionFiscalQt : public DialogoConfiguracionFiscal {
 public:
  explicit ConfiguracionFiscalQt(clsDB& db, QWidget* padre = nullptr) : db_(db), padre_(padre) {}

  bool PrepararForm(const QDate& desde, const QDate& hasta, bool ofrecerNotas) override;
  // Declines (false, logged) where there is no screen.
  bool Mostrar() override;
  QString CondicionSQL() const override;
  bool NotasAlFinal() const override { return filtro_.notasAlFinal; }

  bool TieneImpresorasFiscales() const { return !filtro_.impresoras.isEmpty(); }
  const FiltroImpresorasFiscales& Filtro() const { return filtro_; }

  // Makes the report library's fiscal filter this one, over the database of
  // the live report state (none while no report service object lives).
  static void Instalar();

 private:
  clsDB& db_;
  QWidget* padre_;
  FiltroImpresorasFiscales filtro_;
  bool ofrecerNotas_ = false;
};
