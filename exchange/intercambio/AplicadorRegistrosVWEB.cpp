/*
 * Writes the records of an answer's "predata" list into the local tables, one XML element per row,
 * and can then run a fixed set of maintenance statements. PrecargarDatosIniciales sets up the
 * transaction and goes through the list; AplicarRegistro resolves the table, works out the
 * record's shape, reads its values and updates or inserts the row by key. Tables, columns, shapes
 * and statements are looked up once and cached, so the schema must stay the same while the object
 * is in use. The buffers nodos_, valores_, escrito_, orden_ and claveForma_ are shared by the
 * methods and refilled for the next record, so records must be applied one at a time.
 */
#include "intercambio/AplicadorRegistrosVWEB.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <cstring>
#include <utility>

#include "RegistroServicios.h"
#include "ServiciosInventario.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSentenciaPreparada.h"
#include "clsSQLSyntaxEngine.h"
#include "eventos/EventosZel.h"
#include "eventos/TiposEvento.h"
#include "intercambio/ColumnasEsquema.h"
#include "intercambio/FormasValorIntercambio.h"
#include "intercambio/ProcesadorRespuestaCliente.h"
#include "intercambio/SincronizacionXML.h"
#include "intercambio/SincronizacionYTransporte.h"
#include "seguridad/CredencialesUsuario.h"
#include "seguridad/HashClave.h"
#include "stock/UnidadesInventario.h"

namespace {

// Elements with these two names carry a code and its replacement instead of a table row, so
// AplicarRegistro handles them before it looks for a table.
const char* const kAliasItem = "___AliasItem";
const char* const kAliasLista = "___AliasListaDePrecios";
// The tables only an online answer over TLS may change.
const QSet<QString> kTablasSeguridad = {QStringLiteral("usuarios"), QStringLiteral("grupos"),
                                        QStringLiteral("permisos"), QStringLiteral("permisostemp"),
                                        QStringLiteral("grupospermisos")};
const QString kRechazoSeguridad = QStringLiteral(
    "Los cambios de usuarios, grupos y permisos solo se reciben en línea, del servidor VelmoraCloud; la respuesta no "
    "se aplicó.");

// A missing element reads as empty text, because pugixml gives "" for a null node; callers pass
// registro.child(...) without testing it first.
QString texto(pugi::xml_node n) { return QString::fromUtf8(n.child_value()); }

// The first attribute's value: the column's SQL type name.
QString tipoDe(pugi::xml_node n) { return QString::fromUtf8(n.first_attribute().value()).toLower(); }

// A date and time as the service writes it ("2015-02-03T10:20:30", with a
// blank instead of the "T", or a plain day); an invalid one gives none.
QDateTime fechaHora(const QString& t) {
  // ISO parsing expects the "T" at position 10, so "2015-02-03 10:20:30" has that blank replaced
  // first. A value that carries an offset is converted to local time; one without is already taken
  // as local.
  QString s = t.trimmed();
  if (s.size() > 10 && s.at(10) == QLatin1Char(' ')) s[10] = QLatin1Char('T');
  QDateTime d = QDateTime::fromString(s, Qt::ISODateWithMs);
  if (!d.isValid()) d = QDateTime::fromString(s, Qt::ISODate);
  if (d.isValid()) d = d.toLocalTime();
  return d;
}

}  // namespace

AplicadorRegistrosVWEB::AplicadorRegistrosVWEB(SincronizacionXML& respuesta, const TasaImpuesto& alicuota,
                                               std::function<Monto(const Monto&)> redondear)
    : r_(respuesta), alicuota_(alicuota), redondear_(std::move(redondear)) {
  // Calling an empty std::function throws, so a caller that gives no rounding gets two decimals
  // here, and PrecioRecibido can call it without a test.
  if (!redondear_) redondear_ = [](const Monto& m) { return m.redondear(2); };
}

// Keeps the message, adds it to the process log and returns false, so that a failing step can end
// with "return fallar(...)". Callers that receive false from such a step pass it on without
// logging again.
bool AplicadorRegistrosVWEB::fallar(const QString& t) {
  error_ = t;
  r_.AgregarLineaProceso(t, true);
  return false;
}

// Maps the lower-case column name to the name as the database spells it. The record is read from
// the connection once per table; a table the driver does not know yields an empty map, so none of
// its columns are found.
const QHash<QString, QString>& AplicadorRegistrosVWEB::columnasDe(const QString& tabla) {
  auto t = columnas_.find(tabla);
  if (t == columnas_.end()) {
    QHash<QString, QString> nombres;
    const QSqlRecord registro = r_.DB().Conexion().record(tabla);
    for (int i = 0; i < registro.count(); ++i) nombres.insert(registro.fieldName(i).toLower(), registro.fieldName(i));
    t = columnas_.insert(tabla, nombres);
  }
  return *t;
}

// Cached by the name exactly as the element spells it, including names that match no column, whose
// `real` stays empty. The reference points into a QHash, where a later insertion can move it: copy
// what is needed before asking for another column.
const AplicadorRegistrosVWEB::Columna& AplicadorRegistrosVWEB::columnaDe(const QString& tabla, const QString& nombre) {
  QHash<QString, Columna>& deTabla = infoColumnas_[tabla];
  auto i = deTabla.find(nombre);
  if (i == deTabla.end()) {
    Columna col;
    col.real = columnasDe(tabla).value(nombre.toLower());
    if (!col.real.isEmpty()) {
      col.sql = r_.DB().Sintaxis().nC(col.real);
      col.nulo = ColumnasEsquema::AdmiteNulo(tabla, col.real);
      col.escala = ColumnasEsquema::Escala(tabla, col.real);
    }
    i = deTabla.insert(nombre, col);
  }
  return *i;
}

// The list of tables is loaded on first use. An unknown name gives an empty string, which
// AplicarRegistro reports as a table that does not exist.
QString AplicadorRegistrosVWEB::tablaReal(const QString& nombre) {
  if (tablas_.isEmpty()) {
    for (const QString& t : r_.DB().Conexion().tables()) tablas_.insert(t.toLower(), t);
  }
  return tablas_.value(nombre.toLower());
}

// An exempt price is only rounded. For a taxed one either tax calculation may yield no value, and
// then the price is returned exactly as received, without rounding.
Monto AplicadorRegistrosVWEB::PrecioRecibido(const Monto& precio, bool exento, const TasaImpuesto& alicuota,
                                             const std::function<Monto(const Monto&)>& redondear) {
  if (exento) return redondear(precio);
  // The price with tax is rounded; the price kept is that round amount
  // without the tax, in fixed point (8.93 at 0.12 gives 10.00 and 8.9286).
  const auto conImpuesto = alicuota.conImpuesto(precio);
  if (!conImpuesto) return precio;
  const auto sinImpuesto = alicuota.sinImpuesto(redondear(*conImpuesto));
  return sinImpuesto ? *sinImpuesto : precio;
}

AplicadorRegistrosVWEB::TablaRecibida& AplicadorRegistrosVWEB::tablaRecibida(const char* nombreElemento) {
  // claveForma_ serves here as a scratch key for the table and later, in AplicarRegistro, as the
  // key of the shape. The table must therefore be resolved before the shape's key is built.
  claveForma_.assign(nombreElemento);
  auto i = recibidas_.find(claveForma_);
  if (i != recibidas_.end()) return i->second;
  TablaRecibida t;
  const QString nombre = QString::fromUtf8(nombreElemento);
  // A table outside the catalogue is cached too, with `catalogada` false, so further records of it
  // are refused without another search.
  t.catalogada = SincronizacionYTransporte::ClavesTabla(nombre, t.claves, t.tiposClave);
  if (t.catalogada) {
    t.seguridad = kTablasSeguridad.contains(nombre.toLower());
    t.real = tablaReal(nombre);
  }
  if (!t.real.isEmpty()) {
    const auto es = [&](const char* n) { return t.real.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    t.clase = es("Precios")                 ? ClaseTabla::Precios
              : es("Items")                 ? ClaseTabla::Items
              : es("ItemCompuestoDetalle")  ? ClaseTabla::Detalle
              : es("ItemsUnidadesInv")      ? ClaseTabla::UnidadInv
              : es("ItemsUnidadesInvCapas") ? ClaseTabla::Capa
                                            : ClaseTabla::Comun;
    t.sql = r_.DB().Sintaxis().nC(t.real);
    // The key columns are the catalogue's; every value is bound.
    QStringList terminos;
    for (const QString& k : std::as_const(t.claves)) terminos << k + QStringLiteral(" = ?");
    // With keys idItem and idLista this gives " WHERE (idItem = ? AND idLista = ?) ". UPDATE,
    // SELECT and DELETE share it, so key values must be bound in the order of t.claves. A table
    // with no keys would give an empty condition, but AplicarRegistro refuses its records before a
    // statement is built.
    t.condicion = QStringLiteral(" WHERE (") + terminos.join(QStringLiteral(" AND ")) + QStringLiteral(") ");
  }
  return recibidas_.emplace(claveForma_, std::move(t)).first->second;
}

// Builds, from the elements in nodos_, what is common to the records with the same element names
// and types: the column each one feeds, how its text is read and where the key values are. It
// reads no values, since the result is reused for other records.
AplicadorRegistrosVWEB::Forma AplicadorRegistrosVWEB::crearForma(const TablaRecibida& t) {
  Forma f;
  // Only the table's own columns, by the name the table gives them; the
  // answer's names never reach a statement.
  QHash<QString, int> lugares;
  for (const pugi::xml_node c : nodos_) {
    ElementoForma e;
    const QString nombre = QString::fromUtf8(c.name());
    if (nombre.compare(QLatin1String("Precio"), Qt::CaseInsensitive) == 0) f.precioRecibido = true;
    const Columna& col = columnaDe(t.real, nombre);
    // RWVS is left out even when the table has it, so an answer cannot write that column. Elements
    // without a column still get an entry, which keeps `elementos` and nodos_ matched index by
    // index.
    if (!col.real.isEmpty() && col.real.compare(QLatin1String("RWVS"), Qt::CaseInsensitive) != 0) {
      auto l = lugares.find(col.real);
      // Elements whose names differ only in case lead to the same column and share one slot. The
      // column then appears once in the statement, with the value written last.
      if (l == lugares.end()) {
        Ranura r;
        r.columna = col;
        r.clave = t.claves.contains(col.real, Qt::CaseInsensitive);
        // Codes in these columns go through the answer's aliases before they are stored. The
        // comparison is with the table's own spelling and is case-sensitive.
        r.traducir = col.real == QLatin1String("idItem") || col.real == QLatin1String("idItemCompuesto") ||
                     col.real == QLatin1String("idItemAnterior") || col.real == QLatin1String("idLista");
        r.contrasena = t.real.compare(QLatin1String("Usuarios"), Qt::CaseInsensitive) == 0 &&
                       col.real.compare(QLatin1String("Contrasena"), Qt::CaseInsensitive) == 0;
        l = lugares.insert(col.real, static_cast<int>(f.ranuras.size()));
        f.ranuras.push_back(std::move(r));
      }
      e.ranura = *l;
      const QString tipo = tipoDe(c);
      if (tipo == QLatin1String("nvarchar") || tipo == QLatin1String("ntext") || tipo == QLatin1String("char") ||
          tipo == QLatin1String("varchar") || tipo == QLatin1String("text"))
        e.tipo = TipoValor::Texto;
      else if (tipo == QLatin1String("bit")) e.tipo = TipoValor::Bit;
      else if (tipo == QLatin1String("int") || tipo == QLatin1String("tinyint")) e.tipo = TipoValor::Entero;
      else if (tipo == QLatin1String("money") || tipo == QLatin1String("decimal")) e.tipo = TipoValor::Monto;
      else if (tipo == QLatin1String("datetime")) e.tipo = TipoValor::Fecha;
    }
    f.elementos.push_back(e);
  }
  // A key value is the first element of the key's exact name.
  for (const QString& k : std::as_const(t.claves)) {
    // Unlike the columns, keys are matched with regard to case: "iditem" can feed the column
    // idItem but does not count as its key. A key that is not found stays at -1, and
    // AplicarRegistro then refuses the record.
    const QByteArray nombre = k.toUtf8();
    int hallado = -1;
    for (size_t i = 0; i < nodos_.size() && hallado < 0; ++i)
      if (std::strcmp(nodos_[i].name(), nombre.constData()) == 0) hallado = static_cast<int>(i);
    f.clave.push_back(hallado);
  }
  if (t.clase == ClaseTabla::Precios) {
    // Only the Precios table gets these two slot numbers. An element called Precio in another
    // table is stored as received, without the tax rounding.
    const QString precio = columnaDe(t.real, QStringLiteral("Precio")).real;
    const QString exento = columnaDe(t.real, QStringLiteral("Exento")).real;
    for (size_t i = 0; i < f.ranuras.size(); ++i) {
      if (!precio.isEmpty() && f.ranuras[i].columna.real == precio) f.ranuraPrecio = static_cast<int>(i);
      if (!exento.isEmpty() && f.ranuras[i].columna.real == exento) f.ranuraExento = static_cast<int>(i);
    }
  }
  return f;
}

// Statements are kept per set of columns actually written, not just per shape, because leerValor
// may leave a slot out. If slots 0, 1 and 2 exist and slot 1 is skipped, orden_ holds 0 and 2 and
// gets its own INSERT and UPDATE. Only the addresses of the statements are stored, so they rely on
// the connection keeping them.
AplicadorRegistrosVWEB::Sentencias& AplicadorRegistrosVWEB::sentenciasDe(const TablaRecibida& t, Forma& f) {
  Sentencias& s = f.sentencias[orden_];
  if (s.insertar) return s;
  clsDB& db = r_.DB();
  // Written back by the key it is found by: the columns the record wrote,
  // named as the table names them. A row keeps its key (it is the condition
  // it is found by, and rewriting it would cascade through every table that
  // refers to it).
  QStringList todas, cambiadas, marcas;
  for (const char16_t c : orden_) {
    const Ranura& r = f.ranuras[c];
    todas << r.columna.sql;
    marcas << QStringLiteral("?");
    if (!r.clave) cambiadas << r.columna.sql;
  }
  // Quoting aside, a record of Items with idItem and Nombre gives INSERT INTO Items (idItem,
  // Nombre) VALUES (?, ?) and UPDATE Items SET Nombre = ? WHERE (idItem = ?). When only key
  // columns were written there is nothing to SET, so a SELECT that tests for the row takes the
  // place of the UPDATE.
  s.insertar = &db.SentenciaReutilizableSilenciosa(QStringLiteral("INSERT INTO ") + t.sql + QStringLiteral(" (") +
                                                   todas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                                   marcas.join(QStringLiteral(", ")) + QLatin1Char(')'));
  if (!cambiadas.isEmpty())
    s.actualizar = &db.SentenciaReutilizableSilenciosa(QStringLiteral("UPDATE ") + t.sql + QStringLiteral(" SET ") +
                                                       cambiadas.join(QStringLiteral(" = ?, ")) +
                                                       QStringLiteral(" = ?") + t.condicion);
  else
    s.existe = &db.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT ") + t.claves.join(QStringLiteral(", ")) +
                                                   QStringLiteral(" FROM ") + t.sql + t.condicion);
  return s;
}

// Only the first write to a slot adds it to orden_; a second one replaces the value and keeps the
// position. This way a column is not listed twice, and the values follow the order of the
// statement's markers.
void AplicadorRegistrosVWEB::escribir(int ranura, QVariant valor) {
  valores_[ranura] = std::move(valor);
  if (!escrito_[ranura]) {
    escrito_[ranura] = 1;
    orden_.push_back(static_cast<char16_t>(ranura));
  }
}

// Returns true when the record was stored, and also when it was an alias or an inventory record
// that is passed over. False means that the reason has already been logged through fallar, and
// aplicarLista stops there.
bool AplicadorRegistrosVWEB::AplicarRegistro(pugi::xml_node registro, bool borrarPrecios) {
  const char* nombreElemento = registro.name();
  if (std::strcmp(nombreElemento, kAliasItem) == 0 || std::strcmp(nombreElemento, kAliasLista) == 0) {
    pugi::xml_node codigo = registro.first_child();
    while (codigo && codigo.type() != pugi::node_element) codigo = codigo.next_sibling();
    pugi::xml_node reemplazo = codigo ? codigo.next_sibling() : pugi::xml_node();
    while (reemplazo && reemplazo.type() != pugi::node_element) reemplazo = reemplazo.next_sibling();
    // An alias affects only the codes translated after this point, so it has to come in the list
    // before the records that use its code.
    r_.AgregarAlias(std::strcmp(nombreElemento, kAliasItem) == 0 ? SincronizacionXML::ListaAlias::Items
                                                                 : SincronizacionXML::ListaAlias::ListasPrecio,
                    texto(codigo), texto(reemplazo));
    return true;
  }
  TablaRecibida& t = tablaRecibida(nombreElemento);
  if (!t.catalogada)
    return fallar(QStringLiteral("La tabla ") + QString::fromUtf8(nombreElemento) +
                  QStringLiteral(" no se puede recibir del servidor."));
  // The test comes before the record is read or anything is written. The refusal goes to the event
  // log with the table's name, as well as to the process log.
  if (t.seguridad && !ProcesadorRespuestaCliente::AplicandoRespuestaEnLinea()) {
    EventosZel::Eventos_RegistrarMensaje(QString(), LogWarning,
                                         kRechazoSeguridad + QStringLiteral(" (") + QString::fromUtf8(nombreElemento) +
                                             QLatin1Char(')'));
    return fallar(kRechazoSeguridad);
  }
  if (t.real.isEmpty())
    return fallar(QStringLiteral("La tabla ") + QString::fromUtf8(nombreElemento) + QStringLiteral(" no existe."));
  // When the preparation returns false the record is passed over but counts as applied, so the
  // rest of the list goes on.
  if ((t.clase == ClaseTabla::UnidadInv || t.clase == ClaseTabla::Capa) &&
      !prepararRegistroUnidadInventario(t.real, registro))
    return true;

  // The record's shape: its elements' names and types, in order.
  nodos_.clear();
  claveForma_.clear();
  for (pugi::xml_node c = registro.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    nodos_.push_back(c);
    // The two separators keep different shapes apart: without them, name "ab" with type "c" and
    // name "a" with type "bc" would give the same key and share the wrong slots.
    claveForma_ += c.name();
    claveForma_ += '\x01';
    claveForma_ += c.first_attribute().value();
    claveForma_ += '\x02';
  }
  auto fi = t.formas.find(claveForma_);
  if (fi == t.formas.end()) fi = t.formas.emplace(claveForma_, crearForma(t)).first;
  Forma& f = fi->second;

  // The key values, as the answer's key condition reads them: a record
  // without one of them is refused, never applied to every row.
  QVariantList clave;
  clave.reserve(t.claves.size());
  bool completa = !t.claves.isEmpty();
  for (qsizetype k = 0; k < t.claves.size() && completa; ++k) {
    const int i = f.clave[k];
    if (i < 0) {
      completa = false;
      break;
    }
    const pugi::xml_node hijo = nodos_[i];
    QString v = QString::fromUtf8(hijo.text().get());
    // Key type 0 is text and may be replaced by an alias; other types must read as an integer, or
    // the key counts as incomplete. If "A1" has the alias "B7", the row is searched for as "B7",
    // the same code leerValor stores in a translated column, so search and insert agree.
    if (t.tiposClave[k] == 0) {
      r_.TraducirCodigo(t.claves[k], v);
      clave << v;
    } else if (const auto n = FormasValorIntercambio::LeerEntero(v)) {
      clave << *n;
    } else {
      completa = false;
    }
  }
  if (!completa)
    return fallar(QStringLiteral("Un registro de ") + t.real + QStringLiteral(" no trae su clave completa."));

  // Each element read into the place of its column.
  const size_t ranuras = f.ranuras.size();
  // The buffers keep the previous record's contents until this reset. Skipping it would carry old
  // values and marks into this row.
  valores_.assign(ranuras, QVariant());
  escrito_.assign(ranuras, 0);
  orden_.clear();
  for (size_t i = 0; i < nodos_.size(); ++i) {
    const ElementoForma& e = f.elementos[i];
    if (e.ranura < 0) continue;
    if (!leerValor(nodos_[i], e, f.ranuras[e.ranura])) return false;
  }
  clsDB& db = r_.DB();
  // This waits until all elements have been read, because Exento may come after Precio in the
  // record.
  if (f.precioRecibido && f.ranuraPrecio >= 0 && escrito_[f.ranuraPrecio]) {
    // The price is chosen before the row is written, so it is written once;
    // its exemption is the record's, else the row's as it stands.
    bool exento = false;
    if (f.ranuraExento >= 0 && escrito_[f.ranuraExento]) {
      exento = clsRecordset::LogicoDe(valores_[f.ranuraExento]);
    } else {
      const QString columna = columnaDe(t.real, QStringLiteral("Exento")).sql;
      if (!columna.isEmpty()) {
        clsRecordset leida;
        if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM ") +
                                                t.sql + t.condicion)
                 .Abrir(leida, clave))
          return fallar(QStringLiteral("No se pudo leer ") + t.real + QStringLiteral(": ") +
                        db.UltimoError().text());
        // With no row to read, as for a new price, the price is treated as not exempt.
        exento = !leida.Eof() && clsRecordset::LogicoDe(leida.Valor(0));
      }
    }
    valores_[f.ranuraPrecio] =
        PrecioRecibido(clsRecordset::MontoDe(valores_[f.ranuraPrecio]), exento, alicuota_, redondear_)
            .toStringFijo();
  }

  // An update by the key, and an insert when no row has it.
  Sentencias& s = sentenciasDe(t, f);
  qint32 filas = 0;
  bool guardado = true;
  bool insertar = false;
  if (s.actualizar) {
    QVariantList cambiados;
    cambiados.reserve(static_cast<qsizetype>(orden_.size()) + clave.size());
    for (const char16_t c : orden_) {
      const int i = c;
      if (!f.ranuras[i].clave) cambiados << valores_[i];
    }
    // The key values go last because the condition's markers follow those of the SET list.
    cambiados << clave;
    guardado = s.actualizar->Ejecutar(cambiados, &filas);
    // Zero rows affected is taken to mean that the key is not in the table. An error must not lead
    // to an insert, hence the test of `guardado`.
    insertar = guardado && filas == 0;
  } else {
    // Nothing but the key: only whether the row is there.
    bool hay = false;
    guardado = s.existe->Recorrer(clave, [&](const QSqlQuery&) { hay = true; });
    insertar = guardado && !hay;
  }
  if (guardado && insertar) {
    QVariantList todos;
    todos.reserve(static_cast<qsizetype>(orden_.size()));
    for (const char16_t c : orden_) todos << valores_[c];
    guardado = s.insertar->Ejecutar(todos, &filas) && filas == 1;
  }
  if (!guardado)
    return fallar(QStringLiteral("Error al guardar un registro de ") + t.real + QStringLiteral(": ") +
                  db.UltimoError().text());
  return completarRegistroAplicado(t, registro, borrarPrecios, clave);
}

// Completes the inventory data a unit or layer record depends on before its row is written. It
// returns false when the record has no Inv element, when the completion fails or, for layers, when
// no ServiciosInventario is registered.
bool AplicadorRegistrosVWEB::prepararRegistroUnidadInventario(const QString& tabla, pugi::xml_node registro) {
  const bool unidadInv = tabla.compare(QLatin1String("ItemsUnidadesInv"), Qt::CaseInsensitive) == 0;
  if (!registro.child("Inv")) return false;
  QString inventario = texto(registro.child("Inv"));
  QString item = texto(registro.child("idItem"));
  r_.TraducirCodigo(QStringLiteral("idItem"), item);
  if (unidadInv) return UnidadesInventario(r_.DB()).CompletarUnidadesInv(item, inventario);
  const auto servicios = RegistroServicios::obtener<ServiciosInventario>();
  return servicios && servicios->CompletarInfoItemInvCapa(item, inventario, texto(registro.child("idUnidad")),
                                                          texto(registro.child("ItemCapaCodigo")), false, r_.DB(),
                                                          r_.DB().Sintaxis());
}

// Turns an element's text into the value bound for its column. Text that cannot be read is not an
// error: the value becomes Null where the column allows it; otherwise text becomes empty, numbers
// become zero, and an empty bit or an invalid date is not written. Only a password that cannot be
// hashed returns false.
bool AplicadorRegistrosVWEB::leerValor(pugi::xml_node campo, const ElementoForma& e, const Ranura& ranura) {
  const int lugar = e.ranura;
  if (e.tipo == TipoValor::Ninguno) return true;
  QString valor = texto(campo);
  if (ranura.traducir) r_.TraducirCodigo(ranura.columna.real, valor);
  const bool nulo = ranura.columna.nulo;
  switch (e.tipo) {
    case TipoValor::Texto:
      if (valor.isEmpty()) {
        escribir(lugar, nulo ? QVariant() : QVariant(QString()));
      } else if (ranura.contrasena) {
        // A password is kept only as its hash, never as sent, and hashed as
        // the login checks it: together with the user's code of the record.
        QString usuario;
        // The user's code is looked for among the sibling elements, wherever it stands in the
        // record and whatever its case. Without it the whole record is refused.
        for (pugi::xml_node n = campo.parent().first_child(); n; n = n.next_sibling()) {
          if (QString::fromUtf8(n.name()).compare(QLatin1String("idUsuario"), Qt::CaseInsensitive) == 0) {
            usuario = texto(n);
            break;
          }
        }
        if (usuario.trimmed().isEmpty())
          return fallar(QStringLiteral("No se pudo guardar la contraseña recibida: falta el usuario."));
        QByteArray secreto = CredencialesUsuario::MaterialClave(usuario, valor);
        const QString hash = HashClave::Calcular(secreto);
        // Borrar comes before the result is tested, so it runs whether or not a hash was obtained.
        HashClave::Borrar(secreto);
        if (hash.isEmpty()) return fallar(QStringLiteral("No se pudo guardar la contraseña recibida."));
        escribir(lugar, hash);
      } else {
        escribir(lugar, valor);
      }
      return true;
    case TipoValor::Bit:
      if (valor.isEmpty()) {
        // An empty bit for a column that does not admit Null is left unwritten: an update keeps
        // the row's value, and an insert leaves the column to the database.
        if (nulo) escribir(lugar, QVariant());
      } else {
        const bool si =
            valor.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || valor == QLatin1String("1");
        escribir(lugar, si ? 1 : 0);
      }
      return true;
    case TipoValor::Entero: {
      bool ok = false;
      // Blanks around the number are accepted. Text such as "3.5", or a number beyond 32 bits,
      // fails the conversion and becomes Null or 0.
      const qint32 n = valor.trimmed().toInt(&ok);
      if (ok) escribir(lugar, n);
      else escribir(lugar, nulo ? QVariant() : QVariant(0));
      return true;
    }
    case TipoValor::Monto: {
      // Amounts are bound as fixed-point text.
      const int escala = ranura.columna.escala;
      // The column's scale decides the reader. With scale 2, an amount of 4.567 is rounded to
      // 4.57; a negative scale leaves the amount unrounded. Text that neither reader accepts falls
      // through to the Null or zero written after the branches.
      if (escala > Monto::kDecimales) {
        // Rates and factors keep their eight decimals.
        if (const auto tasa = TasaImpuesto::leerInvariante(valor.trimmed())) {
          escribir(lugar, tasa->toString());
          return true;
        }
      } else if (const auto m = Monto::leerInvariante(valor.trimmed())) {
        escribir(lugar, (escala >= 0 ? m->redondear(escala) : *m).toStringFijo());
        return true;
      }
      escribir(lugar, nulo ? QVariant() : QVariant(Monto().toStringFijo()));
      return true;
    }
    case TipoValor::Fecha: {
      const QDateTime d = fechaHora(valor);
      // An invalid date never invents one: Null where allowed, else the
      // column keeps what it had.
      if (d.isValid()) escribir(lugar, d);
      else if (nulo) escribir(lugar, QVariant());
      return true;
    }
    case TipoValor::Ninguno: break;
  }
  return true;
}

// Runs after the row is written, and for Items clears the components and, if asked, the prices the
// item had. An item's record must therefore come before its component and price records, or the
// rows just received would be deleted with the old ones.
bool AplicadorRegistrosVWEB::completarRegistroAplicado(const TablaRecibida& t, pugi::xml_node registro,
                                                       bool borrarPrecios, const QVariantList& clave) {
  clsDB& db = r_.DB();
  // The items that have components, read once and followed as rows come,
  // so that an item without any costs no statement.
  if (!compuestosLeidos_) {
    clsRecordset rs;
    if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT DISTINCT idItem FROM ItemCompuestoDetalle"))
             .Abrir(rs, {}))
      return fallar(QStringLiteral("No se pudieron leer los componentes: ") + db.UltimoError().text());
    for (; !rs.Eof(); rs.MoveNext()) compuestos_.insert(rs.Texto(QStringLiteral("idItem")).toLower());
    compuestosLeidos_ = true;
  }
  if (t.clase != ClaseTabla::Items && t.clase != ClaseTabla::Detalle) return true;
  QString item = texto(registro.child("idItem"));
  r_.TraducirCodigo(QStringLiteral("idItem"), item);
  // Codes compared without regard to case, as the database compares them.
  if (t.clase == ClaseTabla::Detalle) {
    // Remembers that the item now has components, so a later record of the same item deletes them.
    compuestos_.insert(item.toLower());
    return true;
  }
  // remove() both asks and forgets, and as the left operand it runs even when borrarPrecios is
  // set, which keeps the set in step with the DELETE below. An item with no components and no
  // request to delete prices ends here without a statement.
  if (!compuestos_.remove(item.toLower()) && !borrarPrecios) return true;
  // The components and prices the service wants the item to have come as
  // their own records; the item is found by its key.
  if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("DELETE FROM ItemCompuestoDetalle") + t.condicion)
           .Ejecutar(clave))
    return fallar(QStringLiteral("No se pudieron borrar los componentes del artículo: ") + db.UltimoError().text());
  // The condition and values are those of the Items key, so they work here only because Precios
  // names that key column the same way.
  if (borrarPrecios &&
      !db.SentenciaReutilizableSilenciosa(QStringLiteral("DELETE FROM Precios") + t.condicion).Ejecutar(clave))
    return fallar(QStringLiteral("No se pudieron borrar los precios del artículo: ") + db.UltimoError().text());
  return true;
}

// Applies the elements in document order and stops at the first failure; text and comment nodes
// are skipped. The progress is reset and the result recorded in both cases.
bool AplicadorRegistrosVWEB::aplicarLista(pugi::xml_node lista, bool borrarPrecios, qint32& cantidad) {
  r_.IniciarProgresoNodo(lista, cantidad, QStringLiteral("Precargar datos iniciales"), true, 100);
  bool ok = true;
  for (pugi::xml_node n = lista.first_child(); n && ok; n = n.next_sibling()) {
    if (n.type() != pugi::node_element) continue;
    r_.AvanzarProgreso(1, true);
    ok = AplicarRegistro(n, borrarPrecios);
  }
  int maximo = 100;
  r_.IniciarProgreso(1, maximo, true);
  r_.RegistrarResultadoPaso(ok);
  return ok;
}

// The statements depend on their order. An item that has components and is also a component of
// another is set to 1 by the first and back to 0 by the second. The third clears Inventariar where
// TipoItem is still 1, and the two deletions then select by that flag. A failure stops the rest.
void AplicadorRegistrosVWEB::mantenimiento() {
  clsDB& db = r_.DB();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  r_.AgregarLineaProceso(QStringLiteral("Realizar mantenimiento datos iniciales (5)"), true);
  int maximo = 5;
  r_.IniciarProgreso(1, maximo, false);
  // The first three put the items in order; the last two remove stock
  // rows of items that carry none, from the point's own inventory only.
  const QStringList sentencias = {
      QStringLiteral("UPDATE Items SET TipoItem = 1 WHERE TipoItem <> 1 AND idItem IN (SELECT idItem FROM "
                     "ItemCompuestoDetalle)"),
      QStringLiteral("UPDATE Items SET TipoItem = 0 WHERE TipoItem <> 0 AND idItem IN (SELECT idRenglon FROM "
                     "ItemCompuestoDetalle)"),
      QStringLiteral("UPDATE Items SET Inventariar = ") + s.sFalse() + QStringLiteral(" WHERE Inventariar = ") +
          s.sTrue() + QStringLiteral(" AND TipoItem = 1"),
      QStringLiteral("DELETE FROM Cantidades WHERE Inv = ? AND idItem IN (SELECT idItem FROM Items WHERE "
                     "Inventariar = ") +
          s.sFalse() + QLatin1Char(')'),
      QStringLiteral("DELETE FROM InstantaneasInventario_Detalle WHERE Codigo IN (SELECT Codigo FROM "
                     "InstantaneasInventario WHERE Inv = ?) AND idItem IN (SELECT idItem FROM Items WHERE "
                     "Inventariar = ") +
          s.sFalse() + QLatin1Char(')'),
  };
  bool ok = true;
  for (int i = 0; i < sentencias.size() && ok; ++i) {
    r_.AvanzarProgreso(1, true);
    // The statements at index 3 and 4 have one marker, for the inventory; the first three have
    // none. Inserting or moving a statement means adjusting this limit.
    const QVariantList parametros = i >= 3 ? QVariantList{r_.InventarioPunto} : QVariantList{};
    ok = db.EjecutarSQLParam(sentencias[i], nullptr, parametros, {.avisarError = false});
  }
  r_.RegistrarResultadoPaso(ok);
}

// Without a "predata" element nothing is applied, `cantidad` stays 0 and the maintenance still
// runs if it was asked for. Maintenance is skipped when a record failed.
bool AplicadorRegistrosVWEB::PrecargarDatosIniciales(bool mantenimientoPedido, qint32& cantidad, bool borrarPrecios) {
  cantidad = 0;
  error_.clear();
  clsDB& db = r_.DB();
  // Inside the answer's transaction; a call outside any makes its own.
  const bool propia = db.NivelTransaccion() == 0;
  if (propia && !db.vBeginTrans()) return fallar(QStringLiteral("No se pudo iniciar la transacción."));
  bool ok = true;
  if (const pugi::xml_node lista = r_.Raiz().child("predata")) ok = aplicarLista(lista, borrarPrecios, cantidad);
  if (ok && mantenimientoPedido) mantenimiento();
  // Only a transaction begun here is ended here. If a step or the commit fails, rolling back
  // continues until no level is left open. Inside a caller's transaction only the result is
  // returned, and the caller decides whether to commit.
  if (propia) {
    if (ok && !db.TransaccionFallida() && db.vCommitTrans(false)) return true;
    while (db.NivelTransaccion() > 0) db.vRollBackTrans();
    return false;
  }
  return ok;
}
