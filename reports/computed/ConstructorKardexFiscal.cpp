#include "ConstructorKardexFiscal.h"

#include <QSqlQuery>

#include "BloqueoKardexFiscal.h"
#include "ContextoReporteTemporal.h"
#include "FuncionesReporteTemporal.h"
#include "InstantaneasTemporal.h"
#include "ProgresoReporteTemporal.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsReporteTemporal.h"
#include "clsSentenciaPreparada.h"
#include "clsSQLSyntaxEngine.h"
#include "companias/FormatoNumeroDocumento.h"
#include "formato/FormatoValores.h"
#include "numeros/Monto.h"

using ColumnaDoc = ConstructorKardexFiscal::ColumnaDocumento;

// One kind of document the ledger counts: how its documents are selected
// (the select list, and the tables and conditions up to the period
// condition, which the run adds) and what its rows carry.
struct ConstructorKardexFiscal::Clase {
  const char* lista;
  const char* origen;
  const char* codigo;  // the document's id among the tables of origen
  const char* campoPeriodo;
  const char* campoCompania;
  const char* orden;
  ColumnaDoc columna;
  bool entrada;
  bool proveedor;  // the party goes in idProveedor (null for the internal kinds), else idCliente
  bool interno;
  bool diferencia;
  const char* etiqueta;
  bool conPrefijo;  // the number is the document's prefix and number
};

namespace {

using Clase = ConstructorKardexFiscal::Clase;

// {SI} and {NO} stand for the dialect's true and false. The documents of
// each kind are taken in the order of their ids (a sale's documents by
// date): a document selected twice keeps the data of its latest one.
const Clase kClases[] = {
    // Goods entries of fiscal purchases.
    {"C.idCompra, I.idIngreso Codigo, C.idProveedor Actor, C.FechaFactura docFecha, C.Documento docNumero, "
     "C.TipoDocumento docTipo",
     "FROM Compras C INNER JOIN ComprasInventario CI ON C.idCompra = CI.idCompra INNER JOIN IngresoMercancia I ON "
     "(CI.idMovimiento = I.idIngreso AND CI.Tipo=0) WHERE C.Fiscal = {SI} AND ",
     "I.idIngreso", "C.FechaFactura", "C.idCompania", " ORDER BY I.idIngreso, C.idCompra", ColumnaDoc::Ingreso, true,
     true, false, false, nullptr, false},
    // Goods exits of fiscal purchases.
    {"C.idCompra, E.idEgreso Codigo, C.idProveedor Actor, C.FechaFactura docFecha, C.Documento docNumero, "
     "C.TipoDocumento docTipo",
     "FROM Compras C INNER JOIN ComprasInventario CI ON C.idCompra = CI.idCompra INNER JOIN EgresoMercancia E ON "
     "(CI.idMovimiento = E.idEgreso AND CI.Tipo<>0) WHERE C.Fiscal = {SI} AND ",
     "E.idEgreso", "C.FechaFactura", "C.idCompania", " ORDER BY E.idEgreso, C.idCompra", ColumnaDoc::Egreso, false,
     true, false, false, nullptr, false},
    // Internal goods entries: no purchase took them in.
    {"I.idIngreso Codigo, NULL Actor, I.FechaValidacion docFecha, I.Documento docNumero, -1 docTipo",
     "FROM IngresoMercancia I WHERE NOT EXISTS (SELECT CI.idMovimiento FROM ComprasInventario CI WHERE "
     "CI.idMovimiento = I.idIngreso AND CI.Tipo=0) AND ",
     "I.idIngreso", "I.FechaValidacion", "I.idCompania", " ORDER BY I.idIngreso", ColumnaDoc::Ingreso, true, true, true,
     false, "(Entrada uso interno)", false},
    // Internal goods exits.
    {"E.idEgreso Codigo, NULL Actor, E.FechaValidacion docFecha, E.Documento docNumero, -1 docTipo",
     "FROM EgresoMercancia E WHERE NOT EXISTS (SELECT CI.idMovimiento FROM ComprasInventario CI WHERE "
     "CI.idMovimiento = E.idEgreso AND CI.Tipo<>0) AND ",
     "E.idEgreso", "E.FechaValidacion", "E.idCompania", " ORDER BY E.idEgreso", ColumnaDoc::Egreso, false, true, true,
     false, "(Salida uso interno)", false},
    // Transfers to another branch's database.
    {"T.idTraslado Codigo, NULL Actor, T.FechaValidacion docFecha, T.idTraslado docNumero, -1 docTipo",
     "FROM TrasladoMercancia T WHERE T.DBDestino IS NOT NULL AND ",
     "T.idTraslado", "T.FechaValidacion", "T.idCompania", " ORDER BY T.idTraslado", ColumnaDoc::Traslado, false, true,
     true, true, "(Traslado a otra sucursal)", false},
    // Issued invoices and credit notes of completed sales.
    {"V.idVenta Codigo, V.idCliente Actor, D.Dia docFecha, D.Numero docNumero, D.PrefijoNumero docPrefijoNumero, "
     "D.Tipo docTipo",
     "FROM Documentos D INNER JOIN Ventas V ON (D.idVenta = V.idVenta) WHERE (D.Tipo=0 OR D.Tipo=6) AND "
     "V.VentaRealizada = {SI} AND V.Anulado = {NO} AND ",
     "V.idVenta", "D.Fecha", "V.idCompania", " ORDER BY V.idVenta, D.Fecha, D.idFactura", ColumnaDoc::Venta, false,
     false, false, false, nullptr, true},
    // Stock adjustments: an entry of their signed difference.
    {"A.idAjuste Codigo, NULL Actor, A.Fecha docFecha, A.idAjuste docNumero, -1 docTipo", "FROM AjusteInventario A WHERE ",
     "A.idAjuste", "A.Fecha", "A.idCompania", " ORDER BY A.idAjuste", ColumnaDoc::Ajuste, true, true, true, true,
     "(Ajuste inventario por conteo físico)", false},
};

// The ledger rows of a kind's documents are deleted by key, so many at a
// time (the last block filled up with its last key again).
constexpr int kBloqueBorrado = 100;


void anotar(ContextoReporteTemporal& c, const QString& linea) {
  if (!c.Errores.contains(linea)) c.Errores << linea;
}

}  // namespace

const QStringList& ConstructorKardexFiscal::Pasos() {
  static const QStringList p{QStringLiteral("Bloqueo"), QStringLiteral("Instantanea"), QStringLiteral("Marca"),
                             QStringLiteral("Seleccion"), QStringLiteral("Borrar"), QStringLiteral("Insertar"),
                             QStringLiteral("Saldos"), QStringLiteral("Saldo"), QStringLiteral("Confirmar")};
  return p;
}

QString ConstructorKardexFiscal::NombreColumna(ColumnaDocumento columna) {
  switch (columna) {
    case ColumnaDoc::Ingreso: return QStringLiteral("idIngreso");
    case ColumnaDoc::Egreso: return QStringLiteral("idEgreso");
    case ColumnaDoc::Traslado: return QStringLiteral("idTraslado");
    case ColumnaDoc::Venta: return QStringLiteral("idVenta");
    case ColumnaDoc::Ajuste: return QStringLiteral("idAjuste");
  }
  return QStringLiteral("idIngreso");
}

QString ConstructorKardexFiscal::NumeroDocumento(const QString& numero) { return numero.trimmed().right(25); }

bool ConstructorKardexFiscal::paso(ContextoReporteTemporal& c, const char* nombre) {
  if (!AntesDe || AntesDe(QString::fromLatin1(nombre))) return true;
  anotar(c, QStringLiteral("La generación del kardex se interrumpió (") + QString::fromLatin1(nombre) +
                QStringLiteral(")."));
  return false;
}

QString ConstructorKardexFiscal::Ejecutar(ContextoReporteTemporal& c) {
  return GenerarKardexFiscal(c, c.opciones.Mes, c.opciones.Anno);
}

bool ConstructorKardexFiscal::InsertarKardexDocumento(ContextoReporteTemporal& c, bool EsEntrada, bool EsProveedor,
                                                      const QString& Tercero, const QDate& Fecha,
                                                      qint32 TipoDocumento, const QString& NumeroDocumento,
                                                      ColumnaDocumento Columna, qint32 IdDocumento, bool Interno,
                                                      bool UsarDiferenciaAjuste, const QString& Etiqueta) {
  Documento d;
  d.id = IdDocumento;
  d.tercero = Tercero;
  d.fecha = Fecha;
  d.tipo = TipoDocumento;
  d.numero = NumeroDocumento;
  return insertarDocumentos(c, EsEntrada, EsProveedor, Columna, Interno, UsarDiferenciaAjuste, Etiqueta, {d});
}

bool ConstructorKardexFiscal::insertarDocumentos(ContextoReporteTemporal& c, bool EsEntrada, bool EsProveedor,
                                                 ColumnaDocumento Columna, bool Interno, bool UsarDiferenciaAjuste,
                                                 const QString& Etiqueta, const QList<Documento>& documentos) {
  if (documentos.isEmpty()) return true;
  if (documentos.size() > kBloqueDocumentos) {
    for (qsizetype i = 0; i < documentos.size(); i += kBloqueDocumentos)
      if (!insertarDocumentos(c, EsEntrada, EsProveedor, Columna, Interno, UsarDiferenciaAjuste, Etiqueta,
                              documentos.mid(i, kBloqueDocumentos)))
        return false;
    return true;
  }
  const clsSQLSyntaxEngine& s = c.db.Sintaxis();
  // The documents of a block are rows of a derived table joined to their
  // ledger rows; a block is always as long (filled up with documents of no
  // id, which match no row), so one text per column, party and quantity is
  // prepared once on the connection and bound for every block.
  QString documentosX = QStringLiteral("SELECT ? AS Documento, ? AS Tercero, ? AS Fecha, ? AS TipoDocumento, ? AS "
                                       "NumeroDocumento");
  for (int i = 1; i < kBloqueDocumentos; ++i) documentosX += QStringLiteral(" UNION ALL SELECT ?, ?, ?, ?, ?");
  const QString sql =
      QStringLiteral("INSERT INTO MovimientoInventario_A_KardeX ( Observaciones, EsEntrada, Instancia, "
                     "idMovimientoInventario, ") +
      (EsProveedor ? QStringLiteral("idProveedor") : QStringLiteral("idCliente")) +
      QStringLiteral(", TipoMovimiento, Fecha, TipoDocumento, NumeroDocumento, Cantidad, CostoUnitario, Interno ) "
                     "SELECT ?, ?, ?, M.idMovimientoInventario, X.Tercero, M.Tipo, X.Fecha, X.TipoDocumento, "
                     "X.NumeroDocumento, M.") +
      (UsarDiferenciaAjuste ? QStringLiteral("DiferenciaAjuste") : QStringLiteral("Cant")) +
      QStringLiteral(", M.CostoUnitario, ? FROM (") + documentosX +
      QStringLiteral(") X INNER JOIN MovimientoInventario_A M ON M.") + NombreColumna(Columna) +
      QStringLiteral(" = X.Documento INNER JOIN Items I ON (M.idItem = I.idItem AND I.Oculto = ") + s.sFalse() +
      QStringLiteral(" AND I.Inventariar = ") + s.sTrue() + QStringLiteral(" AND I.TipoItem = 0 )");
  QVariantList valores{s.ValorStrg(Etiqueta), EsEntrada ? 1 : 0, c.IdInstancia, Interno ? 1 : 0};
  valores.reserve(4 + 5 * kBloqueDocumentos);
  for (const Documento& d : documentos)
    valores << d.id << s.ValorStrg(d.tercero) << (d.fecha.isValid() ? QVariant(d.fecha) : QVariant()) << d.tipo
            << s.ValorStrg(d.numero);
  for (qsizetype i = documentos.size(); i < kBloqueDocumentos; ++i)
    valores << QVariant() << QVariant() << QVariant() << QVariant() << QVariant();
  if (c.db.SentenciaReutilizableSilenciosa(sql).Ejecutar(valores)) return true;
  FuncionesReporteTemporal::AnotarError(c, sql);
  return false;
}

bool ConstructorKardexFiscal::reconstruirClase(ContextoReporteTemporal& c, const Clase& clase, const QDate& desde,
                                               const QDate& hasta) {
  if (!paso(c, "Seleccion")) return false;
  const clsSQLSyntaxEngine& s = c.db.Sintaxis();
  const QString origen = QString::fromUtf8(clase.origen)
                             .replace(QLatin1String("{SI}"), s.sTrue())
                             .replace(QLatin1String("{NO}"), s.sFalse()) +
                         FuncionesReporteTemporal::CondicionPeriodo(c.db, QString::fromLatin1(clase.campoPeriodo),
                                                                    desde, hasta,
                                                                    QString::fromLatin1(clase.campoCompania), c.Compania);
  const QString sql =
      QStringLiteral("SELECT ") + QString::fromUtf8(clase.lista) + u' ' + origen + QString::fromLatin1(clase.orden);
  clsRecordset rs;
  if (!c.db.AbrirRs(rs, sql, {.soloAvance = true, .avisarError = false})) {
    FuncionesReporteTemporal::AnotarError(c, sql);
    return false;
  }

  // The rows of the kind's documents, whichever run wrote them, go before
  // the documents are written again. They are found by one query and
  // deleted by key: a delete that looked them up through the stock ledger
  // would read the whole lasting table once per document on a server.
  if (!paso(c, "Borrar")) return false;
  const QString columna = NombreColumna(clase.columna);
  const QString existentes =
      QStringLiteral("SELECT K.idMovimientoInventario FROM MovimientoInventario_A_KardeX K INNER JOIN "
                     "MovimientoInventario_A M ON K.idMovimientoInventario = M.idMovimientoInventario WHERE M.") +
      columna + QStringLiteral(" IN (SELECT ") + QString::fromLatin1(clase.codigo) + u' ' + origen + u')';
  clsRecordset filas;
  if (!c.db.AbrirRs(filas, existentes, {.soloAvance = true, .avisarError = false})) {
    FuncionesReporteTemporal::AnotarError(c, existentes);
    return false;
  }
  QString borrar = QStringLiteral("DELETE FROM MovimientoInventario_A_KardeX WHERE idMovimientoInventario IN (?");
  for (int i = 1; i < kBloqueBorrado; ++i) borrar += QStringLiteral(", ?");
  borrar += u')';
  QVariantList bloque;
  auto borrarBloque = [&]() {
    if (bloque.isEmpty()) return true;
    while (bloque.size() < kBloqueBorrado) bloque << bloque.back();
    const bool ok = c.db.SentenciaReutilizableSilenciosa(borrar).Ejecutar(bloque);
    if (!ok) FuncionesReporteTemporal::AnotarError(c, borrar);
    bloque.clear();
    return ok;
  };
  for (; !filas.Eof(); filas.MoveNext()) {
    bloque << filas.Entero(QStringLiteral("idMovimientoInventario"));
    if (bloque.size() == kBloqueBorrado && !borrarBloque()) return false;
  }
  if (!borrarBloque()) return false;

  const QString etiqueta = clase.etiqueta ? QString::fromUtf8(clase.etiqueta) : QString();
  QList<Documento> bloqueDocumentos;
  auto escribir = [&]() {
    if (bloqueDocumentos.isEmpty()) return true;
    if (!paso(c, "Insertar")) return false;
    const bool ok = insertarDocumentos(c, clase.entrada, clase.proveedor, clase.columna, clase.interno,
                                       clase.diferencia, etiqueta, bloqueDocumentos);
    bloqueDocumentos.clear();
    return ok;
  };
  while (!rs.Eof()) {
    if (c.progreso.Cancelado()) return false;
    Documento d;
    d.id = rs.Entero(QStringLiteral("Codigo"));
    QString numero = rs.Texto(QStringLiteral("docNumero"));
    if (clase.conPrefijo) numero = FormatoNumeroDocumento::Texto(rs.Texto(QStringLiteral("docPrefijoNumero")), numero);
    d.numero = NumeroDocumento(numero);
    d.tercero = rs.Texto(QStringLiteral("Actor"));
    d.fecha = rs.FechaHora(QStringLiteral("docFecha")).date();
    d.tipo = rs.Entero(QStringLiteral("docTipo"));
    // A document selected more than once (a sale with an invoice and a
    // credit note in the month) is written once, with its last row's data.
    rs.MoveNext();
    if (!rs.Eof() && rs.Entero(QStringLiteral("Codigo")) == d.id) continue;
    bloqueDocumentos << d;
    if (bloqueDocumentos.size() == kBloqueDocumentos && !escribir()) return false;
  }
  return escribir();
}

bool ConstructorKardexFiscal::calcularSaldos(ContextoReporteTemporal& c, const QDate& desde) {
  if (!paso(c, "Saldos")) return false;
  const QString sql = QStringLiteral(
      "SELECT M.idMovimientoInventario, M.idItem, M.idUnidad, K.EsEntrada, K.Cantidad FROM "
      "MovimientoInventario_A_KardeX K INNER JOIN MovimientoInventario_A M ON K.idMovimientoInventario = "
      "M.idMovimientoInventario WHERE K.Instancia = ? ORDER BY M.idItem, M.idUnidad, K.Fecha, "
      "M.idMovimientoInventario");
  clsRecordset rs;
  if (!c.db.AbrirRsParam(rs, sql, {c.IdInstancia}, {.soloAvance = true, .avisarError = false})) {
    FuncionesReporteTemporal::AnotarError(c, sql);
    return false;
  }
  // The balances are set a block at a time, by key; a block is always as
  // long (filled up with its last pair again), so one text serves.
  QString actualizar = QStringLiteral("UPDATE MovimientoInventario_A_KardeX SET SaldoCantidad = CASE "
                                      "idMovimientoInventario");
  for (int i = 0; i < kBloqueSaldos; ++i) actualizar += QStringLiteral(" WHEN ? THEN ?");
  actualizar += QStringLiteral(" END WHERE idMovimientoInventario IN (?");
  for (int i = 1; i < kBloqueSaldos; ++i) actualizar += QStringLiteral(", ?");
  actualizar += u')';
  QList<QPair<qint32, qint32>> saldos;
  auto guardar = [&]() {
    if (saldos.isEmpty()) return true;
    if (!paso(c, "Saldo")) return false;
    const qsizetype n = saldos.size();
    while (saldos.size() < kBloqueSaldos) saldos << saldos.back();
    QVariantList valores;
    valores.reserve(3 * kBloqueSaldos);
    for (const auto& [id, saldo] : saldos) valores << id << saldo;
    for (const auto& par : saldos) valores << par.first;
    saldos.clear();
    qint32 filas = 0;
    if (!c.db.SentenciaReutilizableSilenciosa(actualizar).Ejecutar(valores, &filas)) {
      FuncionesReporteTemporal::AnotarError(c, actualizar);
      return false;
    }
    if (filas != n) {
      anotar(c, QStringLiteral("Una línea del kardex desapareció mientras se calculaban los saldos."));
      return false;
    }
    return true;
  };
  QString item;
  QString unidad;
  bool primera = true;
  // The balance is carried exactly from the snapshot's exact total; only
  // the figure each row keeps is a whole number.
  Monto saldo;
  for (; !rs.Eof(); rs.MoveNext()) {
    if (c.progreso.Cancelado()) return false;
    const QString idItem = rs.Texto(QStringLiteral("idItem"));
    const QString idUnidad = rs.Texto(QStringLiteral("idUnidad"));
    if (primera || idItem.compare(item, Qt::CaseInsensitive) != 0 ||
        idUnidad.compare(unidad, Qt::CaseInsensitive) != 0) {
      primera = false;
      item = idItem;
      unidad = idUnidad;
      Monto costo;
      qint32 entero = 0;
      if (!InstantaneasTemporal::CantidadInstantaneaAlDia(c, desde, item, unidad, costo, entero, &saldo))
        return false;
    }
    const Monto cantidad = rs.MontoCampo(QStringLiteral("Cantidad"));
    const bool entrada = rs.Entero(QStringLiteral("EsEntrada")) == c.db.Sintaxis().BoolOLEDBRs(true);
    const std::optional<Monto> nuevo = entrada ? saldo.sumar(cantidad) : saldo.restar(cantidad);
    const std::optional<qint32> guardado = nuevo ? nuevo->aEntero32() : std::nullopt;
    if (!guardado) {
      anotar(c, QStringLiteral("El saldo de ") + item + QStringLiteral(" (") + unidad +
                    QStringLiteral(") no es una cantidad válida."));
      return false;
    }
    saldo = *nuevo;
    saldos << qMakePair(rs.Entero(QStringLiteral("idMovimientoInventario")), *guardado);
    if (saldos.size() == kBloqueSaldos && !guardar()) return false;
  }
  return guardar();
}

QString ConstructorKardexFiscal::GenerarKardexFiscal(ContextoReporteTemporal& c, qint32 Mes, qint32 Anno) {
  const QDate inicio(Anno, Mes >= 1 && Mes <= 12 ? Mes : 1, 1);
  if (Mes < 1 || Mes > 12 || Anno < 1900 || Anno > 9999 || !inicio.isValid()) {
    anotar(c, QStringLiteral("El mes o el año del kardex no es válido."));
    return {};
  }
  if (c.IdInstancia.isEmpty()) c.IdInstancia = clsReporteTemporal::NuevoGUID();
  c.progreso.Titulo(QStringLiteral("Generando Reporte"));
  c.progreso.PrenderProgreso(1, 10, 1);

  if (!paso(c, "Bloqueo")) return {};
  BloqueoKardexFiscal turno(c.db);
  switch (turno.Comenzar(c.Compania, Mes, Anno, EsperaBloqueoSegundos, [&c] { return c.progreso.Cancelado(); })) {
    case BloqueoKardexFiscal::Resultado::Comenzado:
      break;
    case BloqueoKardexFiscal::Resultado::Ocupado:
      anotar(c, QStringLiteral("Otra estación está generando el kardex de ") + FormatoValores::nombreMes(Mes) +
                    u' ' + QString::number(Anno) + QStringLiteral("; intente de nuevo en unos minutos."));
      return {};
    case BloqueoKardexFiscal::Resultado::Cancelado:
      return {};
    case BloqueoKardexFiscal::Resultado::Fallo:
      FuncionesReporteTemporal::AnotarError(c, QStringLiteral("No se pudo iniciar la generación del kardex."));
      return {};
  }

  // The month: from its first snapshot to the first day of the next month,
  // that day left out (the snapshot search alone reaches to its end).
  QDateTime desde(inicio, QTime(0, 0));
  const QDateTime hasta(inicio.addMonths(1), QTime(0, 0));
  qint32 instantanea = 0;
  if (!paso(c, "Instantanea")) return {};
  if (!InstantaneasTemporal::PrimeraInstantaneaDelPeriodo(c, desde, hasta, instantanea)) return {};
  c.Descriptor = FormatoValores::nombreMes(desde.date().month()) + u' ' + QString::number(desde.date().year());
  c.progreso.EstadoProgreso(1, true);

  if (!paso(c, "Marca")) return {};
  const clsSQLSyntaxEngine& s = c.db.Sintaxis();
  // The company's rows of the month lose their mark (only those that still
  // have one are written).
  const QString marca =
      QStringLiteral("UPDATE MovimientoInventario_A_KardeX SET SaldoOK = ") + s.sFalse() +
      QStringLiteral(" WHERE SaldoOK <> ") + s.sFalse() +
      QStringLiteral(" AND EXISTS (SELECT M.idMovimientoInventario FROM MovimientoInventario_A M WHERE "
                     "M.idCompania = ") +
      s.Strg(c.Compania, false) +
      QStringLiteral(" AND M.idMovimientoInventario = MovimientoInventario_A_KardeX.idMovimientoInventario) AND ") +
      FuncionesReporteTemporal::CondicionPeriodo(c.db, QStringLiteral("Fecha"), desde.date(), hasta.date(), {}, {});
  if (!c.db.EjecutarSQL(marca, nullptr, {.avisarError = false})) {
    FuncionesReporteTemporal::AnotarError(c, marca);
    return {};
  }

  for (const Clase& clase : kClases) {
    if (!reconstruirClase(c, clase, desde.date(), hasta.date())) return {};
    c.progreso.EstadoProgreso(1, true);
  }
  if (!calcularSaldos(c, desde.date())) return {};
  c.progreso.EstadoProgreso(1, true);

  if (!paso(c, "Confirmar") || c.progreso.Cancelado()) return {};
  if (!turno.Terminar(true)) {
    FuncionesReporteTemporal::AnotarError(c, QStringLiteral("COMMIT"));
    return {};
  }
  c.progreso.EstadoProgreso(1, true);
  return c.IdInstancia;
}
