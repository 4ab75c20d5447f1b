// A report period from a cash day: the days of the report's company only,
// the latest key first; a closed day gives its exact opening and closing,
// an open one ends now by the server's clock; nothing but a day's number
// from the window is read.
#include <QDateTime>

#include "PruebaMarco.h"
#include "engine/AlcanceCompania.h"
#include "querybuilder/JornadaCajaReporte.h"

namespace {

// A recognisable period that matches none of the cash days, so a refused choice can be seen to
// leave the caller's values as they were.
const QDateTime kDesdeLlamador(QDate(2026, 1, 1), QTime(0, 0));
const QDateTime kHastaLlamador(QDate(2026, 1, 31), QTime(23, 59, 59));

class JornadaCaja : public PruebaMarco {
 protected:
  // Days 1 and 3 belong to DEF and day 2 to OTRA. Day 3 has no FechaCierre, which is what makes it
  // open.
  void Jornadas() {
    // Day 2 is older than day 1 by date but not by key; day 3 is still open.
    sql("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania, FechaApertura, FechaCierre, "
        "CierreRealizadoPor) VALUES (1, 'C1', 'DEF', 'DEF', '2026-03-02 08:15:30', '2026-03-02 20:45:10', 'ANA')");
    sql("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania, FechaApertura, FechaCierre) "
        "VALUES (2, 'C2', 'OTRA', 'DEF', '2026-03-01 07:00:00', '2026-03-01 19:00:00')");
    sql("INSERT INTO JornadaCaja (idJornada, idCaja, idCompania, idSedeCompania, FechaApertura) "
        "VALUES (3, 'C3', 'DEF', 'DEF', '2026-02-28 09:00:00')");
  }
  // An empty code also leaves the site empty, giving a scope without a company, for which the list
  // shows the days of all companies. Any other code gets the site DEF, the one every inserted row
  // uses.
  static AlcanceCompania Compania(const char* codigo) {
    AlcanceCompania a;
    a.CompaniaCodigo = QString::fromLatin1(codigo);
    a.CompaniaSede = a.CompaniaCodigo.isEmpty() ? QString() : QStringLiteral("DEF");
    return a;
  }
  // The window lists its query's rows (keys kept in `listadas`) and picks
  // `eleccion`.
  void Elegir(std::optional<QString> eleccion) {
    // Stands in for the selection window. It runs the query it is handed and keeps the first field
    // of each "|"-separated row, then returns the prepared choice whether or not it was listed.
    // That is how a test can pass a key the list would not offer.
    app.elegir = [this, eleccion](const QString& consulta) {
      listadas.clear();
      for (const QString& f : filas(consulta)) listadas << f.section(u'|', 0, 0);
      return eleccion;
    };
  }
  QStringList listadas;
};

TEST_P(JornadaCaja, SinJornadasLaVentanaNoListaNadaYCerrarlaNoCambiaNada) {
  Elegir(std::nullopt);
  QDateTime desde = kDesdeLlamador, hasta = kHastaLlamador;
  QString caja = QStringLiteral("PREVIA");
  // All three arguments are passed by reference as both input and output, so a false result must
  // leave the period and the till untouched.
  EXPECT_FALSE(JornadaCajaReporte(Reportes()).SeleccionarJornadaCaja(desde, hasta, caja, Compania("DEF")));
  EXPECT_TRUE(listadas.isEmpty());
  EXPECT_EQ(desde, kDesdeLlamador);
  EXPECT_EQ(hasta, kHastaLlamador);
  EXPECT_EQ(caja, QStringLiteral("PREVIA"));
  ASSERT_EQ(app.busquedas.size(), 1u);
  EXPECT_EQ(app.busquedas[0].titulo, QStringLiteral("Seleccione Jornada de Caja:"));
  EXPECT_EQ(app.busquedas[0].anchos, QStringLiteral("!--"));
  EXPECT_EQ(app.busquedas[0].orden, QStringLiteral("1"));
}

TEST_P(JornadaCaja, LaListaEsDeLaCompaniaDelReporteConLaClaveMasAltaPrimero) {
  Jornadas();
  const struct {
    const char* compania;
    QStringList claves;
  } casos[] = {{"DEF", {"3", "1"}}, {"OTRA", {"2"}}, {"NINGUNA", {}}, {"", {"3", "2", "1"}}};
  // Days come by descending key: for the empty company the list is 3, 2, 1, although day 2 opened
  // later than day 3.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.compania);
    Elegir(std::nullopt);
    QDateTime desde, hasta;
    QString caja;
    EXPECT_FALSE(JornadaCajaReporte(Reportes()).SeleccionarJornadaCaja(desde, hasta, caja, Compania(c.compania)));
    EXPECT_EQ(listadas, c.claves);
  }
  // The captions of the columns.
  const QStringList cabeza = filas(QStringLiteral("SELECT * FROM (") +
                                   JornadaCajaReporte(Reportes()).ConsultaJornadas(Compania("DEF")) +
                                   QStringLiteral(") X WHERE idJornada = 1"));
  // Fields count from 0, so this reads the second and third columns, the day's number and its
  // till; field 5 is the sixth column, who closed it.
  EXPECT_EQ(cabeza.value(0).section(u'|', 1, 2), QStringLiteral("1|C1"));
  EXPECT_EQ(cabeza.value(0).section(u'|', 5, 5), QStringLiteral("ANA"));
}

TEST_P(JornadaCaja, LaJornadaElegidaDaElPeriodoYLaCaja) {
  Jornadas();
  // Two seconds of slack on either side allow for a small difference between the database server's
  // clock and this machine's, and for fractions of a second being dropped.
  const QDateTime antes = QDateTime::currentDateTime().addSecs(-2);
  // The refused choices include day 2, which exists but belongs to OTRA: the chosen key is checked
  // against the company again, not taken because the window returned it.
  struct Caso {
    const char* que;
    std::optional<QString> eleccion;
    bool elegida;
    QDateTime desde;
    QDateTime hasta;  // null: now
    const char* caja;
  } casos[] = {
      {"a closed day, to the second", QStringLiteral("1"), true, QDateTime(QDate(2026, 3, 2), QTime(8, 15, 30)),
       QDateTime(QDate(2026, 3, 2), QTime(20, 45, 10)), "C1"},
      {"an open day ends now", QStringLiteral("3"), true, QDateTime(QDate(2026, 2, 28), QTime(9, 0)), QDateTime(),
       "C3"},
      {"another company's day", QStringLiteral("2"), false, kDesdeLlamador, kHastaLlamador, "PREVIA"},
      {"no such day", QStringLiteral("99"), false, kDesdeLlamador, kHastaLlamador, "PREVIA"},
      {"not a number", QStringLiteral("1 OR 1=1"), false, kDesdeLlamador, kHastaLlamador, "PREVIA"},
      {"a quote", QStringLiteral("1'"), false, kDesdeLlamador, kHastaLlamador, "PREVIA"},
      {"closed without a choice", std::nullopt, false, kDesdeLlamador, kHastaLlamador, "PREVIA"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    mensajes.limpiar();
    Elegir(c.eleccion);
    QDateTime desde = kDesdeLlamador, hasta = kHastaLlamador;
    QString caja = QStringLiteral("PREVIA");
    EXPECT_EQ(JornadaCajaReporte(Reportes()).SeleccionarJornadaCaja(desde, hasta, caja, Compania("DEF")), c.elegida);
    EXPECT_EQ(desde, c.desde);
    if (c.hasta.isNull()) {
      EXPECT_GE(hasta, antes);
      EXPECT_LE(hasta, QDateTime::currentDateTime().addSecs(2));
    } else {
      EXPECT_EQ(hasta, c.hasta);
    }
    EXPECT_EQ(caja, QString::fromLatin1(c.caja));
    // Refusals are silent too: the caller learns of them from the false result, without a message.
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
  // The three days are still there after every choice, including those that are not numbers.
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM JornadaCaja")), QStringList{"3"});
}

VELMORA_EN_CADA_MOTOR(JornadaCaja);

}  // namespace
