/*
 * Takes an operator's price workbook through reading, matching, review and posting, with links
 * between rows and items that the user can correct in between. A row finds its item by
 * ClaveOrigen, a key made from brand and model and stored in Items.MD5OrigenImportar; aplicar
 * turns the outcome into the row's Estado. Procesar loads and matches the rows before the review,
 * which works on them through AsignarItem, AsignarNuevoItem and Iniciar. Iniciar matches
 * everything again, checks the rights and only then posts a copy of filas_ through
 * PosteoPreciosMovilnet, on a connection of its own where one can be had.
 */
#include "importar/clsIE_PreciosMovilnet.h"

#include <QObject>
#include <QHash>
#include <QSet>
#include <QSqlError>

#include "ServiciosAlicuotas.h"

#include "ServiciosCompania.h"
#include "ServiciosMonedas.h"
#include "ServiciosSeguridad.h"
#include "TrabajoConexionPropia.h"
#include "campos/AjustesCampos.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "fichas/TextosFichas.h"
#include "formato/FormatoValores.h"
#include "importar/IVentanaImportar.h"
#include "importar/LecturaPreciosMovilnet.h"
#include "importar/PosteoPreciosMovilnet.h"
#include "importar/ProgresoPosteoMovilnet.h"
#include "importar/RevisionImportar.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "precios/PermisoCambioMonto.h"

const QString clsIE_PreciosMovilnet::kModulo = QStringLiteral("IMPEXP");

const QString clsIE_PreciosMovilnet::kTextoAdvertencia = QStringLiteral(
    "A continuación se le presentará un listado con la información capturada de la hoja de Excel.\n\n"
    "Si Ud. es un cliente tradicional con años utilizando el sistema, DEBE PRIMERO ASOCIAR CADA RENGLON DE LA HOJA "
    "DE EXCEL CON EL ITEM CORRESPONDIENTE EN VELMORA. Para asociar, haga click en cada renglón con el botón "
    "secundario del mouse. Cualquier renglón que no esté debidamente asociado se creará en Velmora como un nuevo "
    "Item, lo que podría ocasionar casos de doble registro para un mismo Equipo Celular.\n\n"
    "Si Ud. es un cliente relativamente nuevo, seguramente se definieron o se definirán los códigos de Item a partir "
    "de estos archivos. Puede proceder directamente con la operación.\n\n"
    "Si Velmora está recién instalado y la base de datos está en Cero, se creará una nueva definición de inventario "
    "a partir de la información de la Hoja de Excel. Puede proceder directamente con la operación.");
const QString clsIE_PreciosMovilnet::kTextoSinPermiso =
    QStringLiteral("No tiene permiso para realizar esta función. Favor consulte al personal técnico.");
const QString clsIE_PreciosMovilnet::kTextoRenglonMovido = QStringLiteral(
    "Esta acción hizo que el Item/Renglón se borrara de esta pestaña.\n\n"
    "Puede ubicar el Item/Renglón en las otras pestañas.\n\n"
    "Para agilizar este proceso, este mensaje aparecerá sólo esta vez.");

namespace {

const QString kDEF = QStringLiteral("DEF");
const QString kNoConcluida = QStringLiteral("La operación no pudo concluirse");

bool esAscii(const QString& t) {
  for (QChar c : t)
    if (c.unicode() > 0x7F) return false;
  return true;
}

int aviso(const QString& texto, int estilo, const QString& titulo = TextosFichas::producto()) {
  return ServicioMensajes::MsgBox(texto, estilo, titulo);
}

bool permiso(qint32 numero) {
  return Servicio<ServiciosSeguridad>()->VerificarPermiso(numero, QString(), clsIE_PreciosMovilnet::kModulo, false,
                                                         false);
}

QString formatear(const Monto& m) { return FormatoValores::formatear(m, AjustesCampos().sDefaultMascaraMoneda); }

}  // namespace

std::unique_ptr<clsIE_PreciosMovilnet> clsIE_PreciosMovilnet::Crear() {
  clsDB* db = Core::BaseDatosAplicacion();
  return db ? std::make_unique<clsIE_PreciosMovilnet>(*db) : nullptr;
}

clsIE_PreciosMovilnet::clsIE_PreciosMovilnet(clsDB& db)
    : db_(db),
      permiso454_(permiso(kPermisoCrearItems)),
      permiso455_(permiso(kPermisoCodigoNuevo)),
      permiso456_(permiso(kPermisoAsociar)) {}

QString clsIE_PreciosMovilnet::inventario() const {
  const QString inv = Servicio<ServiciosCompania>()->DatosCompania().Inv;
  return inv.isEmpty() ? kDEF : inv;
}

bool clsIE_PreciosMovilnet::Procesar() {
  if (ruta_.isEmpty()) return false;
  const HojaCalculo::Resultado hoja = HojaCalculo::LeerPrimeraHoja(ruta_, LecturaPreciosMovilnet::kUltimaColumna);
  if (!hoja.ok) {
    aviso(hoja.error.isEmpty() ? HojaCalculo::kTextoFormatoIncorrecto : hoja.error, vb::Exclamation);
    return false;
  }
  CargarHoja(hoja);
  if (!Asociar(0)) return false;
  return Revisar();
}

void clsIE_PreciosMovilnet::CargarHoja(const HojaCalculo::Resultado& hoja) {
  filas_ = LecturaPreciosMovilnet::LeerRenglones(hoja);
  nuevos_ = asociados_ = 0;
}

// Cancel is the preselected button, so a plain Enter does not go on. The result says whether a
// review window was there to be shown, not whether anything was posted.
bool clsIE_PreciosMovilnet::Revisar() {
  if (aviso(kTextoAdvertencia, vb::OKCancel | vb::Critical | vb::DefaultButton2,
            QStringLiteral("ADVERTENCIA, LEA CON ATENCION")) != vb::OK)
    return false;
  RevisionImportar::Revisar(*this);
  return RevisionImportar::Instalada();
}

// The text stops right before the comparison with the key, which the caller appends as = ? or IN
// (...). Its placeholders are, in order, list, inventory, lot, unit, inventory and unit, then the
// keys; both callers must bind them in that order. The conditions on price and cost stand in the
// joins, not in WHERE, so an item with no fixed price or no cost is still found.
QString clsIE_PreciosMovilnet::consultaItems() const {
  // The item that carries a key, with its own tax class and exemption, its
  // principal unit ("DEF" when it has none) and, on that unit, its fixed
  // price of list "DEF" and its cost in the current inventory.
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  return QStringLiteral("SELECT I.MD5OrigenImportar, I.idItem, I.Descripcion, I.ClaseI, I.Exento, U.idUnidad, "
                        "P.Precio, C.CostoActual FROM Items I LEFT JOIN ItemsUnidades U ON U.idItem = I.idItem AND "
                        "U.EsPrincipal = ") +
         s.sTrue() +
         QStringLiteral(" LEFT JOIN Precios P ON P.idItem = I.idItem AND P.idLista = ? AND P.Inv = ? AND "
                        "P.ItemCapaCodigo = ? AND P.Fijo = ") +
         s.sTrue() +
         QStringLiteral(" AND P.idUnidad = COALESCE(U.idUnidad, ?) LEFT JOIN ItemsUnidadesInv C ON C.idItem = I.idItem "
                        "AND C.Inv = ? AND C.idUnidad = COALESCE(U.idUnidad, ?) WHERE I.MD5OrigenImportar ");
}

// A missing price or cost stays an empty optional instead of zero, so later comparisons can tell
// no price from a price of 0.
clsIE_PreciosMovilnet::ItemEncontrado clsIE_PreciosMovilnet::leerItem(const clsRecordset& rs) {
  ItemEncontrado e;
  e.idItem = rs.Texto(QStringLiteral("idItem"));
  e.descripcion = rs.Texto(QStringLiteral("Descripcion"));
  e.clase = rs.Entero(QStringLiteral("ClaseI"));
  e.exento = rs.Logico(QStringLiteral("Exento"));
  e.unidad = rs.EsNulo(QStringLiteral("idUnidad")) ? kDEF : rs.Texto(QStringLiteral("idUnidad"));
  if (!rs.EsNulo(QStringLiteral("Precio"))) e.precio = rs.MontoCampo(QStringLiteral("Precio"));
  if (!rs.EsNulo(QStringLiteral("CostoActual"))) e.costo = rs.MontoCampo(QStringLiteral("CostoActual"));
  return e;
}

// Rewrites everything the matching decides about a row, so nothing is left from an earlier link. A
// null item means that no item carries the key. DiferenciaPVP stays zero when the item has no
// price or its tax cannot be added.
void clsIE_PreciosMovilnet::aplicar(typeRenglonMovilnet& r, const ItemEncontrado* item, bool libre) {
  r.DiferenciaPVP = Monto();
  if (!item) {
    r.ItemAsociado.clear();
    r.Descripcion.clear();
    r.Estado = Estado::Agregar;
    r.ClaseImpuesto = 0;
    r.ItemExento = false;
    r.UnidadPrincipal.clear();
    r.PrecioActual.reset();
    r.CostoActual.reset();
  } else {
    r.Estado = Estado::Actualizar;
    r.ItemAsociado = item->idItem;
    r.Descripcion = item->descripcion;
    r.ClaseImpuesto = item->clase;
    r.ItemExento = item->exento;
    r.UnidadPrincipal = item->unidad;
    r.PrecioActual = item->precio;
    r.CostoActual = item->costo;
    // The stored price has no tax and the row's PVP has it, so tax is added before subtracting: a
    // price of 100 at 16% is 116, and a PVP of 120 gives a difference of 4. An exempt item is
    // compared as stored.
    if (item->precio) {
      const std::optional<Monto> conImpuesto =
          r.ItemExento ? item->precio : tasa(r.ClaseImpuesto).conImpuesto(*item->precio);
      if (conImpuesto) r.DiferenciaPVP = r.PVP - *conImpuesto;
    }
  }
  r.CodigoLibre = libre;
  // A new row whose code an item already has, or whose type names no
  // technology (no department to create its item in), changes nothing.
  if (r.Estado == Estado::Agregar && (!r.CodigoLibre || r.Tecnologia.isEmpty())) r.Estado = Estado::NoProcesar;
}

// Keeps each class's rate after the first request, so a list of a thousand rows asks once per
// class. Asociar empties the cache at the start of each pass, to take up rates that changed
// meanwhile.
TasaImpuesto clsIE_PreciosMovilnet::tasa(qint32 clase) {
  auto it = tasas_.find(clase);
  if (it == tasas_.end()) it = tasas_.insert(clase, Servicio<ServiciosAlicuotas>()->AlicuotaActualSegunClase(clase, db_));
  return *it;
}

// Matches one row with two queries: the item carrying its key, and whether its code is taken. Both
// run before aplicar, so a failed one leaves the row's state and link as they were.
bool clsIE_PreciosMovilnet::asociarFila(typeRenglonMovilnet& r) {
  const QString inv = inventario();
  r.ClaveOrigen = LecturaPreciosMovilnet::ClaveOrigen(r.Marca, r.Modelo);
  clsRecordset rs;
  if (!db_.SentenciaReutilizable(consultaItems() + QStringLiteral("= ?"))
           .Abrir(rs, {kDEF, inv, kDEF, kDEF, inv, kDEF, r.ClaveOrigen}))
    return false;
  clsRecordset libre;
  if (!db_.SentenciaReutilizable(QStringLiteral("SELECT idItem FROM Items WHERE idItem = ?"))
           .Abrir(libre, {db_.Sintaxis().ValorStrg(r.CodigoItem)}))
    return false;
  if (rs.Eof()) {
    aplicar(r, nullptr, libre.Eof());
  } else {
    const ItemEncontrado e = leerItem(rs);
    aplicar(r, &e, libre.Eof());
  }
  return true;
}

// Does for the whole list what asociarFila does for one row, in three stages: items by key, codes
// already taken, then both applied to the rows.
bool clsIE_PreciosMovilnet::asociarTodas() {
  // The whole list in a few statements: the items of up to kLote keys at a
  // time, and whether each code is taken, kLote codes a statement (each
  // compared by the database itself, under its own collation).
  const QString inv = inventario();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  QStringList claves;
  for (auto& r : filas_) {
    r.ClaveOrigen = LecturaPreciosMovilnet::ClaveOrigen(r.Marca, r.Modelo);
    claves << r.ClaveOrigen;
  }
  claves.removeDuplicates();
  // Per key, the first row of its item.
  QHash<QString, ItemEncontrado> items;
  for (qsizetype i = 0; i < claves.size(); i += kLote) {
    const QStringList lote = claves.mid(i, kLote);
    QString marcas;
    // One placeholder per value in the batch, three keys giving ?, ?, ?. The last batch may be
    // shorter, so the count comes from lote and not from kLote.
    for (qsizetype k = 0; k < lote.size(); ++k) marcas += k ? QStringLiteral(", ?") : QStringLiteral("?");
    QVariantList valores{kDEF, inv, kDEF, kDEF, inv, kDEF};
    for (const QString& c : lote) valores << c;
    clsRecordset rs;
    if (!db_.SentenciaReutilizable(consultaItems() + QStringLiteral("IN (") + marcas + QStringLiteral(")"))
             .Abrir(rs, valores))
      return false;
    for (; !rs.Eof(); rs.MoveNext()) {
      const QString c = rs.Texto(QStringLiteral("MD5OrigenImportar")).toUpper();
      // The joins can return an item more than once; the first row wins, as in asociarFila, which
      // reads only one.
      if (!items.contains(c)) items.insert(c, leerItem(rs));
    }
  }
  // Per row, whether its code is taken: the codes the database returns,
  // compared without regard to case as both engines compare them. A code
  // beyond ASCII not among them is asked on its own, so that the engine's
  // own collation (accents included) decides.
  QSet<QString> tomados;
  QStringList codigos;
  for (const auto& r : filas_) codigos << r.CodigoItem;
  codigos.removeDuplicates();
  for (qsizetype i = 0; i < codigos.size(); i += kLote) {
    const QStringList lote = codigos.mid(i, kLote);
    QString marcas;
    QVariantList valores;
    for (qsizetype k = 0; k < lote.size(); ++k) {
      marcas += k ? QStringLiteral(", ?") : QStringLiteral("?");
      valores << s.ValorStrg(lote[k]);
    }
    clsRecordset rs;
    if (!db_.SentenciaReutilizable(QStringLiteral("SELECT idItem FROM Items WHERE idItem IN (") + marcas +
                                   QStringLiteral(")"))
             .Abrir(rs, valores))
      return false;
    for (; !rs.Eof(); rs.MoveNext()) tomados.insert(rs.Texto(QStringLiteral("idItem")).toCaseFolded());
  }
  QVector<bool> libres(filas_.size(), true);
  for (qsizetype i = 0; i < filas_.size(); ++i) {
    const QString& codigo = filas_[i].CodigoItem;
    if (tomados.contains(codigo.toCaseFolded())) {
      libres[i] = false;
    } else if (!esAscii(codigo)) {
      clsRecordset rs;
      if (!db_.SentenciaReutilizable(QStringLiteral("SELECT idItem FROM Items WHERE idItem = ?"))
               .Abrir(rs, {s.ValorStrg(codigo)}))
        return false;
      libres[i] = rs.Eof();
    }
  }
  // aplicar runs only after every query has succeeded, so a failure above leaves the previous
  // states and links in place.
  for (qsizetype i = 0; i < filas_.size(); ++i) {
    const auto f = items.constFind(filas_[i].ClaveOrigen.toUpper());
    aplicar(filas_[i], f == items.constEnd() ? nullptr : &*f, libres[i]);
  }
  return true;
}

// Zero matches the whole list and recounts it; another number is a row counted from 1, and one out
// of range gives false. The counts go by link and not by Estado: a row without an item counts as
// new even when it will not be processed.
bool clsIE_PreciosMovilnet::Asociar(int n) {
  tasas_.clear();
  if (n != 0) return valida(n) && asociarFila(filas_[n - 1]);
  if (!asociarTodas()) return false;
  int nuevos = 0, asociados = 0;
  for (const auto& r : filas_) {
    if (r.ItemAsociado.isEmpty())
      ++nuevos;
    else
      ++asociados;
  }
  nuevos_ = nuevos;
  asociados_ = asociados;
  return true;
}

// The description shown is the model read from the sheet, not the linked item's. The difference is
// left blank when IgualMonto takes it for zero, so a tiny remainder does not look like a change.
IClaseImportar::Renglon clsIE_PreciosMovilnet::RenglonRevision(int n) const {
  Renglon v;
  if (!valida(n)) return v;
  const auto& r = Fila(n);
  v.numero = n;
  v.codigoNuevo = r.CodigoItem;
  v.codigoExistente = r.ItemAsociado;
  v.libre = r.CodigoLibre;
  v.descripcion = r.Modelo;
  v.costo = formatear(r.Costo);
  v.pvp = formatear(r.PVP);
  if (!PermisoCambioMonto::IgualMonto(r.DiferenciaPVP, Monto(), PermisoCambioMonto::kMinimoPredeterminado))
    v.diferencia = formatear(r.DiferenciaPVP);
  v.estado = r.Estado;
  return v;
}

// A row can be either linked or unlinked, not both. A new code is offered only in state Agregar; a
// row in NoProcesar without an item can be linked but not recoded.
void clsIE_PreciosMovilnet::DeterminarAtributosMenu(int n, bool& asociar, bool& quitarAsociacion, bool& codigoNuevo) {
  asociar = quitarAsociacion = codigoNuevo = false;
  if (!valida(n)) return;
  const auto& r = Fila(n);
  asociar = r.ItemAsociado.isEmpty();
  quitarAsociacion = !r.ItemAsociado.isEmpty();
  codigoNuevo = r.Estado == Estado::Agregar && r.ItemAsociado.isEmpty();
}

QString clsIE_PreciosMovilnet::MensajePendiente() const {
  return mensajeMostrado_ ? QString() : kTextoRenglonMovido;
}

// Moves the row's key to the item codigo, or with an empty codigo only takes it from the item that
// had it. The link lives in the database, so it is committed at once and does not wait for the
// posting; afterwards the rows it touches are matched again.
bool clsIE_PreciosMovilnet::AsignarItem(int n, const QString& codigo) {
  if (!permiso456_) {
    aviso(kTextoSinPermiso, vb::Exclamation);
    return false;
  }
  if (!valida(n)) return false;
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString clave = Fila(n).ClaveOrigen;
  const QString anterior = Fila(n).ItemAsociado;
  // Nothing waits for the user while the rows are locked: a failure is
  // told once the transaction is gone.
  const bool callar = db_.ErroresSinMostrar();
  db_.ErroresSinMostrar(true);
  QString error;
  const auto correr = [&](const QString& sql, qint32* filas = nullptr) {
    if (db_.EjecutarSQL(sql, filas)) return true;
    error = db_.UltimoError().text().trimmed();
    return false;
  };
  bool ok = db_.vBeginTrans();
  // The key is taken from its holder before it is given away, so that it does not sit on two
  // items. If key K goes from item A to B, A becomes NULL and B gets K; when B does not exist, the
  // rollback returns K to A.
  if (ok)
    ok = correr(QStringLiteral("UPDATE Items SET MD5OrigenImportar = NULL WHERE MD5OrigenImportar = ") +
                s.Strg(clave));
  if (ok && !codigo.isEmpty()) {
    // The item must exist: freeing the key without giving it to anyone
    // would lose the row's link silently.
    qint32 filas = 0;
    ok = correr(QStringLiteral("UPDATE Items SET MD5OrigenImportar = ") + s.Strg(clave) +
                    QStringLiteral(" WHERE idItem = ") + s.Strg(codigo),
                &filas) &&
         filas == 1;
  }
  if (ok && !db_.vCommitTrans(false)) {
    ok = false;
    error = db_.UltimoError().text().trimmed();
  }
  // A failed begin may have left no transaction to undo, hence the check of the level.
  if (!ok && db_.NivelTransaccion() > 0) db_.vRollBackTrans();
  db_.ErroresSinMostrar(callar);
  if (!ok) {
    aviso(error.isEmpty() ? QStringLiteral("No se pudo completar la operación")
                          : QStringLiteral("No se pudo completar la operación") + QStringLiteral("\n\n") + error,
          vb::Exclamation);
    return false;
  }
  // The row itself, and every row shown on the item that now carries the
  // key (the item keeps one key only: the row linked to it before is no
  // longer) or on the item the row left.
  bool rematch = true;
  // Every affected row is tried even after one fails. False at this point means that a row could
  // not be matched again; the link itself is already committed.
  for (int i = 1; i <= NumeroRenglones(); ++i) {
    const auto& r = Fila(i);
    const bool afectada = i == n || r.ClaveOrigen == clave ||
                          (!codigo.isEmpty() && r.ItemAsociado.compare(codigo, Qt::CaseInsensitive) == 0) ||
                          (!anterior.isEmpty() && r.ItemAsociado.compare(anterior, Qt::CaseInsensitive) == 0);
    if (afectada && !Asociar(i)) rematch = false;
  }
  return rematch;
}

// Changes, in the list only, the code a new item will be created with. The code must not be on any
// row, this one included, whatever its case: with AB1 listed, ab1 is refused. Matching the row
// again then checks the database, and a code an item already has turns the row to NoProcesar.
bool clsIE_PreciosMovilnet::AsignarNuevoItem(int n, const QString& codigo) {
  if (!permiso455_) {
    aviso(kTextoSinPermiso, vb::Exclamation);
    return false;
  }
  if (!valida(n) || Fila(n).Estado != Estado::Agregar) return false;
  for (const auto& r : filas_)
    if (r.CodigoItem.compare(codigo, Qt::CaseInsensitive) == 0) {
      aviso(QStringLiteral("Este código ya aparece listado, no pueden establecerse códigos duplicados"), vb::Exclamation,
            QStringLiteral("Código duplicado"));
      return false;
    }
  filas_[n - 1].CodigoItem = codigo;
  return Asociar(n);
}

// Both departments are required whatever the rows hold. exito separates a query that failed from a
// department that is missing; only the second brings this message.
bool clsIE_PreciosMovilnet::verificarDepartamentos() {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  for (const char* d : {"CDMA", "GSM"}) {
    bool exito = false;
    const bool hay = db_.HayRegistrosSQL(
        QStringLiteral("SELECT idDepartamento FROM Departamentos WHERE idDepartamento = ") + s.Strg(QLatin1String(d)),
        &exito);
    if (!exito) return false;
    if (!hay) {
      aviso(QStringLiteral("Para proceder, debe estar registrados los departamentos CDMA y GSM para los "
                           "correspondientes equipos.\n\nAbra otro Velmora y utilice la ficha Departamentos para "
                           "crear el o los que falten"),
            vb::Exclamation, QStringLiteral("Falta registrar departamentos"));
      return false;
    }
  }
  return true;
}

// The current currency with factor 1 is set first and stands when no currency is flagged as
// foreign. When several are flagged, the first row returned is taken.
bool clsIE_PreciosMovilnet::cargarMonedaExtranjera(QString& moneda, Monto& factor) {
  moneda = Servicio<ServiciosMonedas>()->MonedaActual();
  factor = Monto(1);
  clsRecordset rs;
  if (!db_.AbrirRs(rs, QStringLiteral("SELECT idMoneda, FactorConversion FROM Monedas WHERE MonedaExtranjera = ") +
                           db_.Sintaxis().sTrue()))
    return true;
  if (!rs.Eof()) {
    moneda = rs.Texto(QStringLiteral("idMoneda"));
    factor = rs.MontoCampo(QStringLiteral("FactorConversion"));
  }
  return true;
}

// Sorts the changes of the linked rows into four directions and asks for the right of each
// direction that occurs, once however many rows share it. An item without a current price or cost
// raises no question for that amount.
bool clsIE_PreciosMovilnet::verificarCambiosMonto() {
  bool subePrecio = false, bajaPrecio = false, subeCosto = false, bajaCosto = false;
  const Monto minimo = PermisoCambioMonto::kMinimoPredeterminado;
  for (const auto& r : filas_) {
    if (r.Estado != Estado::Actualizar) continue;
    if (r.PrecioActual) {
      // Compared without tax, as the price is stored: a PVP of 116 at 16% is 100, which over a
      // stored 95 sets subePrecio. A price that cannot be computed is passed over here.
      const auto nuevo = PosteoPreciosMovilnet::PrecioSinImpuesto(r.PVP, r.ClaseImpuesto, r.ItemExento, db_);
      if (nuevo && !PermisoCambioMonto::IgualMonto(*nuevo, *r.PrecioActual, minimo))
        (*nuevo > *r.PrecioActual ? subePrecio : bajaPrecio) = true;
    }
    if (r.CostoActual && !PermisoCambioMonto::IgualMonto(r.Costo, *r.CostoActual, minimo))
      (r.Costo > *r.CostoActual ? subeCosto : bajaCosto) = true;
  }
  struct Cambio {
    bool hay;
    qint32 permiso;
    const char* texto;
  };
  const Cambio cambios[] = {
      {subePrecio, PermisoCambioMonto::kPermisoAumentarPrecio, "No tiene permiso para aumentar el precio de venta"},
      {bajaPrecio, PermisoCambioMonto::kPermisoReducirPrecio, "No tiene permiso para reducir el precio de venta"},
      {subeCosto, PermisoCambioMonto::kPermisoAumentarCosto, "No tiene permiso para aumentar el costo"},
      {bajaCosto, PermisoCambioMonto::kPermisoReducirCosto, "No tiene permiso para reducir el costo"}};
  for (const Cambio& c : cambios) {
    if (!c.hay) continue;
    if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(c.permiso, QString(), QString(), true, false)) {
      aviso(QString::fromUtf8(c.texto), vb::Exclamation);
      return false;
    }
  }
  return true;
}

// The three posted counts are zeroed first and filled only after a commit, so a refused or failed
// run does not show those of the one before. The order matters: the rights are checked on the
// Estado and current amounts that the new matching has just set.
bool clsIE_PreciosMovilnet::Iniciar(IVentanaImportar& ventana) {
  nuevosPosteados_ = actualizadosPosteados_ = noProcesadosPosteados_ = 0;
  // Everything that may ask the user comes before the transaction.
  if (!verificarDepartamentos()) return false;
  PosteoPreciosMovilnet::Parametros p;
  cargarMonedaExtranjera(p.moneda, p.factor);
  if (p.factor.esCero()) {
    aviso(QStringLiteral("La moneda extranjera ") + p.moneda +
              QStringLiteral(" tiene factor de conversión cero: corríjalo antes de proceder."),
          vb::Exclamation);
    return false;
  }
  // The rows as the database stands now; a pass that fails would post on
  // stale links.
  if (!Asociar(0)) {
    aviso(kNoConcluida, vb::Exclamation);
    return false;
  }
  if (!verificarCambiosMonto()) return false;
  p.inventario = inventario();
  p.crearItems = permiso454_;
  {
    // The free-zone setting the tax engine keeps (IVAZL).
    qint32 tipo = 1, largo = 0;
    QString texto;
    p.zonaLibre = db_.Get_Variable(QStringLiteral("IVAZL"), tipo, texto, largo) && largo == 1;
  }

  QVector<typeRenglonMovilnet> filas = filas_;
  // Forces the copy of the rows now, on this thread, so the posting does not share the buffer that
  // the window keeps reading.
  filas.detach();
  const QString descripcion = QStringLiteral("Realizando transacción");
  const QString cadena = TrabajoConexionPropia::CadenaPara(db_);
  ProgresoPosteoMovilnet progreso;
  // The kind of connection follows where the posting runs. On this thread it is direct, because a
  // queued text would wait for the event loop, which the posting holds up; from the worker it must
  // be queued, so that the window is touched on its own thread.
  QObject::connect(
      &progreso, &ProgresoPosteoMovilnet::avance, &progreso,
      [&ventana, descripcion](int hechos, int total) {
        ventana.MostrarProgreso(ProgresoPosteoMovilnet::Sufijo(
            hechos < total ? descripcion : QStringLiteral("Finalizando transacción"), hechos, total));
      },
      cadena.isEmpty() ? Qt::DirectConnection : Qt::QueuedConnection);
  ventana.MostrarProgreso(ProgresoPosteoMovilnet::Sufijo(descripcion, 0, NumeroRenglones()));

  bool ok = false;
  QString motivo;
  int nuevos = 0, actualizados = 0, noProcesados = 0;
  // The results are copied into the locals because posteo ends with the lambda. The error display
  // setting is put back, which matters when db is the program's own connection.
  const auto trabajo = [&](clsDB& db) {
    const bool callar = db.ErroresSinMostrar();
    db.ErroresSinMostrar(true);
    PosteoPreciosMovilnet posteo(db, p);
    ok = posteo.Ejecutar(filas, [&progreso](int h, int t) { progreso.Avanzar(h, t); });
    nuevos = posteo.Nuevos();
    actualizados = posteo.Actualizados();
    noProcesados = posteo.NoProcesados();
    motivo = posteo.Motivo();
    db.ErroresSinMostrar(callar);
  };
  if (cadena.isEmpty()) {
    trabajo(db_);
  } else {
    QString error;
    // ok is still false when the connection could not be opened, so the report below treats it as
    // a failure and shows this reason.
    if (!TrabajoConexionPropia::Ejecutar(cadena, QStringLiteral("PosteoPreciosMovilnet"), trabajo, true, &error))
      motivo = QStringLiteral("No se pudo abrir la conexión: ") + error;
  }
  ventana.MostrarProgreso(QString());
  if (!ok) {
    aviso(motivo.isEmpty() ? kNoConcluida : kNoConcluida + QStringLiteral("\n\n") + motivo, vb::Exclamation);
    return false;
  }
  nuevosPosteados_ = nuevos;
  actualizadosPosteados_ = actualizados;
  noProcesadosPosteados_ = noProcesados;
  aviso(QStringLiteral("Operación realizada con éxito: \n\nNuevos Items: ") + QString::number(nuevos) +
            QStringLiteral("\nPrecios Actualizados: ") + QString::number(actualizados) +
            QStringLiteral("\nRenglones no procesados: ") + QString::number(noProcesados),
        vb::Information);
  return true;
}
