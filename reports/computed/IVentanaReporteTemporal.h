#pragma once
#include <QString>

#include <functional>
#include <memory>

class IAplicacion;
class clsDB;

// The generation window of the long computed reports, as the openers of
// clsReporteTemporal drive it: they give it the action, the run's id and
// the table, show it modally and read back the finished run's id and the
// descriptor of the options chosen. The windows' library installs the
// window; until then (and in runs without a screen) none is made and the
// report gives nothing.
class IVentanaReporteTemporal {
 public:
  virtual ~IVentanaReporteTemporal() = default;

  // "resumenkardex", "resumenkardexfiscal", "resumenkardexarticulo" or
  // "tablaprecios"; any other text leaves the action empty.
  virtual void TipoAccion(const QString& accion) = 0;
  virtual QString TipoAccion() const = 0;
  virtual void IdInstancia(const QString& id) = 0;
  virtual QString IdInstancia() const = 0;
  virtual void TablaTemporal(const QString& tabla) = 0;
  virtual QString TablaTemporal() const = 0;

  // Shows the window and returns once it has hidden itself.
  virtual void MostrarModal() = 0;

  // The finished run's id; empty when nothing was produced.
  virtual QString IdResultado() const = 0;
  // The options chosen, as the report's captions show them.
  virtual QString Descriptor() const = 0;

  using Fabrica = std::function<std::unique_ptr<IVentanaReporteTemporal>(IAplicacion& aplicacion, clsDB& db)>;
  // An empty factory takes the window away again.
  static void Instalar(Fabrica fabrica);
  // A new window on the application and its database; none while nobody
  // installed one.
  static std::unique_ptr<IVentanaReporteTemporal> Crear(IAplicacion& aplicacion, clsDB& db);
};
