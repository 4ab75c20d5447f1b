// The political division's lists: principal rows first, the seat or the
// postal zone in brackets only when there is one, nothing for an empty
// parent, and a failed list that keeps no entries of another parent. And
// the sales route that is added once, whoever asks first.
#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QThread>
#include <future>

#include "EstacionEnHilo.h"
#include "PruebaCatalogo.h"
#include "clsDB.h"
#include "division/DivisionPolitica.h"
#include "division/RutasVenta.h"

namespace {

class DivisionPoliticaPrueba : public PruebaCatalogo {
 protected:
  void SetUp() override {
    PruebaCatalogo::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO DireccionesPaises (idPais, NombreCorto) VALUES ('XX', 'PRUEBALANDIA')"));
    sql(
        QStringLiteral("INSERT INTO DireccionesEstados (idPais, idEstado, Nombre, Principal) VALUES "
                       "('XX', 'A', 'AMAZONAS', 0), ('XX', 'Z', 'ZULIA', 1), ('XX', 'B', 'BOLIVAR', 0)"));
    sql(
        QStringLiteral("INSERT INTO DireccionesMunicipios (idPais, idEstado, idMunicipio, Nombre, Capital, Principal) "
                       "VALUES ('XX', 'Z', 'M1', 'MARACAIBO', NULL, 0), ('XX', 'Z', 'M2', 'MARA', 'MARA', 0), "
                       "('XX', 'Z', 'M3', 'BARALT', 'SAN TIMOTEO', 0)"));
    sql(
        QStringLiteral("INSERT INTO DireccionesParroquias (idPais, idEstado, idMunicipio, idParroquia, Nombre, "
                       "Capital, Principal) VALUES ('XX', 'Z', 'M1', 'P1', 'OLEGARIO VILLALOBOS', NULL, 1), "
                       "('XX', 'Z', 'M1', 'P2', 'CHIQUINQUIRA', 'LA CHINITA', 0)"));
    sql(
        QStringLiteral("INSERT INTO DireccionesComunidades (idPais, idEstado, idMunicipio, idParroquia, "
                       "idComunidad, Nombre, ZP, Principal) VALUES "
                       "('XX', 'Z', 'M1', 'P1', 'C1', 'LAS DELICIAS', '4001', 0), "
                       "('XX', 'Z', 'M1', 'P1', 'C2', 'BELLAS ARTES', NULL, 0), "
                       "('XX', 'Z', 'M1', 'P1', 'C3', 'CANTACLARO', '', 0)"));
  }
  DivisionPolitica division() { return DivisionPolitica(db_); }
  static QStringList textos(const QList<EntradaDivision>& e) {
    QStringList r;
    for (const EntradaDivision& x : e) r << x.texto + QLatin1Char('=') + x.codigo;
    return r;
  }
};

TEST_P(DivisionPoliticaPrueba, CadaNivelConSuTextoYSuOrden) {
  QList<EntradaDivision> e;
  ASSERT_TRUE(division().Paises(e));
  EXPECT_TRUE(textos(e).contains(QStringLiteral("PRUEBALANDIA=XX")));

  ASSERT_TRUE(division().Estados(QStringLiteral("XX"), e));
  // The principal state first even though its name sorts last.
  EXPECT_EQ(textos(e),
            (QStringList{QStringLiteral("ZULIA=Z"), QStringLiteral("AMAZONAS=A"), QStringLiteral("BOLIVAR=B")}));

  ASSERT_TRUE(division().Municipios(QStringLiteral("XX"), QStringLiteral("Z"), e));
  // Sorted by name, not by the text shown; a seat of the same name or none
  // adds nothing.
  EXPECT_EQ(textos(e), (QStringList{QStringLiteral("BARALT (SAN TIMOTEO)=M3"), QStringLiteral("MARA=M2"),
                                    QStringLiteral("MARACAIBO=M1")}));

  ASSERT_TRUE(division().Parroquias(QStringLiteral("XX"), QStringLiteral("Z"), QStringLiteral("M1"), e));
  EXPECT_EQ(textos(e),
            (QStringList{QStringLiteral("OLEGARIO VILLALOBOS=P1"), QStringLiteral("CHIQUINQUIRA (LA CHINITA)=P2")}));

  ASSERT_TRUE(
      division().Comunidades(QStringLiteral("XX"), QStringLiteral("Z"), QStringLiteral("M1"), QStringLiteral("P1"), e));
  // A community without a postal zone still shows its name.
  EXPECT_EQ(textos(e), (QStringList{QStringLiteral("BELLAS ARTES=C2"), QStringLiteral("CANTACLARO=C3"),
                                    QStringLiteral("LAS DELICIAS (4001)=C1")}));
}

TEST_P(DivisionPoliticaPrueba, UnPadreVacioODesconocidoNoListaNada) {
  const struct {
    const char* pais;
    const char* estado;
  } casos[] = {{"", "Z"}, {"XX", ""}, {"YY", "Z"}, {"XX", "Q"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.pais) + "/" + c.estado);
    QList<EntradaDivision> e{{QStringLiteral("VIEJA"), QStringLiteral("V")}};
    ASSERT_TRUE(division().Municipios(QString::fromLatin1(c.pais), QString::fromLatin1(c.estado), e));
    EXPECT_TRUE(e.isEmpty());
  }
}

TEST_P(DivisionPoliticaPrueba, UnaListaQueFallaNoConservaLasEntradasAnteriores) {
  QList<EntradaDivision> e;
  ASSERT_TRUE(
      division().Comunidades(QStringLiteral("XX"), QStringLiteral("Z"), QStringLiteral("M1"), QStringLiteral("P1"), e));
  ASSERT_EQ(e.size(), 3);
  sql(QStringLiteral("DROP TABLE DireccionesComunidades"));
  mensajes_.limpiar();
  EXPECT_FALSE(
      division().Comunidades(QStringLiteral("XX"), QStringLiteral("Z"), QStringLiteral("M1"), QStringLiteral("P2"), e));
  EXPECT_TRUE(e.isEmpty());
}

TEST_P(DivisionPoliticaPrueba, LaRutaSeAgregaUnaSolaVez) {
  const struct {
    const char* codigo;
    bool resultado;
    int filas;  // rows of that code afterwards
  } casos[] = {{"", false, 0}, {"   ", false, 0}, {"NORTE", true, 1}, {"NORTE", true, 1}, {"SUR_2", true, 1}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    const QString codigo = QString::fromLatin1(c.codigo);
    EXPECT_EQ(RutasVenta::AgregarRutaVenta(db_, codigo), c.resultado);
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM RutasVenta WHERE idRuta = '%1'").arg(codigo)), c.filas);
  }
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM RutasVenta WHERE idRuta IN ('', '   ')")), 0);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// Another station adds the same new route inside its own transaction and
// commits a little later: this one waits for it and then finds the route
// there, without an error and without a second row.
TEST_P(DivisionPoliticaPrueba, DosEstacionesAgreganLaMismaRuta) {
  std::promise<bool> lista;
  std::future<bool> enCurso = lista.get_future();
  bool otraOk = false;
  EstacionEnHilo otra;
  otra.Lanzar(base(), [&lista, &otraOk](clsDB& db2) {
    bool ok = db2.vBeginTrans() && RutasVenta::AgregarRutaVenta(db2, QStringLiteral("OESTE"));
    lista.set_value(ok);
    QThread::msleep(600);
    if (ok)
      otraOk = db2.vCommitTrans();
    else
      db2.vRollBackTrans();
  });
  ASSERT_TRUE(enCurso.get());
  const bool aqui = RutasVenta::AgregarRutaVenta(db_, QStringLiteral("OESTE"));
  otra.Esperar();
  EXPECT_TRUE(otraOk);
  EXPECT_TRUE(aqui);
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM RutasVenta WHERE idRuta = 'OESTE'")), 1);
  // And when the other one had already committed.
  EXPECT_TRUE(RutasVenta::AgregarRutaVenta(db_, QStringLiteral("OESTE")));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM RutasVenta WHERE idRuta = 'OESTE'")), 1);
}

VELMORA_EN_CADA_MOTOR(DivisionPoliticaPrueba);

}  // namespace
