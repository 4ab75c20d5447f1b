// Stock checks posted by their own lines from more than one station, on
// each engine: a station killed (kill -9) while its lines are being written
// leaves nothing and the same count posts afterwards; killed right after
// its commit, the whole check is there. Two stations checking the same
// warehouse at once store two checks, each with its own rows, and no
// stock row changes.
#include <gtest/gtest.h>

#include <barrier>
#include <optional>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "PruebaChequeo.h"
#include "SerialesChequeoDePrueba.h"
#include "ajustes/EncabezadoConteo.h"
#include "ajustes/PosteoConteo.h"
#include "IdentificadoresReales.h"

namespace {

class EstacionesChequeoPrueba : public PruebaChequeo {
 protected:
  // Every line counted as on the books; the serialised S with its 3 found.
  static void contarTodo(clsRenglonChequeo& r, SerialesChequeoDePrueba& s) {
    for (qint32 n = 1; n <= r.Renglones(); ++n) {
      LineaChequeo l;
      ASSERT_TRUE(r.DevolverLinea(n, l));
      if (l.RequiereSeriales) continue;
      l.CantidadActual = l.CantidadAnterior;
      l.Valido = true;
      ASSERT_TRUE(r.Editar(n, l));
    }
    s.hallados = {{4, 3}};
    ASSERT_TRUE(r.MostrarSeriales());
    ASSERT_TRUE(r.TodosLosDatosIngresados()) << r.Motivo().toStdString();
  }
  static EncabezadoConteo encabezado() {
    EncabezadoConteo e;
    e.RealizadoPor = QStringLiteral("ALMACEN");
    e.idDeposito = QStringLiteral("PRINCIPAL");
    return e;
  }
};

TEST_P(EstacionesChequeoPrueba, EstacionMuertaAMitadDelChequeoNoDejaNada) {
  using Paso = PosteoConteo::Paso;
  const struct {
    const char* caso;
    std::optional<Paso> paso;  // none: at the serials of line 4
    bool trasConfirmar;
  } casos[] = {{"storing the serials", std::nullopt, false},
               {"realised mark", Paso::Realizado, false},
               {"after commit", std::nullopt, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM ChequeoInventario"));
    const QString antes = cantidades();
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      auto seriales = std::make_shared<SerialesChequeoDePrueba>();
      clsRenglonChequeo r(db, contexto_, seriales);
      if (!r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Todos)) return;
      contarTodo(r, *seriales);
      if (!c.paso && !c.trasConfirmar) seriales->alGuardar = detenerse;
      EncabezadoConteo e = encabezado();
      PosteoConteo p(db, contexto_, reales::Estacion(2));
      p.AlPaso = [&](Paso x) {
        if (c.paso && x == *c.paso) detenerse();
        return true;
      };
      if (r.Validar(p, e) && c.trasConfirmar) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(cantidades(), antes);
    if (c.trasConfirmar) {
      EXPECT_EQ(cuantos(QStringLiteral("ChequeoInventario WHERE ChequeoRealizado = 1")), 1);
      EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 4);
      continue;
    }
    EXPECT_EQ(cuantos(QStringLiteral("ChequeoInventario")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 0);
    // The same count posts from this station afterwards.
    auto seriales = std::make_shared<SerialesChequeoDePrueba>();
    clsRenglonChequeo r(db_, contexto_, seriales);
    ASSERT_TRUE(r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Todos));
    contarTodo(r, *seriales);
    EncabezadoConteo e = encabezado();
    PosteoConteo p(db_, contexto_, reales::Estacion(1));
    ASSERT_TRUE(r.Validar(p, e)) << r.Motivo().toStdString();
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idChequeo = %1").arg(e.idDocumento)), 4);
  }
}

TEST_P(EstacionesChequeoPrueba, DosEstacionesChequeanElMismoDepositoALaVez) {
  const QString antes = cantidades();
  std::barrier juntos(2);
  bool ok[2] = {false, false};
  qint32 id[2] = {0, 0};
  QString motivo[2];
  EstacionesALaVez(base(), 2, [&](int n, clsDB& otra) {
    auto seriales = std::make_shared<SerialesChequeoDePrueba>();
    clsRenglonChequeo r(otra, contexto_, seriales);
    const bool cargado = r.PreCargarRenglones(QStringLiteral("PRINCIPAL"), clsRenglonChequeo::Todos);
    if (cargado) contarTodo(r, *seriales);
    EncabezadoConteo e = encabezado();
    PosteoConteo p(otra, contexto_, reales::Estacion(n + 1));
    juntos.arrive_and_wait();
    ok[n] = cargado && r.Validar(p, e);
    id[n] = e.idDocumento;
    motivo[n] = r.Motivo();
  });
  ASSERT_TRUE(ok[0]) << motivo[0].toStdString();
  ASSERT_TRUE(ok[1]) << motivo[1].toStdString();
  EXPECT_NE(id[0], id[1]);
  for (qint32 x : id)
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE idChequeo = %1").arg(x)), 4);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 8);
  EXPECT_EQ(cantidades(), antes);
}

VELMORA_EN_CADA_MOTOR(EstacionesChequeoPrueba);

}  // namespace
