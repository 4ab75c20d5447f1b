/*
 * Loads an item into a service line, prices it, checks typed amounts and works out the line's
 * totals. CargarItem is the main path: it reads the item row, then the department, mask, unit and
 * cost, settles the price by the kind of line and the request's flags, and last asks for the
 * quantity of a new sale supply. The line belongs to the caller and is changed in place, and
 * GuardarRenglon later copies the window's fields over it. Between calls the object carries one
 * working value, listaEncontrada_, so the price found for one item can influence the next look-up.
 */
#include "renglones/EdicionRenglonServicio.h"

#include <stdexcept>

#include "RegistroServicios.h"
#include "ServiciosAlicuotas.h"
#include "balanza/Balanza.h"
#include "balanza/IDialogosBalanza.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "codigos/ResolucionCodigoItem.h"
#include "comunes/DescuentosPosteo.h"
#include "nucleo/Core.h"
#include "precios/CostosItem.h"
#include "precios/PriceQuery.h"
#include "precios/UbicadorPrecioCatalogo.h"
#include "renglones/IOpcionesInstalacion.h"
#include "stock/ConsultasInventario.h"
#include "stock/UnidadesInventario.h"

namespace {

// The captions of the search window's columns.
constexpr int kCadenaCodigo = 35008;
constexpr int kCadenaDescripcion = 35016;
constexpr int kCadenaMarca = 35040;
constexpr int kCadenaDepartamento = 35042;

// Also written as the warehouse code of an installation line in GuardarRenglon, so changing it
// affects more than price lists.
const QString kListaPredeterminada = QStringLiteral("DEF");

// The built-in text stands in when the resource is empty, so a search column is not left without a
// caption. The fallbacks hold accented letters, hence fromUtf8.
QString caption(int numero, const char* respaldo) {
  const QString t = Core::CargarTextoRecurso(numero);
  return t.isEmpty() ? QString::fromUtf8(respaldo) : t;
}

}  // namespace

EdicionRenglonServicio::EdicionRenglonServicio(clsDB& db, std::shared_ptr<EntornoEdicionRenglon> entorno,
                                               std::shared_ptr<IUbicadorPrecio> precios,
                                               CantidadSegunModo cantidadSegunModo)
    : db_(db),
      entorno_(entorno ? std::move(entorno) : std::make_shared<EntornoEdicionRenglon>()),
      precios_(precios ? std::move(precios) : std::make_shared<UbicadorPrecioCatalogo>()),
      cantidadSegunModo_(std::move(cantidadSegunModo)) {
  if (!cantidadSegunModo_) {
    // The default reads db_ through this, so the function must not outlive the service it was made
    // in.
    cantidadSegunModo_ = [this](const QString& item, const QString& unidad, Monto& cantidad, bool& fijada,
                                DatosModoCantidad& info) {
      Balanza balanza(db_, Servicio<IDialogosBalanza>().get());
      return balanza.ObtenerCantidadSegunModo(item, unidad, cantidad, fijada, Monto(), info);
    };
  }
}

EdicionRenglonServicio::~EdicionRenglonServicio() = default;

// ---- items of each kind

QString EdicionRenglonServicio::condicionTipo(qint32 tipo) const {
  // Each fragment starts with " AND" because it is appended to a WHERE that already has
  // conditions. Any kind without a case of its own falls to the default and takes articles not
  // meant for internal use.
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  switch (tipo) {
    case typeLineaServicio::kServicios:
      return QStringLiteral(" AND TipoItem = 2");
    case typeLineaServicio::kElementosOcupar:
      return QStringLiteral(" AND TipoItem <> 2 AND UsoInterno = ") + s.sTrue();
    default:
      return QStringLiteral(" AND TipoItem <> 2 AND UsoInterno <> ") + s.sTrue();
  }
}

EdicionRenglonServicio::Consulta EdicionRenglonServicio::ConsultaItem(qint32 tipo, const QString& idItem) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  Consulta c;
  c.sql = QStringLiteral("SELECT * FROM Items WHERE idItem = ? AND Oculto = ") + s.sFalse() +
          QStringLiteral(" AND Activo = ") + s.sTrue() + QStringLiteral(" AND TipoItem <> 1") + condicionTipo(tipo);
  c.valores << idItem;
  return c;
}

// Fills fila from the row that ConsultaItem selects. A statement that cannot be opened gives Error
// and an empty result NoEncontrado; in both cases fila stays as it was. The code is taken from the
// row, so later steps use it as stored, not as typed.
EdicionRenglonServicio::Lectura EdicionRenglonServicio::LeerItem(qint32 tipo, const QString& idItem, FilaItem& fila) {
  const Consulta c = ConsultaItem(tipo, idItem);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, c.sql, c.valores, {.avisarError = false})) return Lectura::Error;
  if (rs.Eof()) return Lectura::NoEncontrado;
  fila.idItem = rs.Texto(QStringLiteral("idItem"));
  fila.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  fila.ClaseI = rs.Entero(QStringLiteral("ClaseI"));
  fila.Exento = rs.Logico(QStringLiteral("Exento"));
  return Lectura::Encontrado;
}

// Builds one statement in two forms: with ligado each condition holds a "?" and adds its value,
// without it the text is written into the SQL and valores stays empty. The articles listed are
// those with TipoItem 0, which is narrower than ConsultaItem, where anything but 1 and 2 passes.
EdicionRenglonServicio::Consulta EdicionRenglonServicio::busqueda(qint32 tipo, const QString& texto,
                                                                  bool ligado) const {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QString filtro;
  switch (tipo) {
    case typeLineaServicio::kServicios:
      filtro = QStringLiteral(" TipoItem = 2 AND ");
      break;
    case typeLineaServicio::kElementosOcupar:
      filtro = QStringLiteral(" TipoItem = 0 AND UsoInterno = ") + s.sTrue() + QStringLiteral(" AND ");
      break;
    default:
      // The internal-use articles are left out as the item box refuses them.
      filtro = QStringLiteral(" TipoItem = 0 AND UsoInterno <> ") + s.sTrue() + QStringLiteral(" AND ");
      break;
  }
  Consulta c;
  const QString patron = QStringLiteral("%") + s.EscaparLike(texto) + QStringLiteral("%");
  // Each bound call adds one mark and one value together, so the four conditions below end with
  // four marks and four copies of the pattern. A new search column must go through here to keep
  // the two counts equal.
  const auto como = [&](const QString& campo) {
    if (!ligado) return s.CondicionLike(campo, texto);
    c.valores << patron;
    return campo + QStringLiteral(" LIKE ? ESCAPE '!'");
  };
  // idItem is selected twice: once under its own name, and once under the caption shown to the
  // user, which changes with the resource texts. The statement ends in an open parenthesis that
  // groups the OR conditions; without it a match on the description alone would bypass the filters
  // on hidden, inactive and kind.
  c.sql = QStringLiteral("SELECT idItem, idItem AS ") + s.nC(caption(kCadenaCodigo, "Código:")) +
          QStringLiteral(", Items.Descripcion AS ") + s.nC(caption(kCadenaDescripcion, "Descripción:")) +
          QStringLiteral(", idMarca AS ") + s.nC(caption(kCadenaMarca, "Marca:")) +
          QStringLiteral(", idDepartamento AS ") + s.nC(caption(kCadenaDepartamento, "Departamento:")) +
          QStringLiteral(" FROM Items WHERE Oculto = ") + s.sFalse() + QStringLiteral(" AND TipoItem <> 1") +
          QStringLiteral(" AND Activo = ") + s.sTrue() + QStringLiteral(" AND") + filtro + QStringLiteral("(");
  c.sql += como(QStringLiteral("idItem"));
  c.sql += QStringLiteral(" OR ") + como(QStringLiteral("Items.Descripcion"));
  c.sql += QStringLiteral(" OR ") + como(QStringLiteral("idMarca"));
  c.sql += QStringLiteral(" OR ") + como(QStringLiteral("idDepartamento"));
  c.sql += QStringLiteral(")");
  return c;
}

EdicionRenglonServicio::Consulta EdicionRenglonServicio::ConsultaBusquedaItems(qint32 tipo,
                                                                               const QString& texto) const {
  return busqueda(tipo, texto, true);
}

QString EdicionRenglonServicio::TextoBusquedaItems(qint32 tipo, const QString& texto) const {
  return busqueda(tipo, texto, false).sql;
}

// Blank text returns false without a look-up. idItem is written only on success, so the caller's
// earlier code survives a failed one.
bool EdicionRenglonServicio::ResolverCodigo(const QString& texto, QString& idItem, QObject* origen) {
  CodigoItemResuelto r;
  r.Codigo = texto.trimmed();
  if (r.Codigo.isEmpty()) return false;
  ResolucionCodigoItem::ResolverCodigoItem(r, entorno_->InventarioActual(), origen, false, false, &db_);
  if (!r.Encontrado) return false;
  idItem = r.Codigo;
  return true;
}

qint32 EdicionRenglonServicio::LongitudCodigoItem() { return ResolucionCodigoItem::ObtenerLongitudCodigoItem(&db_); }

// ---- loading an item

bool EdicionRenglonServicio::ubicarPrecio(const PeticionCarga& p, const QString& unidad, typeLineaServicio& l,
                                          bool& porcentual) {
  // Takes the wanted list from l.idLista and writes back the one where the price was found, so the
  // caller must set it first. When no price is found, the line, porcentual and listaEncontrada_
  // all keep their values.
  PriceQuery q;
  q.idItem = p.Codigo;
  q.Unidad = unidad;
  q.idLista = l.idLista;
  q.AvisarErrorAbriendo = true;
  q.AvisarErrorNoPrecio = true;
  q.PermitirAdicionManual = p.PermitirNuevoPrecio;
  q.CalcularExtranjero = false;
  q.FormSel = p.Selector;
  // The list of the previous successful look-up: after an item priced from list "B", the next
  // request carries "B" as its preferred list.
  q.PreferirLista = listaEncontrada_;
  if (!precios_->UbicarPrecio(q, db_)) return false;
  listaEncontrada_ = q.idLista;
  l.idLista = q.idLista;
  l.PrecioUnitario = q.Precio;
  l.Exento = q.Exento;
  l.PrecioModificadoManual = q.PrecioManual;
  l.DescuentoUnitario = q.DescuentoSugerido;
  l.ClaseI = q.ClaseI;
  porcentual = q.DescuentoPorcentual;
  return true;
}

// Error and NoEncontrado return before the line is touched. The later failures do not: with
// SinPrecio the list and the cost are already written, and with SinCantidad the price, description
// and code are too, so the caller must not take the line as unchanged.
EdicionRenglonServicio::Carga EdicionRenglonServicio::CargarItem(const PeticionCarga& p, typeLineaServicio& l) {
  Carga c;
  switch (LeerItem(p.Tipo, p.Codigo, c.fila)) {
    case Lectura::Error:
      c.resultado = Resultado::Error;
      return c;
    case Lectura::NoEncontrado:
      c.resultado = Resultado::NoEncontrado;
      return c;
    case Lectura::Encontrado:
      break;
  }
  const QString inventario = entorno_->InventarioActual();
  ConsultasInventario consultas(db_, inventario);
  c.departamento = consultas.DatosDepartamento(c.fila.idItem, true);
  if (p.Tipo == typeLineaServicio::kServicios && !consultas.MascaraServicioItem(c.fila.idItem, c.mascara)) {
    c.mascara.clear();
    c.sinDatosServicio = true;
  }
  // Set before the price search, because ubicarPrecio reads the wanted list from the line.
  l.idLista = p.idLista;
  c.unidad = UnidadesInventario(db_).UnidadPrincipalItem(c.fila.idItem);
  RegistroCosto costo;
  costo.idItem = c.fila.idItem;
  costo.Unidad = c.unidad;
  costo.Inventario = inventario;
  l.CostoUnitario = CostosItem(db_).CostoItem(costo) ? costo.CostoActual : Monto();

  bool encontrado = false;
  bool porcentual = false;
  Monto precio = p.Precio;
  Monto cant = p.Cant;
  // Only these two kinds carry a price. The others get zero price, discount and cost, which
  // discards the cost read just above, and count as found without any look-up.
  const bool vendido = p.Tipo == typeLineaServicio::kServicios || p.Tipo == typeLineaServicio::kSuministrosVenta;
  if (!vendido) {
    l.PrecioUnitario = Monto();
    l.DescuentoUnitario = Monto();
    l.CostoUnitario = Monto();
    l.idLista = kListaPredeterminada;
    encontrado = true;
  } else {
    c.modoInstalacion = Servicio<IOpcionesInstalacion>()->TieneDefinicionInstalacion(db_, c.fila.idItem);
    // A line being reloaded keeps the tax and discount it already has, and an installation is
    // priced elsewhere, so neither searches for a price here.
    if (p.DesdeRenglon || c.modoInstalacion) {
      encontrado = true;
    } else if (p.PredeterminarPrecio) {
      // The price is given and the quantity is one, so only the tax is still to be found. If the
      // item's tax class cannot be read, the load ends as SinPrecio.
      precio = p.PrecioPredeterminado;
      cant = Monto(1);
      l.idLista = kListaPredeterminada;
      // The sale has already resolved its line's tax (a price exempt of
      // tax included): the service line it bills is taxed the same.
      if (p.FijarImpuesto) {
        l.Exento = p.ExentoFijado;
        l.ClaseI = p.ClaseIFijada;
        encontrado = true;
      } else {
        encontrado = consultas.ClaseImpuestoItem(c.fila.idItem, l.ClaseI, l.Exento);
      }
    } else {
      encontrado = ubicarPrecio(p, c.unidad, l, porcentual);
    }
  }

  // Leaves before any quantity, price or discount is written. A new line gets its description,
  // code and tax from the item row; a reloaded one keeps its own.
  if (c.modoInstalacion) {
    if (!p.DesdeRenglon) c.resultado = Resultado::Instalacion;
    else c.resultado = Resultado::Cargado;
    if (!p.DesdeRenglon) {
      l.Descripcion = c.fila.Descripcion;
      l.idItem = c.fila.idItem;
      l.ClaseI = c.fila.ClaseI;
      l.Exento = c.fila.Exento;
    }
    return c;
  }
  if (!encontrado) {
    c.resultado = Resultado::SinPrecio;
    return c;
  }
  // A sold line being reloaded keeps its quantity, so 3 stays 3. A newly picked item starts at 1,
  // and so does a reloaded line of a kind that is not sold.
  l.Cant = ((p.DesdeRenglon && vendido) || p.PredeterminarPrecio) ? cant : Monto(1);
  // Must come before the discount steps, since both the percentage and the upper limit are worked
  // out on this final price.
  if (p.UsarPrecio || p.PredeterminarPrecio) l.PrecioUnitario = precio;
  if (l.DescuentoUnitario > Monto() && vendido) {
    // Only ubicarPrecio can report a percentage. A discount already in the line, or found as an
    // amount, is kept as it is.
    if (porcentual)
      l.DescuentoUnitario = DescuentosPosteo::DescuentoUnitarioConImpuesto(l.PrecioUnitario, l.DescuentoUnitario, true,
                                                                          Tasa(0));
  } else {
    l.DescuentoUnitario = Monto();
  }
  // Keeps the unit discount within the unit price: a discount of 12 on a price of 10 becomes 10.
  if (l.DescuentoUnitario > l.PrecioUnitario) l.DescuentoUnitario = l.PrecioUnitario;
  l.Descripcion = c.fila.Descripcion;
  l.idItem = c.fila.idItem;
  // Only a supply newly added for sale asks for its quantity; a reloaded one has it already. The
  // answers go to local copies first, so a refusal leaves the line's quantity and mode as they
  // were.
  if (p.Tipo == typeLineaServicio::kSuministrosVenta && !p.DesdeRenglon) {
    Monto cantidad = l.Cant;
    bool fijada = false;
    DatosModoCantidad info = l.ModoCantidad;
    if (!cantidadSegunModo_(c.fila.idItem, c.unidad, cantidad, fijada, info)) {
      c.resultado = Resultado::SinCantidad;
      return c;
    }
    l.Cant = cantidad;
    l.ModoCantidad = info;
    c.cantidadFijada = fijada;
  }
  c.resultado = Resultado::Cargado;
  return c;
}

// ---- amounts typed

bool EdicionRenglonServicio::EstablecerPrecio(typeLineaServicio& linea, const Monto& precio) {
  if (precio.esNegativo()) return false;
  linea.PrecioUnitario = precio;
  // The old discount was limited by the old price: 8 off a price of 10 would exceed a new price of
  // 5. Clearing it keeps the discount within the price.
  linea.DescuentoUnitario = Monto();
  return true;
}

bool EdicionRenglonServicio::EstablecerDescuento(typeLineaServicio& linea, const Monto& descuento) {
  if (descuento.esNegativo()) return false;
  // With a price of 10, a discount of 12 is stored as 10 and still returns true, so the caller has
  // to read the line to see the value kept.
  linea.DescuentoUnitario = descuento > linea.PrecioUnitario ? linea.PrecioUnitario : descuento;
  return true;
}

Monto EdicionRenglonServicio::LeerCantidad(const QString& texto, const QLocale& locale, bool& corregida) {
  const std::optional<Monto> m = Monto::leer(texto.trimmed(), locale);
  // The empty result is tested first, so the value is read only when there is one. "-2" and "abc"
  // both give 1 with corregida set.
  corregida = !m || *m <= Monto();
  return corregida ? Monto(1) : *m;
}

QString EdicionRenglonServicio::TextoCantidad(const Monto& cantidad, const QLocale& locale) {
  return cantidad.aTextoLocal(locale);
}

TasaImpuesto EdicionRenglonServicio::Tasa(qint32 clase) {
  return Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(clase, db_);
}

EdicionRenglonServicio::Totales EdicionRenglonServicio::Calcular(const typeLineaServicio& linea,
                                                                 const TasaImpuesto& tasa) {
  Totales t;
  // An exempt line leaves Impuesto at zero; otherwise a net of 100 with a tax of 16 gives an
  // Importe of 116. If the arithmetic throws, a fresh Totales is returned, so the caller sees
  // three zeros and not a net amount without its total.
  try {
    t.Neto = linea.Neto();
    if (!linea.Exento) t.Impuesto = t.Neto * tasa;
    t.Importe = t.Neto + t.Impuesto;
  } catch (const std::exception&) {
    return {};
  }
  return t;
}

EdicionRenglonServicio::Totales EdicionRenglonServicio::CalcularTotales(const typeLineaServicio& linea) {
  // The rate is looked up only for a taxed line; an exempt one needs no query.
  return Calcular(linea, linea.Exento ? TasaImpuesto() : Tasa(linea.ClaseI));
}

Monto EdicionRenglonServicio::MontoConImpuesto(const typeLineaServicio& linea) {
  return CalcularTotales(linea).Importe;
}

bool EdicionRenglonServicio::UsaMascaraServicio(const QString& mascara, const Monto& cantidad) {
  return !mascara.isEmpty() && cantidad == Monto(1);
}

QString EdicionRenglonServicio::NormalizarDetalles(const QString& texto, const QString& mascara) {
  // "  cambio de filtro " becomes "CAMBIO DE FILTRO". With a mask the text is returned untouched,
  // spaces and case included.
  return mascara.isEmpty() ? texto.toUpper().trimmed() : texto;
}

// ---- item exchange

EdicionRenglonServicio::Lectura EdicionRenglonServicio::VerificarArticuloCambio(const QString& idItem,
                                                                                FilaItem& fila) {
  // Only the code and description are filled in; ClaseI and Exento of fila keep whatever the
  // caller had there.
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString sql = QStringLiteral("SELECT idItem, Descripcion FROM Items WHERE idItem = ? AND Oculto = ") +
                      s.sFalse() + QStringLiteral(" AND TipoItem = 0 AND RequiereSeriales = ") + s.sFalse() +
                      QStringLiteral(" AND Activo = ") + s.sTrue();
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, {idItem}, {.avisarError = false})) return Lectura::Error;
  if (rs.Eof()) return Lectura::NoEncontrado;
  fila.idItem = rs.Texto(QStringLiteral("idItem"));
  fila.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  return Lectura::Encontrado;
}

EdicionRenglonServicio::FalloCambio EdicionRenglonServicio::CompletarCambio(typeLineaServicio& linea, bool esCambio,
                                                                          const QString& entra,
                                                                          const QString& sale) {
  // Clearing here removes an exchange left from an earlier edit when the line stops being one.
  if (!esCambio || linea.Tipo != typeLineaServicio::kServicios) {
    linea.CambioItems = typeCambioItemsServicio{};
    return FalloCambio::Ninguno;
  }
  const QString e = entra.trimmed();
  const QString s = sale.trimmed();
  if (e.isEmpty()) return FalloCambio::EntraVacio;
  if (s.isEmpty()) return FalloCambio::SaleVacio;
  // Codes that differ only in case count as the same item: "ab1" against "AB1" gives Iguales. All
  // the checks come before the first write, so a failure leaves the previous exchange in the line.
  if (e.compare(s, Qt::CaseInsensitive) == 0) return FalloCambio::Iguales;
  UnidadesInventario unidades(db_);
  typeCambioItemsServicio& c = linea.CambioItems;
  c.CambioItemEntra = e;
  c.CambioItemSale = s;
  // Both items move through the line's warehouse as it is now. GuardarRenglon writes the window's
  // warehouse over both, except for an installation.
  c.CambioDepositoEntra = linea.idDeposito;
  c.CambioDepositoSale = linea.idDeposito;
  c.CambioUnidadEntra = unidades.UnidadPrincipalItem(e);
  c.CambioUnidadSale = unidades.UnidadPrincipalItem(s);
  return FalloCambio::Ninguno;
}

// ---- writing the window into the line

void EdicionRenglonServicio::GuardarRenglon(typeLineaServicio& l, const CamposVentana& c) {
  // Without ConPaciente the patient already in the line is kept, not cleared.
  if (l.Tipo == typeLineaServicio::kServicios && c.ConPaciente) l.idPaciente = c.Paciente;
  // An installation keeps the description and details already in the line, drops its supplies and
  // takes the default warehouse.
  if (c.ModoInstalacion) {
    l.idDeposito = kListaPredeterminada;
    l.Insumos.clear();
  } else {
    l.Descripcion = c.Descripcion;
    l.TieneDescripcionAlterna = !c.Detalles.isEmpty();
    l.DescripcionAlterna = c.Detalles;
    l.idDeposito = c.Deposito;
    l.CambioItems.CambioDepositoEntra = c.Deposito;
    l.CambioItems.CambioDepositoSale = c.Deposito;
  }
  // The list holds every server of the line, those loaded with it too, so
  // the line takes the list as it is.
  l.Servidores.clear();
  l.Roles.clear();
  // Roles run parallel to Servidores by position. Missing roles are filled with empty text, so
  // three servers with two roles store an empty third, and surplus roles are ignored.
  for (qsizetype i = 0; i < c.Servidores.size(); ++i) {
    l.Servidores << c.Servidores.at(i);
    l.Roles << (i < c.Roles.size() ? c.Roles.at(i) : QString());
  }
  // No value means no descriptor was accepted, and the stored one stays; an accepted empty text
  // does replace it.
  if (c.Auxiliar) l.Aux01String = *c.Auxiliar;
  if (l.Exento) l.MontoExento = l.Neto();
}

// The list is empty for a blank customer, a missing table or a failed read alike, so the caller
// cannot tell them apart. The table is checked first because an installation may not have it.
QStringList EdicionRenglonServicio::Pacientes(const QString& idCliente) {
  QStringList r;
  if (idCliente.isEmpty() || !db_.ExisteTabla(QStringLiteral("ClientesPacientes"))) return r;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idPaciente FROM ClientesPacientes WHERE idCliente = ? ORDER BY idPaciente"),
                        {idCliente}, {.avisarError = false}))
    return r;
  for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idPaciente"));
  return r;
}
