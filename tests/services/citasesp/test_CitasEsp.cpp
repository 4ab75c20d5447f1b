// The specialist's appointments of a day: from 00:00 of the day to 00:00 of
// the next (that one left out), the company's only, the staff member's only
// when the user is tied to one, in the order they start; first-time visitors
// named by the name typed for them; line breaks of any kind one.
#include <gtest/gtest.h>

#include "PruebaCitasEsp.h"
#include "clinica/CitasEsp.h"

namespace {

class Citas : public PruebaCitasEsp {
 protected:
  // Flattens each appointment to "start|client/patient|name|activity", so one list comparison
  // checks count, order and fields together. A failed Leer is recorded but does not stop the test.
  QStringList leer(const QString& servidor, const QDate& dia = QDate(2026, 12, 31)) {
    std::vector<CitaEsp> v;
    EXPECT_TRUE(CitasEsp(db_, QStringLiteral("DEF"), servidor).Leer(dia, v));
    QStringList r;
    for (const CitaEsp& c : v)
      r << QStringLiteral("%1|%2/%3|%4|%5")
               .arg(c.FechaHora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), c.idCliente, c.idPaciente, c.Nombre,
                    c.Actividad);
    return r;
  }
};

TEST_P(Citas, TheDayOfTheCompanyInTheOrderTheyStart) {
  citas();
  // The 23:59:59 row is inserted first yet expected last, so the order must come from the reading.
  // Activity NADA has no row in tlvActividades: the appointment still appears, with an empty last
  // field.
  EXPECT_EQ(leer(QString()),
            (QStringList{
                QStringLiteral("2026-12-31 00:00:00|/|Ana O'Hara & \"Hijos\"\nPérez (Primera Vez)|"),
                QStringLiteral("2026-12-31 10:30:00|CLI1/PAC1|PAC1|Consulta"),
                QStringLiteral("2026-12-31 23:59:59|CLI1/PAC2|PAC2|Control\nmensual\nde <b>rutina</b>\nfinal"),
            }));
  // The row at exactly 00:00 is missing from the list of the 31st and present here, which pins
  // both ends of the range.
  EXPECT_EQ(leer(QString(), QDate(2027, 1, 1)), QStringList{QStringLiteral("2027-01-01 00:00:00|CLI2/PAC1|PAC1|Consulta")});
  EXPECT_TRUE(leer(QString(), QDate(2026, 12, 30)).isEmpty());
}

TEST_P(Citas, AUserTiedToAStaffMemberSeesOnlyHisOwn) {
  citas();
  EXPECT_EQ(leer(QStringLiteral("DR1")),
            (QStringList{QStringLiteral("2026-12-31 10:30:00|CLI1/PAC1|PAC1|Consulta"),
                         QStringLiteral("2026-12-31 23:59:59|CLI1/PAC2|PAC2|Control\nmensual\nde <b>rutina</b>\nfinal")}));
  EXPECT_EQ(leer(QStringLiteral("DR2")).size(), 1);
  // A code without appointments gives an empty list while Leer still returns true.
  EXPECT_TRUE(leer(QStringLiteral("DR9")).isEmpty());
}

TEST_P(Citas, AVisitWithoutPatientOrWithEmptyKeysIsAFirstTimeOne) {
  // One empty key is enough: CLI1 with an empty patient is expected as "/", so the key that was
  // filled is dropped too.
  sqlCon(QStringLiteral("INSERT INTO tlvCitas (idCompania, idCliente, idPaciente, NombrePrimeraVez, FechaInicio) "
                        "VALUES ('DEF', 'CLI1', '', 'Luis', '2026-12-31 08:00:00'), "
                        "('DEF', '', 'PAC1', ?, '2026-12-31 09:00:00')"),
         {QStringLiteral("Eva\rMar")});
  EXPECT_EQ(leer(QString()), (QStringList{QStringLiteral("2026-12-31 08:00:00|/|Luis (Primera Vez)|"),
                                          QStringLiteral("2026-12-31 09:00:00|/|Eva\nMar (Primera Vez)|")}));
}

TEST(SaltosDeLinea, CrLfAndCrLfAreEachOneBreak) {
  // Only CR followed by LF counts as a pair, so "\n\r" gives two breaks, as does "\r\n\r\n".
  const struct {
    const char* entrada;
    const char* salida;
  } casos[] = {{"a\r\nb", "a\nb"}, {"a\rb", "a\nb"}, {"a\nb", "a\nb"}, {"a\r\n\r\nb", "a\n\nb"},
               {"a\n\rb", "a\n\nb"}, {"sin", "sin"}, {"", ""}};
  for (const auto& c : casos)
    EXPECT_EQ(CitasEsp::SaltosDeLinea(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.salida)) << c.entrada;
}

VELMORA_EN_CADA_MOTOR(Citas);

}  // namespace
