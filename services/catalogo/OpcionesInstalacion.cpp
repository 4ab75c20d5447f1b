/*
 * Holds the rows of an installation from template to finished record. Cargar fills filas_, then
 * AplicarDimensiones, Tasar and Destasar change the rows, and Totales and Resultado read those
 * marked Tasada. Restaurar works on rows already loaded, so Cargar must come first. Row indexes
 * refer to the order in which the template was read.
 */
#include "catalogo/OpcionesInstalacion.h"

#include "catalogo/AlmacenInstalaciones.h"
#include "catalogo/ModalidadCantidadInstalacion.h"
#include "precios/IUbicadorPrecio.h"
#include "precios/PriceQuery.h"
#include "precios/UbicadorPrecioCatalogo.h"

OpcionesInstalacion::OpcionesInstalacion(clsDB& db, std::shared_ptr<IUbicadorPrecio> precios)
    : db_(db), precios_(precios ? std::move(precios) : std::make_shared<UbicadorPrecioCatalogo>()) {}

OpcionesInstalacion::~OpcionesInstalacion() = default;

bool OpcionesInstalacion::Cargar(const QString& idItem) {
  idItem_ = idItem.trimmed();
  // Cleared before the query, so a failed load leaves no rows of the earlier item.
  filas_.clear();
  std::vector<CategoriaConCandidatos> plantilla;
  if (!AlmacenInstalaciones(db_).LeerPlantillaActiva(idItem_, plantilla)) return false;
  for (CategoriaConCandidatos& c : plantilla) {
    FilaOpcionInstalacion f;
    f.Categoria = c.Categoria;
    f.Candidatos = std::move(c.Candidatos);
    // The row has its own copy of the flag, so a change for this quote leaves the category as it
    // was read.
    f.MostrarEnPresupuesto = f.Categoria.MostrarEnPresupuesto;
    filas_.push_back(std::move(f));
  }
  return !filas_.empty();
}

Monto OpcionesInstalacion::FraccionDescuento(const Monto& porcentaje, bool* anulado) {
  const Monto d = porcentaje / 100;
  // Both ends are valid: 0 gives 0, 100 gives 1 and 12.5 gives 0.125. Anything outside sets
  // anulado and counts as no discount.
  const bool fuera = d < Monto() || d > Monto(1);
  if (anulado) *anulado = fuera;
  return fuera ? Monto() : d;
}

void OpcionesInstalacion::AplicarDimensiones(qint64 ancho, qint64 alto) {
  for (FilaOpcionInstalacion& f : filas_) {
    const qint32 modo = f.Categoria.ModalidadCantidad;
    const Monto x = Monto::desdeEntero(ModalidadCantidadInstalacion::ValorX(modo, ancho, alto));
    const Monto y = Monto::desdeEntero(ModalidadCantidadInstalacion::ValorY(modo, ancho, alto));
    f.X = x;
    f.Y = y;
    // An unpriced row gets its measures but no quantity; Tasar works that out when an item is
    // chosen.
    if (f.Tasada) f.Cantidad = ModalidadCantidadInstalacion::Cantidad(modo, x, y);
  }
}

bool OpcionesInstalacion::Tasar(size_t i, size_t k, Monto x, Monto y) {
  if (i >= filas_.size()) return false;
  FilaOpcionInstalacion& f = filas_[i];
  // The row is emptied before k is checked, so an index past the candidates also removes the
  // earlier choice. As x and y come by value, a caller may pass the row's own X and Y.
  f.Limpiar();
  if (k >= f.Candidatos.size()) return false;
  const qint32 modo = f.Categoria.ModalidadCantidad;
  f.Elegido = f.Candidatos[k];
  f.X = x;
  // Y is dropped outside the area mode, whatever the caller sends.
  f.Y = f.EsArea() ? y : Monto();
  f.Cantidad = ModalidadCantidadInstalacion::Cantidad(modo, f.X, f.Y);
  PriceQuery q;
  q.idItem = f.Elegido.idItem;
  q.Unidad = f.Elegido.idUnidad;
  q.AvisarErrorAbriendo = false;
  q.AvisarErrorNoPrecio = true;
  q.PermitirAdicionManual = true;
  q.CalcularExtranjero = false;
  // Without a price the choice is emptied but the measures are put back, so the user need not
  // enter them again.
  if (!precios_->UbicarPrecio(q, db_)) {
    const Monto xs = f.X, ys = f.Y;
    f.Limpiar();
    f.X = xs;
    f.Y = ys;
    return false;
  }
  f.idLista = q.idLista;
  f.PrecioUnitario = q.Precio;
  f.Exento = q.Exento;
  f.PrecioManual = q.PrecioManual;
  f.ClaseI = q.ClaseI;
  f.Tasada = true;
  return true;
}

void OpcionesInstalacion::Destasar(size_t i) {
  if (i >= filas_.size()) return;
  FilaOpcionInstalacion& f = filas_[i];
  // Limpiar zeroes the measures too, so they are saved around it.
  const Monto x = f.X, y = f.Y;
  f.Limpiar();
  f.X = x;
  f.Y = y;
}

TotalesInstalacion OpcionesInstalacion::Totales(const Monto& porcentaje, qint32 piezas) const {
  TotalesInstalacion t;
  for (const FilaOpcionInstalacion& f : filas_)
    if (f.Tasada) t.Subtotal += f.Total();
  const Monto d = FraccionDescuento(porcentaje, &t.DescuentoAnulado);
  // The discount comes off one installation before the pieces multiply it: a subtotal of 200 at 10
  // per cent is 180 net, and 3 pieces make 540.
  t.Neto = d.esCero() ? t.Subtotal : t.Subtotal - t.Subtotal * d;
  t.Total = t.Neto * static_cast<qint64>(piezas);
  return t;
}

void OpcionesInstalacion::AplicarDescuento(const Monto& porcentaje) {
  const Monto d = FraccionDescuento(porcentaje);
  // A zero or out-of-range percentage leaves both the prices and their manual marks untouched.
  if (d <= Monto()) return;
  for (FilaOpcionInstalacion& f : filas_) {
    f.PrecioManual = true;
    // The reduction replaces the price, so a second call works on the reduced one: 100 at 10 per
    // cent becomes 90, then 81.
    f.PrecioUnitario = f.PrecioUnitario - f.PrecioUnitario * d;
  }
}

bool OpcionesInstalacion::RequeridosCompletos() const {
  for (const FilaOpcionInstalacion& f : filas_)
    if (f.Categoria.Requerido && !f.Tasada) return false;
  return true;
}

typeInstalacionServicio OpcionesInstalacion::Resultado(const QString& ubicacion, qint32 ancho, qint32 alto) const {
  typeInstalacionServicio r;
  // Returns before any field is set, so the caller gets a default record.
  if (!RequeridosCompletos()) return r;
  r.Ubicacion = ubicacion;
  r.AplicaDimension = true;
  r.DimensionX = ancho;
  r.DimensionY = alto;
  r.TextoUnidad = QStringLiteral("mm");
  for (const FilaOpcionInstalacion& f : filas_) {
    if (!f.Tasada) continue;
    typeLineaInstalacion l;
    l.idItem = f.Elegido.idItem;
    l.idUnidad = f.Elegido.idUnidad;
    l.Descripcion = f.Elegido.Descripcion;
    l.idLista = f.idLista;
    l.Etiqueta = f.Categoria.Etiqueta;
    l.ModalidadCantidad = f.Categoria.ModalidadCantidad;
    // Only area lines carry both dimensions; for the other modes the quantity is enough, and
    // Restaurar derives X from it.
    if (f.EsArea()) {
      l.DimensionXTeorica = f.X.aEntero32().value_or(0);
      l.DimensionYTeorica = f.Y.aEntero32().value_or(0);
    }
    l.CantidadTeorica = f.Cantidad;
    l.DespieceRealizado = false;
    l.PrecioUnitario = f.PrecioUnitario;
    l.ClaseI = f.ClaseI;
    l.Exento = f.Exento;
    l.PrecioEstablecidoManual = f.PrecioManual;
    l.MostrarEnPresupuesto = f.MostrarEnPresupuesto;
    r.LineasInstalacion.push_back(l);
  }
  return r;
}

bool OpcionesInstalacion::Restaurar(const typeInstalacionServicio& previa) {
  bool completa = true;
  for (const typeLineaInstalacion& l : previa.LineasInstalacion) {
    FilaOpcionInstalacion* fila = nullptr;
    // The first row with the label wins, so two lines with the same label land on one row and the
    // later one replaces the earlier.
    for (FilaOpcionInstalacion& f : filas_)
      if (f.Categoria.Etiqueta.compare(l.Etiqueta, Qt::CaseInsensitive) == 0) {
        fila = &f;
        break;
      }
    const CandidatoInstalacion* candidato = nullptr;
    if (fila)
      for (const CandidatoInstalacion& c : fila->Candidatos)
        if (c.idItem.compare(l.idItem, Qt::CaseInsensitive) == 0 &&
            c.idUnidad.compare(l.idUnidad, Qt::CaseInsensitive) == 0) {
          candidato = &c;
          break;
        }
    if (!candidato) {
      // The remaining lines are still restored; only the return value tells that one was left out.
      completa = false;
      continue;
    }
    const CandidatoInstalacion elegido = *candidato;
    fila->Limpiar();
    fila->Elegido = elegido;
    // The description saved with the line wins over the candidate's current one.
    if (!l.Descripcion.isEmpty()) fila->Elegido.Descripcion = l.Descripcion;
    fila->MostrarEnPresupuesto = l.MostrarEnPresupuesto;
    fila->Cantidad = l.CantidadTeorica;
    const qint32 modo = fila->Categoria.ModalidadCantidad;
    if (modo == ModalidadCantidadInstalacion::kUnidades) {
      fila->X = l.CantidadTeorica;
    } else if (modo == ModalidadCantidadInstalacion::kArea) {
      fila->X = Monto::desdeEntero(l.DimensionXTeorica);
      fila->Y = Monto::desdeEntero(l.DimensionYTeorica);
    } else {
      // Reverses the division by 1000 in Cantidad: 4.0000 metres become 4000 millimetres, rounded
      // to a whole number.
      fila->X = (l.CantidadTeorica * 1000).redondear(0);
    }
    fila->PrecioManual = l.PrecioEstablecidoManual;
    fila->PrecioUnitario = l.PrecioUnitario;
    fila->idLista = QStringLiteral("DEF");
    fila->Tasada = true;
  }
  return completa;
}
