// The adjustment window beside other stations on each engine: a station
// that adjusts a counted row between the count and the validation leaves
// the window's stock set to its count and its line told as moved, with the
// ledger recording what the row held; a station killed in the middle of
// its posting keeps nothing, and the window then posts its document once.
#include "PruebaVentanaAjuste.h"

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "ajustes/PosteoConteo.h"

namespace {

class EstacionesAjuste : public PruebaVentanaAjuste {
 protected:
  // The other station's adjustment of A, counted `contado` against the
  // books' 10.
  static bool ajustarA(clsDB& db, const char* contado, const std::function<bool(PosteoConteo::Paso)>& alPaso = {}) {
    clsRenglonAjuste r;
    LineaAjuste l;
    l.idItem = QStringLiteral("A");
    l.idDeposito = l.ItemCapaCodigo = QStringLiteral("DEF");
    l.idUnidad = QStringLiteral("UND");
    l.CantidadAnterior = Monto(10);
    l.CantidadActual = *Monto::leerInvariante(QString::fromLatin1(contado));
    l.CostoUnitario = Monto(2);
    l.Valido = true;
    bool condensar = false;
    if (r.Agregar(l, condensar) != 1) return false;
    ContextoAjusteSistema c;
    c.Inventario = c.Compania = c.Sede = QStringLiteral("DEF");
    c.Usuario = QStringLiteral("LUIS");
    c.LoteAbierto = [](clsDB&, const QString&, const QString&) { return 0; };
    PosteoConteo p(db, c, QStringLiteral("CAJA2"));
    p.AlPaso = alPaso;
    EncabezadoConteo e;
    e.RealizadoPor = QStringLiteral("LUIS");
    return r.Postear(p, e);
  }
};

TEST_P(EstacionesAjuste, OtraEstacionAjustaEntreElConteoYLaValidacion) {
  auto f = abrir();
  comenzar(*f);
  agregar(*f, {{QStringLiteral("A"), QStringLiteral("12")}, {QStringLiteral("B"), QStringLiteral("4")}});
  bool otra = false;
  EnConexionPropia(base(), [&](clsDB& db) { otra = ajustarA(db, "15"); });
  ASSERT_TRUE(otra);
  ASSERT_EQ(stock("A"), QStringLiteral("15"));
  validar(*f);
  ASSERT_FALSE(f->Agregar());
  EXPECT_EQ(stock("A"), QStringLiteral("12"));
  EXPECT_EQ(stock("B"), QStringLiteral("4"));
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 2);
  ASSERT_EQ(f->LibrosMovidos().size(), 1u);
  EXPECT_EQ(f->LibrosMovidos()[0].idItem, QStringLiteral("A"));
  EXPECT_EQ(f->LibrosMovidos()[0].AlContar, Monto(10));
  EXPECT_EQ(f->LibrosMovidos()[0].AlPostear, Monto(15));
  EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT CantAnterior FROM MovimientoInventario_A WHERE "
                                                     "idAjuste = %1 AND idItem = 'A'")
                                          .arg(f->NumeroAjuste())))
                .value_or(Monto()),
            Monto(15));
  EXPECT_FALSE(avisos_->algunaEnTransaccion());
}

TEST_P(EstacionesAjuste, UnaEstacionMuertaAMitadDelPosteoNoDejaNadaYLaVentanaPosteaUnaVez) {
  const PosteoConteo::Paso pasos[] = {PosteoConteo::Paso::Encabezado, PosteoConteo::Paso::Renglones,
                                      PosteoConteo::Paso::Evento};
  for (PosteoConteo::Paso paso : pasos) {
    SCOPED_TRACE(static_cast<int>(paso));
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM AjusteInventario"));
    sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 10 WHERE idItem = 'A'"));
    auto f = abrir();
    comenzar(*f);
    agregar(*f, {{QStringLiteral("A"), QStringLiteral("12")}});
    const QString antes = foto();
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      ajustarA(db, "15", [&](PosteoConteo::Paso x) {
        if (x == paso) detenerse();
        return true;
      });
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(foto(), antes);
    avisos_->limpiar();
    validar(*f);
    ASSERT_FALSE(f->Agregar());
    EXPECT_EQ(stock("A"), QStringLiteral("12"));
    EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 1);
    EXPECT_TRUE(f->LibrosMovidos().empty());
  }
}

VELMORA_EN_CADA_MOTOR(EstacionesAjuste);

}  // namespace
