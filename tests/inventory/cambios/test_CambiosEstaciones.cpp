// An exchange's posting against what users fear, on each engine: the
// station killed (kill -9) at every step of either direction, inside the
// goods posting too, between the two directions and after the last commit,
// a hundred times; and two stations opening one exchange at once. Each
// direction is posted at most once, its number is stored exactly when its
// goods document exists, and a later opening completes what was left.
#include <gtest/gtest.h>

#include <QHash>

#include <barrier>
#include <thread>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaCambios.h"

namespace {

class CambiosEstaciones : public PruebaCambios {
 protected:
  // Where a station may be killed: each step an exchange's posting goes
  // through, of the exit (#1) and of the entry (#2), as a first exchange
  // shows them, between the directions and after everything was
  // committed.
  QStringList puntos() {
    traer(salientes(1, 1000));
    const qint32 id = guardar(lineas(1, 1000));
    QStringList p;
    QHash<QString, int> vistos;
    CambiosGarantia::Entorno e = entornoEn(db_, [&](const QString& paso) {
      p << paso + QLatin1Char('#') + QString::number(++vistos[paso]);
      return true;
    });
    e.progreso = [&](const QString& texto) {
      if (texto == kEntrada) p << texto;
    };
    QString error;
    EXPECT_TRUE(CambiosGarantia(e).SincronizarCambio(id, error)) << error.toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("reclamo#2")));
    EXPECT_TRUE(p.contains(kMercancia + QStringLiteral("commit#1")));
    p << kFin;
    return p;
  }
  static inline const QString kFin = QStringLiteral("fin");
  static inline const QString kEntrada = QStringLiteral("Procesando Entrada");
};

TEST_P(CambiosEstaciones, EstacionMuertaEnCadaPasoCienVeces) {
  constexpr int kVeces = 100;
  const QStringList p = puntos();
  ASSERT_FALSE(HasFailure());
  traer(salientes(kVeces));
  for (int vez = 0; vez < kVeces; ++vez) {
    const QString punto = p[vez % p.size()];
    SCOPED_TRACE(punto.toStdString());
    const qint32 id = guardar(lineas(1, vez + 1));
    ASSERT_GT(id, 0);
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      QHash<QString, int> vistos;
      const auto llegar = [&](const QString& paso) {
        const QString clave = paso == kEntrada ? paso : paso + QLatin1Char('#') + QString::number(++vistos[paso]);
        if (clave == punto) detenerse();
      };
      CambiosGarantia::Entorno e = entornoEn(db, [&](const QString& paso) {
        llegar(paso);
        return true;
      });
      e.progreso = [&](const QString& texto) {
        if (texto == kEntrada) llegar(texto);
      };
      QString error;
      if (CambiosGarantia(e).SincronizarCambio(id, error) && punto == kFin) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    comprobarCoherente(id);
    // Every point from the start of the entry on comes after the exit's
    // commit.
    const bool salidaHecha = p.indexOf(punto) >= p.indexOf(kEntrada);
    EXPECT_EQ(salidasDe(id), salidaHecha ? 1 : 0);
    EXPECT_EQ(entradasDe(id), punto == kFin ? 1 : 0);
    // The next opening completes it, without a second document either way.
    QString error;
    ASSERT_TRUE(cambios().SincronizarCambio(id, error)) << error.toStdString();
    EXPECT_EQ(salidasDe(id), 1);
    EXPECT_EQ(entradasDe(id), 1);
    comprobarCoherente(id);
    if (HasFailure()) break;
  }
  EXPECT_EQ(stock("S"), kVeces + 1);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(CambiosEstaciones, DosEstacionesAbriendoUnCambio) {
  traer(salientes(10));
  for (int vez = 1; vez <= 10; ++vez) {
    SCOPED_TRACE(vez);
    const qint32 id = guardar(lineas(1, vez));
    std::barrier salida(2);
    bool ok[2] = {false, false};
    QString error[2];
    const auto estacion = [&](int n) {
      EnConexionPropia(base(), [&](clsDB& db) {
        CambiosGarantia c(entornoEn(db));
        salida.arrive_and_wait();
        ok[n] = c.SincronizarCambio(id, error[n]);
      });
    };
    std::thread otra([&] { estacion(1); });
    estacion(0);
    otra.join();
    // The one that came second found the work done, or was told that the
    // other station held it; either way nothing was posted twice.
    EXPECT_TRUE(ok[0] || ok[1]) << error[0].toStdString() << " / " << error[1].toStdString();
    EXPECT_EQ(salidasDe(id), 1);
    EXPECT_EQ(entradasDe(id), 1);
    comprobarCoherente(id);
  }
  EXPECT_EQ(stock("S"), 10);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CambiosEstaciones);
