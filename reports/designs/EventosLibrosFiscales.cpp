#include "EventosLibrosFiscales.h"

#include <QHash>

#include "BlanqueoCeros.h"
#include "ContadorOperaciones.h"
#include "clsRecordset.h"
#include "componente/DisenoReporte.h"
#include "componente/EventosDisenos.h"
#include "componente/ReporteGrafico.h"
#include "engine/PalabrasPaisDiseno.h"
#include "RanurasSubreportes.h"

namespace {

const QString kNumero = QStringLiteral("fldNumero");
const QString kSubreporte = QStringLiteral("SR1");
const QString kLineaAgrupada = QStringLiteral("Ft_Alicuota");

// What a book keeps while one run of it lays out.
struct Corrida {
  ContadorOperaciones contador;
  qint64 ultimoRegistro = 0;  // the last record a Detail was laid out for
  // The design's own letters of the tax id boxes, before any line changed
  // them.
  QHash<QString, double> puntosIdentificacion;
};

// The record being laid out: its position in the data (1 for a design
// without records).
qint64 registroActual(const ReporteGrafico& r) {
  const clsRecordset* rs = r.Datos();
  return rs ? rs->AbsolutePosition() : 1;
}

QVariant valor(const ReporteGrafico& r, const QString& control) {
  return r.Propiedad(control, QStringLiteral("Valor"));
}

void blanquearSiCero(ReporteGrafico& r, const QString& control) {
  if (EventosLibrosFiscales::EsCero(valor(r, control))) r.FijarTexto(control, QString());
}

// A book line shows its customer's or supplier's tax id whole, however the
// country writes it (a Panamanian RUC with its check digits is wider than
// a column laid out for a RIF): in smaller letters on the lines whose id
// does not fit, in the column's own on the others.
void identificacionEntera(ReporteGrafico& r, const QString& seccion, Corrida& corrida) {
  const SeccionReporte* s = r.Diseno().Seccion(seccion);
  if (!s) return;
  for (const ControlReporte& c : s->controles) {
    if (c.tipo != TipoControl::TextBox) continue;
    if (c.campo.compare(QLatin1String("cpoCLIENTERIF"), Qt::CaseInsensitive) != 0 &&
        c.campo.compare(QLatin1String("cpoPROVEEDORRIF"), Qt::CaseInsensitive) != 0)
      continue;
    if (!corrida.puntosIdentificacion.contains(c.nombre)) corrida.puntosIdentificacion.insert(c.nombre, c.estilo.puntos);
    ControlReporte propio = c;
    propio.estilo.puntos = corrida.puntosIdentificacion.value(c.nombre);
    r.FijarPropiedad(c.nombre, QStringLiteral("Puntos"), PalabrasPaisDiseno::PuntosQueCaben(propio, r.Texto(c.nombre)));
  }
}

}  // namespace

bool EventosLibrosFiscales::EsCero(const QVariant& valor) { return BlanqueoCeros::EsCero(valor); }

void EventosLibrosFiscales::RangoFacturas(const QVariant& desde, const QVariant& hasta, QString& textoDesde,
                                          QString& textoHasta) {
  if (EsCero(desde)) textoDesde.clear();
  if (EsCero(hasta)) textoHasta.clear();
  if (textoHasta == textoDesde) textoHasta.clear();
}

std::shared_ptr<ReporteGrafico> EventosLibrosFiscales::SubreporteLibro() {
  // Slot 1, from where every host takes its slots.
  return RanurasSubreportes::Ranura(1);
}

EventosReporte EventosLibrosFiscales::Eventos(Libro libro, FuenteSubreporte subreporte) {
  // One entry a run under way (a book may be shown while another prints).
  auto corridas = std::make_shared<QHash<const ReporteGrafico*, Corrida>>();
  EventosReporte e;
  e.AlIniciar = [corridas, subreporte](ReporteGrafico& r) {
    corridas->insert(&r, Corrida{});
    // Only what this run's builder prepared: an empty slot leaves SR1 empty,
    // never an earlier run's summary.
    r.FijarSubreporte(kSubreporte, subreporte ? subreporte() : nullptr);
  };
  e.AlTerminar = [corridas](ReporteGrafico& r) {
    r.FijarSubreporte(kSubreporte, nullptr);
    // The next run starts from the design's own letters again.
    if (const auto it = corridas->constFind(&r); it != corridas->cend())
      for (auto p = it->puntosIdentificacion.cbegin(); p != it->puntosIdentificacion.cend(); ++p)
        r.FijarPropiedad(p.key(), QStringLiteral("Puntos"), p.value());
    corridas->remove(&r);
  };
  e.AlFormatear = [corridas, libro](ReporteGrafico& r, const QString& seccion) {
    auto it = corridas->find(&r);
    if (it == corridas->end()) return;
    Corrida& c = *it;
    identificacionEntera(r, seccion, c);
    if (seccion.compare(QLatin1String("Detail"), Qt::CaseInsensitive) == 0) {
      c.ultimoRegistro = registroActual(r);
      if (libro == Libro::SinAgrupar) r.FijarTexto(kNumero, QString::number(c.contador.Contar(c.ultimoRegistro)));
      return;
    }
    if (libro == Libro::SinAgrupar || seccion.compare(kLineaAgrupada, Qt::CaseInsensitive) != 0) return;
    // A line closes the group of the last record laid out: that record keys
    // its number.
    r.FijarTexto(kNumero, QString::number(c.contador.Contar(c.ultimoRegistro)));
    const QString nDesde = QStringLiteral("txtNDesde"), nHasta = QStringLiteral("txtNHasta");
    QString desde = r.Texto(nDesde), hasta = r.Texto(nHasta);
    RangoFacturas(valor(r, nDesde), valor(r, nHasta), desde, hasta);
    r.FijarTexto(nDesde, desde);
    r.FijarTexto(nHasta, hasta);
    if (libro == Libro::AgrupadoPequeno)
      for (const char* control : {"txtRetenido", "txtcpoBIC", "txtcpoBIN", "txtcpoIC", "txtcpoIN"})
        blanquearSiCero(r, QString::fromLatin1(control));
  };
  return e;
}

EventosReporte EventosLibrosFiscales::EventosRotacion() {
  EventosReporte e;
  e.AlFormatear = [](ReporteGrafico& r, const QString& seccion) {
    if (seccion.compare(QLatin1String("Detail"), Qt::CaseInsensitive) != 0) return;
    blanquearSiCero(r, QStringLiteral("fc07"));
    blanquearSiCero(r, QStringLiteral("fc08"));
  };
  return e;
}

void EventosLibrosFiscales::Registrar() {
  const FuenteSubreporte slot = &EventosLibrosFiscales::SubreporteLibro;
  const struct {
    const char* diseno;
    Libro libro;
  } libros[] = {
      {"arpt1FiscalLibroDeVentas", Libro::SinAgrupar},
      {"arpt1FiscalLibroDeVentas1_2", Libro::SinAgrupar},
      {"arpt1FiscalLibroDeComprasComprobanteImportacion", Libro::SinAgrupar},
      {"arpt1FiscalLibroDeVentas2", Libro::Agrupado},
      {"arpt1FiscalLibroDeVentas2_2", Libro::AgrupadoPequeno},
  };
  for (const auto& l : libros) EventosDisenos::Agregar(QString::fromLatin1(l.diseno), Eventos(l.libro, slot));
  EventosDisenos::Agregar(QStringLiteral("arpt1InventarioResumenKardexFiscal"), EventosRotacion());
}
