#pragma once
// The sale shop (PruebaPosteo) with the serials module installed as the
// program installs it: the serialised item Z (4 on hand in PRINCIPAL), the
// supplier P01 and the real documents that move Z's serials: goods entries
// and exits, sales and their returns, transfers. Each helper posts one
// document the way its window would hand it over and gives back whether it
// was committed, with the reason when not.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <memory>

#include "../../sales/posteo/PruebaPosteo.h"
#include "PruebaTiendaMercancia.h"
#include "entradas/PosteoEntradaSalida.h"
#include "mercancia/PosteoLineasMercancia.h"
#include "mercancia/clsRenglonESInventario.h"
#include "seriales/AlmacenSeriales.h"
#include "seriales/ColeccionSerialesVenta.h"
#include "seriales/FabricaRenglonSeriales.h"
#include "traslados/PosteoTraslado.h"
#include "IdentificadoresReales.h"

class PruebaDocumentosSeriales : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    FabricaRenglonSeriales::Instalar();
    sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'PROVEEDOR UNO')"));
  }
  void TearDown() override {
    FabricaRenglonSeriales::Retirar();
    PruebaPosteo::TearDown();
  }

  // A goods entry (or exit) of Z, one unit a serial, in `deposito`.
  // On the station's connection when given.
  bool mercancia(bool entrada, const QStringList& seriales, const char* deposito, QString& error,
                 std::function<bool(const QString&)> antesDe = {}, clsDB* estacion = nullptr) {
    DatosLineaMercancia d;
    d.idItem = QStringLiteral("Z");
    d.Descripcion = QStringLiteral("ITEM Z");
    d.Cant = Monto::desdeEntero(seriales.size());
    d.idDeposito = QString::fromLatin1(deposito);
    d.Unidad = QStringLiteral("UND");
    d.PrecioUnitario = Monto(5);
    d.Entrada = entrada;
    d.ClaseI = 0;
    clsRenglonESInventario c(impuestoGeneral(), nullptr, QStringLiteral("DEF"));
    bool condensar = false;
    EXPECT_GT(c.Agregar(d, condensar), 0);
    DocumentoEntradaSalida e;
    e.EsEntrada = entrada;
    e.TipoEntrada = 1;
    e.idProveedor = QStringLiteral("P01");
    e.Documento = QStringLiteral("DOC-1");
    DocumentoEntradaSalida doc = PosteoLineasMercancia::Documento(c, e, Monto(), {seriales});
    doc.Renglones[0].RequiereSeriales = true;
    PosteoEntradaSalida::Entorno en;
    en.Contexto.Inventario = en.Contexto.Compania = en.Contexto.Sede = QStringLiteral("DEF");
    en.Contexto.Usuario = QStringLiteral("ALMACEN");
    en.Estacion = reales::Estacion(1);
    en.Ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); };
    en.AntesDe = std::move(antesDe);
    en.PermitirBajoCero = true;
    PosteoEntradaSalida p(en);
    QString numero;
    return p.ValidarEntradaSalidaInventario(doc, nullptr, estacion ? *estacion : db_, numero, error);
  }

  // A cash sale of Z (a return when `cant` is negative) with the serials of
  // its one line in the set given; the set is the one the sale's lines
  // would hold.
  SolicitudPosteoVenta ventaZ(qint32 cant, ColeccionSerialesVenta& seriales, const QStringList& numeros) {
    SolicitudPosteoVenta s;
    s.EsNueva = true;
    s.Contado = true;
    EncabezadoVenta& e = s.Encabezado;
    e.idCliente = e.idUsuario = QStringLiteral("DEF");
    LineaVenta z = linea("Z", QString::number(cant).toLatin1().constData());
    z.PrecioUnitario = Monto(10);
    z.Exento = true;
    z.RequiereSeriales = true;
    clsRenglonFactura calculo;
    calculo.CalcularTotalesRenglon(z);
    s.Lineas = {z};
    e.SubTotal = e.GranTotal = Monto(10 * cant);
    LineaFormaDePago p;
    p.idFormaDePago = QStringLiteral("EFECTIVO");
    p.Monto = Monto(10 * cant);
    s.Pagos.AgregarLinea(p);
    seriales.Limpiar();
    seriales.SetOrigenFormulario(2);
    seriales.AgregarRenglon(QStringLiteral("Z"), 1, QStringLiteral("ITEM Z"), cant, QStringLiteral("PRINCIPAL"), {},
                            false);
    for (const QString& n : numeros) seriales.InsertarSerial(1, n, QStringLiteral("PRINCIPAL"));
    s.Seriales = &seriales;
    return s;
  }
  // A sale of Z, stored and charged; with `borrador` only kept as a draft
  // (its serials stay on it, out of no stock).
  bool vender(qint32 cant, const QStringList& numeros, QString& error, qint32* idVenta = nullptr,
              bool borrador = false, clsDB* en = nullptr) {
    ColeccionSerialesVenta seriales;
    SolicitudPosteoVenta s = ventaZ(cant, seriales, numeros);
    s.SoloGuardar = s.Encabezado.Borrador = borrador;
    const ResultadoPosteoVenta r = posteo(en ? *en : db_)->GuardarVenta(s, nullptr);
    error = r.Motivo;
    if (idVenta) *idVenta = r.Encabezado.idVenta;
    return r.Guardado;
  }

  // A transfer of Z from `origen` to `destino` (in database `externa`
  // when given).
  bool trasladar(const QStringList& seriales, const char* origen, const char* destino, QString& error,
                 const QString& externa = {}, qint32 unidades = -1) {
    PosteoTraslado::Opciones o;
    o.contexto = contexto_;
    o.ahora = [] { return QDateTime(QDate(2026, 3, 14), QTime(11, 0)); };
    o.sinVerificarExistencia = true;
    RegistroTraslado t;
    t.idUsuario = QStringLiteral("DEF");
    t.FechaCreacion = QDateTime(QDate(2026, 3, 14), QTime(11, 0));
    t.DBDestino = externa;
    RenglonTraslado r;
    r.idItem = QStringLiteral("Z");
    r.idDepositoOrigen = QString::fromLatin1(origen);
    r.idDepositoDestino = QString::fromLatin1(destino);
    r.Cant = Monto::desdeEntero(unidades < 0 ? seriales.size() : unidades);
    r.RequiereSerial = true;
    r.Seriales = seriales;
    PosteoTraslado p(db_, o);
    const bool ok = p.ValidarTraslado(t, {r});
    error = p.Motivo();
    return ok;
  }

  // The void of a sale as its annulment runs it, in one transaction.
  bool anularVenta(qint32 idVenta, QString& error) {
    if (!db_.vBeginTrans()) return false;
    const bool ok = db_.EjecutarSQLParam(QStringLiteral("UPDATE MovimientoInventario_A SET Anulado = 1 WHERE "
                                                        "idVenta = ?"),
                                         nullptr, {idVenta}) &&
                    AlmacenSeriales().DeshacerCiclosVenta(db_, idVenta, error);
    if (!ok) {
      db_.vRollBackTrans();
      return false;
    }
    return db_.vCommitTrans();
  }

  // Where the serial is in stock: the warehouses of its open rows that
  // count (not missing, on a valid line that is not annulled, neither a
  // check nor a transfer), as "A,B"; empty when it is nowhere.
  QString donde(const char* serial) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT DISTINCT S.DepositoActual FROM MovimientoInventario_Seriales_A S INNER JOIN "
                             "MovimientoInventario_A M ON M.idMovimientoInventario = S.idMovimientoInventario "
                             "WHERE S.Serial = ? AND S.idCiclo IS NULL AND S.Faltante = 0 AND M.Valido = 1 AND "
                             "(M.Anulado IS NULL OR M.Anulado = 0) AND M.Tipo NOT IN (4, 7) ORDER BY 1"));
    q.addBindValue(QString::fromLatin1(serial));
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    QStringList d;
    while (q.next()) d << q.value(0).toString();
    return d.join(QLatin1Char(','));
  }
  // The serial's rows, oldest first: "kind@warehouse:cycle", the cycle as
  // c1, c2... in the order the cycles were made ("-" while open); a
  // return's kind is "2-".
  QString filas(const char* serial) {
    QSqlQuery c(db());
    EXPECT_TRUE(c.exec(QStringLiteral("SELECT idCiclo FROM CiclosSeriales ORDER BY idCiclo")));
    QList<qint32> ciclos;
    while (c.next()) ciclos << c.value(0).toInt();
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT M.Tipo, M.Cant, S.DepositoActual, S.idCiclo, S.Estado FROM "
                             "MovimientoInventario_Seriales_A S INNER JOIN MovimientoInventario_A M ON "
                             "M.idMovimientoInventario = S.idMovimientoInventario WHERE S.Serial = ? ORDER BY "
                             "M.idMovimientoInventario"));
    q.addBindValue(QString::fromLatin1(serial));
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    QStringList t;
    while (q.next()) {
      QString f = q.value(0).toString();
      if (q.value(1).toDouble() < 0) f += QLatin1Char('-');
      f += QLatin1Char('@') + q.value(2).toString() + QLatin1Char(':');
      f += q.value(3).isNull() ? QStringLiteral("-") : QStringLiteral("c%1").arg(ciclos.indexOf(q.value(3).toInt()) + 1);
      if (q.value(4).toInt() != 0) f += QStringLiteral("!") + q.value(4).toString();
      t << f;
    }
    return t.join(QLatin1Char(' '));
  }
  // The cycles made: "reason+" while active, "reason-" once undone.
  QString ciclos() {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT MotivoCiclo, Activo FROM CiclosSeriales ORDER BY idCiclo")));
    QStringList t;
    while (q.next()) t << q.value(0).toString() + (q.value(1).toInt() != 0 ? QLatin1Char('+') : QLatin1Char('-'));
    return t.join(QLatin1Char(' '));
  }
};
