// Rows of the shipped tables added to a request on each engine, read under
// the program's daily login: a row goes once by its keys, rows without key
// columns are compared whole (different ones all go), rows numbered by the
// database and rows forced to the database's instance always go, and a
// duplicate memory shared by two requests admits across both.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <pugixml.hpp>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "intercambio/clsConexionVWEBXML.h"
#include "intercambio/clsConexionVWEBXMLPreData.h"

namespace {

class RegistrosSolicitudVWEB : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Monedas (idMoneda, Simbolo, Minimo, FactorConversion, MonedaLocal) VALUES ('ZZA', 'a', 1, 1, 0)");
    sql("INSERT INTO Monedas (idMoneda, Simbolo, Minimo, FactorConversion, MonedaLocal) VALUES ('ZZB', 'a', 1, 1, 0)");
    sql("INSERT INTO Monedas (idMoneda, Simbolo, Minimo, FactorConversion, MonedaLocal) VALUES ('ZZC', NULL, 1, 1, 0)");
    sql("INSERT INTO LoteTransporteSubida (idCompania, idSedeCompania, Cerrado) VALUES ('DEF', 'DEF', 1)");
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("envio"), conexion_, error))
        << error.toStdString();
    diaria_.Conexion(conexion_);
  }
  void TearDown() override {
    diaria_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }
  void sql(const char* s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s << ": " << q.lastError().text().toStdString();
  }
  // Every row of the query added to the request's content; how many went.
  int agregar(clsConexionVWEBXML& s, const QString& consulta, const QString& tabla, bool forzar = false) {
    clsRecordset rs;
    EXPECT_TRUE(diaria_.AbrirRs(rs, consulta)) << consulta.toStdString();
    int n = 0;
    for (; !rs.Eof(); rs.MoveNext()) {
      QString error;
      n += s.XMLAgregarRegistro(s.NodoContenido(), tabla, rs, forzar, false, false, QString(), &error) ? 1 : 0;
      EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
    return n;
  }
  static std::unique_ptr<clsConexionVWEBXML> solicitud() {
    auto s = std::make_unique<clsConexionVWEBXML>();
    s->IniciarDocumento(QStringLiteral("RecibirVentas"), QDate(2024, 3, 5), 1);
    return s;
  }
  static int elementos(const clsConexionVWEBXML& s) {
    int n = 0;
    for (pugi::xml_node e = s.NodoContenido().child("Elemento"); e; e = e.next_sibling("Elemento")) ++n;
    return n;
  }

  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB diaria_;
};

TEST_P(RegistrosSolicitudVWEB, CadaFilaVaUnaVezSegunSusClavesOSuFilaEntera) {
  const QString monedas = QStringLiteral("SELECT idMoneda, Simbolo FROM Monedas WHERE idMoneda IN ('ZZA', 'ZZB', "
                                         "'ZZC') ORDER BY idMoneda");
  // The same three rows under a name that is no table: no key columns.
  const QString sinClaves = QStringLiteral("SELECT Simbolo, MonedaLocal FROM Monedas WHERE idMoneda IN ('ZZA', "
                                           "'ZZB', 'ZZC') ORDER BY idMoneda");
  const QString lote = QStringLiteral("SELECT idLoteTransporte, idCompania FROM LoteTransporteSubida");
  const struct {
    const char* caso;
    QString consulta;
    const char* tabla;
    bool forzar;
    int primera;
    int segunda;
  } casos[] = {
      {"keyed rows, then again", monedas, "Monedas", false, 3, 0},
      {"keyed rows forced to the instance", monedas, "Monedas", true, 3, 3},
      // ZZA and ZZB read the same ("a", 0): one of them is a repeat; the
      // null symbol of ZZC is another row.
      {"keyless rows compared whole", sinClaves, "VistaMonedas", false, 2, 0},
      {"rows numbered by the database", lote, "LoteTransporteSubida", false, 1, 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto s = solicitud();
    EXPECT_EQ(agregar(*s, c.consulta, QString::fromLatin1(c.tabla), c.forzar), c.primera);
    EXPECT_EQ(agregar(*s, c.consulta, QString::fromLatin1(c.tabla), c.forzar), c.segunda);
    EXPECT_EQ(elementos(*s), c.primera + c.segunda);
  }
  // Keyless rows that differ in any field all go.
  auto s = solicitud();
  EXPECT_EQ(agregar(*s,
                    QStringLiteral("SELECT idMoneda AS Codigo, Simbolo FROM Monedas WHERE idMoneda IN ('ZZA', 'ZZB', "
                                   "'ZZC')"),
                    QStringLiteral("VistaMonedas")),
            3);
  pugi::xml_node e = s->NodoContenido().child("Elemento");
  EXPECT_STREQ(e.attribute("Claves").value(), "0");
}

TEST_P(RegistrosSolicitudVWEB, UnaMemoriaCompartidaAdmiteEntreSolicitudes) {
  auto memoria = std::make_shared<clsConexionVWEBXMLPreData>();
  auto a = solicitud();
  auto b = solicitud();
  a->EstablecerPredata(memoria);
  b->EstablecerPredata(memoria);
  EXPECT_EQ(agregar(*a, QStringLiteral("SELECT idMoneda, Simbolo FROM Monedas WHERE idMoneda IN ('ZZA', 'ZZB')"),
                    QStringLiteral("Monedas")),
            2);
  EXPECT_EQ(agregar(*b, QStringLiteral("SELECT idMoneda, Simbolo FROM Monedas WHERE idMoneda IN ('ZZB', 'ZZC')"),
                    QStringLiteral("Monedas")),
            1);
  EXPECT_FALSE(b->VerificarElementoDuplicadoOK(QStringLiteral("Monedas"), QStringLiteral("ZZA")));
  EXPECT_TRUE(b->VerificarElementoDuplicadoOK(QStringLiteral("Monedas"), QStringLiteral("ZZD")));
  // A request of its own keeps its own memory.
  auto c = solicitud();
  EXPECT_TRUE(c->VerificarElementoDuplicadoOK(QStringLiteral("Monedas"), QStringLiteral("ZZA")));
}

VELMORA_EN_CADA_MOTOR(RegistrosSolicitudVWEB);

}  // namespace
