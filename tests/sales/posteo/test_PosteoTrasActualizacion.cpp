// A shop whose database was made by an early version's scripts (version 2,
// kept in tests/support/datos) and brought up to this program's version
// sells as a new one does: the cash sale posts with its lines, taxes,
// stock and payment.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ArchivoZip.h"
#include "EjecutorAccionesSQL.h"
#include "PruebaPosteo.h"
#include "UbicacionScripts.h"
#include "UltimaVersionEsquema.h"

namespace {

// Replaces the fixture's schema step with two runs on the same connection: the old scripts create
// the database, then the current ones upgrade it. Any failure comes back as an assertion result
// carrying the executor's own error, so a broken upgrade is told apart from a broken sale.
class PosteoTrasActualizacion : public PruebaPosteo {
 protected:
  ::testing::AssertionResult crearEsquema() override {
    // Deleted with its contents when this method returns, so it must outlive the executor that
    // reads the old scripts from it.
    QTemporaryDir antiguos;
    ArchivoZip zip;
    if (zip.ExtraerTodo(QStringLiteral(VELMORA_GUIONES_VERSION_2), antiguos.path()) != ArchivoZip::kExito)
      return ::testing::AssertionFailure() << "the old scripts: " << zip.DetalleError().toStdString();
    auto ejecutor = [this](const QString& carpeta) {
      auto e = std::make_unique<EjecutorAccionesSQL>(db(), carpeta);
      e->DatabaseEstaCreadaYEnBlanco = true;
      e->Desatendido = true;
      if (motor() == MotorPrueba::MariaDB) e->NombreDB = db().databaseName();
      return e;
    };
    QString descripcion;
    auto vieja = ejecutor(antiguos.path() + u'/');
    if (!vieja->CrearBaseDeDatos(descripcion))
      return ::testing::AssertionFailure() << "version 2: " << vieja->UltimoError().toStdString();
    // Without this check the test could pass on a database that never needed upgrading.
    if (vieja->LeerVersionDB() != 2) return ::testing::AssertionFailure() << "not a database of version 2";
    auto actual = ejecutor(UbicacionScripts::Carpeta());
    // Success alone is not enough: an upgrade that stops at an intermediate version fails here
    // too.
    if (!actual->ActualizarBaseDeDatos() || actual->LeerVersionDB() != UltimaVersionEsquema())
      return ::testing::AssertionFailure() << "the upgrade: " << actual->UltimoError().toStdString()
                                           << actual->Log().toStdString();
    return ::testing::AssertionSuccess();
  }
};

TEST_P(PosteoTrasActualizacion, UnaVentaDeContadoSeRealizaComoEnUnaBaseNueva) {
  auto p = posteo(db_);
  // With no window to ask for a payment, the sale relies on the payments venta() already carries.
  const ResultadoPosteoVenta r = p->GuardarVenta(venta(), nullptr);
  ASSERT_TRUE(r.Guardado) << r.Motivo.toStdString();
  const int id = r.Encabezado.idVenta;
  ASSERT_GT(id, 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT VentaRealizada FROM Ventas WHERE idVenta = %1").arg(id)).toInt(), 1);
  EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT Neto FROM Ventas WHERE idVenta = %1").arg(id)).toDouble(), 21);
  // One valid movement for each of the two lines.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idVenta = %1 AND Valido = 1").arg(id)), 2);
  EXPECT_GE(cuantos(QStringLiteral("Ventas_Impuestos WHERE idVenta = %1").arg(id)), 1);
  // The fixture starts with 5 of A and 4 of Y; selling 2 and 1 leaves 3 of each.
  EXPECT_EQ(stock("A"), 3);
  EXPECT_EQ(stock("Y"), 3);
  EXPECT_DOUBLE_EQ(
      valor(QStringLiteral("SELECT SUM(Monto) FROM PagosPrueba WHERE idVenta = %1 AND Tipo = 'P'").arg(id)).toDouble(),
      21);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

VELMORA_EN_CADA_MOTOR(PosteoTrasActualizacion);

}  // namespace
