#pragma once
#include <functional>
#include <memory>

#include <QString>
#include <QtGlobal>

class clsZelReportes;
class ReporteGrafico;

// What the design of a report depends on besides its key: the template the
// report's configuration names and the library-wide values of the run.
struct DatosDisenoReporte {
  QString RutaPlantilla_Windows;  // the configuration entry's template, empty when none
  qint32 DocColumnasFactura = 0;
  QString CompaniaPais;
  qint32 TipoEmitido = -1;        // the run's sale document kind, -1 when none
  bool encontrada = true;         // false: the key has no configuration entry
};

// Makes the design of a report key for a graphic run: the configured
// template file when there is one, else the built-in design that the key
// (and its format question, the country or the column layout) chooses.
class CreadorDisenoReporte {
 public:
  // Where the template path and the library-wide values come from. The
  // configuration installs its own; without one a key has no template and
  // the country is the application's company's.
  using Fuente = std::function<DatosDisenoReporte(clsZelReportes&, const QString& claveReporte)>;
  static void InstalarFuente(Fuente fuente);
  static DatosDisenoReporte DatosDe(clsZelReportes& reportes, const QString& claveReporte);

  explicit CreadorDisenoReporte(clsZelReportes& reportes);

  // True with the design in diseno; false leaves diseno as it was. A
  // template that cannot be read is told once (or, with the configuration
  // right, offers the options window and tries again); a name with no
  // registered design says so. Report 38 sets the service's
  // LibroFiscalAgrupado.
  bool Crear(const QString& modulo, const QString& claveReporte, std::unique_ptr<ReporteGrafico>& diseno,
             bool soloDisenoInterno = false);
  bool Crear(const QString& modulo, const QString& claveReporte, const DatosDisenoReporte& datos,
             std::unique_ptr<ReporteGrafico>& diseno, bool soloDisenoInterno = false);

  // The name of the design made by the last Crear (the built-in name, or
  // the template's path); empty when none was made.
  const QString& UltimoDiseno() const { return ultimo_; }

 private:
  bool CargarPlantilla(const QString& ruta, std::unique_ptr<ReporteGrafico>& diseno);
  clsZelReportes& reportes_;
  QString ultimo_;
};

// The same, for the run and the data builders.
bool CrearDisenoReporte(clsZelReportes& reportes, const QString& modulo, const QString& claveReporte,
                        std::unique_ptr<ReporteGrafico>& diseno, bool soloDisenoInterno = false);
