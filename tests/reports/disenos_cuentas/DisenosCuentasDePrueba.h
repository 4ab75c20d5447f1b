#pragma once
// The laid-out designs of the cash, bank and account reports as the
// program finds them beside itself, and what a laid-out document shows of
// each control.
#include <gtest/gtest.h>

#include <memory>

#include <QString>
#include <QStringList>

#include "componente/DocumentoReporte.h"
#include "componente/ReporteGrafico.h"
#include "designs/CatalogoDisenos.h"

namespace disenos_cuentas {

inline std::unique_ptr<ReporteGrafico> cargar(const QString& nombre) {
  QString error;
  auto r = ReporteGrafico::DesdeArchivo(CatalogoDisenos::RutaDiseno(CatalogoDisenos::CarpetaPredeterminada(), nombre),
                                        error);
  EXPECT_TRUE(r) << nombre.toStdString() << ": " << error.toStdString();
  return r;
}

// Every element a control left on the pages, with its page (1-based).
struct Visto {
  int pagina;
  ElementoPagina e;
};
inline QList<Visto> vistos(const DocumentoReporte& d, const QString& control) {
  QList<Visto> r;
  for (int p = 0; p < d.paginas.size(); ++p)
    for (const ElementoPagina& e : d.paginas[p].elementos)
      if (e.control.compare(control, Qt::CaseInsensitive) == 0) r << Visto{p + 1, e};
  return r;
}
inline QStringList textos(const DocumentoReporte& d, const QString& control) {
  QStringList r;
  for (const Visto& v : vistos(d, control)) r << v.e.texto;
  return r;
}

inline bool correr(ReporteGrafico& r) {
  QString error;
  const bool ok = r.Ejecutar(error);
  EXPECT_TRUE(ok) << error.toStdString();
  return ok;
}

}  // namespace disenos_cuentas
