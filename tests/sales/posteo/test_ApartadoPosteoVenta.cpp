// A customer's layaway loaded into a sale and posted, on each engine: the
// rows the sale was loaded from give up what it sells in the posting's own
// transaction (an emptied row goes, a row partly sold keeps the rest, a
// row whose line was removed stays whole); a row another station changed
// meanwhile fails the posting and leaves sale, stock and layaway as they
// were; two stations posting the same layaway take it once; a sale that
// loaded none leaves the customer's layaway alone; a sale kept and opened
// again still knows the rows it was loaded from.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <barrier>
#include <map>

#include "EstacionEnHilo.h"
#include "PruebaPosteo.h"
#include "almacen/CargaVenta.h"
#include "devolucion/AlmacenApartados.h"

namespace {

class ApartadoPosteo : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'UNO')"));
    // C1 put aside 3 A, 2 Y and 4 more A; C2 has a layaway of its own.
    a_ = fila("A", "3");
    y_ = fila("Y", "2");
    otra_ = fila("A", "4");
    fila("A", "1", "C2");
  }

  qint32 fila(const char* item, const char* cant, const char* cliente = "C1") {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idCliente, Cant, PrecioUnitario, "
                             "idDeposito, idUnidad, ItemCapaCodigo) VALUES (2, ?, ?, ?, 10, 'PRINCIPAL', 'UND', "
                             "'DEF')"));
    q.addBindValue(QString::fromLatin1(item));
    q.addBindValue(QString::fromLatin1(cliente));
    q.addBindValue(QString::fromLatin1(cant));
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    return valor(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")).toInt();
  }
  // The layaway rows of every customer: key -> quantity.
  std::map<qint32, double> apartado() {
    std::map<qint32, double> r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idMovimientoInventario, Cant FROM MovimientoInventario_A WHERE "
                                      "idVenta IS NULL")));
    while (q.next()) r[q.value(0).toInt()] = q.value(1).toDouble();
    return r;
  }

  // C1's sale on credit as the register hands it over: the layaway loaded
  // (the question answered yes), 2 of the first row's 3 A sold, both Y,
  // and the line of the other 4 A removed before the save.
  SolicitudPosteoVenta conApartado() {
    clsRenglonFactura v;
    mensajes_.responder(vb::Yes);
    EXPECT_TRUE(AlmacenApartados(db_).CargarApartado(QStringLiteral("C1"), v));
    EXPECT_EQ(v.Renglones(), 3);
    v.LineaEditable(1).Cant = Monto(2);
    v.MarcarQuitado(3, QStringLiteral("CAJERO"), QStringLiteral("E1"), {});
    SolicitudPosteoVenta s = venta();
    s.Contado = false;
    s.Pagos = PagosVenta{};
    s.Encabezado.idCliente = QStringLiteral("C1");
    s.Lineas.clear();
    for (qint32 i = 1; i <= v.Renglones(); ++i) {
      v.CalcularTotalesRenglon(v.LineaEditable(i));
      s.Lineas.push_back(v.Linea(i));
    }
    s.Quitados = v.RenglonesQuitados();
    s.ClienteApartado = v.ClienteApartado();
    s.ApartadosCargados = v.ApartadosCargados();
    return s;
  }

  qint32 a_ = 0, y_ = 0, otra_ = 0;
};

TEST_P(ApartadoPosteo, LaVentaTomaLoQueVendeDelApartadoCargado) {
  const std::map<qint32, double> antes = apartado();
  const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(conApartado(), nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  EXPECT_EQ(stock("A"), 3);
  EXPECT_EQ(stock("Y"), 2);
  std::map<qint32, double> esperado = antes;
  esperado[a_] = 1;
  esperado.erase(y_);
  EXPECT_EQ(apartado(), esperado);
  // What is left is offered to the customer's next sale, and only that.
  clsRenglonFactura siguiente;
  mensajes_.responder(vb::Yes);
  ASSERT_TRUE(AlmacenApartados(db_).CargarApartado(QStringLiteral("C1"), siguiente));
  ASSERT_EQ(siguiente.Renglones(), 2);
  EXPECT_EQ(siguiente.Linea(1).Cant, Monto(1));
  EXPECT_EQ(siguiente.Linea(2).idApartado, otra_);
}

TEST_P(ApartadoPosteo, UnaFilaCambiadaEnOtraEstacionNoDejaNada) {
  const struct Caso {
    const char* caso;
    const char* cambio;
  } casos[] = {
      // The first row is taken before the second is found changed: the
      // rollback gives it back. The row gone comes last.
      {"the Y row sold in part elsewhere", "UPDATE MovimientoInventario_A SET Cant = 1 WHERE idMovimientoInventario = %1"},
      {"the Y row gone", "DELETE FROM MovimientoInventario_A WHERE idMovimientoInventario = %1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    const SolicitudPosteoVenta s = conApartado();
    sql(QString::fromLatin1(c.cambio).arg(y_));
    const QString antes = todo();
    const std::map<qint32, double> apartadoAntes = apartado();
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
    EXPECT_FALSE(r.Guardado);
    EXPECT_EQ(r.Motivo, AlmacenApartados::MensajeApartadoCambiado());
    EXPECT_EQ(todo(), antes);
    EXPECT_EQ(apartado(), apartadoAntes);
    EXPECT_EQ(stock("A"), 5);
    EXPECT_EQ(cobro_.cuentasPedidas, 0);
    sql(QStringLiteral("UPDATE MovimientoInventario_A SET Cant = 2 WHERE idMovimientoInventario = %1").arg(y_));
  }
}

TEST_P(ApartadoPosteo, DosEstacionesNoVendenElMismoApartado) {
  const SolicitudPosteoVenta s = conApartado();
  std::barrier juntos(2);
  ResultadoPosteoVenta r[2];
  EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
    auto p = posteo(otra);
    juntos.arrive_and_wait();
    r[i] = p->GuardarVenta(s, nullptr);
  });
  ASSERT_EQ(int(r[0].Guardado) + int(r[1].Guardado), 1) << r[0].Motivo.toStdString() << " / "
                                                         << r[1].Motivo.toStdString();
  EXPECT_EQ((r[0].Guardado ? r[1] : r[0]).Motivo, AlmacenApartados::MensajeApartadoCambiado());
  EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 1);
  EXPECT_EQ(stock("A"), 3);
  EXPECT_EQ(stock("Y"), 2);
  EXPECT_EQ(apartado().count(y_), 0u);
  EXPECT_EQ(apartado().at(a_), 1);
}

TEST_P(ApartadoPosteo, UnaVentaGuardadaYReabiertaTomaSuApartadoAlRealizarse) {
  const std::map<qint32, double> antes = apartado();
  SolicitudPosteoVenta s = conApartado();
  s.SoloGuardar = true;
  const ResultadoPosteoVenta guardada = posteo(db_)->GuardarVenta(s, nullptr);
  ASSERT_TRUE(guardada.Guardado) << guardada.Motivo.toStdString();
  // Kept: nothing is taken yet.
  EXPECT_EQ(apartado(), antes);

  // Opened again at another moment, from the stored rows alone.
  EncabezadoVenta encabezado;
  clsRenglonFactura lineas;
  clsRegTS sello;
  ASSERT_TRUE(CargaVenta(db_).CargarVenta(guardada.Encabezado.idVenta, encabezado, lineas, sello, false));
  ASSERT_EQ(lineas.Renglones(), 3);
  EXPECT_EQ(lineas.ClienteApartado(), QStringLiteral("C1"));
  std::map<qint32, qint64> cargados;
  for (const auto& c : lineas.ApartadosCargados()) cargados[c.id] = c.cant.aEntero64();
  EXPECT_EQ(cargados, (std::map<qint32, qint64>{{a_, 3}, {y_, 2}, {otra_, 4}}));

  SolicitudPosteoVenta r = s;
  r.SoloGuardar = false;
  r.EsNueva = false;
  r.Encabezado = encabezado;
  r.Sello = sello;
  r.Lineas.clear();
  for (qint32 i = 1; i <= lineas.Renglones(); ++i) r.Lineas.push_back(lineas.Linea(i));
  r.Quitados = lineas.RenglonesQuitados();
  r.ClienteApartado = lineas.ClienteApartado();
  r.ApartadosCargados = lineas.ApartadosCargados();
  const ResultadoPosteoVenta realizada = posteo(db_)->GuardarVenta(r, nullptr);
  ASSERT_TRUE(realizada.Guardado) << realizada.Motivo.toStdString();
  std::map<qint32, double> esperado = antes;
  esperado[a_] = 1;
  esperado.erase(y_);
  EXPECT_EQ(apartado(), esperado);
  EXPECT_EQ(stock("A"), 3);
  EXPECT_EQ(stock("Y"), 2);
}

TEST_P(ApartadoPosteo, UnaVentaSinApartadoCargadoNoLoToca) {
  const std::map<qint32, double> antes = apartado();
  const struct Caso {
    const char* caso;
    const char* cliente;
  } casos[] = {{"the walk-in customer", "DEF"}, {"the customer with a layaway, not loaded", "C1"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    SolicitudPosteoVenta s = venta();
    s.Encabezado.idCliente = QString::fromLatin1(c.cliente);
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(s, nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_EQ(apartado(), antes);
  }
  EXPECT_EQ(stock("A"), 1);
  EXPECT_EQ(stock("Y"), 2);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(ApartadoPosteo);
