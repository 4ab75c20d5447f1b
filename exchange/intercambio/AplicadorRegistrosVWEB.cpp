#include "intercambio/AplicadorRegistrosVWEB.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlRecord>
#include <QVariant>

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
#include "intercambio/ProcesadorRespuestaCliente.h"
#include "intercambio/SincronizacionXML.h"
#include "intercambio/SincronizacionYTransporte.h"
#include "seguridad/HashClave.h"
#include "stock/UnidadesInventario.h"

namespace {

const QString kAliasItem = QStringLiteral("___AliasItem");
const QString kAliasLista = QStringLiteral("___AliasListaDePrecios");
// The tables only an online answer over TLS may change.
const QSet<QString> kTablasSeguridad = {QStringLiteral("usuarios"), QStringLiteral("grupos"),
                                        QStringLiteral("permisos"), QStringLiteral("permisostemp"),
                                        QStringLiteral("grupospermisos")};
const QString kRechazoSeguridad = QStringLiteral(
    "Los cambios de usuarios, grupos y permisos solo se reciben en línea, del servidor VelmoraCloud; la respuesta no "
    "se aplicó.");

QString texto(pugi::xml_node n) { return QString::fromUtf8(n.child_value()); }

// The first attribute's value: the column's SQL type name.
QString tipoDe(pugi::xml_node n) { return QString::fromUtf8(n.first_attribute().value()).toLower(); }

// A date and time as the service writes it ("2015-02-03T10:20:30", with a
// blank instead of the "T", or a plain day); an invalid one gives none.
QDateTime fechaHora(const QString& t) {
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
  if (!redondear_) redondear_ = [](const Monto& m) { return m.redondear(2); };
}

bool AplicadorRegistrosVWEB::fallar(const QString& t) {
  error_ = t;
  r_.AgregarLineaProceso(t, true);
  return false;
}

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

QString AplicadorRegistrosVWEB::tablaReal(const QString& nombre) {
  if (tablas_.isEmpty()) {
    for (const QString& t : r_.DB().Conexion().tables()) tablas_.insert(t.toLower(), t);
  }
  return tablas_.value(nombre.toLower());
}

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

bool AplicadorRegistrosVWEB::AplicarRegistro(pugi::xml_node registro, bool borrarPrecios) {
  const QString nombre = QString::fromUtf8(registro.name());
  if (nombre == kAliasItem || nombre == kAliasLista) {
    pugi::xml_node codigo = registro.first_child();
    while (codigo && codigo.type() != pugi::node_element) codigo = codigo.next_sibling();
    pugi::xml_node reemplazo = codigo ? codigo.next_sibling() : pugi::xml_node();
    while (reemplazo && reemplazo.type() != pugi::node_element) reemplazo = reemplazo.next_sibling();
    r_.AgregarAlias(nombre == kAliasItem ? SincronizacionXML::ListaAlias::Items
                                         : SincronizacionXML::ListaAlias::ListasPrecio,
                    texto(codigo), texto(reemplazo));
    return true;
  }
  QStringList columnas;
  QList<qint32> tipos;
  if (!SincronizacionYTransporte::ClavesTabla(nombre, columnas, tipos))
    return fallar(QStringLiteral("La tabla ") + nombre + QStringLiteral(" no se puede recibir del servidor."));
  if (kTablasSeguridad.contains(nombre.toLower()) && !ProcesadorRespuestaCliente::AplicandoRespuestaEnLinea()) {
    EventosZel::Eventos_RegistrarMensaje(QString(), LogWarning, kRechazoSeguridad + QStringLiteral(" (") + nombre +
                                                                    QLatin1Char(')'));
    return fallar(kRechazoSeguridad);
  }
  const QString tabla = tablaReal(nombre);
  if (tabla.isEmpty()) return fallar(QStringLiteral("La tabla ") + nombre + QStringLiteral(" no existe."));
  if (!prepararRegistroUnidadInventario(tabla, registro)) return true;
  const CondicionClavesSQL condicion = r_.CondicionClaves(registro, columnas, tipos);
  if (!condicion.completa)
    return fallar(QStringLiteral("Un registro de ") + tabla + QStringLiteral(" no trae su clave completa."));
  clsDB& db = r_.DB();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  // The table's name is the database's own; the key columns are the
  // catalogue's, and every value is bound. The statements are kept by their
  // text, so a long list prepares each form once.
  // Only the table's own columns that the record names are read (with the
  // price's exemption for a price); names are the table's, never the
  // answer's.
  QStringList leidas;
  const auto leer = [&](const QString& nombreColumna) {
    const QString& real = columnaDe(tabla, nombreColumna).real;
    if (!real.isEmpty() && real.compare(QLatin1String("RWVS"), Qt::CaseInsensitive) != 0 && !leidas.contains(real))
      leidas << real;
  };
  for (pugi::xml_node c = registro.first_child(); c; c = c.next_sibling())
    if (c.type() == pugi::node_element) leer(QString::fromUtf8(c.name()));
  if (tabla.compare(QLatin1String("Precios"), Qt::CaseInsensitive) == 0) {
    leer(QStringLiteral("Precio"));
    leer(QStringLiteral("Exento"));
  }
  for (const QString& k : std::as_const(columnas)) leer(k);
  QStringList leidasSQL;
  for (const QString& l : std::as_const(leidas)) leidasSQL << columnaDe(tabla, l).sql;
  const QString lectura = QStringLiteral("SELECT ") + leidasSQL.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                          s.nC(tabla);
  const bool precios = tabla.compare(QLatin1String("Precios"), Qt::CaseInsensitive) == 0;
  // A price is read first (its exemption decides the price kept); any other
  // row is written by an update by its key, and inserted when no row has it,
  // the recordset of its columns serving as the row being written.
  clsRecordset leida;
  clsRecordset* filaPtr = &leida;
  bool nueva = false;
  if (precios) {
    if (!db.SentenciaReutilizableSilenciosa(lectura + condicion.texto).Abrir(leida, condicion.valores))
      return fallar(QStringLiteral("No se pudo leer ") + tabla + QStringLiteral(": ") + db.UltimoError().text());
    nueva = leida.Eof();
  } else {
    auto m = moldes_.find(lectura);
    if (m == moldes_.end()) {
      clsRecordset molde;
      if (!db.SentenciaReutilizableSilenciosa(lectura + QStringLiteral(" WHERE 1 = 0")).Abrir(molde, {}))
        return fallar(QStringLiteral("No se pudo leer ") + tabla + QStringLiteral(": ") + db.UltimoError().text());
      m = moldes_.emplace(lectura, std::move(molde)).first;
    }
    filaPtr = &m->second;
    nueva = true;
  }
  clsRecordset& fila = *filaPtr;
  if (nueva) fila.AddNew();
  QStringList escritas;
  bool precioRecibido = false;
  for (pugi::xml_node c = registro.first_child(); c; c = c.next_sibling()) {
    if (c.type() != pugi::node_element) continue;
    if (!asignarCampoDesdeNodo(c, fila, tabla, escritas)) return false;
    if (QString::fromUtf8(c.name()).compare(QLatin1String("Precio"), Qt::CaseInsensitive) == 0) precioRecibido = true;
  }
  if (tabla.compare(QLatin1String("Precios"), Qt::CaseInsensitive) == 0 && precioRecibido &&
      escritas.contains(QStringLiteral("Precio"), Qt::CaseInsensitive)) {
    // The price is chosen before the row is written, so it is written once.
    fila.EstablecerValor(QStringLiteral("Precio"),
                         QVariant::fromValue(PrecioRecibido(fila.MontoCampo(QStringLiteral("Precio")),
                                                            fila.Logico(QStringLiteral("Exento")), alicuota_,
                                                            redondear_)));
  }
  // Written back by the key it is found by: the columns the record wrote,
  // named as the table names them. A row keeps its key (it is the condition
  // it is found by, and rewriting it would cascade through every table that
  // refers to it).
  QStringList todasSQL, cambiadasSQL;
  QVariantList todos, cambiados;
  for (const QString& e : std::as_const(escritas)) {
    const QString& sql = columnaDe(tabla, e).sql;
    todasSQL << sql;
    todos << fila.Valor(e);
    if (columnas.contains(e, Qt::CaseInsensitive)) continue;
    cambiadasSQL << sql;
    cambiados << fila.Valor(e);
  }
  fila.CancelUpdate();
  qint32 filas = 0;
  bool guardado = true;
  bool insertar = precios && nueva;
  if (!insertar && !(precios && cambiadasSQL.isEmpty())) {
    if (cambiadasSQL.isEmpty()) {
      // Nothing but the key: only whether the row is there.
      clsRecordset hay;
      guardado = db.SentenciaReutilizableSilenciosa(lectura + condicion.texto).Abrir(hay, condicion.valores);
      insertar = guardado && hay.Eof();
    } else {
      guardado = db.SentenciaReutilizableSilenciosa(QStringLiteral("UPDATE ") + s.nC(tabla) + QStringLiteral(" SET ") +
                                                    cambiadasSQL.join(QStringLiteral(" = ?, ")) +
                                                    QStringLiteral(" = ?") + condicion.texto)
                     .Ejecutar(cambiados + condicion.valores, &filas);
      insertar = guardado && filas == 0;
    }
  }
  if (guardado && insertar) {
    QStringList marcas;
    for (qsizetype i = 0; i < todasSQL.size(); ++i) marcas << QStringLiteral("?");
    guardado = db.SentenciaReutilizableSilenciosa(QStringLiteral("INSERT INTO ") + s.nC(tabla) + QStringLiteral(" (") +
                                                  todasSQL.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                                  marcas.join(QStringLiteral(", ")) + QLatin1Char(')'))
                   .Ejecutar(todos, &filas) &&
               filas == 1;
  }
  if (!guardado)
    return fallar(QStringLiteral("Error al guardar un registro de ") + tabla + QStringLiteral(": ") +
                  db.UltimoError().text());
  if (!completarRegistroAplicado(tabla, registro, borrarPrecios)) return false;
  return true;
}

bool AplicadorRegistrosVWEB::prepararRegistroUnidadInventario(const QString& tabla, pugi::xml_node registro) {
  const bool unidadInv = tabla.compare(QLatin1String("ItemsUnidadesInv"), Qt::CaseInsensitive) == 0;
  const bool capa = tabla.compare(QLatin1String("ItemsUnidadesInvCapas"), Qt::CaseInsensitive) == 0;
  if (!unidadInv && !capa) return true;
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

bool AplicadorRegistrosVWEB::asignarCampoDesdeNodo(pugi::xml_node campo, clsRecordset& fila, const QString& tabla,
                                                   QStringList& escritas) {
  const QString elemento = QString::fromUtf8(campo.name());
  // Only the table's own columns, by the name the table gives them.
  const int indice = fila.IndiceCampo(elemento);
  if (indice < 0) return true;
  const QString columna = fila.NombreCampo(indice);
  if (columna.compare(QLatin1String("RWVS"), Qt::CaseInsensitive) == 0) return true;
  // A column written twice keeps its place and its last value.
  const auto escribir = [&](const QVariant& v) {
    fila.EstablecerValor(columna, v);
    if (!escritas.contains(columna)) escritas << columna;
  };
  QString valor = texto(campo);
  r_.TraducirCodigo(columna, valor);
  const QString tipo = tipoDe(campo);
  const Columna& info = columnaDe(tabla, columna);
  const bool nulo = info.nulo;
  if (tipo == QLatin1String("nvarchar") || tipo == QLatin1String("ntext") || tipo == QLatin1String("char") ||
      tipo == QLatin1String("varchar") || tipo == QLatin1String("text")) {
    if (valor.isEmpty()) {
      escribir(nulo ? QVariant() : QVariant(QString()));
      return true;
    }
    if (tabla.compare(QLatin1String("Usuarios"), Qt::CaseInsensitive) == 0 &&
        columna.compare(QLatin1String("Contrasena"), Qt::CaseInsensitive) == 0) {
      // A password is kept only as its hash, never as sent.
      QByteArray secreto = valor.toUtf8();
      const QString hash = HashClave::Calcular(secreto);
      HashClave::Borrar(secreto);
      if (hash.isEmpty()) return fallar(QStringLiteral("No se pudo guardar la contraseña recibida."));
      escribir(hash);
      return true;
    }
    escribir(valor);
    return true;
  }
  if (tipo == QLatin1String("bit")) {
    if (valor.isEmpty()) {
      if (nulo) escribir(QVariant());
      return true;
    }
    const bool si = valor.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || valor == QLatin1String("1");
    escribir(si ? 1 : 0);
    return true;
  }
  if (tipo == QLatin1String("int") || tipo == QLatin1String("tinyint")) {
    bool ok = false;
    const qint32 n = valor.trimmed().toInt(&ok);
    if (ok) escribir(n);
    else escribir(nulo ? QVariant() : QVariant(0));
    return true;
  }
  if (tipo == QLatin1String("money") || tipo == QLatin1String("decimal")) {
    const int escala = info.escala;
    if (escala > Monto::kDecimales) {
      // Rates and factors keep their eight decimals.
      if (const auto t = TasaImpuesto::leerInvariante(valor.trimmed())) {
        escribir(t->toString());
        return true;
      }
    } else if (const auto m = Monto::leerInvariante(valor.trimmed())) {
      escribir(QVariant::fromValue(escala >= 0 ? m->redondear(escala) : *m));
      return true;
    }
    escribir(nulo ? QVariant() : QVariant::fromValue(Monto()));
    return true;
  }
  if (tipo == QLatin1String("datetime")) {
    const QDateTime d = fechaHora(valor);
    // An invalid date never invents one: Null where allowed, else the
    // column keeps what it had.
    if (d.isValid()) escribir(d);
    else if (nulo) escribir(QVariant());
    return true;
  }
  return true;
}

bool AplicadorRegistrosVWEB::completarRegistroAplicado(const QString& tabla, pugi::xml_node registro,
                                                       bool borrarPrecios) {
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
  const bool detalle = tabla.compare(QLatin1String("ItemCompuestoDetalle"), Qt::CaseInsensitive) == 0;
  if (detalle || tabla.compare(QLatin1String("Items"), Qt::CaseInsensitive) == 0) {
    QString item = texto(registro.child("idItem"));
    r_.TraducirCodigo(QStringLiteral("idItem"), item);
    // Codes compared without regard to case, as the database compares them.
    if (detalle) {
      compuestos_.insert(item.toLower());
      return true;
    }
    if (!compuestos_.remove(item.toLower()) && !borrarPrecios) return true;
  } else {
    return true;
  }
  QStringList columnas;
  QList<qint32> tipos;
  SincronizacionYTransporte::ClavesTabla(tabla, columnas, tipos);
  const CondicionClavesSQL condicion = r_.CondicionClaves(registro, columnas, tipos);
  // The components and prices the service wants the item to have come as
  // their own records.
  if (!db.SentenciaReutilizableSilenciosa(QStringLiteral("DELETE FROM ItemCompuestoDetalle") + condicion.texto)
           .Ejecutar(condicion.valores))
    return fallar(QStringLiteral("No se pudieron borrar los componentes del artículo: ") + db.UltimoError().text());
  if (borrarPrecios &&
      !db.SentenciaReutilizableSilenciosa(QStringLiteral("DELETE FROM Precios") + condicion.texto)
           .Ejecutar(condicion.valores))
    return fallar(QStringLiteral("No se pudieron borrar los precios del artículo: ") + db.UltimoError().text());
  return true;
}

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
    const QVariantList parametros = i >= 3 ? QVariantList{r_.InventarioPunto} : QVariantList{};
    ok = db.EjecutarSQLParam(sentencias[i], nullptr, parametros, {.avisarError = false});
  }
  r_.RegistrarResultadoPaso(ok);
}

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
  if (propia) {
    if (ok && !db.TransaccionFallida() && db.vCommitTrans(false)) return true;
    while (db.NivelTransaccion() > 0) db.vRollBackTrans();
    return false;
  }
  return ok;
}
