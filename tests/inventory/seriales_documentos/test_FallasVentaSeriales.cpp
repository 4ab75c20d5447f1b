// A serialised sale that fails at each step of its posting, on each engine:
// nothing of it stays (no row, no cycle, no stock moved) and its serial set
// keeps no id of the attempt; the same sale tried again is stored with one
// cycle, and the set then holds the stored movement line and that cycle.
#include <gtest/gtest.h>

#include "PruebaDocumentosSeriales.h"
#include "RegistroServicios.h"

namespace {

// The store of the program, failing where a test says: before it writes
// the line's serials, or after writing them.
class AlmacenQueFalla : public AlmacenSeriales {
 public:
  enum Cuando { Nunca, Antes, Despues };
  Cuando cuando = Nunca;
  bool GuardarRenglonVenta(clsDB& db, IRenglonSeriales& seriales, qint32 renglon, qint64 idMovimiento,
                           bool cerrarCiclo, qint32 idVenta, const QString& inventario, const QString& usuario,
                           QString& motivo) override {
    if (cuando == Antes) {
      motivo = QStringLiteral("falla de prueba");
      return false;
    }
    const bool ok = AlmacenSeriales::GuardarRenglonVenta(db, seriales, renglon, idMovimiento, cerrarCiclo, idVenta,
                                                         inventario, usuario, motivo);
    if (ok && cuando == Despues) {
      motivo = QStringLiteral("falla de prueba");
      return false;
    }
    return ok;
  }
};

class FallasVentaSeriales : public PruebaDocumentosSeriales {
 protected:
  void SetUp() override {
    PruebaDocumentosSeriales::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<IAlmacenSeriales>(almacen_);
  }
  qint32 numero(const QString& consulta, const QString& serial) {
    QSqlQuery q(db());
    q.prepare(consulta);
    q.addBindValue(serial);
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    return q.next() ? q.value(0).toInt() : -1;
  }
  std::shared_ptr<AlmacenQueFalla> almacen_ = std::make_shared<AlmacenQueFalla>();
};

TEST_P(FallasVentaSeriales, UnaFallaEnCadaPasoNoDejaNadaYElReintentoGuardaUnCiclo) {
  using P = PosteoVenta::Paso;
  const struct {
    const char* caso;
    std::optional<P> paso;
    AlmacenQueFalla::Cuando almacen;
  } casos[] = {
      {"the start", P::Inicio, AlmacenQueFalla::Nunca},
      {"the stock", P::Inventario, AlmacenQueFalla::Nunca},
      {"the header", P::Encabezado, AlmacenQueFalla::Nunca},
      {"the payments", P::Pagos, AlmacenQueFalla::Nunca},
      {"the lines", P::Renglones, AlmacenQueFalla::Nunca},
      {"before the serials", std::nullopt, AlmacenQueFalla::Antes},
      {"after the serials", std::nullopt, AlmacenQueFalla::Despues},
      {"the taxes, after the serials", P::Impuestos, AlmacenQueFalla::Nunca},
      {"the stamp, last", P::Sello, AlmacenQueFalla::Nunca},
  };
  QStringList numeros;
  for (size_t i = 0; i < std::size(casos); ++i) numeros << QStringLiteral("S-%1").arg(i + 1);
  QString error;
  ASSERT_TRUE(mercancia(true, numeros, "PRINCIPAL", error)) << error.toStdString();
  for (size_t i = 0; i < std::size(casos); ++i) {
    const auto& c = casos[i];
    SCOPED_TRACE(c.caso);
    const QString serial = numeros[static_cast<qsizetype>(i)];
    ColeccionSerialesVenta seriales;
    const SolicitudPosteoVenta s = ventaZ(1, seriales, {serial});
    const QString antes = todo() + filas(serial.toLatin1().constData()) + ciclos();

    auto p = posteo(db_);
    p->AlPaso = [&](P paso) { return !c.paso || paso != *c.paso; };
    almacen_->cuando = c.almacen;
    const ResultadoPosteoVenta fallida = p->GuardarVenta(s, nullptr);
    EXPECT_FALSE(fallida.Guardado);
    EXPECT_EQ(todo() + filas(serial.toLatin1().constData()) + ciclos(), antes);
    EXPECT_EQ(seriales.Renglon(1).idMovimientoInventario, 0);
    EXPECT_EQ(seriales.Renglon(1).Slot(1).idCiclo, 0);

    p->AlPaso = {};
    almacen_->cuando = AlmacenQueFalla::Nunca;
    const ResultadoPosteoVenta r = p->GuardarVenta(s, nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_EQ(donde(serial.toLatin1().constData()), QString());
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM CiclosSeriales WHERE Serial = ?"), serial), 1);
    const qint32 ciclo = numero(QStringLiteral("SELECT idCiclo FROM CiclosSeriales WHERE Serial = ?"), serial);
    const qint32 movimiento = numero(QStringLiteral("SELECT S.idMovimientoInventario FROM "
                                                    "MovimientoInventario_Seriales_A S INNER JOIN MovimientoInventario_A "
                                                    "M ON M.idMovimientoInventario = S.idMovimientoInventario WHERE "
                                                    "S.Serial = ? AND M.Tipo = 2"),
                                     serial);
    EXPECT_EQ(seriales.Renglon(1).idMovimientoInventario, movimiento);
    EXPECT_EQ(seriales.Renglon(1).Slot(1).idCiclo, ciclo);
  }
}

// Each statement the serials of a sale write refused by the database (a
// trigger stands for a row the table will not take): the draft that held
// the serial lets it go, the cycle is made, the row is written, the stock
// row is closed. Nothing stays, and the same sale tried again is stored.
TEST_P(FallasVentaSeriales, UnaSentenciaDeLosSerialesQueFallaDeshaceTodo) {
  const struct {
    const char* caso;
    const char* tabla;
    const char* cuando;
  } casos[] = {
      {"freeing the draft", "MovimientoInventario_Seriales_A", "DELETE"},
      {"opening the cycle", "CiclosSeriales", "INSERT"},
      {"writing the row", "MovimientoInventario_Seriales_A", "INSERT"},
      {"closing the stock row", "MovimientoInventario_Seriales_A", "UPDATE"},
  };
  QStringList numeros;
  for (size_t i = 0; i < std::size(casos); ++i) numeros << QStringLiteral("R-%1").arg(i + 1);
  QString error;
  ASSERT_TRUE(mercancia(true, numeros, "PRINCIPAL", error)) << error.toStdString();
  for (size_t i = 0; i < std::size(casos); ++i) {
    const auto& c = casos[i];
    SCOPED_TRACE(c.caso);
    const QString serial = numeros[static_cast<qsizetype>(i)];
    const QByteArray s = serial.toLatin1();
    // A draft holds the serial: the sale frees it.
    ASSERT_TRUE(vender(1, {serial}, error, nullptr, true)) << error.toStdString();
    if (motor() == MotorPrueba::SQLite)
      sql(QStringLiteral("CREATE TRIGGER rechazo BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'rechazada'); END")
              .arg(QLatin1String(c.cuando), QLatin1String(c.tabla)));
    else
      sql(QStringLiteral("CREATE TRIGGER rechazo BEFORE %1 ON %2 FOR EACH ROW SIGNAL SQLSTATE '45000' SET "
                         "MESSAGE_TEXT = 'rechazada'")
              .arg(QLatin1String(c.cuando), QLatin1String(c.tabla)));
    ColeccionSerialesVenta seriales;
    const SolicitudPosteoVenta v = ventaZ(1, seriales, {serial});
    const QString antes = todo() + filas(s.constData()) + ciclos();
    const ResultadoPosteoVenta fallida = posteo(db_)->GuardarVenta(v, nullptr);
    EXPECT_FALSE(fallida.Guardado);
    EXPECT_TRUE(fallida.Motivo.contains(QStringLiteral("rechazada"))) << fallida.Motivo.toStdString();
    EXPECT_EQ(todo() + filas(s.constData()) + ciclos(), antes);
    EXPECT_EQ(seriales.Renglon(1).idMovimientoInventario, 0);
    EXPECT_EQ(seriales.Renglon(1).Slot(1).idCiclo, 0);
    sql(QStringLiteral("DROP TRIGGER rechazo"));

    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(v, nullptr);
    ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
    EXPECT_EQ(filas(s.constData()), QStringLiteral("0@PRINCIPAL:c%1 2@PRINCIPAL:c%1").arg(i + 1));
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM CiclosSeriales WHERE Serial = ?"), serial), 1);
    EXPECT_EQ(seriales.Renglon(1).Slot(1).idCiclo,
              numero(QStringLiteral("SELECT idCiclo FROM CiclosSeriales WHERE Serial = ?"), serial));
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(FallasVentaSeriales);
