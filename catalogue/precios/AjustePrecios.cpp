#include "precios/AjustePrecios.h"

#include <QSqlQuery>
#include <QStringList>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "precios/CalculoPrecio.h"
#include "ServiciosAlicuotas.h"
#include "ServiciosNube.h"
#include "ServiciosPuntosWeb.h"
#include "ServiciosSeguridad.h"

namespace {

const Monto kUno(1);
const QString kSinCapa = QStringLiteral("DEF");

Monto redondeado(Monto x, const Monto& paso) {
  CalculoPrecio::RedondearAMultiplo(x, paso);
  return x;
}

Monto sinImpuesto(const Monto& bruto, const Monto& alicuota) { return bruto / (kUno + alicuota); }

// A price without tax moved to a step of its price with tax; a step of 0
// leaves it as it is.
Monto conPasoSobreBruto(const Monto& neto, const Monto& alicuota, const Monto& paso) {
  if (paso.esCero()) return neto;
  return sinImpuesto(redondeado(neto * (kUno + alicuota), paso), alicuota);
}

bool tipoPideImpuesto(const ParametrosAjustePrecios& p) {
  switch (p.tipo) {
    case TipoAjustePrecio::Recalcular:
    case TipoAjustePrecio::Porcentaje:
    case TipoAjustePrecio::MontoFijo:
    case TipoAjustePrecio::Redondear:
      return true;
    case TipoAjustePrecio::PrecioFijo:
      return p.impuestoIncluido;
    default:
      return false;
  }
}

// Rows one UPDATE writes. The rows of a block go to the database as a
// derived table of their keys, the prices read and the new prices, which
// the UPDATE joins to Precios by the key: one statement and one look-up of
// the key for each row, however long the block. A hundred rows keep a
// statement within SQLite's limit of 999 values and 500 joined SELECTs.
// MariaDB takes five hundred: each run of a prepared statement there costs
// two round trips (the driver resets the statement on the server before
// it runs), so the rows go in fewer, longer statements.
int filasPorSentencia(enumSintaxisSQL d) { return d == esSQL_MySQL ? 500 : 100; }

// The largest power of two not above n (n >= 1).
int mayorPotenciaDeDos(int n) {
  int t = 1;
  while (t * 2 <= n) t *= 2;
  return t;
}

// The UPDATE of one row, only while it holds the price and former price
// read. Its values: the new price, the moment, the key and the two prices
// read. The former price is the one the row still holds, which the key
// checks; undo leaves it.
QString sentenciaActualizarUna(bool deshacer) {
  return (deshacer ? QStringLiteral("UPDATE Precios SET Precio = ")
                   : QStringLiteral("UPDATE Precios SET PrecioAnterior = Precio, Precio = ")) +
         QStringLiteral("?, FechaAjuste = ? WHERE Inv = ? AND idLista = ? AND idItem = ? AND idUnidad = ? AND "
                        "ItemCapaCodigo = 'DEF' AND Precio = ? AND PrecioAnterior = ?");
}

// Whether the database joins a table to the rows an UPDATE writes; the
// others write one row a statement. SQLite's UPDATE ... FROM came with
// 3.33: the library, the same for every connection of the program, is
// asked once.
bool actualizaConJoin(clsDB& db) {
  if (db.SintaxisSQL() == esSQL_MySQL) return true;
  if (db.SintaxisSQL() != esSQL_SQLite) return false;
  static const bool conFrom = [&db] {
    bool r = false;
    db.SentenciaReutilizableSilenciosa(QStringLiteral("SELECT sqlite_version()")).Recorrer({}, [&r](const QSqlQuery& q) {
      const QStringList v = q.value(0).toString().split(u'.');
      r = v.size() >= 2 && (v[0].toInt() > 3 || (v[0].toInt() == 3 && v[1].toInt() >= 33));
    });
    return r;
  }();
  return conFrom;
}

// The UPDATE of n rows joined to their derived table, each row written
// only while it holds the price and former price read (a row given twice
// is written once). Its values: each row's key, the two prices read and
// the new price, in that order; for a block whose rows share inventory,
// list and unit (comun), each row's item code instead of its key and then
// the three shared codes; and the moment, last on MariaDB, first on SQLite,
// as each dialect places the SET after or before the rows.
QString sentenciaActualizarBloque(bool deshacer, int n, bool comun, enumSintaxisSQL d) {
  const QString decimal = QStringLiteral("CAST(? AS DECIMAL(19,4))");
  QString filas = (comun ? QStringLiteral("SELECT ? AS idItem, ")
                         : QStringLiteral("SELECT ? AS Inv, ? AS idLista, ? AS idItem, ? AS idUnidad, ")) +
                  decimal + QStringLiteral(" AS Leido, ") + decimal + QStringLiteral(" AS LeidoAnterior, ") + decimal +
                  QStringLiteral(" AS Nuevo");
  const QString otra = (comun ? QStringLiteral(" UNION ALL SELECT ?, ") : QStringLiteral(" UNION ALL SELECT ?, ?, ?, ?, ")) +
                       decimal + QStringLiteral(", ") + decimal + QStringLiteral(", ") + decimal;
  for (int i = 1; i < n; ++i) filas += otra;
  const QString junta =
      (comun ? QStringLiteral("N.idItem = P.idItem AND P.Inv = ? AND P.idLista = ? AND P.idUnidad = ?")
             : QStringLiteral("N.Inv = P.Inv AND N.idLista = P.idLista AND N.idItem = P.idItem AND N.idUnidad = "
                              "P.idUnidad")) +
      QStringLiteral(" AND P.ItemCapaCodigo = 'DEF' AND N.Leido = P.Precio AND N.LeidoAnterior = P.PrecioAnterior");
  if (d == esSQL_MySQL)
    // The price read stands for the price held, which the join checks:
    // a multi-table UPDATE sets its columns in no promised order.
    return QStringLiteral("UPDATE Precios P INNER JOIN (") + filas + QStringLiteral(") N ON (") + junta +
           (deshacer ? QStringLiteral(") SET P.Precio = N.Nuevo, P.FechaAjuste = ?")
                     : QStringLiteral(") SET P.PrecioAnterior = N.Leido, P.Precio = N.Nuevo, P.FechaAjuste = ?"));
  return (deshacer ? QStringLiteral("UPDATE Precios AS P SET Precio = N.Nuevo, FechaAjuste = ? FROM (")
                   : QStringLiteral("UPDATE Precios AS P SET PrecioAnterior = Precio, Precio = N.Nuevo, "
                                    "FechaAjuste = ? FROM (")) +
         filas + QStringLiteral(") AS N WHERE ") + junta;
}

}  // namespace

bool FiltroAjustePrecios::SinFiltro() const {
  return lista.isEmpty() && departamento.isEmpty() && clase.isEmpty() && marca.isEmpty() && deposito.isEmpty() &&
         codigoDesde.isEmpty() && codigoHasta.isEmpty();
}

QString AjustePrecios::TextoTipo(TipoAjustePrecio tipo) {
  switch (tipo) {
    case TipoAjustePrecio::Recalcular: return QStringLiteral("Recalcular según parámetros almacenados en lista");
    case TipoAjustePrecio::PrecioFijo: return QStringLiteral("Establecer un precio fijo para items seleccionados");
    case TipoAjustePrecio::Porcentaje: return QStringLiteral("Aumentar o rebajar de acuerdo a un porcentaje");
    case TipoAjustePrecio::MontoFijo: return QStringLiteral("Aumentar o rebajar de acuerdo a un monto fijo");
    case TipoAjustePrecio::Redondear: return QStringLiteral("Redondear precio más impuesto");
    case TipoAjustePrecio::CambioImpuesto:
      return QStringLiteral("Adaptar cambio de impuesto sin alterar el precio final");
    case TipoAjustePrecio::Deshacer: return QStringLiteral("Deshacer el último ajuste realizado");
  }
  return {};
}

std::optional<Monto> AjustePrecios::NuevoPrecio(const ParametrosAjustePrecios& p, const FilaAjustePrecio& f,
                                                const Monto& alicuota) {
  const Monto r = f.Exento ? Monto() : alicuota;
  const Monto& p0 = f.Precio;
  const Monto& k = f.Costo;
  const Monto& s = p.redondearA;
  Monto n;
  switch (p.tipo) {
    case TipoAjustePrecio::Recalcular: {
      Monto margen = f.PorcentajeUtilidad;
      Monto neto = p0, bruto;
      CalculoPrecio::CalcularPrecio(margen, k, neto, bruto, f.ModoCalculo, f.IncluirImpuesto,
                                    f.Redondear ? f.RedondearA : Monto(), f.Exento, r);
      return neto;
    }
    case TipoAjustePrecio::PrecioFijo:
      // Each row's own rate: the same final price whatever the item's class.
      n = p.impuestoIncluido ? sinImpuesto(p.monto, r) : p.monto;
      if (p.asegurarGanancia && !(n > p0)) return std::nullopt;
      return n;
    case TipoAjustePrecio::Porcentaje: {
      const Monto factor = kUno + p.monto / 100;
      n = p.impuestoIncluido ? sinImpuesto(redondeado(p0 * (kUno + r) * factor, s), r)
                             : conPasoSobreBruto(p0 * factor, r, s);
      if (p.asegurarGanancia && !(n - k > Monto())) return std::nullopt;
      return n;
    }
    case TipoAjustePrecio::MontoFijo:
      n = p.impuestoIncluido ? sinImpuesto(redondeado(p0 * (kUno + r) + p.monto, s), r)
                             : conPasoSobreBruto(p0 + p.monto, r, s);
      if (p.asegurarGanancia && !(n - k > Monto())) return std::nullopt;
      return n;
    case TipoAjustePrecio::Redondear:
      return sinImpuesto(redondeado(p0 * (kUno + r), s), r);
    case TipoAjustePrecio::CambioImpuesto:
      if (f.Exento) return p0;
      n = p0 * (kUno + p.alicuotaAnterior) / (kUno + p.alicuotaNueva);
      if (p.asegurarGanancia && !(n > k)) return std::nullopt;
      return n;
    case TipoAjustePrecio::Deshacer:
      // A price never changed has no former one to go back to.
      if (f.PrecioAnterior.esCero()) return std::nullopt;
      return f.PrecioAnterior;
  }
  return std::nullopt;
}

QString AjustePrecios::ConsultaSeleccion(const FiltroAjustePrecios& f, bool conDatosLista,
                                         const clsSQLSyntaxEngine& s, QVariantList& valores) {
  valores.clear();
  QString columnas = QStringLiteral(
      "P.Inv, P.idLista, P.idItem, P.idUnidad, P.Precio, P.PrecioAnterior, P.Exento, I.ClaseI, "
      "IUC.CostoActual");
  QString fuente = QStringLiteral(
                       "Items I INNER JOIN ItemsUnidades U ON U.idItem = I.idItem AND U.EsPrincipal = ") +
                   s.sTrue() +
                   QStringLiteral(
                       " INNER JOIN ItemsUnidadesInvCapas IUC ON IUC.idItem = U.idItem AND IUC.idUnidad = U.idUnidad"
                       " AND IUC.ItemCapaCodigo = 'DEF'"
                       " INNER JOIN Precios P ON P.idItem = IUC.idItem AND P.idUnidad = IUC.idUnidad"
                       " AND P.Inv = IUC.Inv AND P.ItemCapaCodigo = 'DEF'");
  if (conDatosLista) {
    // The department's parameters of the list come before the list's own.
    columnas += QStringLiteral(
        ", L.PorcentajeUtilidad, L.ModoCalculo, L.IncluirImpuesto, L.Redondear, L.RedondearA, "
        "LD.idDepartamento AS DepLista, LD.PorcentajeUtilidad AS DepUtilidad, LD.ModoCalculo AS DepModo, "
        "LD.IncluirImpuesto AS DepIncluir, LD.Redondear AS DepRedondear, LD.RedondearA AS DepRedondearA");
    fuente += QStringLiteral(
        " INNER JOIN ListaDePrecios L ON L.idLista = P.idLista"
        " LEFT JOIN ListaDePreciosDepartamentos LD ON LD.idLista = P.idLista"
        " AND LD.idDepartamento = I.idDepartamento");
  }
  QStringList condiciones;
  if (!f.inventario.isEmpty()) {
    condiciones << QStringLiteral("IUC.Inv = ?");
    valores << f.inventario;
  }
  if (!f.clase.isEmpty()) {
    condiciones << QStringLiteral(
        "I.idDepartamento IN (SELECT D.idDepartamento FROM Departamentos D WHERE D.ClaseDepartamento = ?)");
    valores << f.clase;
  } else if (!f.departamento.isEmpty()) {
    condiciones << QStringLiteral("I.idDepartamento = ?");
    valores << f.departamento;
  }
  if (!f.marca.isEmpty()) {
    condiciones << QStringLiteral("I.idMarca = ?");
    valores << f.marca;
  }
  if (!f.deposito.isEmpty()) {
    // An on-hand row in the warehouse, whatever its quantity; the row is
    // selected once even when the item has several.
    condiciones << QStringLiteral(
        "EXISTS (SELECT 1 FROM Cantidades C WHERE C.idItem = P.idItem AND C.idUnidad = P.idUnidad"
        " AND C.Inv = P.Inv AND C.ItemCapaCodigo = 'DEF' AND C.idDeposito = ?)");
    valores << f.deposito;
  }
  if (!f.lista.isEmpty()) {
    condiciones << QStringLiteral("P.idLista = ?");
    valores << f.lista;
  }
  if (!f.codigoDesde.isEmpty()) {
    condiciones << QStringLiteral("I.idItem >= ?");
    valores << f.codigoDesde;
  }
  if (!f.codigoHasta.isEmpty()) {
    condiciones << QStringLiteral("I.idItem <= ?");
    valores << f.codigoHasta;
  }
  QString sql = QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM ") + fuente;
  if (!condiciones.isEmpty()) sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
  return sql;
}

bool AjustePrecios::LeerFilas(const FiltroAjustePrecios& f, bool conDatosLista, std::vector<FilaAjustePrecio>& filas) {
  filas.clear();
  QVariantList valores;
  const QString sql = ConsultaSeleccion(f, conDatosLista, db_.Sintaxis(), valores);
  // A run reads every selected row once, in the order of the SELECT's
  // columns: by position as the driver hands them over, without a set.
  // The inventory, list and unit repeat from row to row; a row takes the
  // text of the row before when it is the same, so that the rows share it.
  QString inv, lista, unidad;
  auto compartido = [](const QVariant& v, QString& anterior) {
    QString t = v.toString();
    if (t == anterior) return anterior;
    anterior = t;
    return t;
  };
  // SQLite hands a DECIMAL column over as a double: one that is the double
  // nearest to a number of four decimals is that number, as its shortest
  // text would read, and is taken without the text. Other values, and the
  // text MariaDB hands over, are read as the set reads them.
  auto monto = [](const QVariant& v) {
    if (v.metaType().id() == QMetaType::Double) {
      const double d = v.toDouble();
      if (std::fabs(d) < 1e11) {
        const double e = std::nearbyint(d * 10000.0);
        if (e / 10000.0 == d) return Monto::desdeDiezmilesimas(static_cast<qint64>(e));
      }
    }
    return clsRecordset::MontoDe(v);
  };
  const bool ok = db_.SentenciaReutilizableSilenciosa(sql).Recorrer(valores, [&](const QSqlQuery& q) {
    FilaAjustePrecio x;
    x.Inv = compartido(q.value(0), inv);
    x.idLista = compartido(q.value(1), lista);
    x.idItem = q.value(2).toString();
    x.idUnidad = compartido(q.value(3), unidad);
    x.Precio = monto(q.value(4));
    x.PrecioAnterior = monto(q.value(5));
    x.Exento = q.value(6).toInt() != 0;
    x.ClaseI = q.value(7).toInt();
    x.Costo = monto(q.value(8));
    if (conDatosLista) {
      // The department's parameters (after its key, column 14) when the
      // list has a row for the item's department, else the list's own.
      const int d = q.isNull(14) ? 9 : 15;
      x.PorcentajeUtilidad = clsRecordset::MontoDe(q.value(d));
      x.ModoCalculo = clsRecordset::EnteroDe(q.value(d + 1));
      x.IncluirImpuesto = clsRecordset::LogicoDe(q.value(d + 2));
      x.Redondear = clsRecordset::LogicoDe(q.value(d + 3));
      x.RedondearA = clsRecordset::MontoDe(q.value(d + 4));
    }
    filas.push_back(std::move(x));
  });
  if (!ok) filas.clear();
  return ok;
}

ResultadoAjustePrecios AjustePrecios::Aplicar(const FiltroAjustePrecios& f, const ParametrosAjustePrecios& p,
                                              const Avance& avance) {
  using E = ResultadoAjustePrecios::Estado;
  ResultadoAjustePrecios r;
  if (!Servicio<ServiciosSeguridad>()->VerificarPermiso(kPermisoAjustar, QString(), QString(), false, false)) {
    r.estado = E::SinPermiso;
    return r;
  }
  std::vector<FilaAjustePrecio> filas;
  if (!LeerFilas(f, p.tipo == TipoAjustePrecio::Recalcular, filas)) {
    r.estado = E::SinFilas;
    r.detalle = db_.UltimoError().text();
    return r;
  }
  return Escribir(filas, p, avance);
}

ResultadoAjustePrecios AjustePrecios::Escribir(const std::vector<FilaAjustePrecio>& filas,
                                               const ParametrosAjustePrecios& p, const Avance& avance) {
  using E = ResultadoAjustePrecios::Estado;
  ResultadoAjustePrecios r;
  auto seguridad = Servicio<ServiciosSeguridad>();
  if (!seguridad->VerificarPermiso(kPermisoAjustar, QString(), QString(), false, false)) {
    r.estado = E::SinPermiso;
    return r;
  }
  auto alicuotas = Servicio<ServiciosAlicuotas>();
  // Everything is read before the transaction begins: the rates, and the
  // rows, each of which is written only while it still holds what was read.
  if (tipoPideImpuesto(p) && !alicuotas->AlicuotaClase(0, db_)) {
    r.estado = E::SinImpuesto;
    return r;
  }
  if (filas.empty()) {
    r.estado = E::SinFilas;
    return r;
  }
  std::map<qint32, Monto> tasas;
  for (const FilaAjustePrecio& x : filas)
    if (!x.Exento && !tasas.count(x.ClaseI)) tasas[x.ClaseI] = alicuotas->AlicuotaActualSegunClase(x.ClaseI, db_).aMonto();
  QDateTime ahora = seguridad->FechaHoraServidor(false);
  if (!ahora.isValid()) ahora = QDateTime::currentDateTime();
  const bool marcarPuntos = Servicio<ServiciosNube>()->EsServidorVWeb();
  auto puntos = Servicio<ServiciosPuntosWeb>();

  const bool deshacer = p.tipo == TipoAjustePrecio::Deshacer;
  // The moment of the run in the text both engines read as a date and
  // time, written once instead of for every row.
  const QString fecha = ahora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
  const enumSintaxisSQL dialecto = db_.SintaxisSQL();
  const int porBloque = actualizaConJoin(db_) ? filasPorSentencia(dialecto) : 1;
  if (!db_.vBeginTrans()) {
    r.estado = E::Error;
    r.detalle = db_.UltimoError().text();
    return r;
  }
  auto fallar = [&](E estado, const QString& detalle) {
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    r.estado = estado;
    r.detalle = detalle;
    r.escritas = 0;
    r.exentas = 0;
    return r;
  };
  auto nombre = [](const FilaAjustePrecio& x) {
    return x.idItem + u' ' + x.idLista + u' ' + x.idUnidad + u' ' + x.Inv;
  };
  // The rows computed and not yet written. They go to the database a block
  // at a time, each row keyed and checked against what was read; the rows
  // of a last, smaller block one by one. Both statements are kept by the
  // database object: the next run finds them prepared.
  clsSentenciaPreparada& una = db_.SentenciaReutilizableSilenciosa(sentenciaActualizarUna(deshacer));
  // A block of one inventory, list and unit, as a run over one list
  // mostly is, gives those codes once.
  clsSentenciaPreparada* bloque = nullptr;
  clsSentenciaPreparada* bloqueComun = nullptr;
  if (porBloque > 1) {
    bloque = &db_.SentenciaReutilizableSilenciosa(sentenciaActualizarBloque(deshacer, porBloque, false, dialecto));
    bloqueComun = &db_.SentenciaReutilizableSilenciosa(sentenciaActualizarBloque(deshacer, porBloque, true, dialecto));
  }
  using Pendiente = std::pair<const FilaAjustePrecio*, Monto>;
  std::vector<Pendiente> pendientes;
  pendientes.reserve(static_cast<size_t>(porBloque));
  QVariantList v;
  v.reserve(porBloque * 7 + 1);
  std::set<QString> marcados;
  // The row of a block that no longer held what was read, looked for once
  // the block's transaction was rolled back: a row changed or removed, or
  // a row given twice, whose first write changed it.
  auto primeraCambiada = [&](const Pendiente* desde, int n) -> const FilaAjustePrecio& {
    clsSentenciaPreparada& leer = db_.SentenciaReutilizableSilenciosa(QStringLiteral(
        "SELECT Precio, PrecioAnterior FROM Precios WHERE Inv = ? AND idLista = ? AND idItem = ? AND idUnidad = ? "
        "AND ItemCapaCodigo = 'DEF'"));
    std::set<QString> vistas;
    for (int i = 0; i < n; ++i) {
      const FilaAjustePrecio& x = *desde[i].first;
      if (!vistas.insert(nombre(x)).second) return x;
      bool igual = false;
      if (!leer.Recorrer({x.Inv, x.idLista, x.idItem, x.idUnidad}, [&](const QSqlQuery& q) {
            igual = Monto::desdeVariant(q.value(0)).value_or(Monto()) == x.Precio &&
                    Monto::desdeVariant(q.value(1)).value_or(Monto()) == x.PrecioAnterior;
          }) ||
          !igual)
        return x;
    }
    return *desde->first;
  };
  // False once the run has failed and was rolled back (r tells why).
  auto escribir = [&](const Pendiente* desde, int n) {
    const FilaAjustePrecio& primera = *desde->first;
    bool comun = n > 1;
    for (int i = 1; comun && i < n; ++i) {
      const FilaAjustePrecio& x = *desde[i].first;
      comun = x.Inv == primera.Inv && x.idLista == primera.idLista && x.idUnidad == primera.idUnidad;
    }
    // A full block through the statements prepared above; a shorter one
    // (the last rows, in blocks of powers of two) through the kept
    // statement of its size.
    clsSentenciaPreparada& s =
        n == 1 ? una
        : n == porBloque
            ? (comun ? *bloqueComun : *bloque)
            : db_.SentenciaReutilizableSilenciosa(sentenciaActualizarBloque(deshacer, n, comun, dialecto));
    v.clear();
    if (n == 1) {
      const FilaAjustePrecio& x = *desde->first;
      v << QVariant::fromValue(desde->second) << fecha << x.Inv << x.idLista << x.idItem << x.idUnidad
        << QVariant::fromValue(x.Precio) << QVariant::fromValue(x.PrecioAnterior);
    } else {
      if (dialecto != esSQL_MySQL) v << fecha;
      for (int i = 0; i < n; ++i) {
        const FilaAjustePrecio& x = *desde[i].first;
        if (!comun) v << x.Inv << x.idLista;
        v << x.idItem;
        if (!comun) v << x.idUnidad;
        v << QVariant::fromValue(x.Precio) << QVariant::fromValue(x.PrecioAnterior)
          << QVariant::fromValue(desde[i].second);
      }
      if (comun) v << primera.Inv << primera.idLista << primera.idUnidad;
      if (dialecto == esSQL_MySQL) v << fecha;
    }
    qint32 escritas = 0;
    if (!s.Ejecutar(v, &escritas)) {
      fallar(E::Error, db_.UltimoError().text());
      return false;
    }
    if (escritas != n) {
      // Another station changed or removed a row after it was read.
      if (n == 1) {
        fallar(E::Modificada, nombre(*desde->first));
      } else {
        db_.vRollBackTrans();
        fallar(E::Modificada, nombre(primeraCambiada(desde, n)));
      }
      return false;
    }
    r.escritas += n;
    if (marcarPuntos)
      for (int i = 0; i < n; ++i)
        if (marcados.insert(desde[i].first->idItem).second &&
            !puntos->MarcarItemModificadoPuntos(desde[i].first->idItem, db_)) {
          fallar(E::Error, db_.UltimoError().text());
          return false;
        }
    return true;
  };
  auto vaciar = [&]() {
    const int n = static_cast<int>(pendientes.size());
    bool ok = true;
    for (int desde = 0; ok && desde < n;) {
      const int m = n - desde == porBloque ? porBloque : mayorPotenciaDeDos(n - desde);
      ok = escribir(pendientes.data() + desde, m);
      desde += m;
    }
    pendientes.clear();
    return ok;
  };
  const qint32 total = static_cast<qint32>(filas.size());
  qint32 hechas = 0;
  for (const FilaAjustePrecio& x : filas) {
    const Monto tasa = x.Exento ? Monto() : tasas[x.ClaseI];
    std::optional<Monto> nuevo;
    try {
      nuevo = NuevoPrecio(p, x, tasa);
    } catch (const std::exception& e) {
      return fallar(E::Error, x.idItem + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    if (p.tipo == TipoAjustePrecio::CambioImpuesto && x.Exento) {
      ++r.exentas;
    } else if (nuevo && !nuevo->esNegativo()) {
      pendientes.emplace_back(&x, *nuevo);
      if (static_cast<int>(pendientes.size()) == porBloque && !vaciar()) return r;
    }
    ++hechas;
    if (avance && !avance(hechas, total)) return fallar(E::Cancelado, {});
  }
  if (!vaciar()) return r;
  if (!db_.vCommitTrans(false)) {
    if (db_.NivelTransaccion() > 0) db_.vRollBackTrans();
    r.estado = E::Error;
    r.detalle = db_.UltimoError().text();
    r.escritas = r.exentas = 0;
    return r;
  }
  r.estado = E::Ajustado;
  // The trace of a committed run; its failure does not undo the prices.
  seguridad->RegistrarEvento(kTipoEvento, QStringLiteral("AJUP"),
                             QStringLiteral("Items: ") + QString::number(r.escritas + r.exentas) +
                                 QStringLiteral(",Tipo: ") + TextoTipo(p.tipo),
                             0, {}, 0, &db_);
  return r;
}

QString AjustePrecios::Mensaje(const ResultadoAjustePrecios& r) {
  using E = ResultadoAjustePrecios::Estado;
  const QString cancelada = QStringLiteral("Error al intentar completar transacción. Transacción cancelada.");
  switch (r.estado) {
    case E::Ajustado:
    case E::SinImpuesto:
      return {};
    case E::SinPermiso:
      return QStringLiteral("No tiene permiso para ajustar los precios.");
    case E::Cancelado:
      return QStringLiteral("Operación cancelada por el Usuario");
    case E::Modificada:
      return QStringLiteral("Otra estación modificó un precio seleccionado (") + r.detalle +
             QStringLiteral(") mientras se ajustaba. Ningún precio fue cambiado; repita el ajuste.\n\n") + cancelada;
    case E::SinFilas:
    case E::Error:
      return r.detalle.isEmpty() ? cancelada : r.detalle + QStringLiteral("\n\n") + cancelada;
  }
  return cancelada;
}
