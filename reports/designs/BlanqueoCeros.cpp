/*
 * Empties a field's printed text for the current band when the value behind it is zero. Blanquear
 * asks Control which text box to touch, reads the value of that box's column from the report,
 * tests it with EsCero and only then replaces the text. Nothing is remembered between calls, so
 * each band has to ask again.
 */
#include "BlanqueoCeros.h"

#include <cmath>

#include "componente/DisenoReporte.h"
#include "componente/ReporteGrafico.h"
#include "numeros/Monto.h"

bool BlanqueoCeros::EsCero(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return false;
  switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
      return v.toLongLong() == 0;
    case QMetaType::Double:
    case QMetaType::Float: {
      const double d = v.toDouble();
      // Negative zero counts too, since it compares equal to 0.0.
      return std::isfinite(d) && d == 0.0;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray: {
      const auto m = Monto::leerInvariante(v.toString().trimmed());
      return m && m->esCero();
    }
    default:
      if (v.canConvert<Monto>()) return v.value<Monto>().esCero();
      return false;
  }
}

QString BlanqueoCeros::Control(const ReporteGrafico& reporte, const QString& seccion, const QString& nombre,
                               const QString& columna) {
  const DisenoReporte& d = reporte.Diseno();
  if (const ControlReporte* c = d.Control(nombre); c && c->tipo == TipoControl::TextBox) return c->nombre;
  // Reached also when the named control exists but is no TextBox. Summary fields are passed over,
  // so a total bound to the same column is not taken for the line's own field.
  if (const SeccionReporte* s = d.Seccion(seccion))
    for (const ControlReporte& c : s->controles)
      if (c.tipo == TipoControl::TextBox && c.resumen.funcion == FuncionResumen::Ninguna &&
          c.campo.compare(columna, Qt::CaseInsensitive) == 0)
        return c.nombre;
  return {};
}

bool BlanqueoCeros::Blanquear(ReporteGrafico& reporte, const QString& seccion, const QString& nombre,
                              const QString& columna, bool soloSinFormato) {
  const QString control = Control(reporte, seccion, nombre, columna);
  if (control.isEmpty()) return false;
  const ControlReporte* c = reporte.Diseno().Control(control);
  // A control found by name may be bound to another column than the one asked for; its own binding
  // decides which value is tested.
  const QString campo = c->campo.isEmpty() ? columna : c->campo;
  if (soloSinFormato && !c->formato.isEmpty()) return false;
  if (!EsCero(reporte.Campo(campo))) return false;
  return reporte.FijarTexto(control, QString());
}
