#include "entradas/PosteoEntradaSalida.h"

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
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"
#include "estacion/clsEstacionDeTrabajo.h"
#include "nucleo/Core.h"
#include "patrones/Patrones.h"
#include "stock/CapasInventario.h"
#include "stock/ExistenciasInventario.h"
#include "texto/TablaCadenas.h"

namespace {

QString cadena(int numero, const char* porDefecto) {
  const QString t = TablaCadenas::zelVuzazir().texto(numero);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

QVariant nulo(QMetaType::Type t = QMetaType::QString) { return QVariant(QMetaType(t)); }
QVariant textoONulo(const QString& t) { return t.isEmpty() ? nulo() : QVariant(t); }
QVariant logico(bool v) { return v ? 1 : 0; }
QVariant monto(const Monto& m) { return m.toStringFijo(); }
QVariant tasa(const TasaImpuesto& t) { return t.aVariant(); }
QVariant fecha(const QDateTime& f) { return f.isValid() ? QVariant(f) : nulo(QMetaType::QDateTime); }

QString tabla(bool entrada) { return entrada ? QStringLiteral("IngresoMercancia") : QStringLiteral("EgresoMercancia"); }
QString campoId(bool entrada) { return entrada ? QStringLiteral("idIngreso") : QStringLiteral("idEgreso"); }
QString capaDe(const QString& capa) { return capa.isEmpty() ? CapasInventario::kCapaPredeterminada : capa; }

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
};

const QStringList& PosteoEntradaSalida::Pasos() {
  static const QStringList pasos{QStringLiteral("existencia"), QStringLiteral("encabezado"),
                                 QStringLiteral("renglones"),  QStringLiteral("realizado"),
                                 QStringLiteral("estado"),     QStringLiteral("costo"),
                                 QStringLiteral("opuesto"),
                                 QStringLiteral("commit")};
  return pasos;
}

PosteoEntradaSalida::Entorno PosteoEntradaSalida::Entorno::Actual() {
  Entorno e;
  e.Contexto = ContextoAjusteSistema::Actual();
  if (const clsEstacionDeTrabajo* ws = Core::EstacionAplicacion()) e.Estacion = ws->idWS();
  e.Ahora = [] { return RegistroServicios::obtener<ServiciosSeguridad>()->FechaHoraServidor(false); };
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
  if (!conPunto) {
    for (const RenglonEntradaSalida& r : d.Renglones)
      if (r.RequiereSeriales) {
        // Serials are not kept in this installation: a line that needs
        // them cannot be completed.
        error = cadena(37121, "Necesita validar primero los seriales antes de continuar") +
                QStringLiteral(" (artículo ") + r.idItem +
                QStringLiteral("): el control de seriales no está disponible en esta instalación.");
        return false;
      }
  }
  if (d.TipoEntrada == 0 && d.EsEntrada && !conPunto) {
    error = QStringLiteral("La compra de una entrada ordinaria de mercancía no está disponible en esta instalación.");
    return false;
  }
  for (const RenglonEntradaSalida& r : d.Renglones)
    if (r.Cantidad < Monto()) {
      error = QStringLiteral("La cantidad del artículo ") + r.idItem + QStringLiteral(" no puede ser negativa.");
      return false;
    }
  return true;
}

bool PosteoEntradaSalida::moverExistencia(clsDB& db, const DocumentoEntradaSalida& d, const RenglonEntradaSalida& r,
                                         bool prueba, Monto& saldo, QString& error) {
  ExistenciasInventario ex(db);
  const QString capa = capaDe(r.ItemCapaCodigo);
  QString unidad = r.idUnidad;
  qint32 tipo = 0;
  // Reads the row, creating it at 0 for an article that has none yet.
  if (!ex.RegistroExistenciaOK(r.idItem, r.idDeposito, tipo, unidad, d.Inv, capa, saldo)) {
    error = QStringLiteral("No se pudo leer la existencia del artículo ") + r.idItem + QStringLiteral(" en el depósito ") +
            r.idDeposito + QStringLiteral(" (capa ") + capa + QStringLiteral(").");
    return false;
  }
  // A line made from what its row held goes only while the row holds
  // just that: another station moved it meanwhile.
  const auto conflicto = [&] {
    error = QStringLiteral("Conflicto de concurrencia: la existencia del artículo ") + r.idItem +
            QStringLiteral(" en el depósito ") + r.idDeposito + QStringLiteral(", capa ") + capa +
            QStringLiteral(", cambió desde que se leyó (") + r.ExistenciaLeida->toStringFijo() +
            QStringLiteral(").");
    return false;
  };
  if (r.ExistenciaLeida && saldo != *r.ExistenciaLeida) return conflicto();
  if (r.Cantidad == Monto()) return true;
  const bool sale = !r.EsEntrada;
  if (prueba) {
    if (sale && saldo < r.Cantidad) {
      error = QStringLiteral("No hay existencia suficiente del artículo ") + r.idItem + QStringLiteral(": hay ") +
              saldo.toStringFijo() + QStringLiteral(", se piden ") + r.Cantidad.toStringFijo() + QStringLiteral(".");
      return false;
    }
    return true;
  }
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  const QString signo = sale ? QStringLiteral("-") : QStringLiteral("+");
  QVariantList v{monto(r.Cantidad)};
  QString celdas;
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
  if (sale) {
    sql += QStringLiteral(" AND Cantidad >= ?");
    v << monto(r.Cantidad);
  }
  if (r.ExistenciaLeida) {
    sql += QStringLiteral(" AND Cantidad = ?");
    v << monto(*r.ExistenciaLeida);
  }
  qint32 n = 0;
  if (!db.EjecutarSQLParam(sql, &n, v, {.avisarError = false})) {
    error = db.UltimoError().text();
    return false;
  }
  if (n != 1 && r.ExistenciaLeida && saldo >= r.Cantidad) return conflicto();
  if (n != 1) {
    error = QStringLiteral("No hay existencia suficiente del artículo ") + r.idItem + QStringLiteral(" (") +
            r.Descripcion + QStringLiteral(") en el depósito ") + r.idDeposito + QStringLiteral(", capa ") + capa +
            QStringLiteral(": se piden ") + r.Cantidad.toStringFijo() + QStringLiteral(".");
    return false;
  }
  const std::optional<Monto> nuevo = sale ? saldo.restar(r.Cantidad) : saldo.sumar(r.Cantidad);
  if (nuevo) saldo = *nuevo;
  return true;
}

bool PosteoEntradaSalida::postear(DocumentoEntradaSalida& d, clsDB& db, Estado& e, QString& error) {
  const bool conPunto = !d.PuntoDestino.isEmpty();
  const bool entrada = d.EsEntrada;
  const QString tablaES = tabla(entrada);
  const QString campo = campoId(entrada);
  const clsSQLSyntaxEngine& s = db.Sintaxis();

  // Stock first, then the header: locks are taken stock rows by key, then
  // the document's row.
  if (!paso("existencia", error)) return false;
  // The rows are taken in the order of their keys, whatever the order of
  // the lines, so that two stations moving the same rows never wait on each
  // other crosswise.
  QList<qsizetype> orden;
  for (qsizetype i = 0; i < e.propios.size(); ++i) orden << i;
  const auto clave = [&](qsizetype i) {
    const RenglonEntradaSalida& r = e.propios[i];
    return QStringList{r.idItem.toUpper(), r.idDeposito.toUpper(), r.idUnidad.toUpper(),
                       capaDe(r.ItemCapaCodigo).toUpper()}
        .join(QChar(0x1f));
  };
  std::stable_sort(orden.begin(), orden.end(), [&](qsizetype a, qsizetype b) { return clave(a) < clave(b); });
  QList<Monto> saldos(e.propios.size());
  for (qsizetype i : orden) {
    const RenglonEntradaSalida& r = e.propios[i];
    ExistenciasInventario ex(db);
    const qint32 tipo = ex.LeerTipoItem(r.idItem);
    if (tipo == ExistenciasInventario::kArticulo && ex.EsItemInventariable(r.idItem)) {
      if (!moverExistencia(db, d, r, conPunto, saldos[i], error)) return false;
    }
  }

  if (!paso("encabezado", error)) return false;
  Monto subTotal, impuestos;
  for (const RenglonEntradaSalida& r : e.propios) {
    subTotal = subTotal.sumar(r.Total).value_or(subTotal);
    impuestos = impuestos.sumar(r.Impuesto).value_or(impuestos);
  }
  const Monto granTotal = subTotal.sumar(impuestos).value_or(subTotal);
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
                       textoONulo(d.PuntoDestino)};
  const QString columnas = QStringLiteral(
      "Estacion, idProveedor, SubTotal, Impuestos, GranTotal, TipoEntrada, Vence, FechaDoc, CotizarEn, Documento, "
      "NumeroPedido, idUsuario, MonedaExtranjeraUtilizada, FactorDeCambioUtilizado, vwebPuntoDestino");
  qint32 n = 0;
  if (d.idDocumento == 0) {
    const qint32 lote = entorno_.Contexto.LoteAbierto ? entorno_.Contexto.LoteAbierto(d.idCompania, d.idSedeCompania) : 0;
    QVariantList v{d.idTrasladoOrigen > 0 ? QVariant(d.idTrasladoOrigen) : nulo(QMetaType::Int),
                   lote > 0 ? QVariant(lote) : nulo(QMetaType::Int), textoONulo(d.idCompania),
                   textoONulo(d.idSedeCompania), d.Inv, fecha(ahora)};
    v << comunes;
    const QString sql = QStringLiteral("INSERT INTO ") + tablaES +
                        QStringLiteral(" (idTrasladoOrigen, idLoteTransporte, idCompania, idSedeCompania, Inv, "
                                       "FechaCreacion, ") +
                        columnas + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?") +
                        QStringLiteral(", ?").repeated(15) + QStringLiteral(")");
    if (!db.EjecutarSQLParam(sql, &n, v, {.avisarError = false}) || n != 1) {
      error = db.UltimoError().text();
      return false;
    }
    d.idDocumento = static_cast<qint32>(db.UltimoIdInsertado());
  } else {
    // A stored document is posted again only while it is not realised: its
    // stock has not moved yet. The update is the guard, so two stations
    // cannot both post it; the row's version advances by itself.
    QStringList sets;
    for (const QString& c : columnas.split(QStringLiteral(", "))) sets << c + QStringLiteral(" = ?");
    QVariantList v = comunes;
    v << d.idDocumento;
    const QString sql = QStringLiteral("UPDATE ") + tablaES + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                        QStringLiteral(" WHERE ") + campo +
                        QStringLiteral(" = ? AND MovimientoRealizado = ") + s.sFalse();
    if (!db.EjecutarSQLParam(sql, &n, v, {.avisarError = false})) {
      error = db.UltimoError().text();
      return false;
    }
    if (n != 1) {
      error = QStringLiteral("El documento ") + QString::number(d.idDocumento) +
              QStringLiteral(" ya fue validado o eliminado desde otra estación.");
      return false;
    }
  }
  e.documentos << d.idDocumento;
  e.validacion = entorno_.Ahora ? entorno_.Ahora() : QDateTime::currentDateTime();

  if (!paso("renglones", error)) return false;
  if (!db.EjecutarSQLParam(QStringLiteral("DELETE FROM MovimientoInventario_A WHERE Tipo = ? AND ") + campo +
                               QStringLiteral(" = ?"),
                           nullptr, {entrada ? 0 : 1, d.idDocumento}, {.avisarError = false})) {
    error = db.UltimoError().text();
    return false;
  }
  const QString insRenglon =
      QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Inv, Tipo, Fecha, idItem, "
                     "idDeposito, idUnidad, ItemCapaCodigo, ") +
      campo +
      QStringLiteral(", idLista, Cant, PrecioUnitario, PrecioTotalNeto, DescuentoUnitario, DescuentoTotalNeto, "
                     "Impuesto, AlicuotaImpuesto, PrecioModificadoManual, EsImportado, Ext_FactorCambio, "
                     "Ext_FactorCambioDEF, Ext_Moneda, Exento, CostoUnitario, CostoTotalNeto, Valido, "
                     "RequiereSeriales, ClaseI, SaldoExistencia, TieneSaldoExistencia, TieneDescripcionPersonal, "
                     "DescripcionPersonal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?)");
  for (qsizetype i = 0; i < e.propios.size(); ++i) {
    const RenglonEntradaSalida& r = e.propios[i];
    const bool conSaldo = !conPunto;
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
                   logico(r.EsImportado),
                   tasa(r.FactorCambio.esCero() ? TasaImpuesto::desdeEntero(1) : r.FactorCambio),
                   r.FactorCambioDEF.esCero() ? nulo() : tasa(r.FactorCambioDEF),
                   textoONulo(r.Moneda),
                   logico(r.Exento),
                   monto(r.PrecioUnitario),
                   monto(r.Total),
                   logico(r.RequiereSeriales),
                   r.ClaseI,
                   conSaldo ? monto(saldos[i]) : nulo(),
                   logico(conSaldo),
                   logico(!r.Descripcion.isEmpty()),
                   textoONulo(r.Descripcion)};
    if (!db.SentenciaReutilizableSilenciosa(insRenglon).Ejecutar(v)) {
      error = QStringLiteral("No se pudo guardar el renglón del artículo ") + r.idItem + QStringLiteral(": ") +
              db.UltimoError().text();
      return false;
    }
    if (!r.idPatron.isEmpty()) {
      DatosPatron p;
      p.idPatron = r.idPatron;
      p.C = r.Celdas;
      QVariantList c{static_cast<qint32>(db.UltimoIdInsertado()), r.idPatron};
      QStringList nombres;
      for (int k = 1; k <= DatosPatron::kCeldas; ++k) {
        nombres << QStringLiteral("C%1").arg(k, 2, 10, QLatin1Char('0'));
        c << p.celda(k);
      }
      if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoInventario_Patrones_A (idMovimientoInventario, "
                                              "TipoCantidad, idPatron, ") +
                                   nombres.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?, 1, ?") +
                                   QStringLiteral(", ?").repeated(DatosPatron::kCeldas) + QStringLiteral(")"),
                               nullptr, c, {.avisarError = false})) {
        error = db.UltimoError().text();
        return false;
      }
    }
  }

  // An order for another point moves no stock here: it is not realised.
  if (!paso("realizado", error)) return false;
  if (!conPunto) {
    if (!db.EjecutarSQLParam(QStringLiteral("UPDATE ") + tablaES + QStringLiteral(" SET MovimientoRealizado = ") +
                                 s.sTrue() + QStringLiteral(", FechaValidacion = ? WHERE ") + campo +
                                 QStringLiteral(" = ?"),
                             &n, {fecha(e.validacion), d.idDocumento}, {.avisarError = false}) ||
        n != 1) {
      error = db.UltimoError().text();
      return false;
    }
  }

  if (!paso("estado", error)) return false;
  if (!conPunto &&
      !db.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoInventario_A SET Valido = ") + s.sTrue() +
                               QStringLiteral(", Anulado = ") + s.sFalse() + QStringLiteral(" WHERE Tipo = ? AND ") +
                               campo + QStringLiteral(" = ?"),
                           nullptr, {entrada ? 0 : 1, d.idDocumento}, {.avisarError = false})) {
    error = db.UltimoError().text();
    return false;
  }

  // The average cost of what came in, once per item, in the order of the
  // keys as the stock was taken.
  if (entrada && !conPunto && entorno_.RefrescarCostoPromedio) {
    if (!paso("costo", error)) return false;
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

  if (!e.opuestos.isEmpty()) {
    if (!paso("opuesto", error)) return false;
    DocumentoEntradaSalida copia = d;
    copia.EsEntrada = !d.EsEntrada;
    copia.TipoEntrada = d.TipoEntrada == 0 ? 1 : d.TipoEntrada;
    copia.idDocumento = 0;
    copia.idTrasladoOrigen = 0;
    copia.Renglones = e.opuestos;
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

bool PosteoEntradaSalida::ValidarEntradaSalidaInventario(DocumentoEntradaSalida& documento, QWidget*, clsDB& db,
                                                        QString& numeroPedido, QString& error) {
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
