#pragma once
#include <functional>

#include <QString>

class clsZelReportes;
class ReporteGrafico;

// The texts of a design that depend on the report key: the line that tells
// the user's filters, the fixed title of a subreport, the column headings of
// the cash movement summary. The run's own texts (title, company header)
// are set before and stay unless a key replaces its title here.
class CaptionsReporte {
 public:
  // Sets one text of the design by control name; false when it lacks it.
  using FijarTexto = std::function<bool(const QString& control, const QString& texto)>;

  enum class Resultado { SinTextos, Establecidos, ErrorPlantilla };

  // Sets the texts of the key. A missing control stops at once and shows
  // the template message (once); the texts set before stay. Keys without
  // texts of their own change nothing.
  // The message is titled titulo (empty: the program's name).
  static Resultado Establecer(const QString& claveReporte, const QString& descripcionFiltro, const FijarTexto& fijar,
                              const QString& titulo = {});

  static QString MensajePlantillaIncorrecta();
};

// True when the key is one with texts of its own and all were set.
bool EstablecerCaptionsReporte(clsZelReportes& reportes, const QString& claveReporte, ReporteGrafico& diseno,
                               const QString& descripcionFiltro);
