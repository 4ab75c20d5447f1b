// A station killed (kill -9) while saving a service order, on each engine,
// at every step of the save's transaction and right after its commit, for
// new orders and for a stored one: after each kill every order is whole
// (its header with all its lines), the number series moved once for each
// new order that committed, and the stored order is as it was unless its
// save committed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>

#include "EstacionMatable.h"
#include "PruebaOrdenes.h"

namespace {

using Paso = OrdenesServicio::Paso;

class OrdenInterrumpida : public OrdenesServicioPrueba {
 protected:
  // A child process saves `o` on its own connection and stops for good at
  // step `donde` (or, with despues, once the save has returned), telling
  // the parent it is there; there it is killed.
  void matarEn(const DatosOrdenServicio& o, Paso donde, bool despues) {
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      OrdenesServicio s(db, entorno_);
      s.fallar = [&](Paso x) {
        if (!despues && x == donde) detenerse();
        return true;
      };
      DatosOrdenServicio copia = o;
      const bool ok = s.GuardarOrdenServicio(copia, renglones_, true, false);
      if (despues && ok) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse())
        << "the child did not reach step " << static_cast<int>(donde) << (despues ? " (after)" : "");
  }
};

TEST_P(OrdenInterrumpida, LaOrdenEnteraONada) {
  // The stored order has one line; every save writes two.
  renglones_.renglones = {{0, QStringLiteral("CRISTAL")}};
  DatosOrdenServicio guardada = nueva();
  guardada.Observaciones = QStringLiteral("guardada");
  ASSERT_TRUE(guardar(guardada));
  renglones_.renglones = {{0, QStringLiteral("REPARA")}, {2, QStringLiteral("TORNILLO")}};
  const int numero = siguienteNumero();

  struct Punto {
    Paso paso;
    bool despues;
  };
  const Punto nuevas[] = {{Paso::Encabezado, false}, {Paso::Renglones, false}, {Paso::Pie, false},
                          {Paso::Comisiones, false}, {Paso::Confirmar, false}, {Paso::Confirmar, true}};
  const Punto guardadas[] = {{Paso::Encabezado, false},
                             {Paso::Renglones, false},
                             {Paso::Comisiones, false},
                             {Paso::Confirmar, false},
                             {Paso::Confirmar, true}};
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int nuevasGuardadas = 0, guardadaGuardada = 0, muertes = 0;
  for (int i = 0; std::chrono::steady_clock::now() < fin; ++i) {
    const bool esNueva = (i / 6) % 2 == 0;
    const Punto p = esNueva ? nuevas[i % 6] : guardadas[i % 5];
    SCOPED_TRACE(QStringLiteral("kill %1 at step %2%3 of a %4 order")
                     .arg(i)
                     .arg(static_cast<int>(p.paso))
                     .arg(p.despues ? QStringLiteral(" (after)") : QString(),
                          esNueva ? QStringLiteral("new") : QStringLiteral("stored"))
                     .toStdString());
    DatosOrdenServicio o = esNueva ? nueva() : guardada;
    if (!esNueva) {
      // The stored order as this station reads it now.
      o.Sello.AdoptarSello(columna(guardada.idOrden, "RWVS"));
      o.Observaciones = QStringLiteral("vuelta %1").arg(i);
    }
    const qint64 sello = columna(guardada.idOrden, "RWVS").toLongLong();
    const QString notas = columna(guardada.idOrden, "Observaciones").toString();
    matarEn(o, p.paso, p.despues);
    if (HasFatalFailure()) return;
    ++muertes;
    if (p.despues) ++(esNueva ? nuevasGuardadas : guardadaGuardada);

    EXPECT_EQ(cuantas("OrdenServicios"), 1 + nuevasGuardadas);
    EXPECT_EQ(siguienteNumero(), numero + nuevasGuardadas);
    // Every new order has its two lines; no line is left without its order.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM OrdenServicios O WHERE O.idOrden <> %1 AND (SELECT COUNT(*) "
                                   "FROM OrdenServiciosDetalle D WHERE D.idOrden = O.idOrden) <> 2")
                        .arg(guardada.idOrden))
                  .toInt(),
              0);
    EXPECT_EQ(cuantas("OrdenServiciosDetalle"), 2 * nuevasGuardadas + (guardadaGuardada > 0 ? 2 : 1));
    if (!esNueva && !p.despues) {
      EXPECT_EQ(columna(guardada.idOrden, "RWVS").toLongLong(), sello);
      EXPECT_EQ(columna(guardada.idOrden, "Observaciones").toString(), notas);
    }
    if (!esNueva && p.despues) EXPECT_EQ(columna(guardada.idOrden, "Observaciones").toString(), o.Observaciones);
    if (HasFailure()) return;
  }
  RecordProperty("kills", muertes);
  std::printf("%d kills, %d new orders committed\n", muertes, nuevasGuardadas);
  // And the shop goes on: an order saves after all of that.
  DatosOrdenServicio o = nueva();
  EXPECT_TRUE(guardar(o));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(OrdenInterrumpida);
