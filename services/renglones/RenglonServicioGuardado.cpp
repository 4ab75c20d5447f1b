/*
 * Turns a service line and its client id into compact JSON text and back. Tables of Campo entries
 * pair a JSON name with a member, and the same table drives escribir on the way out and leer on
 * the way in. Nested records and lists are not in the tables: Texto and Leer each handle them by
 * hand, so a new one must be added to both. While reading, one shared flag collects the failures
 * of the tables and nested parts, and Leer hands out a line only if it stayed true.
 */
#include "renglones/RenglonServicioGuardado.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <variant>
#include <vector>

namespace {

// Leer takes versions from 1 up to this number, so raising it makes readers built with a lower one
// refuse new texts. Adding a member to a table does not by itself make older texts unreadable,
// since a missing member keeps its default.
constexpr int kVersion = 1;

// One member of a record as it is written and read: its name in the text
// and where it lives. Each record's members are listed once, so writing
// and reading can never disagree about them.
template <typename T>
struct Campo {
  // Part of the stored format. After a rename, older texts lose that value without an error: the
  // old name is no longer looked up and the new one counts as missing.
  const char* nombre;
  // These are the only kinds of member a table can hold. The last branch of leer treats whatever
  // is left as a QStringList, so a new kind needs its own branch there, and one in escribir unless
  // QJsonValue converts it directly.
  std::variant<QString T::*, bool T::*, qint32 T::*, Monto T::*, QDateTime T::*, QStringList T::*> miembro;
};
template <typename T>
using Campos = std::vector<Campo<T>>;

template <typename T>
QJsonObject escribir(const T& v, const Campos<T>& campos) {
  QJsonObject o;
  for (const Campo<T>& c : campos) {
    const QLatin1String n(c.nombre);
    // The lambda is compiled once for each member type, and if constexpr drops the branches that
    // do not fit, which would not compile for that type.
    std::visit(
        [&](auto m) {
          using Tipo = std::decay_t<decltype(v.*m)>;
          const Tipo& x = v.*m;
          if constexpr (std::is_same_v<Tipo, Monto>) {
            // Amounts as their exact text, never as floating point.
            o.insert(n, x.toStringFijo());
          } else if constexpr (std::is_same_v<Tipo, QDateTime>) {
            // An invalid date is written as null, which leer accepts as no date. Milliseconds are
            // kept, so a time of 10:15:30.250 does not come back as 10:15:30.
            o.insert(n, x.isValid() ? QJsonValue(x.toString(Qt::ISODateWithMs)) : QJsonValue());
          } else if constexpr (std::is_same_v<Tipo, QStringList>) {
            o.insert(n, QJsonArray::fromStringList(x));
          } else {
            // QString, bool and qint32 end here, as QJsonValue takes each of them directly.
            o.insert(n, x);
          }
        },
        c.miembro);
  }
  return o;
}

// Reads the members listed; a member that is missing keeps its default,
// one of the wrong kind spoils the whole reading.
template <typename T>
void leer(const QJsonObject& o, T& v, const Campos<T>& campos, bool& ok) {
  for (const Campo<T>& c : campos) {
    // The table leads the search, not the object, so names in the text that no table lists are
    // ignored and spoil nothing.
    const QJsonValue x = o.value(QLatin1String(c.nombre));
    if (x.isUndefined()) continue;
    std::visit(
        [&](auto m) {
          using Tipo = std::decay_t<decltype(v.*m)>;
          Tipo& destino = v.*m;
          if constexpr (std::is_same_v<Tipo, QString>) {
            // Kinds are not converted: a number or a null where text belongs clears ok. Among the
            // kinds handled here, only dates accept null.
            if (x.isString()) destino = x.toString();
            else ok = false;
          } else if constexpr (std::is_same_v<Tipo, bool>) {
            if (x.isBool()) destino = x.toBool();
            else ok = false;
          } else if constexpr (std::is_same_v<Tipo, qint32>) {
            // JSON has a single number type, so a whole number in range must be checked by hand.
            // 3.0 is taken as 3, 3.5 changes in the round trip through qint32, and 3000000000
            // fails the range test, which stands before the casts because converting a value out
            // of range is undefined.
            const double d = x.toDouble();
            if (x.isDouble() && d >= INT_MIN && d <= INT_MAX && d == static_cast<double>(static_cast<qint32>(d)))
              destino = static_cast<qint32>(d);
            else
              ok = false;
          } else if constexpr (std::is_same_v<Tipo, Monto>) {
            // The counterpart of toStringFijo in escribir. An amount stored as a JSON number, such
            // as 12.5 without quotes, is refused.
            const std::optional<Monto> m2 = x.isString() ? Monto::leerInvariante(x.toString()) : std::nullopt;
            if (m2) destino = *m2;
            else ok = false;
          } else if constexpr (std::is_same_v<Tipo, QDateTime>) {
            // This return leaves only the lambda: the date keeps the value it had and the loop
            // goes on with the next member.
            if (x.isNull()) return;
            const QDateTime f = x.isString() ? QDateTime::fromString(x.toString(), Qt::ISODateWithMs) : QDateTime();
            if (f.isValid()) destino = f;
            else ok = false;
          } else {
            if (!x.isArray()) {
              ok = false;
              return;
            }
            // The stored list replaces what was there. An element that is not text stops the
            // reading half way, and the partial list is dropped with the rest because ok is then
            // false.
            destino.clear();
            for (const QJsonValue& t : x.toArray()) {
              if (!t.isString()) {
                ok = false;
                return;
              }
              destino << t.toString();
            }
          }
        },
        c.miembro);
  }
}

// A nested record written by `escribirla`, and a list of them.
template <typename T, typename F>
QJsonArray lista(const std::vector<T>& v, F&& escribirla) {
  // Entries keep their order, and an empty list is written as an empty array, not left out.
  QJsonArray a;
  for (const T& x : v) a.append(escribirla(x));
  return a;
}
// The member n of o: an object read by `leerlo` (nothing when missing).
template <typename F>
void objeto(const QJsonObject& o, const char* n, bool& ok, F&& leerlo) {
  const QJsonValue x = o.value(QLatin1String(n));
  // Only a missing member leaves the record at its defaults; a null counts as the wrong kind and
  // clears ok.
  if (x.isUndefined()) return;
  if (!x.isObject()) {
    ok = false;
    return;
  }
  // Failures inside the object reach the same flag through the ok that the callers' lambdas
  // capture.
  leerlo(x.toObject());
}
// The member n of o: a list of objects, each read into a new entry of v.
template <typename T, typename F>
void listaDe(const QJsonObject& o, const char* n, std::vector<T>& v, bool& ok, F&& leerlo) {
  const QJsonValue x = o.value(QLatin1String(n));
  if (x.isUndefined()) return;
  if (!x.isArray()) {
    ok = false;
    return;
  }
  // Cleared only once the member is known to be an array, so a missing list leaves v as it was.
  v.clear();
  for (const QJsonValue& e : x.toArray()) {
    if (!e.isObject()) {
      ok = false;
      return;
    }
    // Each object is read into a fresh entry, so members it lacks keep that type's defaults. The
    // reference is used up before the next emplace_back, which may move the vector's storage.
    leerlo(e.toObject(), v.emplace_back());
  }
}

const Campos<DatosModoCantidad>& camposModo() {
  // Built on the first call and then shared; the language runs this initialisation once even when
  // several threads arrive together. The other tables work the same way.
  static const Campos<DatosModoCantidad> c{{"UtilizaBalanzaVenta", &DatosModoCantidad::UtilizaBalanzaVenta},
                                           {"ModoCantX1", &DatosModoCantidad::ModoCantX1},
                                           {"ModoCantY2", &DatosModoCantidad::ModoCantY2},
                                           {"ModoCantZ3", &DatosModoCantidad::ModoCantZ3}};
  return c;
}

const Campos<typeInsumoServicio>& camposInsumo() {
  using S = typeInsumoServicio;
  // The exit marks idSalida and TieneSalida are stored too, so an entry that left the stock is
  // still locked for InsumosServicioEdicion after a round trip.
  static const Campos<S> c{{"idItem", &S::idItem},       {"idUnidad", &S::idUnidad},
                           {"idDeposito", &S::idDeposito}, {"Cant", &S::Cant},
                           {"CostoUnitario", &S::CostoUnitario}, {"EsInsumo", &S::EsInsumo},
                           {"Descripcion", &S::Descripcion}, {"CostoFinal", &S::CostoFinal},
                           {"idSalida", &S::idSalida},   {"TieneSalida", &S::TieneSalida},
                           {"id", &S::id},               {"idPagoInsumo", &S::idPagoInsumo}};
  return c;
}

const Campos<typeCuotaServicio>& camposCuota() {
  using C = typeCuotaServicio;
  static const Campos<C> c{{"MontoCuota", &C::MontoCuota},
                           {"MontoCuotaMasImpuesto", &C::MontoCuotaMasImpuesto},
                           {"FechaVencimiento", &C::FechaVencimiento},
                           {"idVenta", &C::idVenta},
                           {"idMovimientoCuenta", &C::idMovimientoCuenta},
                           {"idClave", &C::idClave},
                           {"Clave", &C::Clave},
                           {"AdelantoPagadoConTDC", &C::AdelantoPagadoConTDC},
                           {"CostoDeducibleTDC", &C::CostoDeducibleTDC},
                           {"idFila", &C::idFila}};
  return c;
}

const Campos<typeFinanciamientoServicio>& camposFinanciamiento() {
  using F = typeFinanciamientoServicio;
  // Cuotas is left out because a Campo cannot hold a list of records; Texto inserts it into the
  // same object and Leer takes it from there.
  static const Campos<F> c{{"Exento", &F::Exento},
                           {"ClaseI", &F::ClaseI},
                           {"MontoTotal", &F::MontoTotal},
                           {"CostoTotal", &F::CostoTotal},
                           {"MontoInicial", &F::MontoInicial},
                           {"MontoRestante", &F::MontoRestante},
                           {"MontoCuotaFija", &F::MontoCuotaFija},
                           {"FechaInicial", &F::FechaInicial},
                           {"TieneCuotasPagadas", &F::TieneCuotasPagadas}};
  return c;
}

const Campos<typeLineaInstalacion>& camposLineaInstalacion() {
  using L = typeLineaInstalacion;
  static const Campos<L> c{{"idItem", &L::idItem},
                           {"idUnidad", &L::idUnidad},
                           {"idLista", &L::idLista},
                           {"Descripcion", &L::Descripcion},
                           {"Etiqueta", &L::Etiqueta},
                           {"ModalidadCantidad", &L::ModalidadCantidad},
                           {"DimensionXTeorica", &L::DimensionXTeorica},
                           {"DimensionYTeorica", &L::DimensionYTeorica},
                           {"CantidadTeorica", &L::CantidadTeorica},
                           {"DespieceRealizado", &L::DespieceRealizado},
                           {"DespieceRealizadoPor", &L::DespieceRealizadoPor},
                           {"DespieceRealizadoFecha", &L::DespieceRealizadoFecha},
                           {"DimensionXDespiece", &L::DimensionXDespiece},
                           {"DimensionYDespiece", &L::DimensionYDespiece},
                           {"CantidadDespiece", &L::CantidadDespiece},
                           {"PrecioUnitario", &L::PrecioUnitario},
                           {"ClaseI", &L::ClaseI},
                           {"Exento", &L::Exento},
                           {"PrecioEstablecidoManual", &L::PrecioEstablecidoManual},
                           {"MostrarEnPresupuesto", &L::MostrarEnPresupuesto}};
  return c;
}

const Campos<typeInstalacionServicio>& camposInstalacion() {
  using I = typeInstalacionServicio;
  // LineasInstalacion is likewise written and read beside these members, with its own table.
  static const Campos<I> c{{"Ubicacion", &I::Ubicacion},   {"AplicaDimension", &I::AplicaDimension},
                           {"DimensionX", &I::DimensionX}, {"DimensionY", &I::DimensionY},
                           {"TextoUnidad", &I::TextoUnidad}};
  return c;
}

const Campos<typeCambioItemsServicio>& camposCambio() {
  using X = typeCambioItemsServicio;
  static const Campos<X> c{{"CambioItemEntra", &X::CambioItemEntra},   {"CambioUnidadEntra", &X::CambioUnidadEntra},
                           {"CambioDepositoEntra", &X::CambioDepositoEntra}, {"CambioItemSale", &X::CambioItemSale},
                           {"CambioUnidadSale", &X::CambioUnidadSale}, {"CambioDepositoSale", &X::CambioDepositoSale}};
  return c;
}

// The line's own members; its kind, its nested records and its lists are
// written beside them.
const Campos<typeLineaServicio>& camposLinea() {
  using L = typeLineaServicio;
  // CAL_Importe, CostoInsumos and CostoLab come back as they were stored; nothing here works them
  // out again from the quantity, the prices or the supplies.
  static const Campos<L> c{{"idItem", &L::idItem},
                           {"idLista", &L::idLista},
                           {"idDeposito", &L::idDeposito},
                           {"Descripcion", &L::Descripcion},
                           {"TieneDescripcionAlterna", &L::TieneDescripcionAlterna},
                           {"DescripcionAlterna", &L::DescripcionAlterna},
                           {"Cant", &L::Cant},
                           {"Exento", &L::Exento},
                           {"PrecioUnitario", &L::PrecioUnitario},
                           {"DescuentoUnitario", &L::DescuentoUnitario},
                           {"PrecioModificadoManual", &L::PrecioModificadoManual},
                           {"MontoExento", &L::MontoExento},
                           {"idOrdenServicioDetalle", &L::idOrdenServicioDetalle},
                           {"CAL_Importe", &L::CAL_Importe},
                           {"CostoUnitario", &L::CostoUnitario},
                           {"Servidores", &L::Servidores},
                           {"Roles", &L::Roles},
                           {"Aux01String", &L::Aux01String},
                           {"CostoInsumos", &L::CostoInsumos},
                           {"CostoLab", &L::CostoLab},
                           {"ClaseI", &L::ClaseI},
                           {"SoloLectura", &L::SoloLectura},
                           {"idPaciente", &L::idPaciente},
                           {"idOrden", &L::idOrden}};
  return c;
}

}  // namespace

QString RenglonServicioGuardado::Texto(const Guardado& g) {
  const typeLineaServicio& l = g.Linea;
  // The line's members share the top level with the names inserted below. A new name in
  // camposLinea must differ from those, since a second insert under one name replaces the first
  // value without notice.
  QJsonObject o = escribir(l, camposLinea());
  o.insert(QLatin1String("Version"), kVersion);
  o.insert(QLatin1String("idCliente"), g.idCliente);
  // Kept apart from the table because Leer holds it to a range of kinds, while leer would take any
  // whole number that fits.
  o.insert(QLatin1String("Tipo"), l.Tipo);
  o.insert(QLatin1String("ModoCantidad"), escribir(l.ModoCantidad, camposModo()));
  o.insert(QLatin1String("Insumos"),
           lista(l.Insumos, [](const typeInsumoServicio& s) { return escribir(s, camposInsumo()); }));
  // The instalments must go into f before f goes into o: insert stores a copy, so anything added
  // to f afterwards would be lost.
  QJsonObject f = escribir(l.Financiamiento, camposFinanciamiento());
  f.insert(QLatin1String("Cuotas"),
           lista(l.Financiamiento.Cuotas, [](const typeCuotaServicio& c) { return escribir(c, camposCuota()); }));
  o.insert(QLatin1String("Financiamiento"), f);
  QJsonObject i = escribir(l.Instalacion, camposInstalacion());
  i.insert(QLatin1String("LineasInstalacion"),
           lista(l.Instalacion.LineasInstalacion,
                 [](const typeLineaInstalacion& x) { return escribir(x, camposLineaInstalacion()); }));
  o.insert(QLatin1String("Instalacion"), i);
  o.insert(QLatin1String("CambioItems"), escribir(l.CambioItems, camposCambio()));
  // QJsonObject orders its keys by name, so rearranging a table or these inserts does not change
  // the text.
  return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

std::optional<RenglonServicioGuardado::Guardado> RenglonServicioGuardado::Leer(const QString& texto) {
  QJsonParseError error;
  const QJsonDocument d = QJsonDocument::fromJson(texto.toUtf8(), &error);
  // An empty text fails to parse, and a top-level array parses but is not an object; both give
  // nullopt.
  if (error.error != QJsonParseError::NoError || !d.isObject()) return std::nullopt;
  const QJsonObject o = d.object();
  // A text of a later version may carry what this one cannot keep.
  const QJsonValue version = o.value(QLatin1String("Version"));
  // Settled before any other member is read. The version has no default, so a text without one is
  // refused, as is one marked 2 while kVersion is 1.
  if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() > kVersion) return std::nullopt;
  const QJsonValue cliente = o.value(QLatin1String("idCliente"));
  // A missing client is accepted and leaves idCliente empty; a null or a number is refused.
  if (!cliente.isUndefined() && !cliente.isString()) return std::nullopt;
  Guardado g;
  g.idCliente = cliente.toString();
  typeLineaServicio& l = g.Linea;
  const QJsonValue tipo = o.value(QLatin1String("Tipo"));
  // A missing kind keeps the line's default. One that is present must be a whole number between
  // kServicios and kInsumos, both included, so 1.5 is refused.
  if (!tipo.isUndefined()) {
    const double t = tipo.toDouble(-1);
    if (!tipo.isDouble() || t != static_cast<double>(static_cast<qint32>(t)) ||
        t < static_cast<double>(typeLineaServicio::kServicios) || t > static_cast<double>(typeLineaServicio::kInsumos))
      return std::nullopt;
    l.Tipo = static_cast<qint32>(t);
  }
  // Shared by all the readings below. A failure does not stop them: later members are still read,
  // and the verdict is taken once at the end.
  bool ok = true;
  leer(o, l, camposLinea(), ok);
  objeto(o, "ModoCantidad", ok, [&](const QJsonObject& m) { leer(m, l.ModoCantidad, camposModo(), ok); });
  listaDe(o, "Insumos", l.Insumos, ok,
          [&](const QJsonObject& s, typeInsumoServicio& x) { leer(s, x, camposInsumo(), ok); });
  // The financing's own members and its Cuotas come from the same object f, as Texto nested them.
  objeto(o, "Financiamiento", ok, [&](const QJsonObject& f) {
    leer(f, l.Financiamiento, camposFinanciamiento(), ok);
    listaDe(f, "Cuotas", l.Financiamiento.Cuotas, ok,
            [&](const QJsonObject& c, typeCuotaServicio& x) { leer(c, x, camposCuota(), ok); });
  });
  objeto(o, "Instalacion", ok, [&](const QJsonObject& i) {
    leer(i, l.Instalacion, camposInstalacion(), ok);
    listaDe(i, "LineasInstalacion", l.Instalacion.LineasInstalacion, ok,
            [&](const QJsonObject& x, typeLineaInstalacion& y) { leer(x, y, camposLineaInstalacion(), ok); });
  });
  objeto(o, "CambioItems", ok, [&](const QJsonObject& c) { leer(c, l.CambioItems, camposCambio(), ok); });
  // One bad member at any depth, such as an instalment's amount, refuses the whole text. Without
  // this a caller would get a line where defaults stand in for values that could not be read.
  if (!ok) return std::nullopt;
  return g;
}
