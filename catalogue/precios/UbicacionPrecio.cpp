/*
 * Finds the price of an item by reading the candidate lists, then the item with its stored prices,
 * and letting a chooser or the preselected row decide. The query object is both input and output:
 * UbicarPrecio completes its unit, passes it to LeerListas and seleccionarPrecioItem, and the
 * latter writes price, list, lot and discount back into it. When the preferred lists give nothing
 * to take, UbicarPrecio calls itself once with the search widened. The two functions at the end
 * are plain look-ups that stand apart from this path.
 */
#include "precios/UbicacionPrecio.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>

#include "DecimalComoTexto.h"
#include "ServiciosAlicuotas.h"
#include "ServiciosInventario.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "codigos/ResolucionCodigoItem.h"
#include "fichas/TextosFichas.h"
#include "mensajes/ServicioMensajes.h"
#include "precios/ISelectorPrecio.h"
#include "precios/ListasVigentes.h"
#include "precios/PreparacionPrecios.h"
#include "texto/TablaCadenas.h"

// The same text also serves as the unit that unidadPrincipal falls back to when an item has none.
const QString UbicacionPrecio::kListaPredeterminada = QStringLiteral("DEF");

namespace {

constexpr qint32 kCadenaNoAbreTabla = 35128;
constexpr qint32 kCadenaSinPrecio = 35129;
// Three pieces of one message: the preferred lists go after the first, the item's code after the
// second, and the third closes it.
constexpr qint32 kCadenaNoEncontroPreferida = 36768;
constexpr qint32 kCadenaParaEsteArticulo = 36769;
constexpr qint32 kCadenaSeBuscaraOtro = 36770;
constexpr qint32 kCadenaIngresePrecio = 36816;

// The rights to a price of a protected list: one held silently, or another
// that a supervisor may grant on the spot.
constexpr qint32 kPermisoPrecioProtegido = 401;
constexpr qint32 kPermisoAutorizarPrecioProtegido = 402;

QString cadena(qint32 n) { return TablaCadenas::zelVuzazir().texto(n); }

// UbicarPrecio and its helpers send their messages through here, so an unattended look-up never
// stops at a message box.
void avisar(const PriceQuery& q, const QString& texto, int icono) {
  if (!q.Desatendido) ServicioMensajes::MsgBox(texto, icono, TextosFichas::producto());
}

// Column names, Monday first, because Qt numbers the days from Monday 1 to Sunday 7 and the index
// is that number less one: a Wednesday is 3 and takes entry 2. The order must not change.
const char* const kDias[] = {"DiaSemanaLunes",  "DiaSemanaMartes", "DiaSemanaMiercoles", "DiaSemanaJueves",
                             "DiaSemanaViernes", "DiaSemanaSabado", "DiaSemanaDomingo"};

// A list's six flags come as the bits of one column: each column a set
// hands over has its own cost, and a price is looked up on every line.
// Flags are stored as 1 and 0; a Null one reads as false.
constexpr qint32 kMarcaAutorizacion = 1;
constexpr qint32 kMarcaVirtual = 2;
constexpr qint32 kMarcaComoDescuento = 4;
constexpr qint32 kMarcaHuerfano = 8;
constexpr qint32 kMarcaIncluirImpuesto = 16;
constexpr qint32 kMarcaAutomatico = 32;

// The weights must match the kMarca constants that LeerListas masks with. A list with Autorizacion
// and IncluirImpuesto set gives 1 + 16 = 17. Without COALESCE a single Null flag would make the
// whole sum Null and lose the other five.
QString marcasLista() {
  return QStringLiteral(
      "(COALESCE(L.Autorizacion, 0) + 2 * COALESCE(L.Virtual, 0) + 4 * COALESCE(L.ComoDescuento, 0) + 8 * "
      "COALESCE(L.CalcularHuerfano, 0) + 16 * COALESCE(L.IncluirImpuesto, 0) + 32 * COALESCE(L.Automatico, 0))");
}

// A text of SQL literals: the quoted codes of "('A', 'B')", quotes doubled
// inside. No value when the text is anything else.
std::optional<QStringList> leerLista(const QString& t) {
  // An ordinary code leaves here; both ends must look like a list before the text is read
  // character by character.
  if (!t.startsWith(QStringLiteral("('")) || !t.endsWith(QStringLiteral("')"))) return std::nullopt;
  QStringList codigos;
  qsizetype i = 1;
  const qsizetype fin = t.size() - 1;  // the closing bracket
  // Each pass takes one quoted code, the blanks around it and the comma after it: "('A', 'O''B')"
  // gives A and then O'B. Two commas in a row fail, since a quote must follow the first.
  while (i < fin) {
    while (i < fin && t[i] == u' ') ++i;
    if (i >= fin || t[i] != u'\'') return std::nullopt;
    QString codigo;
    for (++i;; ++i) {
      // The closing bracket was reached inside a quote, so the text is not a list.
      if (i >= fin) return std::nullopt;
      if (t[i] == u'\'') {
        // A doubled quote is one quote of the code. The look-ahead stops before the bracket, and
        // the extra step skips the second quote so that it does not end the code.
        if (i + 1 < fin && t[i + 1] == u'\'') {
          codigo += u'\'';
          ++i;
          continue;
        }
        break;
      }
      codigo += t[i];
    }
    codigos << codigo;
    ++i;
    while (i < fin && t[i] == u' ') ++i;
    if (i < fin) {
      if (t[i] != u',') return std::nullopt;
      ++i;
    }
  }
  if (codigos.isEmpty()) return std::nullopt;
  return codigos;
}

// The item as the look-up reads it.
struct DatosItem {
  // While this is false the other fields hold only their defaults, so callers test it before
  // copying them.
  bool encontrado = false;
  QString descripcion;
  QString departamento;
  qint32 claseI = 0;
  QString marca;
  bool importado = false;
  Monto factorCambio;
  bool exento = false;
};

// Serves the typed-price route of UbicarPrecio, which needs the tax class. A failed read and an
// unknown item look the same to the caller: encontrado stays false.
DatosItem leerItem(const QString& idItem, clsDB& db) {
  DatosItem d;
  clsRecordset rs;
  // The item's foreign currency comes with the currencies; until then the
  // caller's value stays.
  if (!db.SentenciaReutilizable(QStringLiteral("SELECT Descripcion, idDepartamento, ClaseI, idMarca, OrigenItem, "
                                               "FactorCambioUtilizado, Exento FROM Items WHERE idItem = ?"))
           .Abrir(rs, {idItem}) ||
      rs.Eof())
    return d;
  d.encontrado = true;
  d.descripcion = rs.Texto(QStringLiteral("Descripcion"));
  d.departamento = rs.Texto(QStringLiteral("idDepartamento"));
  d.claseI = rs.Entero(QStringLiteral("ClaseI"));
  d.marca = rs.Texto(QStringLiteral("idMarca"));
  d.importado = rs.Entero(QStringLiteral("OrigenItem")) == 1;
  d.factorCambio = rs.MontoCampo(QStringLiteral("FactorCambioUtilizado"));
  d.exento = rs.Logico(QStringLiteral("Exento"));
  return d;
}

// The item and its stored prices of the unit (and lot) in one statement,
// with the rate of the item's tax class when the rates' service reads it
// alongside: a price is looked up on every line. alicuota is set when the
// rate was read.
DatosItem leerItemYPrecios(const PreparacionPrecios::Datos& d, clsDB& db, QList<PrecioCapa>& precios,
                           std::optional<std::optional<TasaImpuesto>>& alicuota) {
  // Assigned only after one of the two reads succeeds, so a failure returns an item not found and
  // no prices.
  DatosItem item;
  alicuota.reset();
  const bool conCapa = !d.capa.isEmpty();
  const auto texto = [&](const QString& columnasTasa) {
    const clsSQLSyntaxEngine& s = db.Sintaxis();
    // The price conditions belong to the join and not to the WHERE: an item with no matching price
    // still yields one row, with its price columns Null. In the WHERE they would make the item
    // itself disappear.
    QString t = QStringLiteral("SELECT I.Descripcion, I.idDepartamento, I.ClaseI, I.idMarca, I.OrigenItem, ") +
                DecimalComoTexto(s, QStringLiteral("I.FactorCambioUtilizado")) +
                QStringLiteral(", I.Exento, P.idLista, ") + DecimalComoTexto(s, QStringLiteral("P.Precio")) +
                QStringLiteral(", P.ItemCapaCodigo, P.Exento AS PrecioExento") +
                (columnasTasa.isEmpty() ? QString() : QStringLiteral(", ") + columnasTasa) +
                QStringLiteral(" FROM Items I LEFT JOIN ") + PreparacionPrecios::PreciosPorArticulo(db, QStringLiteral("P")) +
                QStringLiteral(" ON (P.Inv = ? AND P.idItem = I.idItem AND P.idUnidad = ? AND P.Fijo = ") +
                db.Sintaxis().sTrue();
    // Without a lot the condition is left out, and the prices of all the unit's lots come back.
    if (conCapa) t += QStringLiteral(" AND P.ItemCapaCodigo = ?");
    return t + QStringLiteral(") WHERE I.idItem = ?");
  };
  // The values follow the question marks of the text: inventory, unit, the lot if there is one,
  // and the item last. Both forms of the statement share them.
  QVariantList valores{d.inventario, d.unidad};
  if (conCapa) valores << d.capa;
  valores << d.idItem;
  // Read by position as the rows come: the item's columns (and the rate)
  // once, then each row's price.
  DatosItem leido;
  // The outer level tells whether a rate was read with the item; the inner one is the answer
  // itself, which may be empty and still counts as read.
  std::optional<std::optional<TasaImpuesto>> tasa;
  const auto fila = [&](const QSqlQuery& r, bool conTasa) {
    if (!leido.encontrado) {
      leido.encontrado = true;
      leido.descripcion = clsRecordset::TextoDe(r.value(0));
      leido.departamento = clsRecordset::TextoDe(r.value(1));
      leido.claseI = clsRecordset::EnteroDe(r.value(2));
      leido.marca = clsRecordset::TextoDe(r.value(3));
      leido.importado = clsRecordset::EnteroDe(r.value(4)) == 1;
      leido.factorCambio = clsRecordset::MontoDe(r.value(5));
      leido.exento = clsRecordset::LogicoDe(r.value(6));
      // The rate is column 11, right after the eleven fixed columns 0 to 10. A column added before
      // it in the SELECT shifts this index.
      if (conTasa) tasa = ServiciosAlicuotas::AlicuotaDeColumna(r.value(11));
    }
    const QVariant lista = r.value(7);
    if (lista.isNull()) return;  // an item without prices
    PrecioCapa p;
    p.idLista = clsRecordset::TextoDe(lista);
    p.Precio = clsRecordset::MontoDe(r.value(8));
    p.ItemCapaCodigo = clsRecordset::TextoDe(r.value(9));
    p.Exento = clsRecordset::LogicoDe(r.value(10));
    precios << p;
  };
  // The class as the rates' reader takes it: the item's own.
  const QString columnasTasa =
      Servicio<ServiciosAlicuotas>()->ColumnasAlicuota(QStringLiteral("COALESCE(I.ClaseI, 0)"), db);
  // Empty rate columns mean that the rate cannot be joined, and the first statement is not even
  // tried. If it is tried and fails, the plain one below takes over.
  bool ok = !columnasTasa.isEmpty() &&
            db.SentenciaReutilizableSilenciosa(texto(columnasTasa)).Recorrer(valores, [&](const QSqlQuery& r) {
              fila(r, true);
            });
  if (!ok) {
    // Without the rate (a database without the rates' table): the item and
    // its prices alone, the rate asked apart.
    leido = DatosItem();
    // The first read may have failed after some rows; whatever it left must go, or the second read
    // would append the same prices again.
    tasa.reset();
    precios.clear();
    ok = db.SentenciaReutilizable(texto(QString())).Recorrer(valores, [&](const QSqlQuery& r) { fila(r, false); });
  }
  if (!ok) {
    precios.clear();
    return item;
  }
  item = std::move(leido);
  alicuota = tasa;
  return item;
}

// A protected row taken without the chooser: the user holds the right, or
// (when someone is there to ask) a supervisor grants the other one.
bool accesoPrecioProtegido(const PriceQuery& q) {
  // The silent right is tried first, so a user who holds it is never interrupted. Unattended, it
  // is the only one that counts.
  auto seguridad = Servicio<ServiciosSeguridad>();
  if (seguridad->VerificarPermiso(kPermisoPrecioProtegido, QString(), QString(), false, false)) return true;
  if (!q.Desatendido &&
      seguridad->VerificarPermiso(kPermisoAutorizarPrecioProtegido, QString(), QString(), true, false))
    return true;
  avisar(q, QStringLiteral("No se tiene acceso a este precio"), vb::Exclamation);
  return false;
}

// The window's pending events run once, never from inside another pass.
void procesarEventosUnaVez() {
  // A handler run by processEvents may price another line and arrive here again; the flag makes
  // that inner call return at once instead of nesting event passes.
  static bool enCurso = false;
  if (enCurso) return;
  enCurso = true;
  QCoreApplication::processEvents();
  enCurso = false;
}

}  // namespace

// Text that is not a well-formed list comes back whole as one code. Empty text therefore gives one
// empty code, not an empty list, so a caller must test for emptiness first.
QStringList UbicacionPrecio::CodigosLista(const QString& codigos) {
  if (auto lista = leerLista(codigos)) return *lista;
  return {codigos};
}

// The result begins with a blank so that it can follow a column name directly.
QString UbicacionPrecio::CondicionIgualOIn(const QString& codigos, const clsSQLSyntaxEngine& s) {
  const std::optional<QStringList> lista = leerLista(codigos);
  if (!lista) return QStringLiteral(" = ") + s.Strg(codigos) + u' ';
  QStringList literales;
  for (const QString& c : *lista) literales << s.Strg(c);
  return QStringLiteral(" IN (") + literales.join(QStringLiteral(", ")) + u')';
}

// Values are only appended, never cleared, so a caller building a longer statement must call this
// at the point where its question marks fall. "('A', 'B')" yields " IN (?, ?)" and adds A and B.
QString UbicacionPrecio::CondicionIgualOInParam(const QString& codigos, QVariantList& valores) {
  const std::optional<QStringList> lista = leerLista(codigos);
  if (!lista) {
    // An empty code stands for Null, as its literal does: it finds nothing.
    valores << (codigos.trimmed().isEmpty() ? QVariant() : QVariant(codigos));
    return QStringLiteral(" = ? ");
  }
  QStringList marcas;
  for (const QString& c : *lista) {
    marcas << QStringLiteral("?");
    valores << c;
  }
  return QStringLiteral(" IN (") + marcas.join(QStringLiteral(", ")) + u')';
}

UbicacionPrecio::Consulta UbicacionPrecio::ConsultaListas(const PriceQuery& q, const QDate& hoy,
                                                          const clsSQLSyntaxEngine& s) {
  Consulta c;
  QString condicion;
  // The first condition that applies excludes the others. A forced or preferred list is thus
  // accepted even if it is virtual and PermitirVirtual is off; that flag only matters when the
  // search is open.
  if (q.ForzarLista)
    condicion = QStringLiteral("L.idLista") + CondicionIgualOInParam(q.idLista, c.valores) + u' ';
  else if (!q.PreferirLista.isEmpty() && q.BuscarPrimeroEnPreferida)
    condicion = QStringLiteral("L.idLista ") + CondicionIgualOInParam(q.PreferirLista, c.valores);
  else if (!q.PermitirVirtual)
    condicion = QStringLiteral(" L.Virtual <> ") + s.sTrue() + u' ';

  QString donde;
  if (q.OverrideVigencia) {
    // With no condition either, the WHERE stays empty and every list is a candidate.
    if (!condicion.isEmpty()) donde = QStringLiteral("WHERE ") + condicion;
  } else {
    const QString t = s.sTrue();
    // Today without a time of day, as the range's days are stored, so both
    // ends of the range count.
    const QVariant d(hoy);
    // Bound after the codes because the validity text follows the condition. For the preferred
    // lists "('A', 'B')" the values are A, B, the day, the day.
    c.valores << d << d;
    // One of three ways is enough: always valid, inside the date range, or valid on this weekday.
    // hoy must be a valid date here, since an invalid one has weekday 0 and would index before the
    // start of kDias.
    const QString vigencia = QStringLiteral("(L.VigenteSiempre = ") + t + QStringLiteral(" OR (L.VigentePorFecha = ") +
                             t + QStringLiteral(" AND L.FechaDesde <= ? AND L.FechaHasta >= ?) OR (L.VigentePorDiaSemana = ") + t + QStringLiteral(" AND L.") +
                             QLatin1String(kDias[hoy.dayOfWeek() - 1]) + QStringLiteral(" = ") + t +
                             QStringLiteral("))");
    donde = QStringLiteral("WHERE ") + (condicion.isEmpty() ? QString() : condicion + QStringLiteral(" AND ")) +
            vigencia;
  }
  // LeerListas reads these columns by position, from 0 to 11 with the flags last, so any change of
  // order has to be made there too. The lists come out in the order of L.Orden.
  c.sql = QStringLiteral(
              " SELECT L.PrecisionDec, L.ValorCero, L.vTipo, L.vFactor, L.idLista, L.Descripcion, L.RedondearA, "
              "L.SugerirDescuento, L.vBasadoEn, L.PorcentajeUtilidad, L.ModoCalculo, ") +
          marcasLista() + QStringLiteral(" AS Marcas FROM ListaDePrecios L ") +
          donde + QStringLiteral(" ORDER BY L.Orden ASC");
  return c;
}

bool UbicacionPrecio::LeerListas(const PriceQuery& q, const QDate& hoy, clsDB& db, QList<ListaCandidata>& listas) {
  listas.clear();
  ListasVigentes::Clave clave;
  if (q.Listas) {
    // The key must hold every argument that ConsultaListas uses; one left out would let a look-up
    // receive the lists of a different question.
    clave.forzar = q.ForzarLista;
    // When the list is not forced its code plays no part in the query, so it is left out of the
    // key and look-ups that differ only in it share an entry. The date is treated the same way
    // under OverrideVigencia.
    clave.idLista = q.ForzarLista ? q.idLista : QString();
    clave.preferidas = q.PreferirLista;
    clave.soloPreferidas = q.BuscarPrimeroEnPreferida;
    clave.permitirVirtual = q.PermitirVirtual;
    clave.sinVigencia = q.OverrideVigencia;
    clave.hoy = q.OverrideVigencia ? QDate() : hoy;
    if (const QList<ListaCandidata>* guardadas = q.Listas->Buscar(db, clave)) {
      listas = *guardadas;
      return true;
    }
  }
  // Taken before the query runs, so the lists are stored with the mark in force before the read
  // and not with one that changed during it.
  const quint64 marca = ListasVigentes::Marca();
  const Consulta c = ConsultaListas(q, hoy, db.Sintaxis());
  const bool ok = db.SentenciaReutilizable(c.sql).Recorrer(c.valores, [&](const QSqlQuery& r) {
    ListaCandidata l;
    l.PrecisionDec = clsRecordset::EnteroDe(r.value(0));
    l.ValorCero = clsRecordset::MontoDe(r.value(1));
    l.vTipo = clsRecordset::EnteroDe(r.value(2));
    l.vFactor = clsRecordset::MontoDe(r.value(3));
    l.idLista = clsRecordset::TextoDe(r.value(4));
    l.Descripcion = clsRecordset::TextoDe(r.value(5));
    l.RedondearA = clsRecordset::MontoDe(r.value(6));
    l.SugerirDescuento = clsRecordset::MontoDe(r.value(7));
    l.vBasadoEn = clsRecordset::TextoDe(r.value(8));
    l.PorcentajeUtilidad = clsRecordset::MontoDe(r.value(9));
    l.ModoCalculo = clsRecordset::EnteroDe(r.value(10));
    const qint32 marcas = clsRecordset::EnteroDe(r.value(11));
    // Each mask leaves its own bit: 17 gives 1 for Autorizacion, 16 for IncluirImpuesto and 0 for
    // the other four.
    l.Autorizacion = marcas & kMarcaAutorizacion;
    l.Virtual = marcas & kMarcaVirtual;
    l.ComoDescuento = marcas & kMarcaComoDescuento;
    l.CalcularHuerfano = marcas & kMarcaHuerfano;
    l.IncluirImpuesto = marcas & kMarcaIncluirImpuesto;
    l.Automatico = marcas & kMarcaAutomatico;
    listas << l;
  });
  if (!ok) {
    // Rows may have arrived before the failure; a partial set must not pass for the candidate
    // lists.
    listas.clear();
    return false;
  }
  // Only a completed read is stored, and one that found no list at all is stored too.
  if (q.Listas) q.Listas->Guardar(db, clave, listas, marca);
  return true;
}

// Falls back to this machine's date when the server's time is not valid, so the result can always
// be used to pick a weekday.
QDate UbicacionPrecio::hoyServidor() {
  const QDateTime servidor = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  return servidor.isValid() ? servidor.date() : QDate::currentDate();
}

QString UbicacionPrecio::unidadPrincipal(const QString& idItem, clsDB& db) {
  // Three sources in turn: the inventory service, the unit marked as principal in the table, and
  // the default text. The result is never empty.
  QString u = Servicio<ServiciosInventario>()->UnidadPrincipalItem(idItem, db, db.Sintaxis());
  if (!u.isEmpty()) return u;
  clsRecordset rs;
  if (db.SentenciaReutilizable(QStringLiteral("SELECT idUnidad FROM ItemsUnidades WHERE idItem = ? AND EsPrincipal = ") +
                               db.Sintaxis().sTrue())
          .Abrir(rs, {idItem}) &&
      !rs.Eof())
    u = rs.Texto(QStringLiteral("idUnidad"));
  return u.isEmpty() ? kListaPredeterminada : u;
}

bool UbicacionPrecio::UbicarPrecio(PriceQuery& q, clsDB& db) {
  // Outputs of an earlier look-up are reset, since the caller may reuse the same query for another
  // line.
  q.TipoRetornado.clear();
  q.PrecioManual = false;
  // The server is asked for its date only when validity counts; otherwise ConsultaListas does not
  // look at it.
  const QDate hoy = q.OverrideVigencia ? QDate() : hoyServidor();
  // Written into the caller's query, so the caller also learns which unit was priced.
  if (q.Unidad.isEmpty()) q.Unidad = unidadPrincipal(q.idItem, db);

  QList<ListaCandidata> listas;
  if (!LeerListas(q, hoy, db, listas)) {
    if (q.AvisarErrorAbriendo) avisar(q, cadena(kCadenaNoAbreTabla), vb::Critical);
    return false;
  }

  bool resultado = false;
  if (seleccionarPrecioItem(q, listas, db)) {
    resultado = true;
    if (q.Capa.isEmpty() && q.PrecioManual) {
      // A price typed for no lot in particular: the user names the lot.
      q.Capa = q.Desatendido ? QString()
                             : Servicio<ServiciosInventario>()->SolicitarCapa(
                                   q.idItem, ResolucionCodigoItem::InventarioActual(), q.Unidad, db, db.Sintaxis());
      // A typed price with no lot does not count as found, even though the amount is already in q.
      // Unattended nobody can name the lot, so the answer is false.
      resultado = !q.Capa.isEmpty();
    }
  } else if (q.NoTienePrecioEnLista || q.PreferirLista.isEmpty() || !q.BuscarPrimeroEnPreferida) {
    // Reached when the item has no usable price in the lists, or when no search limited to
    // preferred lists was asked for, so there is nothing wider to try.
    if (q.AvisarErrorNoPrecio)
      avisar(q,
             q.ForzarLista ? QStringLiteral("El Item ") + q.idItem +
                                 QStringLiteral(" no tiene precio registrado en la lista de precios ") + q.idLista
                           : cadena(kCadenaSinPrecio),
             vb::Exclamation);
    // This route does not ask for a lot, so it is open only to a query that already carries one.
    if (!q.Capa.isEmpty() && q.PermitirAdicionManual) {
      const DatosItem item = leerItem(q.idItem, db);
      if (item.encontrado) q.ClaseI = item.claseI;
      q.Exento = q.ForzarExento;
      q.PrecioManual = true;
      q.Precio = Monto();
      q.PrecioExt = Monto();
      q.MonedaExt.clear();
      std::shared_ptr<ISelectorPrecio> selector = q.FormSel ? q.FormSel : Servicio<ISelectorPrecio>();
      // Unattended there is nobody to type an amount, which ends the same way as a cancelled
      // prompt.
      const std::optional<Monto> monto =
          q.Desatendido ? std::nullopt : selector->PedirMonto(cadena(kCadenaIngresePrecio) + q.idItem, Monto());
      // A cancelled prompt prices nothing: the line must not take a 0.
      if (monto) {
        q.Precio = *monto;
        resultado = true;
      } else {
        q.PrecioManual = false;
      }
    }
  } else {
    // The preferred lists could not be prepared: the search goes over every
    // valid list, with the caller's other arguments.
    avisar(q,
           cadena(kCadenaNoEncontroPreferida) + q.PreferirLista + cadena(kCadenaParaEsteArticulo) + q.idItem +
               cadena(kCadenaSeBuscaraOtro),
           vb::Exclamation);
    // With BuscarPrimeroEnPreferida off the inner call cannot enter this branch again, so the
    // widening happens at most once. PreferirLista is kept, and the preparation still knows which
    // lists are preferred.
    PriceQuery otra = q;
    otra.BuscarPrimeroEnPreferida = false;
    otra.NoTienePrecioEnLista = false;
    otra.HabilitarSiemprePrecioManual = false;
    otra.ChkGuardarPrecioSiempreHabilitado = false;
    otra.PrecioVirtualForzarNoDesglosarComoDescuento = false;
    resultado = UbicarPrecio(otra, db);
    // The inner call's results are taken whole, then the five arguments changed for it get the
    // caller's values back.
    const PriceQuery original = q;
    q = otra;
    q.BuscarPrimeroEnPreferida = original.BuscarPrimeroEnPreferida;
    q.NoTienePrecioEnLista = original.NoTienePrecioEnLista;
    q.HabilitarSiemprePrecioManual = original.HabilitarSiemprePrecioManual;
    q.ChkGuardarPrecioSiempreHabilitado = original.ChkGuardarPrecioSiempreHabilitado;
    q.PrecioVirtualForzarNoDesglosarComoDescuento = original.PrecioVirtualForzarNoDesglosarComoDescuento;
    q.TipoRetornado.clear();
  }
  if (q.FixTeclaBug && !q.Desatendido) procesarEventosUnaVez();
  return resultado;
}

bool UbicacionPrecio::seleccionarPrecioItem(PriceQuery& q, const QList<ListaCandidata>& listas, clsDB& db) {
  // The caller's own chooser goes before the registered one.
  std::shared_ptr<ISelectorPrecio> selector = q.FormSel ? q.FormSel : Servicio<ISelectorPrecio>();

  PreparacionPrecios::Datos d;
  d.inventario = ResolucionCodigoItem::InventarioActual();
  d.idItem = q.idItem;
  d.unidad = q.Unidad;
  d.capa = q.Capa;
  QList<PrecioCapa> precios;
  std::optional<std::optional<TasaImpuesto>> alicuota;
  const DatosItem item = leerItemYPrecios(d, db, precios, alicuota);
  // For an item not found q keeps the tax class it came with, and the preparation below works with
  // that one.
  if (item.encontrado) {
    d.descripcion = q.idItem + QStringLiteral(": ") + item.marca + u' ' + item.descripcion;
    q.ClaseI = item.claseI;
    q.FactorCambio = item.factorCambio;
    q.Importado = item.importado;
    d.itemExento = item.exento || q.ForzarExento;
    d.departamento = item.departamento;
  }
  // The test is needed because CodigosLista turns empty text into one empty code, which would
  // count as a preferred list.
  if (!q.PreferirLista.isEmpty()) d.preferidas = CodigosLista(q.PreferirLista);
  d.claseI = q.ClaseI;
  d.forzarExento = q.ForzarExento;
  d.permitirManual = q.PermitirAdicionManual;
  d.noDesglosarVirtual = q.PrecioVirtualForzarNoDesglosarComoDescuento;
  // The rate read with the item is its class's (q.ClaseI is the item's).
  if (item.encontrado && alicuota) {
    // Set even when the rate itself is empty: it says that the question was already answered.
    d.alicuotaLeida = true;
    d.alicuota = *alicuota;
  }

  PreparacionPrecios preparacion(db);
  if (!preparacion.Preparar(d, listas, precios)) return false;

  // UbicarPrecio reads this after a false result to choose between giving up and widening the
  // search, so it is set before any of the returns below.
  q.NoTienePrecioEnLista = preparacion.filas().isEmpty();
  const bool manual = preparacion.precioManualHabilitado();
  // One row alone is taken without asking, two or more are a choice. With typed prices enabled, a
  // single row also asks if the caller wants them always offered, and so does having no row at
  // all.
  const bool hayEleccion = preparacion.filas().size() > 1 ||
                           (q.PermitirAdicionManual && q.HabilitarSiemprePrecioManual && manual) ||
                           (q.NoTienePrecioEnLista && manual);
  const bool preguntar = hayEleccion && !q.Desatendido && selector->Atendido();
  // The qualified call bypasses the virtual override and runs the interface's own Elegir, so no
  // chooser of a derived class opens when there is nothing or nobody to ask.
  const EleccionPrecio e =
      preguntar ? selector->Elegir(preparacion, q.ChkGuardarPrecioSiempreHabilitado, q.HabilitarSiemprePrecioManual)
                : selector->ISelectorPrecio::Elegir(preparacion, false, false);
  q.Capa = e.capa;
  q.PrecioManual = e.precioManualIntroducido;

  if (q.PrecioManual) {
    q.Exento = d.itemExento;
    q.Precio = e.precioManual;
    q.idLista = kListaPredeterminada;
    q.DescuentoPorcentual = false;
    q.DescuentoSugerido = Monto();
    q.Importado = false;
    q.TipoRetornado.clear();
  } else {
    // An index outside the offered rows means that no row was taken.
    if (e.fila < 0 || e.fila >= preparacion.filas().size()) return false;
    const PrecioOfrecido& f = preparacion.filas()[e.fila];
    // The chooser checks a protected row itself; a row taken without it is
    // checked here.
    if (f.RequiereAutorizacion && !preguntar && !accesoPrecioProtegido(q)) {
      // A refused row counts as no price, which keeps UbicarPrecio from going on to search the
      // other lists.
      q.NoTienePrecioEnLista = true;
      return false;
    }
    q.Exento = f.Precio.Exento;
    q.Precio = f.Precio.Precio;
    q.idLista = f.Precio.idLista;
    q.DescuentoPorcentual = f.DescuentoPorcentual;
    // The choice may decline the discount of the row while still taking its price.
    q.DescuentoSugerido = e.sinDescuento ? Monto() : f.Descuento;
    q.TipoRetornado = f.TipoRetornado;
    q.Importado = false;
  }
  // Replaces the item's own factor stored above; that one remains in q only when no price is
  // returned.
  q.FactorCambio = Monto(1);
  if (q.CalcularExtranjero) {
    q.MonedaExt.clear();
    // A typed amount is also handed back as the foreign price; a price taken from a list leaves it
    // at 0.
    q.PrecioExt = q.PrecioManual ? q.Precio : Monto();
  } else {
    q.PrecioExt = Monto();
    q.MonedaExt = QStringLiteral("0");
  }
  return true;
}

bool UbicacionPrecio::UbicarPrecioAplicacion(PeticionPrecio& p, clsDB& db) {
  PriceQuery q(p);
  const bool r = UbicarPrecio(q, db);
  // Only the base part is copied back, whether or not a price was found, so the unit and the other
  // completed fields reach the caller in both cases.
  p = static_cast<const PeticionPrecio&>(q);
  return r;
}

bool UbicacionPrecio::PrecioItemLista(const QString& idItem, QString& idLista, Monto& precio, bool forzarLista,
                                      bool avisarErrorAbriendo, bool avisarErrorNoPrecio,
                                      bool permitirAdicionManual, bool& precioManual, bool& exento, clsDB& db) {
  // Reset before anything can fail, so the flag is valid on every return; the other outputs change
  // only on a true result.
  precioManual = false;
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString sql = forzarLista ? QStringLiteral("SELECT * FROM Precios WHERE idLista = ") + s.Strg(idLista) +
                                        QStringLiteral(" AND idItem=") + s.Strg(idItem)
                                  : QStringLiteral("SELECT * FROM Precios WHERE idItem=") + s.Strg(idItem);
  clsRecordset rs;
  if (!db.AbrirRs(rs, sql, {.soloAvance = true})) {
    if (avisarErrorAbriendo) ServicioMensajes::MsgBox(cadena(kCadenaNoAbreTabla), vb::Critical, TextosFichas::producto());
    return false;
  }
  if (!rs.Eof()) {
    precio = rs.MontoCampo(QStringLiteral("Precio"));
    // idLista is input and output: without forzarLista the caller learns here which list the row
    // belongs to.
    idLista = rs.Texto(QStringLiteral("idLista"));
    exento = rs.Logico(QStringLiteral("Exento"));
    return true;
  }
  if (avisarErrorNoPrecio) ServicioMensajes::MsgBox(cadena(kCadenaSinPrecio), vb::Exclamation, TextosFichas::producto());
  if (!permitirAdicionManual) return false;
  precioManual = true;
  // idLista keeps the caller's value on this path, as no row supplies one.
  precio = Monto();
  exento = false;
  return true;
}

bool UbicacionPrecio::ParametrosListaDepartamento(const QString& idLista, const QString& idItem,
                                                  ParametrosDepartamentoLista& p, clsDB& db) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  // The join is there to rule out virtual lists, and the subquery finds the item's department.
  // Errors are not announced, so a failed read ends like a list without parameters.
  if (!db.AbrirRs(rs,
                  QStringLiteral("SELECT D.* FROM ListaDePreciosDepartamentos AS D INNER JOIN ListaDePrecios AS P ON "
                                 "D.idLista = P.idLista WHERE P.Virtual <> ") +
                      s.sTrue() + QStringLiteral(" AND D.idLista = ") + s.Strg(idLista) +
                      QStringLiteral(" AND D.idDepartamento IN ( SELECT idDepartamento FROM Items WHERE idItem = ") +
                      s.Strg(idItem) + u')',
                  {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return false;
  p.ModoCalculo = rs.Entero(QStringLiteral("ModoCalculo"));
  p.PorcentajeUtilidad = rs.MontoCampo(QStringLiteral("PorcentajeUtilidad"));
  p.Redondear = rs.Logico(QStringLiteral("Redondear"));
  // The stored step is ignored while rounding is off, so a reader of p sees 0 and not a leftover
  // value.
  p.RedondearA = p.Redondear ? rs.MontoCampo(QStringLiteral("RedondearA")) : Monto();
  p.SugerirDescuento = rs.MontoCampo(QStringLiteral("SugerirDescuento"));
  p.IncluirImpuesto = rs.Logico(QStringLiteral("IncluirImpuesto"));
  p.Automatico = rs.Logico(QStringLiteral("Automatico"));
  p.CalcularHuerfano = rs.Logico(QStringLiteral("CalcularHuerfano"));
  p.idDepartamento = rs.Texto(QStringLiteral("idDepartamento"));
  return true;
}
