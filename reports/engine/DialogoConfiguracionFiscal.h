#pragma once
#include <functional>
#include <memory>

#include <QDate>
#include <QString>

// The fiscal-printer filter dialog of the fiscal reports, as the shared
// helper uses it. The dialogs' library installs the factory; without it the
// filter is not available.
class DialogoConfiguracionFiscal {
 public:
  virtual ~DialogoConfiguracionFiscal() = default;
  // Lists the fiscal printers of the period; false when it cannot.
  virtual bool PrepararForm(const QDate& desde, const QDate& hasta, bool ofrecerNotas) = 0;
  // Modal; true when the user accepted.
  virtual bool Mostrar() = 0;
  virtual QString CondicionSQL() const = 0;
  virtual bool NotasAlFinal() const = 0;

  using Fabrica = std::function<std::unique_ptr<DialogoConfiguracionFiscal>()>;
  static void InstalarFabrica(Fabrica fabrica);
  static std::unique_ptr<DialogoConfiguracionFiscal> Crear();
};
