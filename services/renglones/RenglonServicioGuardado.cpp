#include "renglones/RenglonServicioGuardado.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int kVersion = 1;

QJsonValue monto(const Monto& m) { return m.toStringFijo(); }
QJsonValue fecha(const QDateTime& f) { return f.isValid() ? QJsonValue(f.toString(Qt::ISODateWithMs)) : QJsonValue(); }

QJsonObject modo(const DatosModoCantidad& m) {
  return {{"UtilizaBalanzaVenta", m.UtilizaBalanzaVenta},
          {"ModoCantX1", monto(m.ModoCantX1)},
          {"ModoCantY2", monto(m.ModoCantY2)},
          {"ModoCantZ3", monto(m.ModoCantZ3)}};
}

QJsonObject insumo(const typeInsumoServicio& s) {
  return {{"idItem", s.idItem},       {"idUnidad", s.idUnidad},     {"idDeposito", s.idDeposito},
          {"Cant", monto(s.Cant)},    {"CostoUnitario", monto(s.CostoUnitario)},
          {"EsInsumo", s.EsInsumo},   {"Descripcion", s.Descripcion}, {"CostoFinal", s.CostoFinal},
          {"idSalida", s.idSalida},   {"TieneSalida", s.TieneSalida}, {"id", s.id},
          {"idPagoInsumo", s.idPagoInsumo}};
}

QJsonObject cuota(const typeCuotaServicio& c) {
  return {{"MontoCuota", monto(c.MontoCuota)},
          {"MontoCuotaMasImpuesto", monto(c.MontoCuotaMasImpuesto)},
          {"FechaVencimiento", fecha(c.FechaVencimiento)},
          {"idVenta", c.idVenta},
          {"idMovimientoCuenta", c.idMovimientoCuenta},
          {"idClave", c.idClave},
          {"Clave", c.Clave},
          {"AdelantoPagadoConTDC", c.AdelantoPagadoConTDC},
          {"CostoDeducibleTDC", monto(c.CostoDeducibleTDC)},
          {"idFila", c.idFila}};
}

QJsonObject financiamiento(const typeFinanciamientoServicio& f) {
  QJsonArray cuotas;
  for (const typeCuotaServicio& c : f.Cuotas) cuotas.append(cuota(c));
  return {{"Exento", f.Exento},
          {"ClaseI", f.ClaseI},
          {"MontoTotal", monto(f.MontoTotal)},
          {"CostoTotal", monto(f.CostoTotal)},
          {"MontoInicial", monto(f.MontoInicial)},
          {"MontoRestante", monto(f.MontoRestante)},
          {"MontoCuotaFija", monto(f.MontoCuotaFija)},
          {"FechaInicial", fecha(f.FechaInicial)},
          {"TieneCuotasPagadas", f.TieneCuotasPagadas},
          {"Cuotas", cuotas}};
}

QJsonObject lineaInstalacion(const typeLineaInstalacion& i) {
  return {{"idItem", i.idItem},
          {"idUnidad", i.idUnidad},
          {"idLista", i.idLista},
          {"Descripcion", i.Descripcion},
          {"Etiqueta", i.Etiqueta},
          {"ModalidadCantidad", i.ModalidadCantidad},
          {"DimensionXTeorica", i.DimensionXTeorica},
          {"DimensionYTeorica", i.DimensionYTeorica},
          {"CantidadTeorica", monto(i.CantidadTeorica)},
          {"DespieceRealizado", i.DespieceRealizado},
          {"DespieceRealizadoPor", i.DespieceRealizadoPor},
          {"DespieceRealizadoFecha", i.DespieceRealizadoFecha},
          {"DimensionXDespiece", i.DimensionXDespiece},
          {"DimensionYDespiece", i.DimensionYDespiece},
          {"CantidadDespiece", monto(i.CantidadDespiece)},
          {"PrecioUnitario", monto(i.PrecioUnitario)},
          {"ClaseI", i.ClaseI},
          {"Exento", i.Exento},
          {"PrecioEstablecidoManual", i.PrecioEstablecidoManual},
          {"MostrarEnPresupuesto", i.MostrarEnPresupuesto}};
}

QJsonObject instalacion(const typeInstalacionServicio& i) {
  QJsonArray lineas;
  for (const typeLineaInstalacion& l : i.LineasInstalacion) lineas.append(lineaInstalacion(l));
  return {{"Ubicacion", i.Ubicacion},   {"AplicaDimension", i.AplicaDimension}, {"DimensionX", i.DimensionX},
          {"DimensionY", i.DimensionY}, {"TextoUnidad", i.TextoUnidad},         {"LineasInstalacion", lineas}};
}

QJsonObject cambio(const typeCambioItemsServicio& c) {
  return {{"CambioItemEntra", c.CambioItemEntra},         {"CambioUnidadEntra", c.CambioUnidadEntra},
          {"CambioDepositoEntra", c.CambioDepositoEntra}, {"CambioItemSale", c.CambioItemSale},
          {"CambioUnidadSale", c.CambioUnidadSale},       {"CambioDepositoSale", c.CambioDepositoSale}};
}

QJsonArray textos(const QStringList& l) {
  QJsonArray a;
  for (const QString& t : l) a.append(t);
  return a;
}

// Reads the members of one object; the first value of the wrong kind
// spoils the whole reading. A member that is missing keeps its default.
class Lector {
 public:
  Lector(const QJsonObject& o, bool& ok) : o_(o), ok_(ok) {}

  void texto(const char* n, QString& v) {
    const QJsonValue x = o_.value(QLatin1String(n));
    if (x.isUndefined()) return;
    if (!x.isString()) return falla();
    v = x.toString();
  }
  void logico(const char* n, bool& v) {
    const QJsonValue x = o_.value(QLatin1String(n));
    if (x.isUndefined()) return;
    if (!x.isBool()) return falla();
    v = x.toBool();
  }
  void entero(const char* n, qint32& v) {
    const QJsonValue x = o_.value(QLatin1String(n));
    if (x.isUndefined()) return;
    const double d = x.toDouble();
    if (!x.isDouble() || d != static_cast<double>(static_cast<qint32>(d))) return falla();
    v = static_cast<qint32>(d);
  }
  void monto(const char* n, Monto& v) {
    const QJsonValue x = o_.value(QLatin1String(n));
    if (x.isUndefined()) return;
    const std::optional<Monto> m = x.isString() ? Monto::leerInvariante(x.toString()) : std::nullopt;
    if (!m) return falla();
    v = *m;
  }
  void fecha(const char* n, QDateTime& v) {
    const QJsonValue x = o_.value(QLatin1String(n));
    if (x.isUndefined() || x.isNull()) return;
    const QDateTime f = x.isString() ? QDateTime::fromString(x.toString(), Qt::ISODateWithMs) : QDateTime();
    if (!f.isValid()) return falla();
    v = f;
  }
  void textos(const char* n, QStringList& v) {
    const QJsonValue x = o_.value(QLatin1String(n));
    if (x.isUndefined()) return;
    if (!x.isArray()) return falla();
    v.clear();
    for (const QJsonValue& t : x.toArray()) {
      if (!t.isString()) return falla();
      v << t.toString();
    }
  }
  // The object member n, read by `leer` (an empty one when it is missing).
  template <typename F>
  void objeto(const char* n, F&& leer) {
    const QJsonValue x = o_.value(QLatin1String(n));
    if (x.isUndefined()) return;
    if (!x.isObject()) return falla();
    leer(x.toObject());
  }
  // Each object of the array member n, read by `leer`.
  template <typename F>
  void lista(const char* n, F&& leer) {
    const QJsonValue x = o_.value(QLatin1String(n));
    if (x.isUndefined()) return;
    if (!x.isArray()) return falla();
    for (const QJsonValue& e : x.toArray()) {
      if (!e.isObject()) return falla();
      leer(e.toObject());
    }
  }

 private:
  void falla() { ok_ = false; }
  const QJsonObject& o_;
  bool& ok_;
};

void leerModo(const QJsonObject& o, DatosModoCantidad& m, bool& ok) {
  Lector r(o, ok);
  r.entero("UtilizaBalanzaVenta", m.UtilizaBalanzaVenta);
  r.monto("ModoCantX1", m.ModoCantX1);
  r.monto("ModoCantY2", m.ModoCantY2);
  r.monto("ModoCantZ3", m.ModoCantZ3);
}

void leerInsumo(const QJsonObject& o, typeInsumoServicio& s, bool& ok) {
  Lector r(o, ok);
  r.texto("idItem", s.idItem);
  r.texto("idUnidad", s.idUnidad);
  r.texto("idDeposito", s.idDeposito);
  r.monto("Cant", s.Cant);
  r.monto("CostoUnitario", s.CostoUnitario);
  r.logico("EsInsumo", s.EsInsumo);
  r.texto("Descripcion", s.Descripcion);
  r.logico("CostoFinal", s.CostoFinal);
  r.entero("idSalida", s.idSalida);
  r.logico("TieneSalida", s.TieneSalida);
  r.entero("id", s.id);
  r.entero("idPagoInsumo", s.idPagoInsumo);
}

void leerCuota(const QJsonObject& o, typeCuotaServicio& c, bool& ok) {
  Lector r(o, ok);
  r.monto("MontoCuota", c.MontoCuota);
  r.monto("MontoCuotaMasImpuesto", c.MontoCuotaMasImpuesto);
  r.fecha("FechaVencimiento", c.FechaVencimiento);
  r.entero("idVenta", c.idVenta);
  r.entero("idMovimientoCuenta", c.idMovimientoCuenta);
  r.entero("idClave", c.idClave);
  r.texto("Clave", c.Clave);
  r.logico("AdelantoPagadoConTDC", c.AdelantoPagadoConTDC);
  r.monto("CostoDeducibleTDC", c.CostoDeducibleTDC);
  r.entero("idFila", c.idFila);
}

void leerFinanciamiento(const QJsonObject& o, typeFinanciamientoServicio& f, bool& ok) {
  Lector r(o, ok);
  r.logico("Exento", f.Exento);
  r.entero("ClaseI", f.ClaseI);
  r.monto("MontoTotal", f.MontoTotal);
  r.monto("CostoTotal", f.CostoTotal);
  r.monto("MontoInicial", f.MontoInicial);
  r.monto("MontoRestante", f.MontoRestante);
  r.monto("MontoCuotaFija", f.MontoCuotaFija);
  r.fecha("FechaInicial", f.FechaInicial);
  r.logico("TieneCuotasPagadas", f.TieneCuotasPagadas);
  r.lista("Cuotas", [&](const QJsonObject& c) { leerCuota(c, f.Cuotas.emplace_back(), ok); });
}

void leerLineaInstalacion(const QJsonObject& o, typeLineaInstalacion& i, bool& ok) {
  Lector r(o, ok);
  r.texto("idItem", i.idItem);
  r.texto("idUnidad", i.idUnidad);
  r.texto("idLista", i.idLista);
  r.texto("Descripcion", i.Descripcion);
  r.texto("Etiqueta", i.Etiqueta);
  r.entero("ModalidadCantidad", i.ModalidadCantidad);
  r.entero("DimensionXTeorica", i.DimensionXTeorica);
  r.entero("DimensionYTeorica", i.DimensionYTeorica);
  r.monto("CantidadTeorica", i.CantidadTeorica);
  r.logico("DespieceRealizado", i.DespieceRealizado);
  r.texto("DespieceRealizadoPor", i.DespieceRealizadoPor);
  r.texto("DespieceRealizadoFecha", i.DespieceRealizadoFecha);
  r.entero("DimensionXDespiece", i.DimensionXDespiece);
  r.entero("DimensionYDespiece", i.DimensionYDespiece);
  r.monto("CantidadDespiece", i.CantidadDespiece);
  r.monto("PrecioUnitario", i.PrecioUnitario);
  r.entero("ClaseI", i.ClaseI);
  r.logico("Exento", i.Exento);
  r.logico("PrecioEstablecidoManual", i.PrecioEstablecidoManual);
  r.logico("MostrarEnPresupuesto", i.MostrarEnPresupuesto);
}

void leerInstalacion(const QJsonObject& o, typeInstalacionServicio& i, bool& ok) {
  Lector r(o, ok);
  r.texto("Ubicacion", i.Ubicacion);
  r.logico("AplicaDimension", i.AplicaDimension);
  r.entero("DimensionX", i.DimensionX);
  r.entero("DimensionY", i.DimensionY);
  r.texto("TextoUnidad", i.TextoUnidad);
  r.lista("LineasInstalacion",
          [&](const QJsonObject& l) { leerLineaInstalacion(l, i.LineasInstalacion.emplace_back(), ok); });
}

void leerCambio(const QJsonObject& o, typeCambioItemsServicio& c, bool& ok) {
  Lector r(o, ok);
  r.texto("CambioItemEntra", c.CambioItemEntra);
  r.texto("CambioUnidadEntra", c.CambioUnidadEntra);
  r.texto("CambioDepositoEntra", c.CambioDepositoEntra);
  r.texto("CambioItemSale", c.CambioItemSale);
  r.texto("CambioUnidadSale", c.CambioUnidadSale);
  r.texto("CambioDepositoSale", c.CambioDepositoSale);
}

}  // namespace

QString RenglonServicioGuardado::Texto(const Guardado& g) {
  const typeLineaServicio& l = g.Linea;
  QJsonArray insumos;
  for (const typeInsumoServicio& s : l.Insumos) insumos.append(insumo(s));
  const QJsonObject o{{"Version", kVersion},
                      {"idCliente", g.idCliente},
                      {"Tipo", l.Tipo},
                      {"idItem", l.idItem},
                      {"idLista", l.idLista},
                      {"idDeposito", l.idDeposito},
                      {"Descripcion", l.Descripcion},
                      {"TieneDescripcionAlterna", l.TieneDescripcionAlterna},
                      {"DescripcionAlterna", l.DescripcionAlterna},
                      {"Cant", monto(l.Cant)},
                      {"ModoCantidad", modo(l.ModoCantidad)},
                      {"Exento", l.Exento},
                      {"PrecioUnitario", monto(l.PrecioUnitario)},
                      {"DescuentoUnitario", monto(l.DescuentoUnitario)},
                      {"PrecioModificadoManual", l.PrecioModificadoManual},
                      {"MontoExento", monto(l.MontoExento)},
                      {"idOrdenServicioDetalle", l.idOrdenServicioDetalle},
                      {"CAL_Importe", monto(l.CAL_Importe)},
                      {"CostoUnitario", monto(l.CostoUnitario)},
                      {"Servidores", textos(l.Servidores)},
                      {"Roles", textos(l.Roles)},
                      {"Aux01String", l.Aux01String},
                      {"CostoInsumos", monto(l.CostoInsumos)},
                      {"CostoLab", monto(l.CostoLab)},
                      {"Insumos", insumos},
                      {"Financiamiento", financiamiento(l.Financiamiento)},
                      {"ClaseI", l.ClaseI},
                      {"SoloLectura", l.SoloLectura},
                      {"idPaciente", l.idPaciente},
                      {"idOrden", l.idOrden},
                      {"Instalacion", instalacion(l.Instalacion)},
                      {"CambioItems", cambio(l.CambioItems)}};
  return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

std::optional<RenglonServicioGuardado::Guardado> RenglonServicioGuardado::Leer(const QString& texto) {
  QJsonParseError error;
  const QJsonDocument d = QJsonDocument::fromJson(texto.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !d.isObject()) return std::nullopt;
  const QJsonObject o = d.object();
  bool ok = true;
  Lector r(o, ok);
  qint32 version = 0;
  r.entero("Version", version);
  // A text of a later version may carry what this one cannot keep.
  if (!ok || version < 1 || version > kVersion) return std::nullopt;
  Guardado g;
  r.texto("idCliente", g.idCliente);
  typeLineaServicio& l = g.Linea;
  qint32 tipo = l.Tipo;
  r.entero("Tipo", tipo);
  if (tipo < typeLineaServicio::kServicios || tipo > typeLineaServicio::kInsumos) return std::nullopt;
  l.Tipo = tipo;
  r.texto("idItem", l.idItem);
  r.texto("idLista", l.idLista);
  r.texto("idDeposito", l.idDeposito);
  r.texto("Descripcion", l.Descripcion);
  r.logico("TieneDescripcionAlterna", l.TieneDescripcionAlterna);
  r.texto("DescripcionAlterna", l.DescripcionAlterna);
  r.monto("Cant", l.Cant);
  r.objeto("ModoCantidad", [&](const QJsonObject& m) { leerModo(m, l.ModoCantidad, ok); });
  r.logico("Exento", l.Exento);
  r.monto("PrecioUnitario", l.PrecioUnitario);
  r.monto("DescuentoUnitario", l.DescuentoUnitario);
  r.logico("PrecioModificadoManual", l.PrecioModificadoManual);
  r.monto("MontoExento", l.MontoExento);
  r.entero("idOrdenServicioDetalle", l.idOrdenServicioDetalle);
  r.monto("CAL_Importe", l.CAL_Importe);
  r.monto("CostoUnitario", l.CostoUnitario);
  r.textos("Servidores", l.Servidores);
  r.textos("Roles", l.Roles);
  r.texto("Aux01String", l.Aux01String);
  r.monto("CostoInsumos", l.CostoInsumos);
  r.monto("CostoLab", l.CostoLab);
  r.lista("Insumos", [&](const QJsonObject& s) { leerInsumo(s, l.Insumos.emplace_back(), ok); });
  r.objeto("Financiamiento", [&](const QJsonObject& f) { leerFinanciamiento(f, l.Financiamiento, ok); });
  r.entero("ClaseI", l.ClaseI);
  r.logico("SoloLectura", l.SoloLectura);
  r.texto("idPaciente", l.idPaciente);
  r.entero("idOrden", l.idOrden);
  r.objeto("Instalacion", [&](const QJsonObject& i) { leerInstalacion(i, l.Instalacion, ok); });
  r.objeto("CambioItems", [&](const QJsonObject& c) { leerCambio(c, l.CambioItems, ok); });
  if (!ok) return std::nullopt;
  return g;
}
