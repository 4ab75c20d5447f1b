// The banks card's look-up on each engine: the code, the name and the
// telephones of every bank, found by some letters of its code or its name,
// never by its telephones, with a quote searched for as typed.
#include <gtest/gtest.h>

#include <QSqlRecord>

#include <set>

#include "PruebaBancosCheques.h"
#include "bancos/ConsultasBusquedaBancos.h"
#include "registro/ConsultasBusquedaFichas.h"
#include "registro/RegistroConsultasBusqueda.h"

namespace {

// Registers the banks' look-up under card 20 and adds two banks, whose codes, names and telephones
// share no searched text by accident.
class BusquedaBancos : public PruebaBancosCheques {
 protected:
  void SetUp() override {
    PruebaBancosCheques::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ConsultasBusquedaBancos::Registrar();
    // The doubled quote is SQL's way of writing one, so the stored name is BANCO OCCIDENTAL
    // D'ESCUENTO.
    sql(QStringLiteral("INSERT INTO Bancos (idBanco, Descripcion, Telefonos) VALUES ('BOD', 'BANCO OCCIDENTAL "
                       "D''ESCUENTO', '0261-7000'), ('MERC', 'MERCANTIL', '0212-5550')"));
  }
  void TearDown() override {
    // The registry is reached through static calls and outlives the test, so the entry is taken
    // out again.
    RegistroConsultasBusqueda::Quitar(20);
    PruebaBancosCheques::TearDown();
  }
  // Returns the SQL text of the search without running it; the dialect comes from the connection
  // under test.
  QString consulta(const QString& texto) {
    ServiciosRegistroFichas::BusquedaFicha b;
    b.ficha = 20;
    b.texto = texto;
    b.patronColumnas = QStringLiteral("alllllllll");
    ConsultasBusquedaFichas::Entorno e;
    e.compania = QStringLiteral("DEF");
    e.sede = QStringLiteral("DEF");
    return ConsultasBusquedaFichas(db_.Sintaxis(), e).CadenaBusquedaFicha(b);
  }
  // Collects the first column into a set, so the order of the rows does not matter. A failed query
  // is reported and gives an empty set.
  std::set<QString> codigos(const QString& consulta) {
    std::set<QString> r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) r.insert(q.value(0).toString());
    return r;
  }
};

// Case is ignored, and a percent sign is searched for as a character: as a wildcard it would find
// every bank. The text 0212 is in a telephone and must find nothing.
TEST_P(BusquedaBancos, SeBuscaPorCodigoONombre) {
  struct Caso {
    const char* texto;
    std::set<QString> esperados;
  };
  const Caso casos[] = {
      {"", {"BANSUR", "BOD", "DEF", "MERC"}},
      {"sur", {"BANSUR"}},
      {"banco", {"BANSUR", "BOD", "DEF"}},
      {"MERC", {"MERC"}},
      {"D'ESC", {"BOD"}},
      {"0212", {}},
      {"%", {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    const QString s = consulta(QString::fromUtf8(c.texto));
    ASSERT_FALSE(s.isEmpty());
    EXPECT_EQ(codigos(s), c.esperados) << s.toStdString();
  }
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(consulta(QStringLiteral("BOD"))) && q.next());
  const QSqlRecord r = q.record();
  ASSERT_EQ(r.count(), 4);
  // Telephones are shown in the last of the four columns, although they are not searched.
  EXPECT_EQ(q.value(3).toString(), QStringLiteral("0261-7000"));
}

VELMORA_EN_CADA_MOTOR(BusquedaBancos);

}  // namespace
