/*
 * Keeps a service line's supplies in memory, checks each saved or removed entry before the copy
 * changes, and answers item questions with read-only queries. Typed values go through LeerCantidad
 * and LeerCosto, the item through VerificarInsumo, and the finished entry through GuardarInsumo;
 * these steps do not call one another, so the caller puts them in order. Saving and removing both
 * find their entry with BuscarInsumo and stop at one that already left the stock. Refusals come
 * back as text for the window to show.
 */
#include "renglones/InsumosServicioEdicion.h"

#include <algorithm>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "codigos/ResolucionCodigoItem.h"

namespace {

// Quantity times cost summed over the entries the filter keeps; none when
// a product or the sum does not fit.
template <typename Filtro>
std::optional<Monto> sumaCostos(const std::vector<typeInsumoServicio>& insumos, Filtro incluir) {
  // Either the product or the running sum may fail to fit, and both end the whole sum with none,
  // so a caller can tell overflow from a true zero. Entries of 2 at 3.50 and 1 at 4 give 7 and
  // then 11.
  Monto total;
  for (const typeInsumoServicio& s : insumos) {
    if (!incluir(s)) continue;
    const std::optional<Monto> costo = s.Cant.multiplicar(s.CostoUnitario);
    const std::optional<Monto> suma = costo ? total.sumar(*costo) : std::nullopt;
    if (!suma) return std::nullopt;
    total = *suma;
  }
  return total;
}

// Shared by CostoTotal and the overflow check in GuardarInsumo, so a copy that passes the check is
// one CostoTotal can add up.
const auto kTodos = [](const typeInsumoServicio&) { return true; };

}  // namespace

InsumosServicioEdicion::InsumosServicioEdicion(clsDB& db, QString inventario)
    : db_(db), inventario_(std::move(inventario)) {}

QString InsumosServicioEdicion::Inventario() const {
  // Asked on each call and not fixed at construction, so an empty inventario_ follows the
  // session's inventory if that changes.
  return inventario_.isEmpty() ? ResolucionCodigoItem::InventarioActual() : inventario_;
}

// ---- the working copy

void InsumosServicioEdicion::Establecer(std::vector<typeInsumoServicio> insumos) { insumos_ = std::move(insumos); }

const typeInsumoServicio* InsumosServicioEdicion::Insumo(qint32 i) const {
  // Refusing i below 1 also keeps i - 1 from wrapping to a huge index in the cast. With three
  // entries, 1 to 3 are valid, while 0 and 4 give nullptr.
  if (i < 1 || i > NumeroInsumos()) return nullptr;
  // The pointer goes into insumos_ itself, so do not keep it across Establecer, GuardarInsumo or
  // QuitarInsumo.
  return &insumos_[static_cast<size_t>(i - 1)];
}

Monto InsumosServicioEdicion::TotalInsumos() const {
  // A sum that does not fit comes out as Monto(), the same value an empty copy gives.
  return sumaCostos(insumos_, [](const typeInsumoServicio& s) { return s.EsInsumo; }).value_or(Monto());
}

Monto InsumosServicioEdicion::TotalLab() const {
  return sumaCostos(insumos_, [](const typeInsumoServicio& s) { return !s.EsInsumo; }).value_or(Monto());
}

Monto InsumosServicioEdicion::CostoTotal() const { return sumaCostos(insumos_, kTodos).value_or(Monto()); }

Monto InsumosServicioEdicion::Piezas() const {
  Monto piezas;
  // Quantities add up whatever their units: 2 of one and 3 of another give 5.
  for (const typeInsumoServicio& s : insumos_) piezas = piezas.sumar(s.Cant).value_or(piezas);
  return piezas;
}

qint32 InsumosServicioEdicion::BuscarInsumo(const QString& idItem, const QString& idUnidad,
                                            const QString& idDeposito) const {
  const auto k = std::find_if(insumos_.begin(), insumos_.end(), [&](const typeInsumoServicio& s) {
    return s.idItem == idItem && s.idUnidad == idUnidad && s.idDeposito == idDeposito;
  });
  // The iterator offset is zero-based; adding 1 leaves 0 free to mean not found.
  return k == insumos_.end() ? 0 : static_cast<qint32>(k - insumos_.begin()) + 1;
}

InsumosServicioEdicion::Resultado InsumosServicioEdicion::GuardarInsumo(const typeInsumoServicio& insumo) {
  // A typed zero has already become 1 in LeerCantidad, so this stops zeros that arrive by another
  // way.
  if (insumo.Cant.esNegativo() || insumo.Cant.esCero()) return {0, TextoCantidadNegativa()};
  if (insumo.CostoUnitario.esNegativo()) return {0, TextoCostoNegativo()};
  const qint32 i = BuscarInsumo(insumo.idItem, insumo.idUnidad, insumo.idDeposito);
  // The stored entry decides, not the argument: exit marks in insumo are not looked at, so a stale
  // copy held by the caller cannot unlock an entry.
  if (i > 0 && Bloqueado(insumos_[static_cast<size_t>(i - 1)])) return {0, TextoNoModificable()};

  // The change is tried on a copy, so a total that does not fit leaves insumos_ as it was.
  std::vector<typeInsumoServicio> nuevo = insumos_;
  if (i == 0) {
    typeInsumoServicio s = insumo;
    // A new entry starts without a stock exit or ids, whatever the caller's copy carried. A
    // leftover idSalida would make Bloqueado treat it as already issued.
    s.idSalida = 0;
    s.TieneSalida = false;
    s.id = 0;
    s.idPagoInsumo = 0;
    nuevo.push_back(std::move(s));
  } else {
    // Description, EsInsumo and the ids stay as stored; the caller's values for them are ignored.
    // An entry of 5 saved again with 2 ends at 2, not 7.
    typeInsumoServicio& s = nuevo[static_cast<size_t>(i - 1)];
    s.Cant = insumo.Cant;
    s.CostoUnitario = insumo.CostoUnitario;
    s.CostoFinal = insumo.CostoFinal;
  }
  // The totals must still be amounts.
  if (!sumaCostos(nuevo, kTodos)) return {0, TextoCostoExcesivo()};
  insumos_ = std::move(nuevo);
  // The count is taken after the move, so adding to a copy of two entries returns 3.
  return {i == 0 ? NumeroInsumos() : i, {}};
}

InsumosServicioEdicion::Resultado InsumosServicioEdicion::QuitarInsumo(const QString& idItem, const QString& idUnidad,
                                                                       const QString& idDeposito) {
  const qint32 i = BuscarInsumo(idItem, idUnidad, idDeposito);
  if (i == 0) return {};
  if (Bloqueado(insumos_[static_cast<size_t>(i - 1)])) return {0, TextoNoQuitable()};
  insumos_.erase(insumos_.begin() + (i - 1));
  // This is the place the entry had; the one that followed it, if any, now holds that place.
  return {i, {}};
}

// ---- typed values

InsumosServicioEdicion::Cantidad InsumosServicioEdicion::LeerCantidad(const QString& texto) {
  const QString t = texto.trimmed();
  if (t.isEmpty()) return {Monto(1), true, {}};
  const std::optional<Monto> m = Monto::leer(t);
  if (!m) return {std::nullopt, false, TextoCantidadInvalida()};
  if (m->esNegativo()) return {std::nullopt, false, TextoCantidadNegativa()};
  // Zero is told by value and not by its text, so it becomes 1 however it was typed.
  if (m->esCero()) return {Monto(1), true, {}};
  return {*m, false, {}};
}

std::optional<Monto> InsumosServicioEdicion::LeerCosto(const QString& texto, QString& mensaje) {
  mensaje.clear();
  const QString t = texto.trimmed();
  // An empty cost is a valid zero without a message; nullopt is kept for refusals, and mensaje
  // then says why.
  if (t.isEmpty()) return Monto();
  const std::optional<Monto> m = Monto::leer(t);
  if (!m) {
    mensaje = TextoCostoInvalido();
    return std::nullopt;
  }
  if (m->esNegativo()) {
    mensaje = TextoCostoNegativo();
    return std::nullopt;
  }
  return m;
}

// ---- item questions

QString InsumosServicioEdicion::UnidadInsumo(const QString& idItem, const QString& idUnidad,
                                             const ConsultasInventario::ElegirPresentacion& elegir) {
  if (idItem.isEmpty()) return {};
  ConsultasInventario c(db_, Inventario());
  constexpr qint32 no = ConsultasInventario::Ignorar;
  // The single Si asks for units available for exits; criteria passed as no do not restrict the
  // choice.
  if (elegir) return c.SeleccionarPresentacion(idItem, no, ConsultasInventario::Si, no, no, no, idUnidad, elegir);
  return c.SeleccionarPresentacion(idItem, no, ConsultasInventario::Si, no, no, no, idUnidad);
}

bool InsumosServicioEdicion::leerFila(const QString& idItem, const QString& idUnidad, DatosItem& d) {
  // Cleared first, so a caller that reuses d cannot see an earlier item's values after a failure
  // or an empty result.
  d = DatosItem{};
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  clsRecordset rs;
  // Parameters bind in the order of their placeholders, so the unit comes before the item because
  // the join stands before the WHERE.
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT I.idItem, I.Descripcion, I.Inventariar, IU.CostoActual FROM Items I "
                                       "INNER JOIN VistaItemsUnidades IU ON (I.idItem = IU.idItem AND IU.idUnidad = ?) "
                                       "WHERE I.idItem = ? AND IU.Inv = ?"),
                        {s.ValorStrg(idUnidad, false), s.ValorStrg(idItem, false), s.ValorStrg(Inventario(), false)}))
    return false;
  // No row is still a successful read: true with encontrado false. VerificarInsumo relies on this
  // to tell a missing item from a failed query.
  if (rs.Eof()) return true;
  d.encontrado = true;
  d.idItem = rs.Texto(QStringLiteral("idItem"));
  d.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  d.Inventariar = rs.Logico(QStringLiteral("Inventariar"));
  d.CostoActual = rs.MontoCampo(QStringLiteral("CostoActual"));
  return true;
}

InsumosServicioEdicion::DatosItem InsumosServicioEdicion::LeerItem(const QString& idItem, const QString& idUnidad) {
  DatosItem d;
  // No unit matches no row; a read that failed finds nothing either.
  if (idItem.isEmpty() || idUnidad.isEmpty() || !leerFila(idItem, idUnidad, d)) return DatosItem{};
  return d;
}

InsumosServicioEdicion::Verificacion InsumosServicioEdicion::VerificarInsumo(
    const QString& idItem, const QString& idUnidad, const ConsultasInventario::ElegirPresentacion& elegir) {
  Verificacion v;
  if (idItem.isEmpty()) return v;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  {
    clsRecordset rs;
    // The query looks for a reason to refuse, so a row means the item is not allowed. An unknown
    // item gives no row and passes here; the unit and row checks below stop it.
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT idItem FROM Items WHERE idItem = ? AND (TipoItem <> 0 OR "
                                         "RequiereSeriales = ") +
                              s.sTrue() + u')',
                          {s.ValorStrg(idItem, false)})) {
      v.mensaje = TextoErrorLectura();
      return v;
    }
    if (!rs.Eof()) {
      v.mensaje = TextoNoPermitido();
      return v;
    }
  }
  // A unit given by the caller is taken as it is and no choice is offered; leerFila then checks
  // that it has a row in the inventory.
  v.idUnidad = idUnidad.isEmpty() ? UnidadInsumo(idItem, {}, elegir) : idUnidad;
  if (v.idUnidad.isEmpty()) {
    v.mensaje = TextoSinPresentacion(idItem);
    return v;
  }
  DatosItem d;
  if (!leerFila(idItem, v.idUnidad, d)) {
    v.mensaje = TextoErrorLectura();
    return v;
  }
  // An item without its unit in this inventory is not silently passed over.
  if (!d.encontrado) {
    v.mensaje = TextoNoEncontrado(idItem);
    return v;
  }
  // By now idUnidad is already set, and it is also set when the row check refuses, so callers must
  // go by ok and not by a filled unit.
  v.Descripcion = d.Descripcion;
  v.ok = true;
  return v;
}

QString InsumosServicioEdicion::CondicionCodigos(const clsSQLSyntaxEngine& s) {
  // The truth values come from the syntax engine because databases write them differently.
  return QStringLiteral("UsoInterno = ") + s.sTrue() + QStringLiteral(" AND Oculto = ") + s.sFalse();
}

FiltrosBusqueda InsumosServicioEdicion::FiltrosBusquedaInsumos() {
  return {{QStringLiteral("I.UsoInterno"), FiltroBusqueda::Operador::Igual, true}};
}

// ---- texts

QString InsumosServicioEdicion::TextoNoEncontrado(const QString& idItem) {
  return QStringLiteral("No se encuentra este artículo: ") + idItem;
}

QString InsumosServicioEdicion::TextoNoPermitido() {
  return QStringLiteral(
      "No se puede agregar como Insumos Items que a su vez son compuestos, servicios o requieren seriales.");
}

QString InsumosServicioEdicion::TextoSinPresentacion(const QString& idItem) {
  return QStringLiteral("No se encontró la presentación adecuada de este item ") + idItem +
         QStringLiteral(" para ser agregado como insumo");
}

QString InsumosServicioEdicion::TextoErrorLectura() {
  return QStringLiteral("Error al abrir la información del Item en la Base de Datos, intente de nuevo");
}

QString InsumosServicioEdicion::TextoNoModificable() { return QStringLiteral("No se puede modificar este renglón"); }

QString InsumosServicioEdicion::TextoNoQuitable() {
  return QStringLiteral("Este renglón ya no se puede modificar o quitar");
}

QString InsumosServicioEdicion::TextoCantidadNegativa() {
  return QStringLiteral("La cantidad del insumo debe ser mayor que cero.");
}

QString InsumosServicioEdicion::TextoCantidadInvalida() {
  return QStringLiteral("La cantidad del insumo no es un número válido.");
}

QString InsumosServicioEdicion::TextoCostoNegativo() {
  return QStringLiteral("El costo unitario del insumo no puede ser negativo.");
}

QString InsumosServicioEdicion::TextoCostoInvalido() {
  return QStringLiteral("El costo unitario del insumo no es un monto válido.");
}

QString InsumosServicioEdicion::TextoCostoExcesivo() {
  return QStringLiteral("El costo total de los insumos es demasiado grande.");
}
