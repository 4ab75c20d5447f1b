// A station killed (kill -9) in the middle of posting a sale, on each
// engine, at every step of the transaction and right after its commit, as
// many times as fit in about a minute: after each kill the database holds
// the whole sale (its stock moved once per line, its payments equal to its
// total, its tax rows, its stamp advanced) or nothing of it, and a stored
// sale being validated is left exactly as it was stored.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <QSqlDatabase>

#include <chrono>

#include "EstacionMatable.h"
#include "PruebaPosteo.h"
#include "caja/CacheCaja.h"
#include "posteo/CobroPosteoVenta.h"

namespace {

using Paso = PosteoVenta::Paso;

class PosteoInterrumpido : public PruebaPosteo {
 protected:
  void SetUp() override {
    PruebaPosteo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 100000 WHERE idItem IN ('A', 'Y') AND idUnidad = 'UND' AND "
                       "ItemCapaCodigo = 'DEF'"));
  }

  // A child process posts `s` on its own connection and stops for good at
  // step `donde` (telling the parent it is there), where it is killed.
  void matarEn(const SolicitudPosteoVenta& s, Paso donde) {
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      auto p = posteo(db);
      p->AlPaso = [&](Paso x) {
        if (x == donde) detenerse();
        return true;
      };
      p->GuardarVenta(s, nullptr);
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse()) << "the child did not reach " << PosteoVenta::NombrePaso(donde).toStdString();
  }

  // Kills at each step in turn, new and stored sales alternately, for
  // `tiempo`; the payments are the rows of `pagos` (idVenta, Monto).
  void matarEnCadaPaso(std::chrono::seconds tiempo, const QString& pagos) {
    const Paso pasos[] = {Paso::Inicio,    Paso::Encabezado, Paso::Inventario, Paso::Pagos,     Paso::Renglones,
                          Paso::Impuestos, Paso::Lote,       Paso::Sello,      Paso::Confirmado};
    constexpr int kPasos = static_cast<int>(std::size(pasos));
    const auto fin = std::chrono::steady_clock::now() + tiempo;
    int realizadas = 0, muertes = 0;
    for (int i = 0; std::chrono::steady_clock::now() < fin; ++i) {
      const Paso donde = pasos[i % kPasos];
      const bool nueva = (i / kPasos) % 2 == 0;
      SCOPED_TRACE(QStringLiteral("kill %1 at %2 of a %3 sale")
                       .arg(i)
                       .arg(PosteoVenta::NombrePaso(donde), nueva ? QStringLiteral("new") : QStringLiteral("stored"))
                       .toStdString());
      SolicitudPosteoVenta s = nueva ? venta() : guardada();
      const qint64 selloGuardado = s.Sello.Sello().toLongLong();
      matarEn(s, donde);
      if (HasFatalFailure()) return;
      ++muertes;
      if (donde == Paso::Confirmado) ++realizadas;

      // Every realised sale is whole; nothing else was left by the dead.
      EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1")), realizadas);
      EXPECT_EQ(cuantos(QStringLiteral("Ventas V WHERE VentaRealizada = 1 AND (SELECT COUNT(*) FROM "
                                       "MovimientoInventario_A M WHERE M.idVenta = V.idVenta AND M.Valido = 1) <> 2")),
                0);
      EXPECT_EQ(cuantos(QStringLiteral("Ventas V WHERE VentaRealizada = 1 AND (SELECT SUM(Monto) FROM %1 P "
                                       "WHERE P.idVenta = V.idVenta) <> V.GranTotal").arg(pagos)),
                0);
      EXPECT_EQ(cuantos(QStringLiteral("Ventas V WHERE VentaRealizada = 1 AND NOT EXISTS (SELECT 1 FROM "
                                       "Ventas_Impuestos I WHERE I.idVenta = V.idVenta)")),
                0);
      EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 1 AND RWVS < 2")), 0);
      EXPECT_EQ(cuantos(QStringLiteral("%1 P WHERE P.idVenta IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Ventas V WHERE "
                                       "V.idVenta = P.idVenta AND V.VentaRealizada = 1)").arg(pagos)),
                0);
      EXPECT_EQ(stock("A"), 100000 - 2 * realizadas);
      EXPECT_EQ(stock("Y"), 100000 - realizadas);
      if (!nueva && donde != Paso::Confirmado) {
        // The stored sale is as it was stored: open, with its stamp.
        EXPECT_EQ(valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(s.Encabezado.idVenta)).toLongLong(),
                  selloGuardado);
        EXPECT_EQ(valor(QStringLiteral("SELECT VentaRealizada FROM Ventas WHERE idVenta = %1").arg(s.Encabezado.idVenta)).toInt(),
                  0);
      }
      if (HasFailure()) return;
    }
    RecordProperty("kills", muertes);
    std::printf("%d kills, %d sales committed\n", muertes, realizadas);
    // And the shop goes on: a sale posts after all of that.
    const ResultadoPosteoVenta r = posteo(db_)->GuardarVenta(venta(), nullptr);
    EXPECT_TRUE(r.Guardado) << r.Motivo.toStdString();
  }
};

TEST_P(PosteoInterrumpido, LaVentaEnteraONada) {
  matarEnCadaPaso(std::chrono::seconds(55), QStringLiteral("PagosPrueba"));
}

// The same with the real cash box: the sale's cash movements are its total
// or there are none.
TEST_P(PosteoInterrumpido, LaVentaDeContadoConSusPagosEnteraONada) {
  CacheCaja cache;
  CobroPosteoVenta caja(
      [] {
        SesionCaja s;
        s.idCompania = s.idSedeCompania = QStringLiteral("DEF");
        s.usuario = QStringLiteral("CAJERO");
        return s;
      },
      cache);
  sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idCompania, idSedeCompania, Monto) "
                     "VALUES ('DEF', 'APERTURA', 'DEF', 'DEF', 0)"));
  PrestarServicio<ICobroPosteoVenta>(&caja);
  matarEnCadaPaso(std::chrono::seconds(25), QStringLiteral("MovimientoCaja"));
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoCaja WHERE idVenta IS NOT NULL AND idVenta NOT IN (SELECT idVenta "
                                   "FROM Ventas WHERE VentaRealizada = 1)")),
            0);
  PrestarServicio<ICobroPosteoVenta>(&cobro_);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(PosteoInterrumpido);
