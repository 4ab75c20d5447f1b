#pragma once
#include <memory>

#include <QString>

#include "RegistroServicios.h"
#include "SolicitudReporte.h"
#include "precios/AjustePrecios.h"

// The prices report ("Precios") of the price adjustment card: the stored
// prices of a selection beside their former ones. Until a report of its own
// is installed, the fallback runs it through the report engine when one is
// there, and otherwise tells the user that it is not available.
class IReportePrecios {
 public:
  static constexpr qint16 kReporte = 16;
  static const QString kTitulo;  // "Precios"

  virtual ~IReportePrecios() = default;
  // seleccion: the adjustment's selection, which the report lists;
  // filtro: the description that heads it; titulo: the caller's caption for
  // any message. True when it ran.
  virtual bool Emitir(const FiltroAjustePrecios& seleccion, const QString& filtro, const QString& titulo) = 0;

  // The report's values for a selection: each code that limits it, and the
  // description.
  static ParametrosReporte Parametros(const FiltroAjustePrecios& seleccion, const QString& filtro);

  static std::shared_ptr<IReportePrecios> CrearRespaldo();
};
