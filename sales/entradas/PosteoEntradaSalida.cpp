#include "entradas/PosteoEntradaSalida.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QSqlError>
#include <QVariant>

#include <algorithm>

#include "DocumentoEntradaSalida.h"
#include "RegistroServicios.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "stock/CostosImportacion.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "aduana/NotaDebitoAduana.h"
#include "ajustes/CostoPromedioInventario.h"
#include "costos/DescomposicionCostosUnidad.h"
#include "precios/CostosItem.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "patrones/Patrones.h"
#include "stock/CapasInventario.h"
#include "stock/ExistenciasInventario.h"
#include "stock/LecturaVigente.h"
#include "stock/UnidadesInventario.h"
#include "servicios/IAlmacenSeriales.h"
#include "servicios/SerialEnExistencia.h"
#include "texto/TablaCadenas.h"

namespace {

QString cadena(int numero, const char* porDefecto) {
  const QString t = TablaCadenas::zelVuzazir().texto(numero);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

QVariant nulo(QMetaType::Type t = QMetaType::QString) { return QVariant(QMetaType(t)); }
QVariant textoONulo(const QString& t) { return t.isEmpty() ? nulo() : QVariant(t); }
QVariant logico(bool v) { return v ? 1 : 0; }
QVariant monto(const Monto& m) {
  // Most amounts of a row are zero: their text is made once.
  static const QVariant cero = Monto().toStringFijo();
  return m.esCero() ? cero : QVariant(m.toStringFijo());
}
QVariant tasa(const TasaImpuesto& t) { return t.aVariant(); }
QVariant fecha(const QDateTime& f) { return f.isValid() ? QVariant(f) : nulo(QMetaType::QDateTime); }

QString tabla(bool entrada) { return entrada ? QStringLiteral("IngresoMercancia") : QStringLiteral("EgresoMercancia"); }
QString campoId(bool entrada) { return entrada ? QStringLiteral("idIngreso") : QStringLiteral("idEgreso"); }
QString capaDe(const QString& capa) { return capa.isEmpty() ? CapasInventario::kCapaPredeterminada : capa; }

// The size of the statement that takes n rows or values (1 <= n <= tope,
// tope a power of two): the smallest power of two that holds them. With
// sizes only of that form a connection keeps a few statements of each
// text, whatever the length of the documents, and prepares none again.
qsizetype tamanoBloque(qsizetype n, qsizetype tope) {
  qsizetype t = 1;
  while (t < n && t < tope) t *= 2;
  return t;
}
// The largest power of two not above n (n >= 1).
qsizetype mayorBloque(qsizetype n) {
  qsizetype t = 1;
  while (t * 2 <= n) t *= 2;
  return t;
}

// Runs the query once for each slice of the codes, bound after the given
// values in its "IN (...)" (the engines limit the values one statement
// binds); false when one did not run. A short slice repeats its last code
// up to the size of a kept statement: the same rows come back.
bool porTramos(clsDB& db, const QString& antes, const QString& despues, const QVariantList& valores,
               const QStringList& codigos, const std::function<void(const QSqlQuery&)>& fila) {
  constexpr qsizetype kTramo = 256;
  for (qsizetype desde = 0; desde < codigos.size(); desde += kTramo) {
    const qsizetype n = std::min(kTramo, codigos.size() - desde);
    const qsizetype t = tamanoBloque(n, kTramo);
    QVariantList v = valores;
    v.reserve(valores.size() + t);
    for (qsizetype k = 0; k < t; ++k) v << codigos[desde + std::min(k, n - 1)];
    const QString sql = antes + QStringLiteral("?") + QStringLiteral(", ?").repeated(t - 1) + despues;
    if (!db.SentenciaReutilizableSilenciosa(sql).Recorrer(v, fila)) return false;
  }
  return true;
}

// Rows of one INSERT written many to a statement: a full block of kFilas,
// and what is left at the end in blocks of powers of two, each block
// through the connection's kept statement for its size. The rows go in
// the order they were added, so that where two of them meet on one key
// the later one is what stays.
class FilasEnBloque {
 public:
  static constexpr int kFilas = 64;
  // cabecera: "INSERT INTO T (a, b) VALUES"; fila: "(?, ?)"; cola: what
  // follows the rows (an upsert's clause).
  FilasEnBloque(clsDB& db, QString cabecera, QString fila, QString cola = {})
      : db_(db), cabecera_(std::move(cabecera)), fila_(std::move(fila)), cola_(std::move(cola)) {}

  bool Agregar(const QVariantList& v) {
    porFila_ = v.size();
    valores_ += v;
    return ++filas_ < kFilas || Vaciar();
  }
  bool Vaciar() {
    qsizetype desde = 0;
    bool ok = true;
    while (ok && filas_ > 0) {
      const qsizetype n = mayorBloque(filas_);
      const QString sql =
          cabecera_ + QLatin1Char(' ') + fila_ + (QStringLiteral(", ") + fila_).repeated(n - 1) + cola_;
      ok = db_.SentenciaReutilizableSilenciosa(sql).Ejecutar(
          n == filas_ && desde == 0 ? valores_ : valores_.mid(desde, n * porFila_));
      desde += n * porFila_;
      filas_ -= static_cast<int>(n);
    }
    valores_.clear();
    filas_ = 0;
    return ok;
  }

 private:
  clsDB& db_;
  QString cabecera_, fila_, cola_;
  QVariantList valores_;
  int filas_ = 0;
  qsizetype porFila_ = 0;
};

constexpr qint32 kTipoEventoEntrada = 1;
constexpr qint32 kTipoEventoSalida = 2;
constexpr qint32 kTipoEventoRollback = -1;

}  // namespace

// The values of one posting: the document's own lines, those of the
// companion, and what the transaction gave.
struct PosteoEntradaSalida::Estado {
  QList<RenglonEntradaSalida> propios;
  QList<RenglonEntradaSalida> opuestos;
  QDateTime validacion;
  QList<qint32> documentos;  // posted in this transaction, first the outer one
  QList<Linea> lineas;       // what posting each own line left, in line order
  // The on-hand rows of the document's articles as this transaction holds
  // them (Hechos::clave of item, warehouse, unit and lot).
  QHash<QString, Monto> existencias;
  // The import settlement of the outer document's header, when it has one.
  const typeDatosImportacion* liquidacion = nullptr;
  // The last costs the lines leave, gathered when nothing in the document
  // reads them back before its end (no smaller units take a share, no
  // composite holds its items) and written once a row: for each lot
  // (Hechos::clave of item, unit, lot) and each unit (item, unit) what the
  // last line gave, the one before it when two lines met there, and the
  // last line's import figures.
  struct Costo {
    QString item, unidad, capa;
    Monto actual;
    std::optional<Monto> anterior;
    typeCostoImportacion imp;
  };
  bool diferirCostos = false;
  QList<Costo> costosCapa, costosUnidad;
  QHash<QString, qsizetype> indiceCapa, indiceUnidad;
  // The stock an entry adds, gathered when its lines only add to their
  // rows (no pattern cells, no composite, no balance read to hold) and
  // written once the lines are gone through, a block of rows to a
  // statement: for each row (Hechos::clave of item, warehouse and unit,
  // lot) what all its lines add, in the order the rows were taken.
  struct Suma {
    QString item, deposito, unidad, capa;
    Monto cantidad;
  };
  bool sumarEnBloque = false;
  QList<Suma> sumas;
  QHash<QString, qsizetype> indiceSumas;
};

// What the stock step left of one line for its ledger row: the balance of
// its row and of each component's after the move, when they were moved.
struct PosteoEntradaSalida::Linea {
  std::optional<Monto> saldo;
  QList<std::optional<Monto>> componentes;
  qint32 idMovimiento = 0;
};

// What the item master says of the document's items, read once before
// BEGIN: whether each keeps stock, which lot rows are ready (with their
// barcode), which items lack a unit row in the inventory, which units
// break down and which items are components of a composite. Codes are
// compared without regard to case, as the tables do.
struct PosteoEntradaSalida::Hechos {
  struct Item {
    qint32 tipo = 0;
    bool inventariar = false;
    bool existe = false;
  };
  QHash<QString, Item> items;
  QSet<QString> capasListas;      // item, unit, lot
  QSet<QString> sinUnidadesInv;   // item
  QSet<QString> seDescomponen;    // item, unit
  QSet<QString> enCompuestos;     // item

  static QString clave(const QString& item, const QString& unidad = {}, const QString& capa = {}) {
    return QStringList{item.toUpper(), unidad.toUpper(), capa.toUpper()}.join(QChar(0x1f));
  }
  Item item(const QString& id) const { return items.value(id.toUpper()); }
  // A plain article that keeps stock, or a composite (its components do).
  bool guardaExistencia(const QString& id) const {
    const Item i = item(id);
    return i.existe && (i.tipo == ExistenciasInventario::kCompuesto ||
                        (i.tipo == ExistenciasInventario::kArticulo && i.inventariar));
  }
};

const QString PosteoEntradaSalida::kVariableBajoCero = QStringLiteral("ESBAJOCERO");
const QString PosteoEntradaSalida::kConflicto = QStringLiteral("Conflicto de concurrencia");

const QStringList& PosteoEntradaSalida::Pasos() {
  static const QStringList pasos{QStringLiteral("existencia"), QStringLiteral("encabezado"),
                                 QStringLiteral("renglones"),  QStringLiteral("impuestos"),
                                 QStringLiteral("seriales"),   QStringLiteral("proveedores"),
                                 QStringLiteral("realizado"),  QStringLiteral("estado"),
                                 QStringLiteral("lote"),       QStringLiteral("compra"),
                                 QStringLiteral("revertido"),  QStringLiteral("costo"),
                                 QStringLiteral("opuesto"),    QStringLiteral("commit")};
  return pasos;
}

PosteoEntradaSalida::Entorno PosteoEntradaSalida::Entorno::Actual() {
  Entorno e;
  e.Contexto = ContextoAjusteSistema::Actual();
  if (const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion()) e.Estacion = ws->idWS();
  e.Ahora = [] { return RegistroServicios::obtener<ServiciosSeguridad>()->FechaHoraServidor(false); };
  // The average cost of the inventory's units, worked out again from the
  // entries inside the posting's transaction.
  e.RefrescarCostoPromedio = [](clsDB& db, const QString& idItem, const QString& inv, QString& motivo) {
    Monto promedio;
    bool ok = false;
    CostoPromedioInventario(db, inv).RecalcularCostoPromedio(idItem, promedio, ok, false);
    if (!ok) motivo = QStringLiteral("No se pudo recalcular el costo promedio del artículo ") + idItem + QStringLiteral(".");
    return ok;
  };
  return e;
}

QString PosteoEntradaSalida::NormalizarNumeroPedido(const QString& numero) {
  bool ok = false;
  const qint32 n = numero.trimmed().toInt(&ok);
  return ok ? QString::number(n) : numero;
}

bool PosteoEntradaSalida::paso(const char* nombre, QString& error) {
  if (!entorno_.AntesDe || entorno_.AntesDe(QString::fromLatin1(nombre))) return true;
  error = QStringLiteral("El paso \"") + QString::fromLatin1(nombre) + QStringLiteral("\" de la validación falló.");
  return false;
}

// A document without its company is stamped from the point it is an order
// for, else from its destination inventory's branch, else with the
// session's company, branch and inventory.
bool PosteoEntradaSalida::contexto(DocumentoEntradaSalida& d, clsDB& db, QString& error) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  if (!d.PuntoDestino.isEmpty()) {
    if (!db.AbrirRsParam(rs,
                         QStringLiteral("SELECT P.idCompania, P.idSedeCompania, CS.Inv FROM Puntos P INNER JOIN "
                                        "CompaniasSede CS ON CS.idCompania = P.idCompania AND CS.idCompaniaSede = "
                                        "P.idSedeCompania WHERE P.idPunto = ?"),
                         {s.ValorStrg(d.PuntoDestino, false)}, {.soloAvance = true, .avisarError = false}) ||
        rs.Eof()) {
      error = QStringLiteral("No se encontró una compañía/sede/inventario asociado al siguiente punto VelmoraCloud: ") +
              d.PuntoDestino;
      return false;
    }
    d.idCompania = rs.Texto(QStringLiteral("idCompania"));
    d.idSedeCompania = rs.Texto(QStringLiteral("idSedeCompania"));
    d.Inv = rs.Texto(QStringLiteral("Inv"));
    return true;
  }
  if (!d.InventarioDestino.isEmpty()) {
    if (db.AbrirRsParam(rs,
                        QStringLiteral("SELECT idCompania, idCompaniaSede FROM CompaniasSede WHERE Inv = ? ORDER BY "
                                       "idCompania, idCompaniaSede"),
                        {s.ValorStrg(d.InventarioDestino, false)}, {.soloAvance = true, .avisarError = false}) &&
        !rs.Eof()) {
      d.idCompania = rs.Texto(QStringLiteral("idCompania"));
      d.idSedeCompania = rs.Texto(QStringLiteral("idCompaniaSede"));
    } else {
      d.idCompania = entorno_.Contexto.Compania;
      d.idSedeCompania = entorno_.Contexto.Sede;
    }
    d.Inv = d.InventarioDestino;
    return true;
  }
  d.idCompania = entorno_.Contexto.Compania;
  d.idSedeCompania = entorno_.Contexto.Sede;
  return true;
}

// Everything that can refuse the document is asked here, before BEGIN.
bool PosteoEntradaSalida::comprobar(DocumentoEntradaSalida& d, clsDB& db, QString& error) {
  const bool conPunto = !d.PuntoDestino.isEmpty();
  const bool prueba = conPunto || d.Borrador;
  if (d.idCompania.isEmpty() && !contexto(d, db, error)) return false;
  if (d.Inv.isEmpty())
    d.Inv = entorno_.Contexto.Inventario.isEmpty() ? QStringLiteral("DEF") : entorno_.Contexto.Inventario;
  qint32 propios = 0;
  for (const RenglonEntradaSalida& r : d.Renglones)
    if (r.EsEntrada == d.EsEntrada) ++propios;
  if (propios < 1) {
    error = cadena(10022, "Esta operación no tiene renglones");
    return false;
  }
  // Whoever built the document, a discount on its total that its lines
  // cannot take stops it here: posted, it would be stored as none while
  // the supplier's bill carries it.
  if (d.ConTotales && d.OtroDescuento > Monto() && !DescuentoAplicable(d)) {
    error = TextoDescuentoNoAplicable();
    return false;
  }
  for (const RenglonEntradaSalida& r : d.Renglones)
    if (r.Cantidad < Monto()) {
      error = QStringLiteral("La cantidad del artículo ") + r.idItem + QStringLiteral(" no puede ser negativa.");
      return false;
    }
  // Serials are stored where the installation keeps them; a line that
  // needs them brings one per whole unit, never a share of one.
  conSeriales_ = RegistroServicios::obtener<IAlmacenSeriales>()->Disponible() &&
                 db.ExisteTabla(QStringLiteral("MovimientoInventario_Seriales_A"));
  for (const RenglonEntradaSalida& r : d.Renglones) {
    if (!r.Seriales.isEmpty() && !conSeriales_) {
      error = QStringLiteral("El control de seriales no está disponible en esta instalación (artículo ") + r.idItem +
              QStringLiteral(").");
      return false;
    }
    if (prueba || !r.RequiereSeriales) continue;
    if (!conSeriales_) {
      error = cadena(37121, "Necesita validar primero los seriales antes de continuar") +
              QStringLiteral(" (artículo ") + r.idItem +
              QStringLiteral("): el control de seriales no está disponible en esta instalación.");
      return false;
    }
    const qint64 diez = r.Cantidad.diezmilesimas();
    if (diez % Monto::kEscala != 0 || r.Seriales.size() != diez / Monto::kEscala) {
      error = QStringLiteral("El artículo ") + r.idItem + QStringLiteral(" requiere un serial por unidad: se piden ") +
              r.Cantidad.toString() + QStringLiteral(" y hay ") + QString::number(r.Seriales.size()) +
              QStringLiteral(" seriales.");
      return false;
    }
  }
  // An ordinary entry records the supplier's purchase, and an import entry
  // the customs agent's bill: only the link to a purchase that already
  // exists is kept here.
  if (((d.TipoEntrada == 0 && d.idCompra == 0) || conAgente(d)) && d.EsEntrada && !prueba) {
    if (!entorno_.Compra) {
      error = QStringLiteral("La compra de una entrada ordinaria de mercancía no está disponible en esta instalación.");
      return false;
    }
    // The purchase pays to payables when the user may, else cash from an
    // open box: both are known now, not inside the transaction.
    const PosteoCompra::Opciones& o = entorno_.Compra->Opciones;
    const bool credito = o.permiso && o.permiso(PosteoCompra::kPermisoCuentasPorPagar);
    const bool efectivo = o.permiso && o.permiso(PosteoCompra::kPermisoEfectivo);
    if (!credito && !efectivo) {
      error = PosteoCompra::TextoSinPermisos();
      return false;
    }
    if (!credito && !(o.cajaAbierta && o.cajaAbierta())) {
      error = PosteoCompra::TextoCajaCerrada();
      return false;
    }
  }
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  proveedorConocido_ = !d.idProveedor.isEmpty() &&
                       db.AbrirRsParam(rs, QStringLiteral("SELECT idProveedor FROM Proveedores WHERE idProveedor = ?"),
                                       {s.ValorStrg(d.idProveedor, false)},
                                       {.soloAvance = true, .avisarError = false}) &&
                       !rs.Eof();
  rs.Close();
  if (entorno_.PermitirBajoCero) {
    bajoCero_ = *entorno_.PermitirBajoCero;
  } else {
    qint32 tipo = 0, largo = 0;
    QString texto;
    bajoCero_ = db.Get_Variable(kVariableBajoCero, tipo, texto, largo) ? largo == 1 : entorno_.BajoCeroPorOmision;
  }
  // A line without unit takes the item's principal one, and a composite
  // line without its components the item's composition, now: the
  // transaction only writes.
  hechos_ = std::make_shared<Hechos>();
  Hechos& h = *hechos_;
  const auto leerItems = [&](const QStringList& codigos) {
    return porTramos(db, QStringLiteral("SELECT idItem, TipoItem, Inventariar FROM Items WHERE idItem IN ("),
                     QStringLiteral(")"), {}, codigos, [&](const QSqlQuery& q) {
                       Hechos::Item i;
                       i.tipo = clsRecordset::EnteroDe(q.value(1));
                       i.inventariar = clsRecordset::LogicoDe(q.value(2));
                       i.existe = true;
                       h.items.insert(clsRecordset::TextoDe(q.value(0)).toUpper(), i);
                     });
  };
  const auto distintos = [](QStringList l) {
    QSet<QString> vistos;
    QStringList r;
    for (const QString& c : l)
      if (!vistos.contains(c.toUpper())) {
        vistos.insert(c.toUpper());
        r << c;
      }
    return r;
  };
  QStringList codigos;
  for (const RenglonEntradaSalida& r : d.Renglones) codigos << r.idItem;
  codigos = distintos(codigos);
  if (!leerItems(codigos)) {
    error = QStringLiteral("No se pudieron leer los artículos del documento: ") + db.UltimoError().text();
    return false;
  }
  // A line handed over with its unit price alone (the supplies of a
  // service, lines built outside the goods window) is worth that price
  // times its quantity: what leaves takes that value out of the books,
  // and the document's totals are its lines'.
  for (RenglonEntradaSalida& r : d.Renglones) {
    if (!r.Total.esCero() || r.PrecioUnitario.esCero() || r.Cantidad.esCero()) continue;
    const std::optional<Monto> total = r.PrecioUnitario.multiplicar(r.Cantidad);
    if (!total) {
      error = QStringLiteral("Un monto del renglón del artículo ") + r.idItem + QStringLiteral(" excede su rango.");
      return false;
    }
    r.Total = *total;
  }
  UnidadesInventario unidades(db);
  QStringList componentes;
  for (RenglonEntradaSalida& r : d.Renglones) {
    if (r.idUnidad.isEmpty()) {
      r.idUnidad = unidades.UnidadPrincipalItem(r.idItem);
      if (r.idUnidad.isEmpty()) r.idUnidad = UnidadesInventario::kUnidadPredeterminada;
    }
    if (h.item(r.idItem).tipo != ExistenciasInventario::kCompuesto) continue;
    if (r.Componentes.isEmpty()) {
      if (!db.AbrirRsParam(rs,
                           QStringLiteral("SELECT idRenglon, Cant FROM ItemCompuestoDetalle WHERE idItem = ? ORDER BY "
                                          "idRenglon"),
                           {s.ValorStrg(r.idItem, false)}, {.soloAvance = true, .avisarError = false})) {
        error = QStringLiteral("No se pudo leer la composición del artículo ") + r.idItem + QStringLiteral(".");
        return false;
      }
      for (; !rs.Eof(); rs.MoveNext()) {
        RenglonEntradaSalida::Componente c;
        c.idItem = rs.Texto(QStringLiteral("idRenglon"));
        c.Cant = Monto::desdeVariant(rs.Valor(QStringLiteral("Cant"))).value_or(Monto());
        r.Componentes << c;
      }
      rs.Close();
    }
    for (RenglonEntradaSalida::Componente& c : r.Componentes) {
      if (c.idUnidad.isEmpty()) c.idUnidad = unidades.UnidadPrincipalItem(c.idItem);
      if (c.idUnidad.isEmpty()) c.idUnidad = UnidadesInventario::kUnidadPredeterminada;
      if (!h.items.contains(c.idItem.toUpper())) componentes << c.idItem;
    }
  }
  componentes = distintos(componentes);
  // What the lines' own rows need: the lot rows already there with their
  // barcode, the items some of whose units lack their row, the units that
  // break into smaller ones and the items some composite holds.
  const bool leido =
      leerItems(componentes) &&
      porTramos(db,
                QStringLiteral("SELECT idItem, idUnidad, ItemCapaCodigo FROM ItemsUnidadesInvCapas WHERE Inv = ? AND "
                               "CapaBarcode IS NOT NULL AND idItem IN ("),
                QStringLiteral(")"), {s.ValorStrg(d.Inv, false)}, codigos,
                [&](const QSqlQuery& q) {
                  h.capasListas.insert(Hechos::clave(clsRecordset::TextoDe(q.value(0)), clsRecordset::TextoDe(q.value(1)),
                                                     clsRecordset::TextoDe(q.value(2))));
                }) &&
      porTramos(db,
                QStringLiteral("SELECT U.idItem FROM ItemsUnidades U LEFT JOIN ItemsUnidadesInv I ON I.Inv = ? AND "
                               "I.idItem = U.idItem AND I.idUnidad = U.idUnidad WHERE I.idItem IS NULL AND U.idItem IN ("),
                QStringLiteral(")"), {s.ValorStrg(d.Inv, false)}, codigos,
                [&](const QSqlQuery& q) { h.sinUnidadesInv.insert(clsRecordset::TextoDe(q.value(0)).toUpper()); }) &&
      porTramos(db,
                QStringLiteral("SELECT idItem, idUnidad FROM ItemsUnidades WHERE Descomponer IS NOT NULL AND "
                               "Descomponer <> '' AND idItem IN ("),
                QStringLiteral(")"), {}, codigos,
                [&](const QSqlQuery& q) {
                  h.seDescomponen.insert(
                      Hechos::clave(clsRecordset::TextoDe(q.value(0)), clsRecordset::TextoDe(q.value(1))));
                }) &&
      porTramos(db, QStringLiteral("SELECT DISTINCT idRenglon FROM ItemCompuestoDetalle WHERE idRenglon IN ("),
                QStringLiteral(")"), {}, codigos,
                [&](const QSqlQuery& q) { h.enCompuestos.insert(clsRecordset::TextoDe(q.value(0)).toUpper()); });
  if (!leido) {
    error = QStringLiteral("No se pudieron leer los artículos del documento: ") + db.UltimoError().text();
    return false;
  }
  // Only what keeps stock, or a composite whose components do, goes into
  // a goods document: another line (a service, an item unknown here) stops
  // the posting with its notice.
  for (const RenglonEntradaSalida& r : d.Renglones)
    if (!h.guardaExistencia(r.idItem)) {
      error = cadena(10023, "Error al intentar actualizar la cantidad del artículo: ") + QStringLiteral("\n\n") +
              cadena(35116, "Artículo:") + QLatin1Char(' ') + r.idItem + QLatin1Char('\n') +
              cadena(35016, "Descripción:") + QLatin1Char(' ') + r.Descripcion + QLatin1Char('\n') +
              cadena(35058, "Depósito:") + QLatin1Char(' ') + r.idDeposito;
      return false;
    }
  return true;
}

bool PosteoEntradaSalida::moverExistencia(clsDB& db, const DocumentoEntradaSalida& d, const RenglonEntradaSalida& r,
                                         bool prueba, Estado& e, Monto& saldo, QString& error) {
  ExistenciasInventario ex(db);
  const QString capa = capaDe(r.ItemCapaCodigo);
  QString unidad = r.idUnidad;
  qint32 tipo = 0;
  const QString llave = Hechos::clave(r.idItem, r.idDeposito + QChar(0x1f) + unidad, capa);
  // The row as read at the start of the step, or made now at 0 for an
  // article that has none yet.
  if (const auto f = e.existencias.constFind(llave); f != e.existencias.constEnd()) {
    saldo = *f;
  } else if (!ex.RegistroExistenciaOK(r.idItem, r.idDeposito, tipo, unidad, d.Inv, capa, saldo)) {
    error = QStringLiteral("No se pudo leer la existencia del artículo ") + r.idItem + QStringLiteral(" en el depósito ") +
            r.idDeposito + QStringLiteral(" (capa ") + capa + QStringLiteral(").");
    return false;
  }
  // A line made from what its row held goes only while the row holds
  // just that: another station moved it meanwhile.
  const auto conflicto = [&] {
    error = kConflicto + QStringLiteral(": la existencia del artículo ") + r.idItem +
            QStringLiteral(" en el depósito ") + r.idDeposito + QStringLiteral(", capa ") + capa +
            QStringLiteral(", cambió desde que se leyó (") + r.ExistenciaLeida->toStringFijo() +
            QStringLiteral(").");
    return false;
  };
  if (r.ExistenciaLeida && saldo != *r.ExistenciaLeida) return conflicto();
  if (r.Cantidad == Monto()) return true;
  const bool sale = !r.EsEntrada;
  const bool tope = sale && !bajoCero_;
  if (prueba) {
    if (tope && saldo < r.Cantidad) {
      error = QStringLiteral("No hay existencia suficiente del artículo ") + r.idItem + QStringLiteral(": hay ") +
              saldo.toStringFijo() + QStringLiteral(", se piden ") + r.Cantidad.toStringFijo() + QStringLiteral(".");
      return false;
    }
    return true;
  }
  if (e.sumarEnBloque) {
    const std::optional<Monto> nuevo = saldo.sumar(r.Cantidad);
    const auto f = e.indiceSumas.constFind(llave);
    const std::optional<Monto> suma =
        f == e.indiceSumas.constEnd() ? std::optional<Monto>(r.Cantidad) : e.sumas[*f].cantidad.sumar(r.Cantidad);
    if (!nuevo || !suma) {
      error = QStringLiteral("La existencia del artículo ") + r.idItem + QStringLiteral(" excede el rango de cantidades.");
      return false;
    }
    if (f == e.indiceSumas.constEnd()) {
      e.indiceSumas.insert(llave, e.sumas.size());
      e.sumas.append({r.idItem, r.idDeposito, unidad, capa, *suma});
    } else {
      e.sumas[*f].cantidad = *suma;
    }
    saldo = *nuevo;
    e.existencias.insert(llave, saldo);
    return true;
  }
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString signo = sale ? QStringLiteral("-") : QStringLiteral("+");
  QVariantList v{monto(r.Cantidad)};
  QString celdas;
  // The cells move only for a line with a pattern: a row's cells are left
  // as they are by a line without one.
  if (!r.idPatron.isEmpty()) {
    DatosPatron p;
    p.idPatron = r.idPatron;
    p.C = r.Celdas;
    celdas = Patrones::SQLActualizarCeldasLigadas(signo, false);
    Patrones::AgregarValoresCeldas(p, false, v);
  }
  v << s.ValorStrg(d.Inv, false) << s.ValorStrg(r.idItem, false) << s.ValorStrg(r.idDeposito, false)
    << s.ValorStrg(unidad, false) << s.ValorStrg(capa, false);
  QString sql = QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 0, Cantidad = Cantidad ") + signo +
                QStringLiteral(" (?)") + celdas +
                QStringLiteral(" WHERE Inv = ? AND idItem = ? AND idDeposito = ? AND idUnidad = ? AND ItemCapaCodigo = ?");
  // What leaves may not run the row short: the update itself says whether
  // the row still held it when this transaction took it.
  if (tope) {
    sql += QStringLiteral(" AND Cantidad >= ?");
    v << monto(r.Cantidad);
  }
  if (r.ExistenciaLeida) {
    sql += QStringLiteral(" AND Cantidad = ?");
    v << monto(*r.ExistenciaLeida);
  }
  qint32 n = 0;
  if (!db.SentenciaReutilizableSilenciosa(sql).Ejecutar(v, &n)) {
    error = db.UltimoError().text();
    return false;
  }
  if (n != 1 && r.ExistenciaLeida && (!tope || saldo >= r.Cantidad)) return conflicto();
  if (n != 1) {
    error = QStringLiteral("No hay existencia suficiente del artículo ") + r.idItem + QStringLiteral(" (") +
            r.Descripcion + QStringLiteral(") en el depósito ") + r.idDeposito + QStringLiteral(", capa ") + capa +
            QStringLiteral(": se piden ") + r.Cantidad.toStringFijo() + QStringLiteral(".");
    return false;
  }
  const std::optional<Monto> nuevo = sale ? saldo.restar(r.Cantidad) : saldo.sumar(r.Cantidad);
  if (!nuevo) {
    error = QStringLiteral("La existencia del artículo ") + r.idItem + QStringLiteral(" excede el rango de cantidades.");
    return false;
  }
  saldo = *nuevo;
  e.existencias.insert(llave, saldo);
  return true;
}

// The components of a composite line move in its stead, each in the
// line's warehouse and the lot "DEF" of its own unit: an entry adds them,
// an exit takes them. Raw material and what keeps no stock of its own stay.
bool PosteoEntradaSalida::moverComponentes(clsDB& db, const DocumentoEntradaSalida& d, const RenglonEntradaSalida& r,
                                          bool prueba, Estado& e, Linea& l, QString& error) {
  ExistenciasInventario ex(db);
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString capa = CapasInventario::kCapaPredeterminada;
  const bool sale = !r.EsEntrada;
  const bool tope = sale && !bajoCero_;
  l.componentes.clear();
  for (const RenglonEntradaSalida::Componente& c : r.Componentes) {
    l.componentes << std::nullopt;
    if (c.EsMP) continue;
    const Hechos::Item item = hechos_->item(c.idItem);
    if (!item.existe || item.tipo != ExistenciasInventario::kArticulo || !item.inventariar) continue;
    const auto falla = [&](const QString& motivo) {
      error = cadena(10023, "Error al intentar actualizar la cantidad del artículo: ") + c.idItem +
              QStringLiteral(" (componente de ") + r.idItem + QStringLiteral(", depósito ") + r.idDeposito +
              QStringLiteral("): ") + motivo;
      return false;
    };
    QString unidad = c.idUnidad;
    qint32 tipo = 0;
    Monto saldo;
    const QString llave = Hechos::clave(c.idItem, r.idDeposito + QChar(0x1f) + unidad, capa);
    if (const auto f = e.existencias.constFind(llave); f != e.existencias.constEnd())
      saldo = *f;
    else if (!ex.RegistroExistenciaOK(c.idItem, r.idDeposito, tipo, unidad, d.Inv, capa, saldo))
      return falla(QStringLiteral("no se pudo leer su existencia."));
    if (prueba) continue;
    const std::optional<Monto> cantidad = c.Cant.multiplicar(r.Cantidad);
    if (!cantidad) return falla(QStringLiteral("la cantidad excede su rango."));
    if (cantidad->esCero()) {
      l.componentes.last() = saldo;
      continue;
    }
    QVariantList v{monto(*cantidad), s.ValorStrg(d.Inv, false), s.ValorStrg(c.idItem, false),
                   s.ValorStrg(r.idDeposito, false), s.ValorStrg(unidad, false), capa};
    QString sql = QStringLiteral("UPDATE Cantidades SET EnviadoVWEB = 0, Cantidad = Cantidad ") +
                  (sale ? QStringLiteral("-") : QStringLiteral("+")) +
                  QStringLiteral(" (?) WHERE Inv = ? AND idItem = ? AND idDeposito = ? AND idUnidad = ? AND "
                                 "ItemCapaCodigo = ?");
    if (tope) {
      sql += QStringLiteral(" AND Cantidad >= ?");
      v << monto(*cantidad);
    }
    qint32 n = 0;
    if (!db.SentenciaReutilizableSilenciosa(sql).Ejecutar(v, &n)) return falla(db.UltimoError().text());
    if (n != 1)
      return falla(QStringLiteral("no hay existencia suficiente: se piden ") + cantidad->toStringFijo() +
                   QStringLiteral("."));
    const std::optional<Monto> nuevo = sale ? saldo.restar(*cantidad) : saldo.sumar(*cantidad);
    if (!nuevo) return falla(QStringLiteral("la existencia excede su rango."));
    l.componentes.last() = *nuevo;
    // A later line of the same row starts from here.
    e.existencias.insert(llave, *nuevo);
  }
  return true;
}

// The line's net cost becomes the last cost of its lot and unit (an
// imported line's is its landed cost, as the line carries it), the
// smaller units get their share, the item's import origin is kept and the
// composites that hold it are costed again.
bool PosteoEntradaSalida::guardarCosto(clsDB& db, const DocumentoEntradaSalida& d, const RenglonEntradaSalida& r,
                                      Estado& e, QString& error) {
  if (r.PrecioUnitario.esCero()) return true;
  const std::optional<Monto> costo = r.PrecioUnitario.restar(r.Descuento);
  if (!costo) {
    error = QStringLiteral("El costo del artículo ") + r.idItem + QStringLiteral(" excede el rango de montos.");
    return false;
  }
  const QString capa = capaDe(r.ItemCapaCodigo);
  typeCostoImportacion imp = r.CostoImportacion;
  if (!imp.EsImportado && r.EsImportado) {
    imp.EsImportado = true;
    imp.Ext_Moneda = r.Moneda;
    imp.Ext_FactorCambio = r.FactorCambio;
    imp.Ext_FactorCambioDEF = r.FactorCambioDEF;
  }
  // The unit's import settings come only from a record that carries them.
  typeCostoImportacion lote = imp;
  lote.EsImportado = r.CostoImportacion.EsImportado;
  if (e.diferirCostos) {
    const auto anotar = [&](QList<Estado::Costo>& costos, QHash<QString, qsizetype>& indice, const QString& llave,
                            const QString& capaFila) {
      if (const auto f = indice.constFind(llave); f != indice.constEnd()) {
        Estado::Costo& c = costos[*f];
        c.anterior = c.actual;
        c.actual = *costo;
        c.imp = lote;
      } else {
        indice.insert(llave, costos.size());
        costos.append({r.idItem, r.idUnidad, capaFila, *costo, std::nullopt, lote});
      }
    };
    anotar(e.costosCapa, e.indiceCapa, Hechos::clave(r.idItem, r.idUnidad, capa), capa);
    anotar(e.costosUnidad, e.indiceUnidad, Hechos::clave(r.idItem, r.idUnidad), QString());
    if (!CapasInventario(db).GuardarAjustesImportacion(r.idItem, r.idUnidad, lote)) {
      error = QStringLiteral("No se pudo guardar el último costo del artículo ") + r.idItem + QStringLiteral(" (") +
              r.idUnidad + QStringLiteral(", capa ") + capa + QStringLiteral("): ") + db.UltimoError().text();
      return false;
    }
  } else if (!CapasInventario(db).ActualizarCosto(r.idItem, r.idUnidad, d.Inv, capa, *costo, lote, true)) {
    error = QStringLiteral("No se pudo guardar el último costo del artículo ") + r.idItem + QStringLiteral(" (") +
            r.idUnidad + QStringLiteral(", capa ") + capa + QStringLiteral("): ") + db.UltimoError().text();
    return false;
  }
  if (imp.EsImportado) {
    qint32 n = 0;
    if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("UPDATE Items SET OrigenItem = 1, MonedaExtranjera = ?, "
                                                           "FactorCambioUtilizado = ? WHERE idItem = ?"))
             .Ejecutar({textoONulo(imp.Ext_Moneda), tasa(imp.Ext_FactorCambio), r.idItem}, &n) ||
        n != 1) {
      error = QStringLiteral("No se pudo guardar el origen importado del artículo ") + r.idItem + QStringLiteral(".");
      return false;
    }
  }
  DescomposicionCostosUnidad descomposicion(db);
  if (hechos_->seDescomponen.contains(Hechos::clave(r.idItem, r.idUnidad)) &&
      !descomposicion.DescomponerUnidadInventario(d.Inv, capa, r.idItem, r.idUnidad, *costo, imp)) {
    error = descomposicion.Motivo().isEmpty()
                ? QStringLiteral("No se pudo pasar el costo del artículo ") + r.idItem +
                      QStringLiteral(" a sus unidades menores.")
                : descomposicion.Motivo();
    return false;
  }
  // A composite that cannot be costed (one that holds itself) keeps the
  // cost it had: the goods still move.
  if (hechos_->enCompuestos.contains(r.idItem.toUpper())) CostosItem(db).ActualizarCostoCompuestos(r.idItem, d.Inv);
  return true;
}

// The stock gathered from the lines of an entry, written a block of rows
// to a statement (each size a power of two, kept by the connection), each
// row joined on its key. Every row was read or made before: one that does
// not take its share fails the posting.
bool PosteoEntradaSalida::escribirSumas(clsDB& db, const DocumentoEntradaSalida& d, Estado& e, QString& error) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const bool maria = s.SintaxisSQL() == esSQL_MySQL;
  constexpr qsizetype kFilas = 64;
  constexpr qsizetype kPorFila = 5;
  const QString junta = QStringLiteral(
      "T.Inv = ? AND T.idItem = N.idItem AND T.idDeposito = N.idDeposito AND T.idUnidad = N.idUnidad AND "
      "T.ItemCapaCodigo = N.ItemCapaCodigo");
  for (qsizetype desde = 0; desde < e.sumas.size();) {
    const qsizetype m = mayorBloque(std::min(kFilas, e.sumas.size() - desde));
    QString filas = QStringLiteral(
        "SELECT ? AS idItem, ? AS idDeposito, ? AS idUnidad, ? AS ItemCapaCodigo, CAST(? AS DECIMAL(19,4)) AS Cant");
    filas += QStringLiteral(" UNION ALL SELECT ?, ?, ?, ?, CAST(? AS DECIMAL(19,4))").repeated(m - 1);
    const QString sql =
        maria ? QStringLiteral("UPDATE Cantidades T INNER JOIN (") + filas + QStringLiteral(") N ON (") + junta +
                    QStringLiteral(") SET T.EnviadoVWEB = 0, T.Cantidad = T.Cantidad + N.Cant")
              : QStringLiteral("UPDATE Cantidades AS T SET EnviadoVWEB = 0, Cantidad = T.Cantidad + N.Cant FROM (") +
                    filas + QStringLiteral(") AS N WHERE ") + junta;
    QVariantList v;
    v.reserve(m * kPorFila + 1);
    for (qsizetype k = desde; k < desde + m; ++k) {
      const Estado::Suma& f = e.sumas[k];
      v << s.ValorStrg(f.item, false) << s.ValorStrg(f.deposito, false) << s.ValorStrg(f.unidad, false)
        << s.ValorStrg(f.capa, false) << monto(f.cantidad);
    }
    v << s.ValorStrg(d.Inv, false);
    qint32 n = 0;
    const bool corrio = db.SentenciaReutilizableSilenciosa(sql).Ejecutar(v, &n);
    if (!corrio || n != m) {
      const Estado::Suma& f = e.sumas[desde];
      error = cadena(10023, "Error al intentar actualizar la cantidad del artículo: ") + f.item +
              QStringLiteral(" (depósito ") + f.deposito + QStringLiteral(", capa ") + f.capa +
              QStringLiteral(", y los que le siguen en el documento): ") +
              (corrio ? QStringLiteral("no se encontró la fila de existencia.") : db.UltimoError().text());
      return false;
    }
    desde += m;
  }
  return true;
}

// The last costs gathered from the lines, written a block of rows to a
// statement: each lot and unit row read first (locked on MariaDB) for the
// cost it holds, which becomes the previous one where a single line met
// it, and written only while it still holds it. A lot row missing, or one
// changed in between, fails the posting; a unit without its row of the
// inventory keeps none, as a line by line posting would.
bool PosteoEntradaSalida::escribirCostos(clsDB& db, const DocumentoEntradaSalida& d, Estado& e, QString& error) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const bool maria = s.SintaxisSQL() == esSQL_MySQL;
  QStringList codigos;
  {
    QSet<QString> vistos;
    for (const Estado::Costo& c : e.costosUnidad)
      if (!vistos.contains(c.item.toUpper())) {
        vistos.insert(c.item.toUpper());
        codigos << c.item;
      }
  }
  QHash<QString, QVariant> leidosCapa, leidosUnidad;
  if (!porTramos(db,
                 QStringLiteral("SELECT idItem, idUnidad, ItemCapaCodigo, CostoActual FROM ItemsUnidadesInvCapas WHERE "
                                "Inv = ? AND idItem IN ("),
                 QStringLiteral(")") + LecturaVigente::Sufijo(s), {s.ValorStrg(d.Inv, false)}, codigos,
                 [&](const QSqlQuery& q) {
                   leidosCapa.insert(Hechos::clave(clsRecordset::TextoDe(q.value(0)), clsRecordset::TextoDe(q.value(1)),
                                                   clsRecordset::TextoDe(q.value(2))),
                                     q.value(3));
                 }) ||
      !porTramos(db,
                 QStringLiteral("SELECT idItem, idUnidad, CostoActual FROM ItemsUnidadesInv WHERE Inv = ? AND idItem "
                                "IN ("),
                 QStringLiteral(")") + LecturaVigente::Sufijo(s), {s.ValorStrg(d.Inv, false)}, codigos,
                 [&](const QSqlQuery& q) {
                   leidosUnidad.insert(
                       Hechos::clave(clsRecordset::TextoDe(q.value(0)), clsRecordset::TextoDe(q.value(1))),
                       q.value(2));
                 })) {
    error = QStringLiteral("No se pudieron leer los últimos costos de los artículos: ") + db.UltimoError().text();
    return false;
  }
  const QString dec4 = QStringLiteral("CAST(? AS DECIMAL(19,4))");
  // One statement for a block of n rows of the given derived-table row,
  // joined to the table on its key and on the cost read.
  const auto sentencia = [&](const QString& tabla, const QString& fila, const QString& otra, const QString& llave,
                             const QString& asignar, int n) {
    QString filas = fila;
    for (int k = 1; k < n; ++k) filas += QStringLiteral(" UNION ALL ") + otra;
    const QString junta = llave + QStringLiteral(" AND T.Inv = ? AND (T.CostoActual = N.Leido OR (T.CostoActual IS "
                                                 "NULL AND N.Leido IS NULL))");
    if (maria)
      return QStringLiteral("UPDATE ") + tabla + QStringLiteral(" T INNER JOIN (") + filas + QStringLiteral(") N ON (") +
             junta + QStringLiteral(") SET ") + QString(asignar).replace(QStringLiteral("$"), QStringLiteral("T."));
    return QStringLiteral("UPDATE ") + tabla + QStringLiteral(" AS T SET ") +
           QString(asignar).remove(QStringLiteral("$")) + QStringLiteral(" FROM (") + filas +
           QStringLiteral(") AS N WHERE ") + junta;
  };
  struct Bloque {
    QString tabla, fila, otra, llave, asignar;
  };
  const Bloque capas{
      QStringLiteral("ItemsUnidadesInvCapas"),
      QStringLiteral("SELECT ? AS idItem, ? AS idUnidad, ? AS ItemCapaCodigo, ") + dec4 +
          QStringLiteral(" AS Leido, ? AS Anterior, ? AS Actual, ? AS CIF, ? AS Modalidad, ? AS FOB, ? AS Flete, ? AS "
                         "Seguro, ? AS Otros, ? AS Aduana, ? AS Arancel, ? AS Nac, ? AS Nac2, ? AS Tasa, ? AS Moneda"),
      QStringLiteral("SELECT ?, ?, ?, ") + dec4 + QStringLiteral(", ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?"),
      QStringLiteral("T.idItem = N.idItem AND T.idUnidad = N.idUnidad AND T.ItemCapaCodigo = N.ItemCapaCodigo"),
      QStringLiteral("$CostoAnterior = N.Anterior, $CostoActual = N.Actual, $Ext_CostoUnitarioCIF = N.CIF, "
                     "$Ext_CostoModalidad = N.Modalidad, $Ext_CostoUnitarioFOB = N.FOB, $Ext_CostoUnitarioFlete = "
                     "N.Flete, $Ext_CostoUnitarioSeguro = N.Seguro, $Ext_CostoUnitarioOtros = N.Otros, "
                     "$Imp_ValorAduana = N.Aduana, $Imp_MontoArancel = N.Arancel, $Imp_MontoNac = N.Nac, "
                     "$Imp_MontoNac2 = N.Nac2, $Imp_Comisiones = 0, $CostoTasaDeCambio = N.Tasa, $CostoMoneda = "
                     "N.Moneda")};
  const Bloque unidades{
      QStringLiteral("ItemsUnidadesInv"),
      QStringLiteral("SELECT ? AS idItem, ? AS idUnidad, ") + dec4 + QStringLiteral(" AS Leido, ? AS Anterior, ? AS Actual"),
      QStringLiteral("SELECT ?, ?, ") + dec4 + QStringLiteral(", ?, ?"),
      QStringLiteral("T.idItem = N.idItem AND T.idUnidad = N.idUnidad"),
      QStringLiteral("$CostoAnterior = N.Anterior, $CostoActual = N.Actual")};
  constexpr int kFilas = 64;
  const auto escribir = [&](const Bloque& b, const QList<Estado::Costo>& costos, const QHash<QString, QVariant>& leidos,
                            bool esCapa) {
    QVariantList v;
    int filas = 0;
    QString ultimo;
    const qsizetype porFila = esCapa ? 18 : 5;
    // The rows gathered, a block of a power of two rows a statement (each
    // size kept by the connection), every row of it written.
    const auto vaciar = [&]() {
      qsizetype desde = 0;
      bool ok = true;
      while (ok && filas > 0) {
        const int m = static_cast<int>(mayorBloque(filas));
        QVariantList bloque = v.mid(desde, m * porFila);
        bloque << s.ValorStrg(d.Inv, false);
        const QString sql = sentencia(b.tabla, b.fila, b.otra, b.llave, b.asignar, m);
        qint32 n = 0;
        const bool corrio = db.SentenciaReutilizableSilenciosa(sql).Ejecutar(bloque, &n);
        if (!corrio)
          error = QStringLiteral("No se pudo guardar el último costo del artículo ") + ultimo + QStringLiteral(": ") +
                  db.UltimoError().text();
        else if (n != m)
          // A row changed since it was read.
          error = QStringLiteral("Conflicto de concurrencia");
        ok = corrio && n == m;
        desde += m * porFila;
        filas -= m;
      }
      v.clear();
      filas = 0;
      return ok;
    };
    for (const Estado::Costo& c : costos) {
      const QString llave = esCapa ? Hechos::clave(c.item, c.unidad, c.capa) : Hechos::clave(c.item, c.unidad);
      const auto f = leidos.constFind(llave);
      if (f == leidos.constEnd()) {
        // The lot row was made by this posting: it cannot be missing.
        if (!esCapa) continue;
        error = QStringLiteral("No se pudo guardar el último costo del artículo ") + c.item + QStringLiteral(" (") +
                c.unidad + QStringLiteral(", capa ") + c.capa + QStringLiteral(").");
        return false;
      }
      ultimo = c.item;
      v << s.ValorStrg(c.item, false) << s.ValorStrg(c.unidad, false);
      if (esCapa) v << s.ValorStrg(c.capa, false);
      v << *f << (c.anterior ? monto(*c.anterior) : *f) << monto(c.actual);
      if (esCapa) {
        const typeCostoImportacion& i = c.imp;
        v << monto(i.Ext_CostoUnitario) << i.Ext_CostoModalidad << monto(i.Ext_CostoUnitarioFOB)
          << monto(i.Ext_CostoUnitarioFlete) << monto(i.Ext_CostoUnitarioSeguro) << monto(i.Ext_CostoUnitarioOtros)
          << monto(i.Imp_ValorAduana) << monto(i.Imp_MontoArancel) << monto(i.Imp_MontoNac) << monto(i.Imp_MontoNac2)
          << tasa(i.Ext_FactorCambioDEF) << s.ValorStrg(i.Ext_Moneda, true);
      }
      if (++filas == kFilas && !vaciar()) return false;
    }
    return vaciar();
  };
  return escribir(capas, e.costosCapa, leidosCapa, true) && escribir(unidades, e.costosUnidad, leidosUnidad, false);
}

// The ledger rows of the document's own lines, each with what hangs from
// it: its pattern cells, its components, its tax rows and its serials.
bool PosteoEntradaSalida::escribirRenglones(clsDB& db, const DocumentoEntradaSalida& d, Estado& e, QString& error) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const bool conPunto = !d.PuntoDestino.isEmpty();
  const bool entrada = d.EsEntrada;
  const QString campo = campoId(entrada);
  if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE Tipo = ? AND ") +
                                          campo + QStringLiteral(" = ?"))
           .Ejecutar({entrada ? 0 : 1, d.idDocumento})) {
    error = db.UltimoError().text();
    return false;
  }
  const bool web = d.vwebCodigoMovimiento != 0 || conPunto;
  const QString insRenglones =
      QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Inv, Tipo, Fecha, idItem, "
                     "idDeposito, idUnidad, ItemCapaCodigo, ") +
      campo +
      QStringLiteral(", idLista, Cant, PrecioUnitario, PrecioTotalNeto, DescuentoUnitario, DescuentoTotalNeto, "
                     "Impuesto, AlicuotaImpuesto, PrecioModificadoManual, CostoModificadoManual, EsImportado, "
                     "Ext_FactorCambio, Ext_FactorCambioDEF, Ext_Moneda, Exento, CostoUnitario, CostoTotalNeto, Valido, "
                     "RequiereSeriales, RequiereSerialesCompuesto, ClaseI, SaldoExistencia, TieneSaldoExistencia, "
                     "TieneDescripcionPersonal, DescripcionPersonal, Ext_CostoModificadoManual, Ext_CostoUnitario, "
                     "Ext_CostoTotalNeto, Ext_CostoModalidad, Ext_CostoUnitarioFOB, Ext_CostoUnitarioFlete, "
                     "Ext_CostoUnitarioSeguro, Ext_CostoUnitarioOtros, Ext_CostoUnitarioCIF, Imp_ValorAduana, "
                     "Imp_MontoArancel, Imp_MontoNac, Imp_MontoNac2, Imp_Comisiones, vwebidMovimientoInventario, "
                     "vwebCantidad, TipoItem) VALUES");
  // A posted document's rows are written valid; a draft's or an order's
  // for another point stay invalid, as they have moved nothing.
  const bool prueba = conPunto || d.Borrador;
  const QString filaRenglon = QStringLiteral("(") + QStringLiteral("?, ").repeated(27) +
                              (prueba ? s.sFalse() : s.sTrue()) + QStringLiteral(", ") +
                              QStringLiteral("?, ").repeated(23) + QStringLiteral("?)");
  // The rows go many to a statement, in the order of the lines; what
  // hangs from them takes their numbers once they are all written.
  FilasEnBloque renglones(db, insRenglones, filaRenglon);
  const auto falloRenglon = [&](const QString& item) {
    error = QStringLiteral("No se pudo guardar el renglón del artículo ") + item + QStringLiteral(": ") +
            db.UltimoError().text();
    return false;
  };
  for (qsizetype i = 0; i < e.propios.size(); ++i) {
    const RenglonEntradaSalida& r = e.propios[i];
    const Linea& l = e.lineas[i];
    const typeCostoImportacion& c = r.CostoImportacion;
    const bool importado = r.EsImportado || c.EsImportado;
    const TasaImpuesto factor = c.EsImportado ? c.Ext_FactorCambio : r.FactorCambio;
    const TasaImpuesto factorDEF = c.EsImportado ? c.Ext_FactorCambioDEF : r.FactorCambioDEF;
    const QString moneda = c.EsImportado ? c.Ext_Moneda : r.Moneda;
    const std::optional<Monto> extTotal = c.Ext_CostoUnitario.multiplicar(r.Cantidad);
    if (!extTotal) {
      error = QStringLiteral("Un monto del renglón del artículo ") + r.idItem + QStringLiteral(" excede su rango.");
      return false;
    }
    QVariantList v{textoONulo(d.idCompania),
                   textoONulo(d.idSedeCompania),
                   d.Inv,
                   entrada ? 0 : 1,
                   fecha(e.validacion),
                   r.idItem,
                   textoONulo(r.idDeposito),
                   r.idUnidad.isEmpty() ? QStringLiteral("DEF") : r.idUnidad,
                   capaDe(r.ItemCapaCodigo),
                   d.idDocumento,
                   textoONulo(r.idLista),
                   monto(r.Cantidad),
                   monto(r.PrecioUnitario),
                   monto(r.Total),
                   monto(r.Descuento),
                   monto(r.DescuentoTotal),
                   monto(r.Impuesto),
                   monto(r.AlicuotaImpuesto),
                   logico(r.PrecioModificadoManual),
                   logico(r.PrecioModificadoManual),
                   logico(importado),
                   tasa(factor.esCero() ? TasaImpuesto::desdeEntero(1) : factor),
                   factorDEF.esCero() ? nulo() : tasa(factorDEF),
                   textoONulo(moneda),
                   logico(r.Exento),
                   // An exit's row keeps its costs negative: what leaves
                   // takes its cost away.
                   monto(entrada ? r.PrecioUnitario : -r.PrecioUnitario),
                   monto(entrada ? r.Total : -r.Total),
                   logico(r.RequiereSeriales),
                   logico(false),
                   r.ClaseI,
                   l.saldo ? monto(*l.saldo) : nulo(),
                   logico(l.saldo.has_value()),
                   logico(!r.Descripcion.isEmpty()),
                   textoONulo(r.Descripcion),
                   logico(c.Ext_CostoModificadoManual),
                   monto(c.Ext_CostoUnitario),
                   monto(*extTotal),
                   c.Ext_CostoModalidad,
                   monto(c.Ext_CostoUnitarioFOB),
                   monto(c.Ext_CostoUnitarioFlete),
                   monto(c.Ext_CostoUnitarioSeguro),
                   monto(c.Ext_CostoUnitarioOtros),
                   c.EsImportado ? monto(c.Ext_CostoUnitario) : nulo(),
                   monto(c.Imp_ValorAduana),
                   monto(c.Imp_MontoArancel),
                   monto(c.Imp_MontoNac),
                   monto(c.Imp_MontoNac2),
                   monto(c.Imp_Comisiones),
                   web ? QVariant(r.vwebidMovimientoInventario) : nulo(QMetaType::Int),
                   web ? monto(Monto(r.vwebCantidad)) : nulo(),
                   hechos_->item(r.idItem).tipo};
    if (!renglones.Agregar(v)) return falloRenglon(r.idItem);
  }
  if (!renglones.Vaciar()) return falloRenglon(e.propios.isEmpty() ? QString() : e.propios.constLast().idItem);

  // The numbers the rows were given, read back in the order they were
  // written: this transaction alone writes the document's rows (it holds
  // its header), and both engines number a statement's rows, and each
  // later statement's, upwards.
  {
    QList<qint32> ids;
    ids.reserve(e.propios.size());
    // Sorted here: an ORDER BY on the key may lead the engine to walk the
    // whole table in key order instead of the document's index.
    if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT idMovimientoInventario FROM MovimientoInventario_A "
                                                           "WHERE Tipo = ? AND ") +
                                            campo + QStringLiteral(" = ?"))
             .Recorrer({entrada ? 0 : 1, d.idDocumento},
                       [&](const QSqlQuery& q) { ids << clsRecordset::EnteroDe(q.value(0)); })) {
      error = QStringLiteral("No se pudieron leer los renglones guardados del documento ") +
              QString::number(d.idDocumento) + QStringLiteral(": ") + db.UltimoError().text();
      return false;
    }
    if (ids.size() != e.propios.size()) {
      error = QStringLiteral("El documento ") + QString::number(d.idDocumento) + QStringLiteral(" quedó con ") +
              QString::number(ids.size()) + QStringLiteral(" renglones de ") + QString::number(e.propios.size()) +
              QStringLiteral(".");
      return false;
    }
    std::sort(ids.begin(), ids.end());
    for (qsizetype i = 0; i < ids.size(); ++i) e.lineas[i].idMovimiento = ids[i];
  }

  // The pattern cells and the components of each line, in blocks of rows.
  QStringList nombresCeldas;
  for (int k = 1; k <= DatosPatron::kCeldas; ++k) nombresCeldas << QStringLiteral("C%1").arg(k, 2, 10, QLatin1Char('0'));
  FilasEnBloque celdas(db,
                       QStringLiteral("INSERT INTO MovimientoInventario_Patrones_A (idMovimientoInventario, "
                                      "TipoCantidad, idPatron, Descripcion, ") +
                           nombresCeldas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES"),
                       QStringLiteral("(?, 1, ?, ?") + QStringLiteral(", ?").repeated(DatosPatron::kCeldas) +
                           QStringLiteral(")"));
  FilasEnBloque componentes(db,
                            QStringLiteral("INSERT INTO MovimientoInventario_CompuestoDetalle_A "
                                           "(idMovimientoInventario, idItem, idUnidad, Cant, Inv, ItemCapaCodigo, EsMP, "
                                           "TieneSaldoExistencia, SaldoExistencia) VALUES"),
                            QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  const auto falloCeldas = [&](const QString& item) {
    error = QStringLiteral("No se pudieron guardar las celdas del artículo ") + item + QStringLiteral(": ") +
            db.UltimoError().text();
    return false;
  };
  const auto falloComponente = [&](const QString& componente, const QString& item) {
    error = QStringLiteral("No se pudo guardar el componente ") + componente + QStringLiteral(" del artículo ") + item +
            QStringLiteral(": ") + db.UltimoError().text();
    return false;
  };
  QString ultimaCelda, ultimoCompuesto, ultimoComponente;
  for (qsizetype i = 0; i < e.propios.size(); ++i) {
    const RenglonEntradaSalida& r = e.propios[i];
    const Linea& l = e.lineas[i];
    if (!r.idPatron.isEmpty()) {
      QVariantList p{l.idMovimiento, r.idPatron, textoONulo(r.DescripcionPatron)};
      for (int k = 0; k < DatosPatron::kCeldas; ++k) p << r.Celdas[static_cast<size_t>(k)];
      ultimaCelda = r.idItem;
      if (!celdas.Agregar(p)) return falloCeldas(r.idItem);
    }
    for (qsizetype k = 0; k < r.Componentes.size(); ++k) {
      const RenglonEntradaSalida::Componente& co = r.Componentes[k];
      const std::optional<Monto> saldo = k < l.componentes.size() ? l.componentes[k] : std::nullopt;
      ultimoCompuesto = r.idItem;
      ultimoComponente = co.idItem;
      if (!componentes.Agregar({l.idMovimiento, co.idItem, co.idUnidad, monto(co.Cant), d.Inv,
                                CapasInventario::kCapaPredeterminada, logico(co.EsMP), logico(saldo.has_value()),
                                saldo ? monto(*saldo) : nulo()}))
        return falloComponente(co.idItem, r.idItem);
    }
  }
  if (!celdas.Vaciar()) return falloCeldas(ultimaCelda);
  if (!componentes.Vaciar()) return falloComponente(ultimoComponente, ultimoCompuesto);

  // The tax rows of each line, as the document's tax engine left them.
  if (!paso("impuestos", error)) return false;
  FilasEnBloque impuestos(db,
                          QStringLiteral("INSERT INTO MovimientoInventario_Impuestos_A (idMovimientoInventario, "
                                         "idImpuesto, Exento, BaseImponible, Impuesto, Alicuota, DesglosarAdicional, "
                                         "DenominacionDesgloseAdicional) VALUES"),
                          QStringLiteral("(?, ?, ?, ?, ?, ?, ?, ?)"));
  const auto falloImpuesto = [&](const QString& quien) {
    error = QStringLiteral("No se pudo guardar el impuesto ") + quien + QStringLiteral(": ") + db.UltimoError().text();
    return false;
  };
  for (qsizetype i = 0; i < e.propios.size(); ++i)
    for (const RenglonEntradaSalida::ImpuestoRenglon& t : e.propios[i].Impuestos)
      if (!impuestos.Agregar({e.lineas[i].idMovimiento, t.idImpuesto, monto(t.Exento), monto(t.BaseImponible),
                              monto(t.Impuesto), tasa(t.Alicuota), tasa(t.DesglosarAdicional),
                              textoONulo(t.DenominacionDesgloseAdicional)}))
        return falloImpuesto(t.idImpuesto + QStringLiteral(" de los renglones hasta el artículo ") +
                             e.propios[i].idItem);
  if (!impuestos.Vaciar()) return falloImpuesto(QStringLiteral("de los últimos renglones"));

  // One serial row per serial of a line, in the line's warehouse, written
  // by the serials' store. A serial's life runs from the entry that brings
  // it (its row open) to the exit that takes it out (the exit opens a cycle
  // that closes the serial's open rows and its own). An entry may not bring
  // a serial still open in stock; an exit takes only a serial open in its
  // warehouse, and its rows are locked while it does, so of two stations
  // taking one serial, one has it.
  if (!paso("seriales", error)) return false;
  const bool ciclos = !d.Borrador && d.PuntoDestino.isEmpty();
  const bool mariadb = s.SintaxisSQL() == esSQL_MySQL;
  const QString abiertaEnExistencia =
      SerialEnExistencia::DesdeDonde(s) + QStringLiteral(" AND S.Serial = ? AND S.idItemCompuesto = ?");
  auto almacen = RegistroServicios::obtener<IAlmacenSeriales>();
  for (qsizetype i = 0; i < e.propios.size(); ++i) {
    const RenglonEntradaSalida& r = e.propios[i];
    if (r.Seriales.isEmpty()) continue;
    const qint32 idFila = e.lineas[i].idMovimiento;
    QSet<QString> vistos;
    for (const QString& serial : r.Seriales) {
      // One unit, one serial: the same number twice in a line is refused
      // (serials compare without case, as the database does).
      if (!ciclos) continue;
      const QString clave = serial.toUpper();
      if (vistos.contains(clave)) {
        // An exit cannot take the second one: the first took it.
        error = QStringLiteral("El serial ") + serial + QStringLiteral(" del artículo ") + r.idItem +
                (entrada ? QStringLiteral(" está repetido en el renglón.")
                         : QStringLiteral(" no está en existencia en el depósito ") + r.idDeposito +
                               QStringLiteral("."));
        return false;
      }
      vistos.insert(clave);
      clsRecordset rs;
      if (entrada) {
        if (!db.AbrirRsParam(rs,
                             QStringLiteral("SELECT S.DepositoActual ") + abiertaEnExistencia +
                                 QStringLiteral(" AND NOT (M.Tipo = 0 AND COALESCE(M.idIngreso, 0) = ?)"),
                             {serial, r.idItem, d.idDocumento}, {.soloAvance = true, .avisarError = false})) {
          error = db.UltimoError().text();
          return false;
        }
        if (!rs.Eof()) {
          error = QStringLiteral("El serial ") + serial + QStringLiteral(" del artículo ") + r.idItem +
                  QStringLiteral(" ya está en existencia en el depósito ") + rs.Texto(QStringLiteral("DepositoActual")) +
                  QStringLiteral(".");
          return false;
        }
        continue;
      }
      // The open rows the exit closes are locked until the commit: another
      // station's exit of the same serial waits, then finds none.
      if (!db.AbrirRsParam(rs,
                           QStringLiteral("SELECT S.idMovimientoInventario ") + abiertaEnExistencia +
                               QStringLiteral(" AND S.DepositoActual = ?") +
                               (mariadb ? QStringLiteral(" FOR UPDATE") : QString()),
                           {serial, r.idItem, textoONulo(r.idDeposito)}, {.soloAvance = true, .avisarError = false})) {
        error = db.UltimoError().text();
        return false;
      }
      if (rs.Eof()) {
        error = kConflicto + QStringLiteral(": el serial ") + serial + QStringLiteral(" del artículo ") + r.idItem +
                QStringLiteral(" no está en existencia en el depósito ") + r.idDeposito + QStringLiteral(".");
        return false;
      }
    }
    SerialesMovimiento m;
    m.Origen = entrada ? 0 : 1;
    m.idMovimiento = idFila;
    m.idItem = r.idItem;
    m.Descripcion = r.Descripcion;
    m.idDeposito = r.idDeposito;
    m.Seriales = r.Seriales;
    m.Alternos = r.SerialesAlternos;
    m.CerrarCiclo = ciclos;
    m.Inventario = d.Inv;
    QString porque;
    if (!almacen->GuardarMovimiento(db, m, porque)) {
      error = QStringLiteral("No se pudieron guardar los seriales del artículo ") + r.idItem + QStringLiteral(": ") +
              porque;
      return false;
    }
  }
  return true;
}

bool PosteoEntradaSalida::postear(DocumentoEntradaSalida& d, clsDB& db, Estado& e, QString& error) {
  const bool conPunto = !d.PuntoDestino.isEmpty();
  // A draft or an order for another point only checks its lines.
  const bool prueba = conPunto || d.Borrador;
  const bool entrada = d.EsEntrada;
  const QString tablaES = tabla(entrada);
  const QString campo = campoId(entrada);
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  e.lineas = QList<Linea>(e.propios.size());

  // Stock first, then the header: locks are taken stock rows by key, then
  // the document's row.
  if (!paso("existencia", error)) return false;
  // The rows are taken in the order of their keys, whatever the order of
  // the lines, so that two stations moving the same rows never wait on each
  // other crosswise.
  QList<qsizetype> orden;
  for (qsizetype i = 0; i < e.propios.size(); ++i) orden << i;
  QStringList claves;
  claves.reserve(e.propios.size());
  for (const RenglonEntradaSalida& r : e.propios)
    claves << QStringList{r.idItem.toUpper(), r.idDeposito.toUpper(), r.idUnidad.toUpper(),
                          capaDe(r.ItemCapaCodigo).toUpper()}
                  .join(QChar(0x1f));
  std::stable_sort(orden.begin(), orden.end(), [&](qsizetype a, qsizetype b) { return claves[a] < claves[b]; });
  // The articles' on-hand rows, read at once and, on MariaDB, locked as
  // committed (in the order of the table's key): what each line leaves is
  // worked out from them.
  {
    QStringList articulos;
    QSet<QString> vistos;
    for (const RenglonEntradaSalida& r : e.propios)
      if (hechos_->item(r.idItem).tipo == ExistenciasInventario::kArticulo && hechos_->guardaExistencia(r.idItem) &&
          !vistos.contains(r.idItem.toUpper())) {
        vistos.insert(r.idItem.toUpper());
        articulos << r.idItem;
      }
    std::sort(articulos.begin(), articulos.end(),
              [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
    if (!porTramos(db,
                   QStringLiteral("SELECT idItem, idDeposito, idUnidad, ItemCapaCodigo, Cantidad FROM Cantidades WHERE "
                                  "Inv = ? AND idItem IN ("),
                   QStringLiteral(")") + LecturaVigente::Sufijo(s), {s.ValorStrg(d.Inv, false)}, articulos,
                   [&](const QSqlQuery& q) {
                     e.existencias.insert(
                         Hechos::clave(clsRecordset::TextoDe(q.value(0)),
                                       clsRecordset::TextoDe(q.value(1)) + QChar(0x1f) + clsRecordset::TextoDe(q.value(2)),
                                       clsRecordset::TextoDe(q.value(3))),
                         clsRecordset::MontoDe(q.value(4)));
                   })) {
      error = db.UltimoError().text();
      return false;
    }
  }
  e.diferirCostos = !prueba;
  for (const RenglonEntradaSalida& r : e.propios)
    if (hechos_->seDescomponen.contains(Hechos::clave(r.idItem, r.idUnidad)) ||
        hechos_->enCompuestos.contains(r.idItem.toUpper()))
      e.diferirCostos = false;
  // Nothing in such an entry reads its rows back before they are written
  // (its balances are worked out from the rows read above), and what it
  // adds needs no guard: a row's lines are added up and written at once.
  e.sumarEnBloque = entrada && !prueba;
  for (const RenglonEntradaSalida& r : e.propios)
    if (!r.idPatron.isEmpty() || r.ExistenciaLeida ||
        hechos_->item(r.idItem).tipo != ExistenciasInventario::kArticulo)
      e.sumarEnBloque = false;
  for (qsizetype i : orden) {
    RenglonEntradaSalida& r = e.propios[i];
    r.ItemCapaCodigo = capaDe(r.ItemCapaCodigo);
    const qint32 tipo = hechos_->item(r.idItem).tipo;
    // What keeps no stock (a service) moves nothing and costs nothing.
    if (!hechos_->guardaExistencia(r.idItem)) continue;
    // The unit's row of the inventory and the lot's row with its barcode,
    // made where they are missing, drafts included.
    QString capa = r.ItemCapaCodigo;
    const bool listas = !hechos_->sinUnidadesInv.contains(r.idItem.toUpper()) &&
                        hechos_->capasListas.contains(Hechos::clave(r.idItem, r.idUnidad, capa));
    if (!listas && !CapasInventario(db).CompletarCapa(r.idItem, d.Inv, r.idUnidad, capa, true)) {
      error = QStringLiteral("No se pudieron preparar la unidad ") + r.idUnidad + QStringLiteral(" y la capa ") + capa +
              QStringLiteral(" del artículo ") + r.idItem + QStringLiteral(".");
      return false;
    }
    if (tipo == ExistenciasInventario::kArticulo) {
      Monto saldo;
      if (!moverExistencia(db, d, r, prueba, e, saldo, error)) return false;
      if (!prueba) e.lineas[i].saldo = saldo;
    }
    if (!prueba) {
      if (!guardarCosto(db, d, r, e, error)) return false;
      if (!r.idPatron.isEmpty() && !Patrones::DescripcionCeldasExistencia(d.Inv, r.ItemCapaCodigo, r.idItem,
                                                                          r.idDeposito, db, r.idPatron)) {
        error = QStringLiteral("No se pudo actualizar el texto de las celdas del artículo ") + r.idItem +
                QStringLiteral(".");
        return false;
      }
    }
    if (tipo == ExistenciasInventario::kCompuesto && !moverComponentes(db, d, r, prueba, e, e.lineas[i], error))
      return false;
  }

  if (e.sumarEnBloque && !escribirSumas(db, d, e, error)) return false;
  if (e.diferirCostos && !escribirCostos(db, d, e, error)) return false;

  if (!paso("encabezado", error)) return false;
  Monto subTotal, impuestos, granTotal;
  if (d.ConTotales) {
    subTotal = d.SubTotal;
    impuestos = d.Impuestos;
    granTotal = d.Total;
  } else {
    for (const RenglonEntradaSalida& r : e.propios) {
      subTotal = subTotal.sumar(r.Total).value_or(subTotal);
      impuestos = impuestos.sumar(r.Impuesto).value_or(impuestos);
    }
    granTotal = subTotal.sumar(impuestos).value_or(subTotal);
  }
  const QDateTime ahora = entorno_.Ahora ? entorno_.Ahora() : QDateTime::currentDateTime();
  // An order for another point is numbered here when it came without one:
  // the day (yyMMdd) and its next three-digit counter in this table.
  if (d.NumeroPedido.isEmpty() && conPunto) {
    const QString dia = ahora.toString(QStringLiteral("yyMMdd"));
    qint32 siguiente = 1;
    clsRecordset rs;
    if (db.AbrirRsParam(rs,
                        QStringLiteral("SELECT MAX(NumeroPedido) AS Ultimo FROM ") + tablaES +
                            QStringLiteral(" WHERE NumeroPedido LIKE ?"),
                        {dia + QStringLiteral("___")}, {.soloAvance = true, .avisarError = false}) &&
        !rs.Eof()) {
      const QString ultimo = rs.Valor(QStringLiteral("Ultimo")).toString();
      if (ultimo.size() == 9) siguiente = ultimo.right(3).toInt() + 1;
    }
    d.NumeroPedido = dia + QStringLiteral("%1").arg(siguiente, 3, 10, QLatin1Char('0'));
  }
  const QString numeroPedido = NormalizarNumeroPedido(d.NumeroPedido);
  const bool importado = d.CostoImportacion.EsImportado;
  const bool cargos = d.ConTotales;
  QVariantList comunes{textoONulo(entorno_.Estacion),
                       textoONulo(d.idProveedor),
                       monto(subTotal),
                       monto(impuestos),
                       monto(granTotal),
                       d.TipoEntrada,
                       fecha(d.Vence),
                       fecha(d.FechaDoc),
                       logico(importado),
                       textoONulo(d.Documento),
                       textoONulo(numeroPedido),
                       textoONulo(entorno_.Contexto.Usuario.isEmpty() ? UsuarioActual::nombre() : entorno_.Contexto.Usuario),
                       importado ? textoONulo(d.CostoImportacion.Ext_Moneda) : nulo(),
                       importado ? tasa(d.CostoImportacion.Ext_FactorCambioDEF) : tasa(TasaImpuesto::desdeEntero(1)),
                       textoONulo(d.PuntoDestino),
                       monto(cargos ? d.CargosImponibles : Monto()),
                       monto(cargos ? d.CargosNoImponibles : Monto()),
                       monto(cargos ? d.OtroDescuento : Monto()),
                       textoONulo(d.NumeroControl),
                       textoONulo(d.Categoria),
                       textoONulo(d.Observaciones),
                       logico(d.Borrador),
                       d.idIngresoProductos > 0 ? QVariant(d.idIngresoProductos) : nulo(QMetaType::Int),
                       d.vwebCodigoMovimiento != 0 ? QVariant(d.vwebCodigoMovimiento) : nulo(QMetaType::Int)};
  QString columnas = QStringLiteral(
      "Estacion, idProveedor, SubTotal, Impuestos, GranTotal, TipoEntrada, Vence, FechaDoc, CotizarEn, Documento, "
      "NumeroPedido, idUsuario, MonedaExtranjeraUtilizada, FactorDeCambioUtilizado, vwebPuntoDestino, "
      "CargosImponibles, CargosNoImponibles, OtroDescuento, NumeroControl, Categoria, Observaciones, Borrador, "
      "idIngresoProductos, vwebCodigoMovimiento");
  // The kind of download is an entry's alone.
  if (entrada) {
    columnas += QStringLiteral(", vwebTipoDescarga");
    comunes << (d.vwebTipoDescarga ? QVariant(*d.vwebTipoDescarga) : nulo(QMetaType::Int));
  }
  qint32 n = 0;
  if (d.idDocumento == 0) {
    const qint32 lote = entorno_.Contexto.LoteAbierto ? entorno_.Contexto.LoteAbierto(db, d.idCompania, d.idSedeCompania) : 0;
    QVariantList v{d.idTrasladoOrigen > 0 ? QVariant(d.idTrasladoOrigen) : nulo(QMetaType::Int),
                   lote > 0 ? QVariant(lote) : nulo(QMetaType::Int), textoONulo(d.idCompania),
                   textoONulo(d.idSedeCompania), d.Inv, fecha(ahora)};
    v << comunes;
    const QString sql = QStringLiteral("INSERT INTO ") + tablaES +
                        QStringLiteral(" (idTrasladoOrigen, idLoteTransporte, idCompania, idSedeCompania, Inv, "
                                       "FechaCreacion, ") +
                        columnas + QStringLiteral(") VALUES (?") +
                        QStringLiteral(", ?").repeated(v.size() - 1) + QStringLiteral(")");
    if (!db.EjecutarSQLParam(sql, &n, v, {.avisarError = false}) || n != 1) {
      error = db.UltimoError().text();
      return false;
    }
    d.idDocumento = static_cast<qint32>(db.UltimoIdInsertado());
  } else {
    // A stored document is posted again only while it is not realised: its
    // stock has not moved yet. The update is the guard, so two stations
    // cannot both post it; the row's version moves with every update. A
    // draft read with its stamp is taken only while it is still that
    // draft.
    QStringList sets;
    for (const QString& c : columnas.split(QStringLiteral(", "))) sets << c + QStringLiteral(" = ?");
    QVariantList v = comunes;
    v << d.idDocumento;
    QString sql = QStringLiteral("UPDATE ") + tablaES + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                  QStringLiteral(" WHERE ") + campo + QStringLiteral(" = ? AND MovimientoRealizado = ") + s.sFalse();
    if (d.RWVSBorrador) {
      sql += QStringLiteral(" AND Borrador = ") + s.sTrue() + QStringLiteral(" AND RWVS = ?");
      v << *d.RWVSBorrador;
    }
    if (!db.EjecutarSQLParam(sql, &n, v, {.avisarError = false})) {
      error = db.UltimoError().text();
      return false;
    }
    if (n != 1) {
      error = d.RWVSBorrador
                  ? kConflicto + QStringLiteral(": el borrador ") + QString::number(d.idDocumento) +
                        QStringLiteral(" fue cambiado, validado o eliminado desde otra estación.")
                  : QStringLiteral("El documento ") + QString::number(d.idDocumento) +
                        QStringLiteral(" ya fue validado o eliminado desde otra estación.");
      return false;
    }
  }
  e.documentos << d.idDocumento;
  e.validacion = entorno_.Ahora ? entorno_.Ahora() : QDateTime::currentDateTime();
  if (e.liquidacion && !escribirLiquidacion(db, d, *e.liquidacion, error)) return false;

  if (!paso("renglones", error)) return false;
  if (!escribirRenglones(db, d, e, error)) return false;

  // The supplier's cost of each line of an entry and the entry that
  // brought it, one statement a line; a line at cost 0 only stamps the
  // entry on the row the supplier already has.
  if (!paso("proveedores", error)) return false;
  if (entrada && !prueba && proveedorConocido_) {
    // The upsert's text for one row, cut at its row of values so that a
    // block of rows shares its clause.
    const QString upsert =
        s.SentenciaUpsert(QStringLiteral("ProveedoresItem"),
                          {{QStringLiteral("Inv"), QStringLiteral("?")},
                           {QStringLiteral("idItem"), QStringLiteral("?")},
                           {QStringLiteral("idUnidad"), QStringLiteral("?")},
                           {QStringLiteral("idProveedor"), QStringLiteral("?")}},
                          {{QStringLiteral("CostoActual"), QStringLiteral("?")},
                           {QStringLiteral("UltimaEntrada"), QStringLiteral("?")}});
    const QString filaUpsert = QStringLiteral("(?, ?, ?, ?, ?, ?)");
    const qsizetype corte = upsert.indexOf(QStringLiteral(" VALUES ") + filaUpsert);
    FilasEnBloque costos(db, upsert.left(corte) + QStringLiteral(" VALUES"), filaUpsert,
                         upsert.mid(corte + 8 + filaUpsert.size()));
    const auto falloCosto = [&](const QString& item) {
      error = QStringLiteral("No se pudo guardar el costo del proveedor ") + d.idProveedor +
              QStringLiteral(" para el artículo ") + item + QStringLiteral(": ") + db.UltimoError().text();
      return false;
    };
    for (const RenglonEntradaSalida& r : e.propios) {
      if (!hechos_->guardaExistencia(r.idItem)) continue;
      const QVariantList llave{d.Inv, r.idItem, r.idUnidad, d.idProveedor};
      bool ok = true;
      if (r.PrecioUnitario.esCero()) {
        ok = db.SentenciaReutilizableSilenciosa(QStringLiteral("UPDATE ProveedoresItem SET UltimaEntrada = ? WHERE "
                                                               "Inv = ? AND idItem = ? AND idUnidad = ? AND "
                                                               "idProveedor = ?"))
                 .Ejecutar(QVariantList{d.idDocumento} + llave);
      } else {
        const std::optional<Monto> neto = r.PrecioUnitario.restar(r.Descuento);
        ok = neto && costos.Agregar(llave + QVariantList{monto(*neto), d.idDocumento});
      }
      if (!ok) return falloCosto(r.idItem);
    }
    if (!costos.Vaciar()) return falloCosto(e.propios.isEmpty() ? QString() : e.propios.constLast().idItem);
  }

  // A draft or an order for another point is not realised: its stock has
  // not moved.
  if (!paso("realizado", error)) return false;
  if (!prueba) {
    if (!db.EjecutarSQLParam(QStringLiteral("UPDATE ") + tablaES + QStringLiteral(" SET MovimientoRealizado = ") +
                                 s.sTrue() + QStringLiteral(", FechaValidacion = ? WHERE ") + campo +
                                 QStringLiteral(" = ?"),
                             &n, {fecha(e.validacion), d.idDocumento}, {.avisarError = false}) ||
        n != 1) {
      error = db.UltimoError().text();
      return false;
    }
  }

  // The ledger rows of a posted document were written valid (and not
  // void) with the document's lines.
  if (!paso("estado", error)) return false;

  // The scanner batch goes to this entry only while it is still closed,
  // valid and undelivered: of two stations posting one batch, one has it.
  if (!paso("lote", error)) return false;
  if (entrada && !prueba && d.idIngresoProductos > 0) {
    if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("UPDATE IngresoProductos SET Entregado = ") + s.sTrue() +
                                            QStringLiteral(", idEntrada = ? WHERE idIngresoProductos = ? AND Valido = ") +
                                            s.sTrue() + QStringLiteral(" AND Entregado = ") + s.sFalse() +
                                            QStringLiteral(" AND EnConteo = ") + s.sFalse())
             .Ejecutar({d.idDocumento, d.idIngresoProductos}, &n)) {
      error = db.UltimoError().text();
      return false;
    }
    if (n != 1) {
      error = kConflicto +
              QStringLiteral(": no se puede validar la entrada a inventario porque el ingreso de productos "
                             "correspondiente ha sido seleccionado desde otra estación. Favor cierre y vuelva a abrir "
                             "esta ventana e intente de nuevo cargar otra entrada de productos.");
      return false;
    }
  }

  // The purchase this entry receives points to it from the link table, in
  // this same transaction.
  if (!paso("compra", error)) return false;
  if (entrada && !prueba && d.TipoEntrada == 0 && d.idCompra == 0 && entorno_.Compra &&
      !registrarCompra(db, d, e, subTotal, error))
    return false;
  if (entrada && !prueba && conAgente(d) && (!paso("agente", error) || !registrarAgente(db, d, e, error)))
    return false;
  // A document made for a purchase (its goods received, or the goods a
  // credit note gives back to its supplier) is linked to it as an entry or
  // an exit and becomes its latest one, as attaching it would leave it.
  if (!prueba && d.idCompra > 0 && (!entrada || d.TipoEntrada == 0)) {
    const auto enlazar = [&](const QString& sql, const QVariantList& valores) {
      qint32 filas = 0;
      if (db.SentenciaReutilizableSilenciosa(sql).Ejecutar(valores, &filas) && filas == 1) return true;
      error = (entrada ? QStringLiteral("No se pudo enlazar la entrada con la compra ")
                       : QStringLiteral("No se pudo enlazar la salida con la compra ")) +
              QString::number(d.idCompra) + QStringLiteral(".");
      return false;
    };
    if (!enlazar(QStringLiteral("INSERT INTO ComprasInventario (idCompra, idMovimiento, Tipo) VALUES (?, ?, ?)"),
                 {d.idCompra, d.idDocumento, entrada ? 0 : 1}) ||
        !enlazar(entrada ? QStringLiteral("UPDATE Compras SET idEntrada = ? WHERE idCompra = ?")
                         : QStringLiteral("UPDATE Compras SET idSalida = ? WHERE idCompra = ?"),
                 {d.idDocumento, d.idCompra}))
      return false;
  }

  // The document this one reverses is marked once: a second reversal of
  // it, from here or another station, finds it taken.
  if (!paso("revertido", error)) return false;
  if (d.idDocumentoRevertido > 0) {
    if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("UPDATE ") + tabla(!entrada) +
                                            QStringLiteral(" SET idMovimientoAnulado = ? WHERE ") + campoId(!entrada) +
                                            QStringLiteral(" = ? AND idMovimientoAnulado IS NULL AND "
                                                           "MovimientoRealizado = ") +
                                            s.sTrue())
             .Ejecutar({d.idDocumento, d.idDocumentoRevertido}, &n)) {
      error = db.UltimoError().text();
      return false;
    }
    if (n != 1) {
      error = kConflicto + QStringLiteral(": el documento ") + QString::number(d.idDocumentoRevertido) +
              QStringLiteral(" ya fue revertido o no está validado.");
      return false;
    }
  }

  // The average cost of what came in, once per item, in the order of the
  // keys as the stock was taken.
  if (!paso("costo", error)) return false;
  if (entrada && !prueba && entorno_.RefrescarCostoPromedio) {
    QStringList hechos;
    for (qsizetype i : orden) {
      const QString& item = e.propios[i].idItem;
      if (hechos.contains(item, Qt::CaseInsensitive)) continue;
      hechos << item;
      if (!entorno_.RefrescarCostoPromedio(db, item, d.Inv, error)) {
        if (error.isEmpty()) error = QStringLiteral("No se pudo recalcular el costo promedio del artículo ") + item;
        return false;
      }
    }
  }

  if (!paso("opuesto", error)) return false;
  if (!e.opuestos.isEmpty()) {
    DocumentoEntradaSalida copia = d;
    copia.EsEntrada = !d.EsEntrada;
    copia.TipoEntrada = d.TipoEntrada == 0 ? 1 : d.TipoEntrada;
    copia.idDocumento = 0;
    copia.idTrasladoOrigen = 0;
    copia.Renglones = e.opuestos;
    // The companion carries only its lines: its totals are theirs, and
    // nothing of the document's claims or links is its.
    copia.ConTotales = false;
    copia.RWVSBorrador.reset();
    copia.idIngresoProductos = 0;
    copia.idCompra = 0;
    copia.idDocumentoRevertido = 0;
    copia.vwebTipoDescarga.reset();
    copia.vwebCodigoMovimiento = 0;
    copia.FacturaAgente.clear();
    Estado otro;
    otro.propios = e.opuestos;
    if (!postear(copia, db, otro, error)) return false;
    e.documentos << otro.documentos;
    if (!db.EjecutarSQLParam(QStringLiteral("UPDATE ") + tablaES + QStringLiteral(" SET idMovProd = ? WHERE ") + campo +
                                 QStringLiteral(" = ?"),
                             &n, {copia.idDocumento, d.idDocumento}, {.avisarError = false}) ||
        n != 1) {
      error = db.UltimoError().text();
      return false;
    }
  }
  return true;
}

// The import settlement on the header's own columns (Imp_, Ext_) as the
// stock core lays them out; every one of them is written.
bool PosteoEntradaSalida::escribirLiquidacion(clsDB& db, const DocumentoEntradaSalida& d,
                                             const typeDatosImportacion& liquidacion, QString& error) {
  const QString tablaES = tabla(d.EsEntrada);
  const QString campo = campoId(d.EsEntrada);
  const auto fallo = [&](const QString& motivo) {
    error = QStringLiteral("No se pudieron guardar los datos de importación del documento ") +
            QString::number(d.idDocumento) + (motivo.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + motivo);
    return false;
  };
  clsRecordset rs;
  if (!db.AbrirRsParam(rs, QStringLiteral("SELECT * FROM ") + tablaES + QStringLiteral(" WHERE ") + campo +
                               QStringLiteral(" = ?"),
                       {d.idDocumento}, {.avisarError = false}))
    return fallo(db.UltimoError().text());
  if (rs.Eof()) return fallo({});
  QString motivo;
  if (!CostosImportacion::EscribirDatosImportacionRs(rs, liquidacion, &motivo)) return fallo(motivo);
  QStringList asignaciones;
  QVariantList valores;
  for (int i = 0; i < rs.NumeroCampos(); ++i) {
    const QString c = rs.NombreCampo(i);
    if (!c.startsWith(QLatin1String("Imp_"), Qt::CaseInsensitive) &&
        !c.startsWith(QLatin1String("Ext_"), Qt::CaseInsensitive))
      continue;
    asignaciones << c + QStringLiteral(" = ?");
    valores << rs.Valor(c);
  }
  if (asignaciones.isEmpty()) return fallo(QStringLiteral("la tabla no tiene sus columnas"));
  valores << d.idDocumento;
  qint32 n = 0;
  if (!db.EjecutarSQLParam(QStringLiteral("UPDATE ") + tablaES + QStringLiteral(" SET ") +
                               asignaciones.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + campo +
                               QStringLiteral(" = ?"),
                           &n, valores, {.avisarError = false}) ||
      n != 1)
    return fallo(db.UltimoError().text());
  return true;
}

bool PosteoEntradaSalida::DescuentoAplicable(const DocumentoEntradaSalida& d) {
  bool primero = true;
  QString impuesto;
  bool exento = false;
  for (const RenglonEntradaSalida& r : d.Renglones) {
    if (r.EsEntrada != d.EsEntrada) continue;
    if (r.Impuestos.size() > 1) return false;
    // A line without a tax row is of no tax: only lines alike go with it.
    const QString id = r.Impuestos.isEmpty() ? QString() : r.Impuestos.front().idImpuesto.trimmed().toUpper();
    if (primero) {
      impuesto = id;
      exento = r.Exento;
      primero = false;
    } else if (id != impuesto || r.Exento != exento) {
      return false;
    }
  }
  return true;
}

QString PosteoEntradaSalida::TextoDescuentoNoAplicable() {
  return QStringLiteral("El descuento sobre el total solo se aplica a renglones de un mismo impuesto, todos gravados "
                        "o todos exentos: quítelo para validar.");
}

QString PosteoEntradaSalida::DescripcionCompra(qint32 idEntrada, bool importada) {
  return importada ? QStringLiteral("IMPORTACION VIA ENTRADA ") + QString::number(idEntrada)
                   : cadena(36696, "ENTRADA ARTICULOS") + QLatin1Char(' ') + QString::number(idEntrada);
}

// The supplier's purchase of an ordinary entry, made from the entry just
// written and linked to it: its amount is what the entry owes (lines,
// charges, less the document's discount), its taxes those of the rows.
bool PosteoEntradaSalida::registrarCompra(clsDB& db, DocumentoEntradaSalida& d, const Estado& e,
                                          const Monto& subTotal, QString& error) {
  const Entorno::CompraDeEntrada& compra = *entorno_.Compra;
  RegistroCompra c;
  c.idProveedor = d.idProveedor;
  c.Documento = d.Documento;
  c.NumeroControl = d.NumeroControl;
  c.NumeroPedido = NormalizarNumeroPedido(d.NumeroPedido);
  c.FechaCreacion = e.validacion;
  c.FechaFactura = d.FechaDoc.isValid() ? d.FechaDoc : e.validacion;
  c.Vencimiento = d.Vence.isValid() ? d.Vence : c.FechaFactura;
  std::optional<Monto> neto = subTotal;
  if (d.ConTotales) {
    neto = neto->sumar(d.CargosImponibles);
    if (neto) neto = neto->sumar(d.CargosNoImponibles);
    if (neto) neto = neto->restar(d.OtroDescuento);
  }
  if (!neto) {
    error = QStringLiteral("Los montos de la entrada ") + QString::number(d.idDocumento) +
            QStringLiteral(" están fuera de rango.");
    return false;
  }
  c.SubTotal = *neto;
  c.RealizadoPor = entorno_.Contexto.Usuario.isEmpty() ? UsuarioActual::nombre() : entorno_.Contexto.Usuario;
  c.Descripcion = DescripcionCompra(d.idDocumento, d.CostoImportacion.EsImportado);
  c.CreditoFiscal = true;
  c.TipoDocumento = 0;
  c.idEntrada = d.idDocumento;
  std::unique_ptr<IImpuestosCompra> impuestos;
  if (compra.Impuestos) {
    QString motivo;
    impuestos = compra.Impuestos(db, d.idDocumento, d.idProveedor, motivo);
    if (!impuestos) {
      error = motivo.isEmpty() ? QStringLiteral("No se pudieron tomar los impuestos de la compra de la entrada.")
                               : motivo;
      return false;
    }
  }
  const PosteoCompra::Opciones o = opcionesCompra(d);
  PosteoCompra posteo(db, o);
  qint32 modo = 0, idMovimiento = 0;
  if (!posteo.ValidarCompra(c, impuestos.get(), false, impuestos != nullptr, false, modo, idMovimiento)) {
    error = posteo.Motivo().isEmpty() ? QStringLiteral("No se pudo registrar la compra de la entrada.")
                                      : posteo.Motivo();
    return false;
  }
  d.idCompraRegistrada = c.idCompra;
  return true;
}

PosteoCompra::Opciones PosteoEntradaSalida::opcionesCompra(const DocumentoEntradaSalida& d) const {
  // A purchase made from an entry is booked in the entry's inventory
  // unless the session names another.
  PosteoCompra::Opciones o = entorno_.Compra->Opciones;
  if (o.inventario.isEmpty() || o.inventario == QStringLiteral("DEF")) o.inventario = d.Inv;
  return o;
}

bool PosteoEntradaSalida::conAgente(const DocumentoEntradaSalida& d) {
  // An entry received against a purchase leaves the agent's bill to that
  // purchase, which books its own.
  return d.EsEntrada && d.idCompra == 0 && !d.Borrador && d.PuntoDestino.isEmpty() &&
         !d.FacturaAgente.trimmed().isEmpty();
}

bool PosteoEntradaSalida::registrarAgente(clsDB& db, DocumentoEntradaSalida& d, const Estado& e, QString& error) {
  if (!e.liquidacion || e.liquidacion->Agente.CodigoAgenteAduanal.isEmpty()) return true;
  NotaDebitoAduana::Opciones o;
  o.compra = opcionesCompra(d);
  NotaDebitoAduana nota(db, o);
  const QDateTime fecha = d.FechaFacturaAgente.isValid() ? d.FechaFacturaAgente : e.validacion;
  if (!nota.GenerarNotaDebitoAduana(*e.liquidacion, 0, d.FacturaAgente.trimmed(), d.ControlAgente.trimmed(), fecha,
                                    NotaDebitoAduana::DescripcionEntrada(d.idDocumento), d.idDocumento, false)) {
    error = nota.Motivo().isEmpty() ? QStringLiteral("No se pudo registrar el servicio aduanal de la entrada.")
                                    : nota.Motivo();
    return false;
  }
  d.idCompraAgente = nota.IdCompra();
  d.idNotaAgente = nota.IdNotaDebito();
  return true;
}

bool PosteoEntradaSalida::ValidarEntradaSalidaInventario(DocumentoEntradaSalida& documento, QWidget* dueno, clsDB& db,
                                                        QString& numeroPedido, QString& error) {
  return ValidarEntradaSalidaInventario(documento, dueno, db, numeroPedido, error, nullptr);
}

bool PosteoEntradaSalida::ValidarEntradaSalidaInventario(DocumentoEntradaSalida& documento, QWidget*, clsDB& db,
                                                        QString& numeroPedido, QString& error,
                                                        const typeDatosImportacion* liquidacion) {
  if (!fijo_) entorno_ = Entorno::Actual();
  error.clear();
  numeroPedido.clear();
  // The posting works on a copy: the caller's document takes the new
  // identifier and context only after the commit.
  DocumentoEntradaSalida base = documento;
  if (!comprobar(base, db, error)) return false;
  DocumentoEntradaSalida d;
  Estado e;
  // The server undoes a transaction it chose as a deadlock's victim: the
  // posting starts again from the checked copy, a few times.
  const clsDB::FinTransaccion fin = db.EjecutarTransaccion([&] {
    d = base;
    e = Estado{};
    e.liquidacion = liquidacion;
    error.clear();
    for (const RenglonEntradaSalida& r : d.Renglones) (r.EsEntrada == d.EsEntrada ? e.propios : e.opuestos) << r;
    return postear(d, db, e, error) && paso("commit", error);
  });
  if (fin == clsDB::FinTransaccion::NoIniciada) {
    error = db.UltimoError().text();
    if (error.trimmed().isEmpty()) error = QStringLiteral("No se pudo iniciar la transacción.");
    return false;
  }
  if (fin == clsDB::FinTransaccion::NoConfirmada) {
    error = db.UltimoError().text();
    RegistroServicios::obtener<ServiciosSeguridad>()->RegistrarEvento(
        kTipoEventoRollback, QStringLiteral("RB"), QStringLiteral("Commit Fallido, Rollback en Validacion ES Inventario"),
        0, {}, 0, &db);
    return false;
  }
  if (fin != clsDB::FinTransaccion::Confirmada) return false;
  documento.idDocumento = d.idDocumento;
  documento.idCompania = d.idCompania;
  documento.idSedeCompania = d.idSedeCompania;
  documento.Inv = d.Inv;
  documento.NumeroPedido = d.NumeroPedido;
  documento.idCompraRegistrada = d.idCompraRegistrada;
  documento.idCompraAgente = d.idCompraAgente;
  documento.idNotaAgente = d.idNotaAgente;
  numeroPedido = d.NumeroPedido;

  // After the commit: the rows are checked and each document's event
  // logged, the outer one first, the companion after it.
  auto seguridad = RegistroServicios::obtener<ServiciosSeguridad>();
  const bool conPunto = !d.PuntoDestino.isEmpty();
  for (qsizetype k = 0; k < e.documentos.size(); ++k) {
    const bool entrada = k == 0 ? d.EsEntrada : !d.EsEntrada;
    const QList<RenglonEntradaSalida>& lineas = k == 0 ? e.propios : e.opuestos;
    if (!conPunto) VerificarIntegridad(db, entrada, e.documentos[k]);
    if (entrada && conPunto) continue;
    Monto piezas;
    for (const RenglonEntradaSalida& r : lineas) piezas = piezas.sumar(r.Cantidad).value_or(piezas);
    const QString descripcion = QStringLiteral("Piezas: ") + piezas.toString() + QLatin1Char(' ') +
                                cadena(35162, "Proveedor:") + QLatin1Char(' ') + d.idProveedor;
    seguridad->RegistrarEvento(entrada ? kTipoEventoEntrada : kTipoEventoSalida,
                               entrada ? QStringLiteral("ENTIV") : QStringLiteral("SALIV"), descripcion,
                               e.documentos[k], {}, 0, &db);
  }
  return true;
}

void PosteoEntradaSalida::VerificarIntegridad(clsDB& db, bool esEntrada, qint32 idDocumento) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  auto seguridad = RegistroServicios::obtener<ServiciosSeguridad>();
  clsRecordset rs;
  const QString campo = campoId(esEntrada);
  if (!db.AbrirRsParam(rs,
                       QStringLiteral("SELECT MovimientoRealizado FROM ") + tabla(esEntrada) +
                           QStringLiteral(" WHERE ") + campo + QStringLiteral(" = ?"),
                       {idDocumento}, {.soloAvance = true, .avisarError = false}))
    return;
  if (rs.Eof()) {
    seguridad->RegistrarEvento(0, QStringLiteral("D003"), QStringLiteral("Error en Movimiento Registrado"), idDocumento,
                               {}, 0, &db);
    return;
  }
  if (!clsRecordset::LogicoDe(rs.Valor(QStringLiteral("MovimientoRealizado")))) return;
  rs.Close();
  qint32 n = 0;
  if (db.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoInventario_A SET Valido = ") + s.sTrue() +
                              QStringLiteral(" WHERE Tipo = ? AND ") + campo + QStringLiteral(" = ? AND Valido = ") +
                              s.sFalse(),
                          &n, {esEntrada ? 0 : 1, idDocumento}, {.avisarError = false}) &&
      n > 0)
    seguridad->RegistrarEvento(0, QStringLiteral("D004"),
                               QStringLiteral("Campo Valido Cambiado a 1: M=") + QString::number(idDocumento),
                               idDocumento, {}, 0, &db);
}
