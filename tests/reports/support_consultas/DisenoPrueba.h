#pragma once
// A small design with the sections and controls given, in the order a
// design keeps them; each control a text box bound to its own name unless
// it is a bar code.
#include <QStringList>

#include <initializer_list>
#include <memory>

#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"

namespace consultas_prueba {

struct SeccionPrueba {
  const char* nombre;
  TipoSeccion tipo;
  const char* campoGrupo;
  QStringList controles;
  bool visible = true;
};
inline std::unique_ptr<ReporteGrafico> DisenoPrueba(std::initializer_list<SeccionPrueba> secciones) {
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = QStringLiteral("disenoListadoPrueba");
  for (const SeccionPrueba& s : secciones) {
    SeccionReporte r;
    r.nombre = QString::fromLatin1(s.nombre);
    r.tipo = s.tipo;
    r.visible = s.visible;
    if (s.campoGrupo) r.campoGrupo = QString::fromLatin1(s.campoGrupo);
    for (const QString& c : s.controles) {
      ControlReporte x;
      x.nombre = c;
      x.tipo = c.startsWith(QLatin1String("Barcode")) ? TipoControl::Barcode : TipoControl::TextBox;
      x.campo = c.startsWith(QLatin1String("txt")) ? QStringLiteral("Texto") : QString();
      x.visible = !c.startsWith(QLatin1String("Barcode"));
      r.controles << x;
    }
    d->secciones << r;
  }
  return std::make_unique<ReporteGrafico>(d);
}

// A design named so whose detail prints those fields, each in a text box
// of its own name.
inline std::unique_ptr<ReporteGrafico> DisenoDetalle(const QString& nombre, const QStringList& campos) {
  auto d = std::make_shared<DisenoReporte>();
  d->nombre = nombre;
  SeccionReporte detalle;
  detalle.nombre = QStringLiteral("Detail");
  detalle.tipo = TipoSeccion::Detail;
  for (const QString& campo : campos) {
    ControlReporte c;
    c.nombre = campo;
    c.tipo = TipoControl::TextBox;
    c.campo = campo;
    detalle.controles << c;
  }
  d->secciones << detalle;
  return std::make_unique<ReporteGrafico>(d);
}

}  // namespace consultas_prueba
