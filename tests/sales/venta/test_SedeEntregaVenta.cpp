// Saving a sale on each engine names the customer branch its goods go to
// before the posting sees it, and leaves a deactivated customer as it is.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "FalsosVenta.h"
#include "MensajesGuionados.h"
#include "venta/clsRegistroVenta.h"

namespace {

// Saves real clsRegistroVenta sales against the test schema while fakes stand in for posting,
// validation and dialogs. SetUp stores customer C1 and lends the fakes; venta() then builds a
// one-line sale for C1 with a given branch. Each test calls Guardar and compares the request
// caught by posteo_ with the rows left in the database.
class SedeEntregaVenta : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that call, so this one must stop
    // itself before using the database.
    if (IsSkipped() || HasFatalFailure()) return;
    // No branch is inserted here, so the DEF row counted later is not the test's own.
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion, Activo) VALUES ('C1', 'UNO', 0)"));
    PrestarServicio<IPosteoVenta>(&posteo_);
    PrestarServicio<ServiciosValidacionVenta>(&servicios_);
    PrestarServicio<IDialogosVenta>(&dialogos_);
  }
  void TearDown() override {
    // The fakes are members lent by address, so they are withdrawn before the fixture is
    // destroyed.
    PrestarServicio<IPosteoVenta>(nullptr);
    PrestarServicio<ServiciosValidacionVenta>(nullptr);
    PrestarServicio<IDialogosVenta>(nullptr);
    PruebaConEsquema::TearDown();
  }
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A failed query or an empty result gives an invalid QVariant, which toInt() reads as 0.
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  std::unique_ptr<clsRegistroVenta> venta(const char* sede) {
    auto v = std::make_unique<clsRegistroVenta>(entorno_, clsRegistroVenta::FabricaRenglones{}, &db_);
    bool condensar = false;
    v->Renglones().AgregarLinea(Linea("A", "1", "10"), condensar);
    // This is a copy: the changes reach the sale only when it is handed back below.
    EncabezadoVenta e = v->Encabezado();
    e.idCliente = QStringLiteral("C1");
    e.idSede = QString::fromLatin1(sede);
    v->Encabezado(e);
    return v;
  }

  std::shared_ptr<EntornoFalso> entorno_ = std::make_shared<EntornoFalso>();
  PosteoFalso posteo_;
  ServiciosValidacionFalsos servicios_;
  DialogosFalsos dialogos_;
  MensajesGuionados mensajes_;
  VentanaGrabadora ventana_;
};

TEST_P(SedeEntregaVenta, LaVentaLlegaAlPosteoConLaSedeDelCliente) {
  auto v = venta("");
  ASSERT_TRUE(v->Guardar(ventana_));
  // Asserted, because the next check indexes the first request.
  ASSERT_EQ(posteo_.solicitudes.size(), 1u);
  // The customer's only branch, made for it and taken without a question.
  EXPECT_EQ(posteo_.solicitudes[0].Encabezado.idSede, QStringLiteral("DEF"));
  EXPECT_EQ(v->Encabezado().idSede, QStringLiteral("DEF"));
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ClientesSedes WHERE idCliente = 'C1'")).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT Activo FROM Clientes WHERE idCliente = 'C1'")).toInt(), 0);
}

TEST_P(SedeEntregaVenta, UnaSedeYaElegidaSeRespeta) {
  sql(QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede, Descripcion) VALUES ('C1', 'S2', 'OTRA')"));
  auto v = venta("S2");
  ASSERT_TRUE(v->Guardar(ventana_));
  ASSERT_EQ(posteo_.solicitudes.size(), 1u);
  EXPECT_EQ(posteo_.solicitudes[0].Encabezado.idSede, QStringLiteral("S2"));
  // The DEF branch exists even though the sale keeps S2.
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ClientesSedes WHERE idCliente = 'C1' AND idSede = 'DEF'"))
                .toInt(),
            1);
  EXPECT_EQ(valor(QStringLiteral("SELECT Activo FROM Clientes WHERE idCliente = 'C1'")).toInt(), 0);
}

VELMORA_EN_CADA_MOTOR(SedeEntregaVenta);

}  // namespace
